// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/cdrdao_file.h"

#include "platform/media/cd/cd_toc.h"
#include "platform/media/cd/cdio_messages.h"
#include "platform/media/cd/disc_source.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <unistd.h>
#include <utility>
#include <vector>

namespace cd {
namespace {

namespace fs = std::filesystem;

// libcdio reads a cdrdao file with fgets into a 512-byte buffer: a longer line would reach it
// in pieces, each read as a line of its own.
constexpr std::size_t kMaxCdrdaoLine = 511;

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A line of a cdrdao file as libcdio sees it: cut at its first NUL and at a `//` comment.
std::string cdrdaoLine(const std::string& line) {
    std::string seen = line.substr(0, line.find('\0'));
    return seen.substr(0, seen.find("//"));
}

// A line of a cdrdao file naming a data file: where the name starts and its length, found as
// libcdio finds it (the keyword ends at a space, tab or carriage return; the name then runs
// between quotes, tabs and carriage returns, spaces included). npos when the line names none.
struct NamedFile {
    std::size_t keywordEnd = std::string::npos;
    std::size_t nameStart = std::string::npos;
    std::size_t nameLength = 0;
};

NamedFile namedFile(const std::string& line) {
    const char* const blank = " \t\r\n";
    const auto first = line.find_first_not_of(blank);
    if (first == std::string::npos) {
        return {};
    }
    const auto keywordEnd = line.find_first_of(blank, first);
    if (keywordEnd == std::string::npos) {
        return {};
    }
    const std::string keyword = lower(line.substr(first, keywordEnd - first));
    if (keyword != "file" && keyword != "audiofile" && keyword != "datafile") {
        return {};
    }
    const char* const nameEnds = "\"\t\r\n";
    const auto start = line.find_first_not_of(nameEnds, keywordEnd + 1);
    if (start == std::string::npos) {
        return {};
    }
    const auto end = line.find_first_of(nameEnds, start);
    return {keywordEnd, start, (end == std::string::npos ? line.size() : end) - start};
}

// The lines of a cdrdao file. A table is a few kilobytes: a file much larger is none, and is
// not read whole.
std::vector<std::string> tableLines(const std::string& tocPath) {
    constexpr std::uintmax_t kMaxTableBytes = 1 << 20;
    std::error_code error;
    if (fs::file_size(tocPath, error) > kMaxTableBytes && !error) {
        throw SourceError("the file is too large for a table of contents");
    }
    std::vector<std::string> lines;
    std::ifstream in(tocPath, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(std::move(line));
    }
    return lines;
}

// The data files a cdrdao file names, relative to its folder.
std::vector<fs::path> dataFiles(const std::string& tocPath) {
    std::vector<fs::path> files;
    for (const std::string& wholeLine : tableLines(tocPath)) {
        const std::string line = cdrdaoLine(wholeLine);
        const NamedFile named = namedFile(line);
        if (named.nameStart != std::string::npos) {
            files.push_back(fs::path(tocPath).parent_path() /
                            line.substr(named.nameStart, named.nameLength));
        }
    }
    return files;
}

// A path with no two slashes in a row: libcdio would take `//` for the start of a comment.
std::string singleSlashes(std::string path) {
    for (auto at = path.find("//"); at != std::string::npos; at = path.find("//", at)) {
        path.erase(at, 1);
    }
    return path;
}

// The bytes of sound or data a sector of a cdrdao track mode holds in its data file, as libcdio
// counts them when it checks a track's length against its file; 0 for a mode it cannot read.
// libcdio 2.1 leaves the sector size of MODE2, MODE2_FORM1 and MODE2_FORM2 tracks at zero and
// divides by it (a crash) for a track without a length, so those are refused too.
std::int64_t cdrdaoSectorBytes(const std::string& mode) {
    static const std::pair<const char*, std::int64_t> kModes[] = {{"AUDIO", 2352},
                                                                  {"MODE1", 2048},
                                                                  {"MODE1_RAW", 2048},
                                                                  {"MODE2_FORM_MIX", 2336},
                                                                  {"MODE2_RAW", 2048}};
    for (const auto& [name, bytes] : kModes) {
        if (mode == name) {
            return bytes;
        }
    }
    return 0;
}

// A length written as cdrdao writes it, "0" or minutes:seconds:frames (75 frames a second), in
// frames; nothing when it is not one. Minutes past nine digits count as 999999999.
std::optional<std::int64_t> framesOf(const std::string& text) {
    if (text == "0") {
        return 0;
    }
    std::int64_t fields[3] = {};
    std::size_t at = 0;
    for (int field = 0; field < 3; ++field) {
        const std::size_t start = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            fields[field] =
                std::min<std::int64_t>(fields[field] * 10 + (text[at] - '0'), 999999999);
            ++at;
        }
        const std::size_t digits = at - start;
        if (digits == 0 || (field > 0 && digits > 2)) {
            return std::nullopt;
        }
        if (field < 2 && (at == text.size() || text[at++] != ':')) {
            return std::nullopt;
        }
    }
    if (at != text.size() || fields[1] >= 60 || fields[2] >= 75) {
        return std::nullopt;
    }
    return (fields[0] * 60 + fields[1]) * 75 + fields[2];
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> found;
    const char* const blank = " \t\r\n";
    for (auto start = text.find_first_not_of(blank); start != std::string::npos;) {
        const auto end = text.find_first_of(blank, start);
        found.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        start = end == std::string::npos ? end : text.find_first_not_of(blank, end);
    }
    return found;
}

// A copy of a cdrdao file for libcdio, in which every name it will read is absolute and quoted:
// libcdio looks for data files from the current folder, and this finds them beside the file,
// whatever the current folder. Raises SourceError for a track longer than its data file.
std::string cdrdaoCopyText(const std::string& tocPath) {
    std::vector<std::string> copy;
    std::int64_t sectorBytes = 0; // of the current track
    int track = 0;
    int dataFilesInTrack = 0;
    // libcdio keeps the last catalogue number of the disc and ISRC of a track, and loses the
    // memory of the ones before: those lines go.
    constexpr std::size_t kNone = std::string::npos;
    std::size_t catalogLine = kNone;
    std::size_t isrcLine = kNone;
    const auto keepOnlyTheLast = [&copy](std::size_t& last) {
        if (last != kNone) {
            copy[last].clear();
        }
        last = copy.size();
    };
    for (std::string line : tableLines(tocPath)) {
        if (line.size() > kMaxCdrdaoLine) {
            throw SourceError("the table of contents has a line longer than " +
                              std::to_string(kMaxCdrdaoLine) + " characters");
        }
        line = cdrdaoLine(line);
        const std::vector<std::string> lineWords = words(line);
        // libcdio 2.1 writes some of these into the track before the first, outside its table.
        static const std::set<std::string> kTrackWords = {"ISRC",
                                                          "NO",
                                                          "COPY",
                                                          "PRE_EMPHASIS",
                                                          "TWO_CHANNEL_AUDIO",
                                                          "FOUR_CHANNEL_AUDIO",
                                                          "FILE",
                                                          "AUDIOFILE",
                                                          "DATAFILE",
                                                          "FIFO",
                                                          "SILENCE",
                                                          "ZERO",
                                                          "START",
                                                          "PREGAP",
                                                          "INDEX"};
        if (track == 0 && !lineWords.empty() && kTrackWords.count(lineWords[0]) != 0) {
            throw SourceError("the table of contents has " + lineWords[0] +
                              " before its first track");
        }
        if (!lineWords.empty() && lineWords[0] == "CATALOG") {
            keepOnlyTheLast(catalogLine);
        }
        if (!lineWords.empty() && lineWords[0] == "ISRC") {
            keepOnlyTheLast(isrcLine);
        }
        if (!lineWords.empty() && lineWords[0] == "TRACK") {
            // libcdio writes past its table for a track beyond a disc's last.
            if (++track > kMaxTracks) {
                throw SourceError("the table of contents holds more than 99 tracks");
            }
            dataFilesInTrack = 0;
            isrcLine = kNone;
            // libcdio takes a track without a mode for one of sectors of no bytes, and divides
            // by that size.
            if (lineWords.size() < 2) {
                throw SourceError("the table of contents has a track without a mode");
            }
            sectorBytes = cdrdaoSectorBytes(lineWords[1]);
            if (sectorBytes == 0) {
                throw SourceError("the table of contents has a track of mode '" + lineWords[1] +
                                  "', which the player cannot read");
            }
        }
        const NamedFile named = namedFile(line);
        if (named.nameStart == std::string::npos) {
            copy.push_back(line);
            continue;
        }
        // libcdio keeps only a track's last data file, and the others open for good.
        if (++dataFilesInTrack > 1) {
            throw SourceError("track " + std::to_string(track) +
                              " of the table of contents is made of more than one data file, "
                              "which the player cannot read");
        }
        const fs::path name = line.substr(named.nameStart, named.nameLength);
        std::error_code error;
        const fs::path absolute = fs::absolute(fs::path(tocPath).parent_path() / name, error);
        if (error) {
            throw SourceError("cannot find the folder of the table of contents: " +
                              error.message());
        }
        // The name's closing quote, tab or carriage return ends it for libcdio, and goes.
        const std::size_t nameEnd = named.nameStart + named.nameLength;
        const std::string rest = nameEnd < line.size() ? line.substr(nameEnd + 1) : std::string();
        // FILE "name" start length: libcdio refuses a length past the end of the file only
        // when it reads the table for a disc, and then keeps the files it opened.
        const std::vector<std::string> numbers = words(rest);
        if (lineWords[0] != "DATAFILE" && numbers.size() >= 2) {
            const std::optional<std::int64_t> sectors = framesOf(numbers[1]);
            const auto bytes = fs::file_size(absolute, error);
            if (sectors && !error && *sectors * sectorBytes > static_cast<std::int64_t>(bytes)) {
                throw SourceError("the data file '" + name.filename().string() +
                                  "' is shorter than the table of contents says");
            }
        }
        line = line.substr(0, named.keywordEnd) + " \"" + singleSlashes(absolute.string()) + "\"" +
               rest;
        if (line.size() > kMaxCdrdaoLine) {
            throw SourceError("the table of contents names a data file whose path is too long");
        }
        copy.push_back(line);
    }
    // libcdio 2.1 reads the track before the first of a table without tracks.
    if (track == 0) {
        throw SourceError("the table of contents holds no tracks");
    }
    std::string text;
    for (const std::string& line : copy) {
        text += line + "\n";
    }
    return text;
}

// A copy of a table for libcdio in the temporary folder, removed with this (libcdio reads a
// table whole when it opens it).
class CopyForLibcdio {
public:
    explicit CopyForLibcdio(const std::string& text) {
        std::error_code error;
        fs::path folder = fs::temp_directory_path(error);
        if (error || !fs::is_directory(folder, error)) {
            folder = "/tmp"; // TMPDIR names no folder
        }
        path_ = (folder / "tonalia-XXXXXX.toc").string();
        const int fd = ::mkstemps(path_.data(), 4);
        if (fd < 0) {
            throw SourceError("cannot make a temporary copy of the table of contents: " +
                              std::string(std::strerror(errno)));
        }
        const bool written =
            ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::close(fd);
        if (!written) {
            ::unlink(path_.c_str());
            throw SourceError("cannot make a temporary copy of the table of contents");
        }
    }
    ~CopyForLibcdio() { ::unlink(path_.c_str()); }
    CopyForLibcdio(const CopyForLibcdio&) = delete;
    CopyForLibcdio& operator=(const CopyForLibcdio&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace

void requireCdrdaoDataFiles(const std::string& tocPath) {
    for (const fs::path& file : dataFiles(tocPath)) {
        const std::string name = "the data file '" + file.filename().string() + "'";
        std::error_code error;
        const auto status = fs::status(file, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            throw SourceError("cannot reach " + name +
                              " named by the table of contents: " + error.message());
        }
        if (!fs::exists(status)) {
            throw SourceError(name + " named by the table of contents is missing");
        }
        // libcdio would wait for ever on a named pipe, and read a folder or a device as a disc.
        if (!fs::is_regular_file(status)) {
            throw SourceError(name + " named by the table of contents is not a file");
        }
    }
}

// Opens a cdrdao file through a copy (see cdrdaoCopyText). libcdio keeps every data file it
// opened when it refuses a table part way, and a failed open is tried again every second while
// the player waits for the drive; so the table is first read without a disc, which opens each
// file only to check it, and given to libcdio for a disc only when that passed.
CdIo_t* openCdrdao(const std::string& tocPath) {
    const CopyForLibcdio copy(cdrdaoCopyText(tocPath));
    const bool readable = cdio_is_tocfile(copy.path().c_str());
    CdIo_t* cdio = readable ? cdio_open_cdrdao(copy.path().c_str()) : nullptr;
    if (cdio == nullptr) {
        std::string why = readable ? lastLibcdioMessage() : lastLibcdioNote();
        // The user knows the table by its own name, not by its copy's.
        for (auto at = why.find(copy.path()); at != std::string::npos;
             at = why.find(copy.path(), at)) {
            why.replace(at, copy.path().size(), fs::path(tocPath).filename().string());
        }
        throw SourceError("cannot read the disc image" + (why.empty() ? "" : ": " + why));
    }
    return cdio;
}

bool looksLikeCdrdaoFile(const std::string& path) {
    try {
        requireCdrdaoDataFiles(path);
        const CopyForLibcdio copy(cdrdaoCopyText(path));
        return cdio_is_tocfile(copy.path().c_str());
    } catch (const SourceError&) {
        return false;
    }
}

} // namespace cd
