// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the file mode agrees to open: a regular file. A missing file, a name the system cannot
// take (a NUL in it, too long), a named pipe, a socket, a device or a folder is refused, naming
// it, before anything opens it: opening a named pipe blocks until some other program writes to
// it.

#include <string>

namespace file_device {

// Raises DeviceOpenError naming what path is when the file mode cannot play it. May block on
// a file system that does not answer; call it off the user-interface thread.
void refuseWhatIsNotAFile(const std::string& path);

} // namespace file_device
