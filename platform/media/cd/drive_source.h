#pragma once
// A real CD drive: claimed for exclusive use, its table of contents read through libcdio, its
// audio through libcdio-paranoia, its tray and disc state through the kernel's CD-ROM calls.

#include "platform/media/cd/disc_source.h"

#include <memory>
#include <string>

namespace cd {

// True when path is a device node (a drive of some kind, not a file). Any thread.
bool isDeviceNode(const std::string& path);
// Empty when the node at path is a CD drive the program may open, else why not, for the user.
// Opens nothing for long. Any thread.
std::string driveProblem(const std::string& path);

// Claims the drive at path for exclusive use (raising SourceBusy when another program holds
// it, SourceError when it is no CD drive or cannot be opened). A drive mounted by the system
// (a data disc) is used without the claim. The drive may be empty. UI thread (opening only).
std::unique_ptr<DiscSource> openDrive(const std::string& path);

} // namespace cd
