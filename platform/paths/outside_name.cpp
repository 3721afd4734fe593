// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths/outside_name.h"

#include "platform/locale/our_text.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/stat.h>

namespace outside_name {
namespace {

// What a message shows of a long name: enough of both ends to recognise it.
constexpr std::size_t kShownEnds = 60;

// The reasons are made wherever a name is checked, before the application exists too.
constexpr const char* kContext = "OutsideName";

std::string text(const char* english) {
    return ourText(kContext, english, {});
}

} // namespace

std::string lookProblem(int error) {
    switch (error) {
    case ELOOP:
        return text(
            QT_TRANSLATE_NOOP("OutsideName", "its path goes round a loop of symbolic links"));
    case ENAMETOOLONG:
        return text(QT_TRANSLATE_NOOP("OutsideName", "its name is too long for the system"));
    case EACCES:
        return text(QT_TRANSLATE_NOOP("OutsideName",
                                      "a folder on its path may not be read (permission denied)"));
    default:
        return std::strerror(error);
    }
}

std::string problem(std::string_view name) {
    if (name.empty()) {
        return text(QT_TRANSLATE_NOOP("OutsideName", "no file is named"));
    }
    if (name.find('\0') != std::string_view::npos) {
        return text(QT_TRANSLATE_NOOP("OutsideName",
                                      "the name holds a NUL byte, which no file name can hold"));
    }
    // PATH_MAX counts the closing NUL; NAME_MAX does not.
    if (name.size() >= PATH_MAX) {
        //: %1 is the name's length in bytes, %2 the most the system allows
        return ourText(kContext,
                       QT_TRANSLATE_NOOP("OutsideName", "the name is %1 bytes long, longer than "
                                                        "the system allows (%2)"),
                       {std::to_string(name.size()), std::to_string(PATH_MAX - 1)});
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) {
            end = name.size();
        }
        if (end - start > NAME_MAX) {
            //: %1 is the length in bytes of one folder's or the file's name in the path, %2 the
            //: most the system allows
            return ourText(kContext,
                           QT_TRANSLATE_NOOP("OutsideName", "a part of the name is %1 bytes long, "
                                                            "longer than the system allows (%2)"),
                           {std::to_string(end - start), std::to_string(NAME_MAX)});
        }
        start = end + 1;
    }
    return {};
}

Look lookAt(const std::string& name) {
    struct stat info {};
    if (::stat(name.c_str(), &info) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            return {Kind::Missing, {}};
        }
        return {Kind::Missing, lookProblem(error)};
    }
    if (S_ISREG(info.st_mode)) {
        return {Kind::File, {}};
    }
    if (S_ISDIR(info.st_mode)) {
        return {Kind::Folder, {}};
    }
    if (S_ISFIFO(info.st_mode)) {
        return {Kind::NamedPipe, {}};
    }
    if (S_ISSOCK(info.st_mode)) {
        return {Kind::Socket, {}};
    }
    if (S_ISBLK(info.st_mode)) {
        return {Kind::BlockDevice, {}};
    }
    return {Kind::Device, {}};
}

std::string kindText(Kind kind) {
    switch (kind) {
    case Kind::Missing:
        return text(QT_TRANSLATE_NOOP("OutsideName", "missing"));
    case Kind::File:
        return text(QT_TRANSLATE_NOOP("OutsideName", "a file"));
    case Kind::Folder:
        return text(QT_TRANSLATE_NOOP("OutsideName", "a folder"));
    case Kind::NamedPipe:
        return text(QT_TRANSLATE_NOOP("OutsideName", "a named pipe"));
    case Kind::Socket:
        return text(QT_TRANSLATE_NOOP("OutsideName", "a socket"));
    case Kind::Device:
    case Kind::BlockDevice:
        return text(QT_TRANSLATE_NOOP("OutsideName", "a device"));
    }
    return text(QT_TRANSLATE_NOOP("OutsideName", "not a file"));
}

namespace {
// Control characters (a NUL, a line break) as escapes: a message stays one line and whole, since a
// NUL would end it.
std::string visible(std::string_view text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}
} // namespace

std::string shown(std::string_view name) {
    if (name.size() <= 2 * kShownEnds + 3) {
        return visible(name);
    }
    // Cut between whole UTF-8 sequences: a continuation byte is never the first or last kept.
    std::size_t head = kShownEnds;
    while (head > 0 && (static_cast<unsigned char>(name[head]) & 0xC0) == 0x80) {
        --head;
    }
    std::size_t tail = name.size() - kShownEnds;
    while (tail < name.size() && (static_cast<unsigned char>(name[tail]) & 0xC0) == 0x80) {
        ++tail;
    }
    return visible(name.substr(0, head)) + "\xE2\x80\xA6" + visible(name.substr(tail));
}

} // namespace outside_name
