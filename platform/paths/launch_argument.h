// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a desktop passes for --drive when it starts the program from its menu entry: a local
// file as a file:// URL (a cue sheet opened from a file manager), an audio CD as the URL of its
// drive (cdda://sr0/ when a disc goes in), or a plain path.

#include <string>

// The drive or image path meant by a launcher's argument: file://... -> the local path,
// cdda://NAME/... -> /dev/NAME; anything else unchanged (checked later like any --drive path).
std::string driveFromLaunchArgument(const std::string& argument);
