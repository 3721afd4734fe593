// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether bytes from a cover server are a picture that can be kept and shown: a whole JPEG or PNG
// of at most 4 MB and 4096 x 4096 pixels that decodes. Its structure and size are read by our
// own code from its header first, so that a few bytes claiming a picture of gigabytes are never
// given to a decoder, and one that is cut short or made up never reaches the image libraries
// (libpng writes its errors to stderr itself).

#include <QByteArray>

#include <optional>

// The largest cover kept (a 250-pixel thumbnail is some tens of kilobytes).
inline constexpr qsizetype kMaxCoverBytes = 4 * 1024 * 1024;
// The widest and tallest cover kept.
inline constexpr int kMaxCoverSide = 4096;

enum class CoverKind { Jpeg, Png };

// The picture's kind when it is one that can be kept; else nothing. Any thread.
std::optional<CoverKind> coverPictureKind(const QByteArray& bytes);
