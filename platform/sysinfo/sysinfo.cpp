// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sysinfo/sysinfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <sstream>

namespace sysinfo {

namespace {

std::string fileText(const char* path) {
    std::ifstream in(path);
    if (!in) {
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The leading decimal number of text from position at (0 when there is none); at moves past it
// and past one following separator.
std::uint32_t number(const std::string& text, std::size_t& at) {
    std::uint64_t value = 0;
    bool any = false;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
        value = value * 10 + static_cast<std::uint64_t>(text[at] - '0');
        if (value > 0xFFFFFFFFu) {
            value = 0xFFFFFFFFu;
        }
        ++at;
        any = true;
    }
    if (any && at < text.size() && text[at] == '.') {
        ++at;
    } else {
        at = text.size(); // a part that is not "digits." ends the version
    }
    return static_cast<std::uint32_t>(value);
}

// A shell-style value of os-release: double or single quotes, backslash escapes in double
// quotes and unquoted.
std::string unquote(const std::string& value) {
    std::string out;
    char quote = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (quote == 0 && (c == '"' || c == '\'')) {
            quote = c;
        } else if (quote != 0 && c == quote) {
            quote = 0;
        } else if (c == '\\' && quote != '\'' && i + 1 < value.size()) {
            out += value[++i];
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

std::string prettyName(const std::string& osReleaseText) {
    std::istringstream lines(osReleaseText);
    std::string line;
    const std::string key = "PRETTY_NAME=";
    while (std::getline(lines, line)) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start != std::string::npos && line.compare(start, key.size(), key) == 0) {
            std::string value = line.substr(start + key.size());
            while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) {
                value.pop_back();
            }
            return unquote(value);
        }
    }
    return {};
}

OsVersionRecord linuxVersionRecord(const std::string& kernelRelease,
                                   const std::string& osReleaseText) {
    OsVersionRecord record;
    record.platformId = kPlatformOther;
    record.name = "Linux";
    std::size_t at = 0;
    record.major = number(kernelRelease, at);
    record.minor = number(kernelRelease, at);
    record.build = number(kernelRelease, at);
    record.servicePack = prettyName(osReleaseText);
    return record;
}

const OsVersionRecord& osVersion() {
    static const OsVersionRecord record = [] {
        utsname names{};
        const std::string release = uname(&names) == 0 ? names.release : "";
        std::string osRelease = fileText("/etc/os-release");
        if (osRelease.empty()) {
            osRelease = fileText("/usr/lib/os-release");
        }
        return linuxVersionRecord(release, osRelease);
    }();
    return record;
}

std::uint64_t totalPhysicalMemory() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

} // namespace sysinfo
