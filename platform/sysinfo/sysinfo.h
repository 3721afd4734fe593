// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two facts about the machine that the about box shows: the operating system's version
// record and the total physical memory.

#include <cstdint>
#include <string>

// The operating system's version record, read once when the program starts. The platform ids
// are Windows' (1: the Windows 95 family, 2: the NT family); a system that is not Windows has
// another id and names itself in `name`.
struct OsVersionRecord {
    std::uint32_t platformId = 0;
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    std::uint32_t build = 0;
    std::string servicePack;
    std::string name; // empty on Windows; "Linux" here
};

namespace sysinfo {

inline constexpr std::uint32_t kPlatformWindows95 = 1;
inline constexpr std::uint32_t kPlatformWindowsNt = 2;
// Not a Windows platform id: the record names its system.
inline constexpr std::uint32_t kPlatformOther = 0x100;

// This machine's record, read on the first call and kept: the kernel's ("Linux", major, minor,
// patch level as the build) with the distribution's PRETTY_NAME as the service-pack text.
const OsVersionRecord& osVersion();

// The record for a kernel release text (uname's "6.1.0-18-amd64") and the text of an
// os-release file (may be empty).
OsVersionRecord linuxVersionRecord(const std::string& kernelRelease,
                                   const std::string& osReleaseText);

// The PRETTY_NAME value of an os-release text, unquoted; empty when it has none.
std::string prettyName(const std::string& osReleaseText);

// Bytes of physical memory installed (64-bit: no wrap above 4 GiB).
std::uint64_t totalPhysicalMemory();

} // namespace sysinfo
