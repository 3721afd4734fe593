// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Disc images as a virtual drive: cue sheets and cdrdao tables of contents through our own
// readers (the files they name laid out as a disc), Nero NRG through libcdio's image driver,
// and ISO 9660 images (one data track) read directly.

#include "platform/media/cd/disc_source.h"

#include <memory>
#include <string>

namespace cd {

// Opens the image at path and reads its table of contents, or raises SourceError with what is
// wrong with it. With lock, takes an advisory lock on the file first, raising SourceBusy when
// another player holds it; the lock lasts as long as the source. UI thread (opening only).
std::unique_ptr<DiscSource> openImage(const std::string& path, bool lock);

} // namespace cd
