// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One settings file on disk, read through a cache shared by every store of the process, and
// replaced atomically.
//
// A read costs a stat() while the file is unchanged. The change check compares device, inode,
// size and the modification and change times with nanoseconds. Timestamps come from a coarse
// clock (a few milliseconds on Linux, whole seconds on some file systems), so two rewrites
// within one tick can leave the same stamp. The stamp is therefore trusted only for a file whose
// last change (its change time, which no program can set) is older than the snapshot by more
// than such a tick: a change after the snapshot then cannot carry the old times. While the file
// is younger than that, every read compares the contents with the snapshot, and parses only
// when they differ. So a burst of writes costs one comparison each; reads of a file that has
// settled cost a stat().

#include "platform/settings/ini_text.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace settings_file {

// The file as last read: its contents and their sections.
struct Snapshot {
    bool exists = false;
    QByteArray text;
    std::vector<ini_text::Section> sections;
};

// The file could not be read or replaced.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file as it is now (an empty snapshot when there is none). Raises FileError when it
// exists but cannot be read.
std::shared_ptr<const Snapshot> read(const std::string& path);

// Replaces the file with change(current snapshot), when change gives a text (and its sections):
// written to a new file beside it, flushed to disk, renamed over it, and the folder flushed, so the
// file is either the old or the new one, also after a crash. Writers of this process and of other
// instances take turns. Raises FileError when the file cannot be read or replaced; the file is
// then unchanged.
void update(const std::string& path,
            const std::function<std::optional<ini_text::Edited>(const Snapshot&)>& change);

// Removes what writes killed halfway left beside the file (or beside the file a link names): the
// temporaries named "<file>.XXXXXX" (six letters or digits) that are plain files of this user with
// one name. Writers make them only while they hold the folder's lock, which this takes too, so
// none of them is in use. Once for each path in a process; a failure is not reported.
void removeStaleTemporaries(const std::string& path);

// For the tests of what a failed write leaves behind: a fault called with the file's path before
// each replacement; when it raises FileError, that write fails as on a full disk and the file stays
// as it was. None unless a test sets one; an empty function removes it.
void setWriteFault(std::function<void(const std::string& path)> fault);

} // namespace settings_file
