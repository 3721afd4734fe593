// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File names and file:// URLs without loss. A file name on this system is a string of bytes,
// which need not be UTF-8 (a name made under a Latin-1 locale, copied from an old disc): its URL
// percent-encodes those bytes (file:///music/caf%E9.wav). Qt's QUrl::toLocalFile and
// QFile::decodeName turn such a byte into U+FFFD, so a name that went through a QString no longer
// names the file; these keep the bytes.

#include <QByteArray>
#include <QUrl>

namespace file_url {

// The file name a file:// URL names, its bytes percent-decoded as they stand; empty for a URL of
// another scheme or another host than this machine (none, or localhost).
QByteArray localFileName(const QUrl& url);

// The file:// URL of a file name (made absolute against the working folder), every byte that is
// not plain ASCII percent-encoded.
QUrl fromLocalFileName(const QByteArray& fileName);

} // namespace file_url
