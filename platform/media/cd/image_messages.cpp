// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/image_messages.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace cd {

std::string atLine(int line) {
    return line > 0 ? "line " + std::to_string(line) + ": " : std::string();
}

std::string timeProblem(const std::string& text) {
    constexpr long kFieldBound = 1'000'000'000'000;
    const std::string said = "'" + text + "' is not a time (minutes:seconds:frames)";
    if (!text.empty() && text[0] == '-') {
        return "'" + text + "' is a negative time";
    }
    long fields[3] = {};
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
            return said;
        }
    }
    if (at != text.size()) {
        return said;
    }
    if (fields[1] >= 60) {
        return "'" + text + "' is not a time: seconds run from 0 to 59";
    }
    if (fields[2] >= 75) {
        return "'" + text + "' is not a time: frames run from 0 to 74 (75 to a second)";
    }
    return {};
}

std::string timeProblemAt(const std::string& place, const std::string& text) {
    const std::string problem = timeProblem(text);
    return problem.empty() || place.empty() ? problem : place + ": " + problem;
}

std::string trackPlace(std::size_t track, const std::string& fileName) {
    return "track " + std::to_string(track) + (fileName.empty() ? "" : " in '" + fileName + "'");
}

std::string msfText(std::int64_t sectors) {
    char text[40];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(sectors / 4500),
                  static_cast<long long>(sectors / 75 % 60), static_cast<long long>(sectors % 75));
    return text;
}

std::string pastFileEnd(int line, int track, const std::string& fileName,
                        std::int64_t fileSectors) {
    return atLine(line) + "track " + std::to_string(track) + " lies past the end of its file '" +
           fileName + "', which holds " + msfText(fileSectors);
}

std::string tooLongForThePlayer() {
    return "the disc is longer than the player can count (about 596 hours)";
}

std::string pathProblem(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return "no such file";
    case ELOOP:
        return "its path goes round a loop of symbolic links";
    case ENAMETOOLONG:
        return "its name is too long for the system";
    case EACCES:
        return "a folder on its path or the file itself may not be read (permission denied)";
    default:
        return std::strerror(error);
    }
}

} // namespace cd
