// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/image_messages.h"

#include "platform/media/cd/cd_toc.h"
#include "platform/media/device_texts.h"
#include "platform/paths/outside_name.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace cd {

std::string notAValidCueSheet(int line, const std::string& why) {
    return deviceText(QT_TRANSLATE_NOOP("MediaDevice", "not a valid cue sheet: %1"),
                      onLine(line, why));
}

std::string notAValidToc(int line, const std::string& why) {
    return deviceText(QT_TRANSLATE_NOOP("MediaDevice", "not a valid table of contents: %1"),
                      onLine(line, why));
}

std::string damagedImage(const std::string& why) {
    return deviceText(QT_TRANSLATE_NOOP("MediaDevice", "the disc image is damaged: %1"), why);
}

std::string onLine(int line, const std::string& why) {
    //: %1 is a line number of the cue sheet or table of contents, %2 what is wrong on it
    return line > 0 ? deviceText(QT_TRANSLATE_NOOP("MediaDevice", "line %1: %2"),
                                 std::to_string(line), why)
                    : why;
}

SheetTime readSheetTime(const std::string& text) {
    constexpr std::int64_t kFieldBound = 1'000'000'000'000;
    SheetTime time;
    if (!text.empty() && text[0] == '-') {
        time.problem =
            deviceText(QT_TRANSLATE_NOOP("MediaDevice", "'%1' is a negative time"), text);
        return time;
    }
    const auto notATime = [&text] {
        return deviceText(
            QT_TRANSLATE_NOOP("MediaDevice", "'%1' is not a time (minutes:seconds:frames)"), text);
    };
    std::int64_t fields[3] = {};
    std::size_t at = 0;
    for (int field = 0; field < 3; ++field) {
        const std::size_t start = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            // Held at a bound far above any field's, so that leading zeros count for nothing
            // and a value of any length is still seen as too big.
            fields[field] = std::min(fields[field] * 10 + (text[at] - '0'), kFieldBound);
            ++at;
        }
        if (at == start || (field < 2 && (at == text.size() || text[at++] != ':'))) {
            time.problem = notATime();
            return time;
        }
    }
    if (at != text.size()) {
        time.problem = notATime();
    } else if (fields[1] >= 60) {
        time.problem = deviceText(
            QT_TRANSLATE_NOOP("MediaDevice", "'%1' is not a time: seconds run from 0 to 59"), text);
    } else if (fields[2] >= 75) {
        time.problem = deviceText(QT_TRANSLATE_NOOP("MediaDevice", "'%1' is not a time: frames run "
                                                                   "from 0 to 74 (75 to a second)"),
                                  text);
    } else {
        // Each field bound as it is, the sum stays far inside 64 bits.
        time.sectors = (fields[0] * 60 + fields[1]) * kSectorsPerSecond + fields[2];
        time.pastThePlayer = text.find(':') > 9;
    }
    return time;
}

std::string timeProblemAt(const std::string& place, const std::string& text) {
    return placed(place, readSheetTime(text).problem);
}

std::string placed(const std::string& place, const std::string& problem) {
    //: %1 is where in the sheet (as "track 2 in 'a.bin'"), %2 what is wrong there
    return problem.empty() || place.empty()
               ? problem
               : deviceText(QT_TRANSLATE_NOOP("MediaDevice", "%1: %2"), place, problem);
}

std::string trackPlace(std::size_t track, const std::string& fileName) {
    const std::string number = std::to_string(track);
    if (fileName.empty()) {
        //: %1 is a track's number
        return deviceText(QT_TRANSLATE_NOOP("MediaDevice", "track %1"), number);
    }
    //: %1 is a track's number, %2 the name of the file its times count in
    return deviceText(QT_TRANSLATE_NOOP("MediaDevice", "track %1 in '%2'"), number, fileName);
}

std::string msfText(std::int64_t sectors) {
    char text[40];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(sectors / 4500),
                  static_cast<long long>(sectors / 75 % 60), static_cast<long long>(sectors % 75));
    return text;
}

std::string pastFileEnd(int line, int track, const std::string& fileName,
                        std::int64_t fileSectors) {
    //: %1 is a track's number, %2 a file's name, %3 its length as minutes:seconds:frames
    return onLine(line,
                  deviceText(QT_TRANSLATE_NOOP("MediaDevice", "track %1 lies past the end of "
                                                              "its file '%2', which holds %3"),
                             std::to_string(track), fileName, msfText(fileSectors)));
}

std::string tooLongForThePlayer() {
    return deviceText(QT_TRANSLATE_NOOP(
        "MediaDevice", "the disc is longer than the player can count (about 596 hours)"));
}

std::string moreThan99Tracks() {
    return deviceText(QT_TRANSLATE_NOOP("MediaDevice", "it holds more than 99 tracks"));
}

std::string noTracks() {
    return deviceText(QT_TRANSLATE_NOOP("MediaDevice", "it holds no tracks"));
}

std::string notADriveOrImage() {
    return deviceText(QT_TRANSLATE_NOOP("MediaDevice",
                                        "not a CD drive or a disc image (.cue, .toc, .nrg, .iso)"));
}

std::string pathProblem(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return deviceText(QT_TRANSLATE_NOOP("MediaDevice", "no such file"));
    case EACCES: // opening can be refused by the file as well as by a folder on its path
        return deviceText(QT_TRANSLATE_NOOP(
            "MediaDevice",
            "a folder on its path or the file itself may not be read (permission denied)"));
    default:
        return outside_name::lookProblem(error);
    }
}

} // namespace cd
