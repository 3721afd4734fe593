// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a desktop or a user passes the program for a disc or file: a local file as a file:// URL
// (a cue sheet opened from a file manager), an audio CD as the URL of its drive (cdda://sr0/
// when a disc goes in), or a plain path. Only local files and drives open: a URL of another
// scheme, or of a file on another machine, is refused in words.

#include <string>

struct LaunchName {
    std::string path;    // the drive or file meant; empty when problem is set
    bool drive = false;  // named as a drive (a cdda:// URL)
    std::string problem; // why the argument names nothing this program opens
};

// The drive or file path meant by a launcher's argument: file://... -> the local path (its bytes
// as the URL encodes them), cdda://NAME/ -> /dev/NAME, cdda:///dev/NAME or
// cdda://localhost/dev/NAME -> /dev/NAME; a plain path unchanged (checked later like any path).
LaunchName readLaunchArgument(const std::string& argument);
