// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real CD drive: claimed for exclusive use, its table of contents read through libcdio, its
// audio through libcdio-paranoia, its tray and disc state through the kernel's CD-ROM calls.

#include "platform/media/cd/disc_source.h"
#include "platform/media/cd/drive_commands.h"
#include "platform/media/cd/read_policy.h"

#include <cdio/cdio.h>

#include <chrono>
#include <cstdint>
#include <functional>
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

// The mechanical side of a drive: its tray and whether it holds a disc. On a real drive these
// are the kernel's CD-ROM calls; a test stands a tray of its own in front of a disc image, so
// that the drive's reading and its disc-change handling run without a drive. Reader thread.
class DriveMechanism {
public:
    virtual ~DriveMechanism() = default;
    // The state of the drive, without reading the disc; `discOpen` tells whether libcdio has
    // the disc open (a drive that cannot tell counts a disc it could open as there). A drive
    // that went away (unplugged) is Absent, until it is back at its place.
    virtual MediumStatus status(bool discOpen) = 0;
    // True once after the drive saw a disc change.
    virtual bool mediumChanged() = 0;
    // The tray. Raise SourceError when the drive refuses.
    virtual void eject() = 0;
    virtual void closeTray() = 0;
};

// What a drive is built from. openDrive builds one on the kernel's device; tests build one on
// a disc image.
struct DriveParts {
    std::unique_ptr<DriveMechanism> mechanism;
    // Opens the disc in the drive for libcdio, or returns null. Reader thread.
    std::function<CdIo_t*()> openDisc;
    // The drive's commands on the disc opened (MMC commands on a real drive). Reader thread.
    std::function<std::unique_ptr<DriveCommands>(CdIo_t*)> commands = mmcCommands;
    // The clock the read-error allowance is counted on (a test's clock moves on by what its
    // drive's failed reads would take). Reader thread.
    std::function<std::chrono::steady_clock::time_point()> now = std::chrono::steady_clock::now;
    ScratchPolicy scratch{};
};

// The speed asked of a drive while it plays: quiet, and still far ahead of the sound.
inline constexpr int kQuietSpeed = 8;

// A drive from its parts; the disc is read when the reader first looks. Raises nothing.
std::unique_ptr<DiscSource> openDriveFrom(DriveParts parts);

} // namespace cd
