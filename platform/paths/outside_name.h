// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names that come from outside the program (its command line, a later start's handover, a drop,
// the desktop's open) are looked at before anything uses them. A NUL in one ends it early in
// every system call, so it would name another file; one longer than the system's limits makes
// every call fail, and the C++ library's file-system calls throw. Neither reaches a device, an
// error box or std::filesystem: each is refused here, in words, without a system call. What
// passes is looked at without opening it and without throwing, so that a folder, a named pipe,
// a device or a loop of symbolic links can be named for what it is.

#include <string>
#include <string_view>

namespace outside_name {

// Why name can name no file on this system, in the user's words and language; empty when it
// can. Looks at nothing on disk.
std::string problem(std::string_view name);

// What a name is on disk, following symbolic links.
enum class Kind {
    Missing,    // nothing of that name (or a folder on its path is missing)
    File,       // a regular file
    Folder,     // a directory
    NamedPipe,  // a FIFO
    Socket,     // a socket
    Device,     // a character device (a CD drive is a block device)
    BlockDevice // a block device: a drive of some kind
};

struct Look {
    Kind kind = Kind::Missing;
    std::string problem; // set when the name cannot be looked at (a loop, no permission)
};

// Why a name that passed problem() cannot be looked at, from the errno a look at it gave: a loop
// of symbolic links, a name too long, a folder on its path that may not be searched, or the
// system's own text. (A missing name is for the caller to say.)
std::string lookProblem(int error);

// Looks at name (one that passed problem()) without opening it; never throws. May block on a
// file system that does not answer.
Look lookAt(const std::string& name);

// What kind says about a name that is not a regular file, in the user's words and language ("a
// folder"). For a whole sentence about a kind, write one for each kind: a translation may need
// to say the kind differently there.
std::string kindText(Kind kind);

// The name as a message shows it: whole when it is short; otherwise its start and its end with
// an ellipsis between, so that a box or a line on stderr stays readable; a control character
// (a NUL, a line break) as an escape such as \x00.
std::string shown(std::string_view name);

} // namespace outside_name
