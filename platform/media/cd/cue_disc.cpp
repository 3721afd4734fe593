// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/cue_disc.h"

#include "platform/media/cd/cue_sheet.h"
#include "platform/media/cd/disc_source.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace cd {
namespace {

// Larger than any sheet; the parser refuses what is longer.
constexpr std::size_t kReadLimit = (1 << 20) + 1;

std::string readSheet(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw SourceError("cannot read the cue sheet");
    }
    std::string text(kReadLimit, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Where a name the sheet gives is on disk. Sheets made on Windows write backslashes and names
// in any case: the name as written wins when such a file exists, else the name with forward
// slashes, each part of it matched in its folder without regard to case. A name found nowhere
// is kept as written, so the error names it as the sheet does.
std::filesystem::path locate(const std::filesystem::path& folder, const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path written = folder / name;
    if (fs::exists(written, error) || (error && error != std::errc::no_such_file_or_directory)) {
        return written;
    }
    std::string slashed = name;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    fs::path found = fs::path(slashed).is_absolute() ? fs::path("/") : folder;
    for (const fs::path& part : fs::path(slashed).relative_path()) {
        if (part == "." || part == ".." || fs::exists(found / part, error)) {
            found /= part;
            continue;
        }
        const std::string wanted = lower(part.string());
        bool matched = false;
        for (fs::directory_iterator it(found, error); !error && it != fs::directory_iterator();
             it.increment(error)) {
            if (lower(it->path().filename().string()) == wanted) {
                found = it->path();
                matched = true;
                break;
            }
        }
        if (!matched) {
            return written;
        }
    }
    return found;
}

} // namespace

CueDisc::CueDisc(const std::string& sheetPath) {
    const CueSheet sheet = parseCueSheet(readSheet(sheetPath));
    // The user chose the sheet, so its names may point anywhere, `..` included.
    const std::filesystem::path folder = std::filesystem::path(sheetPath).parent_path();
    for (const CueFile& file : sheet.files) {
        files_.push_back(openTrackFile(locate(folder, file.name).string(), file.name, file.kind));
    }
    layout_ = layOutDisc(sheet, [this](std::size_t i) { return files_[i]->bytes(); });
}

bool CueDisc::read(std::int32_t lba, std::int32_t count, std::uint8_t* out) {
    readError_.clear();
    endReached_ = false;
    std::int64_t at = lba;
    const std::int64_t end = std::int64_t{lba} + count;
    while (at < end) {
        const auto next = std::upper_bound(
            layout_.segments.begin(), layout_.segments.end(), at,
            [](std::int64_t value, const DiscSegment& s) { return value < s.lba; });
        if (next == layout_.segments.begin()) {
            readError_ = "the sector is not on the disc";
            return false;
        }
        const DiscSegment& segment = *(next - 1);
        if (at >= segment.lba + segment.sectors) {
            readError_ = "the sector is not on the disc";
            return false;
        }
        const std::int64_t n = std::min(end, segment.lba + segment.sectors) - at;
        if (!readSegment(segment, at, n, out)) {
            return false;
        }
        out += n * kBytesPerSector;
        at += n;
    }
    return true;
}

bool CueDisc::readSegment(const DiscSegment& segment, std::int64_t lba, std::int64_t count,
                          std::uint8_t* out) {
    if (segment.file < 0) {
        std::memset(out, 0, static_cast<std::size_t>(count * kBytesPerSector));
        return true;
    }
    if (segment.bytesPerSector != kBytesPerSector) {
        readError_ = "the sector holds data, not sound";
        return false;
    }
    if (lastFile_ >= 0 && lastFile_ != segment.file) {
        files_[static_cast<std::size_t>(lastFile_)]->rest();
    }
    lastFile_ = segment.file;
    TrackFile& file = *files_[static_cast<std::size_t>(segment.file)];
    const std::int64_t offset = segment.offset + (lba - segment.lba) * kBytesPerSector;
    const TrackFile::Read result = file.read(offset, count * kBytesPerSector, out, readError_);
    if (result != TrackFile::Read::Done) {
        endReached_ = result == TrackFile::Read::Ended;
        return false;
    }
    return true;
}

} // namespace cd
