// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/file_disc.h"

#include "platform/media/cd/disc_source.h"
#include "platform/media/cd/image_messages.h"
#include "platform/media/device_texts.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace cd {
namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The file of a name matched part by part, each part in its folder without regard to case;
// empty when some part matches nothing.
std::filesystem::path matchIgnoringCase(const std::filesystem::path& folder,
                                        const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code error;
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
            return {};
        }
    }
    return found;
}

// Where a name the sheet gives is on disk. A sheet written in a code page names its files in
// that code page's bytes, and a file copied to this system may have its name in UTF-8 since:
// the name as written wins when such a file exists, then the name in UTF-8. Sheets made on
// Windows also write backslashes and names in any case: then the name with forward slashes,
// each part of it matched in its folder without regard to case. A name found nowhere is kept
// as written, so the error names it as the sheet does.
struct Located {
    std::filesystem::path path;
    // Nothing is there by any of the names (a path that cannot be looked at for another
    // reason is not missing: opening it says why).
    bool missing = false;
};

Located locate(const std::filesystem::path& folder, const CueFile& file) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    if (!file.writtenName.empty()) {
        names.push_back(file.writtenName);
    }
    names.push_back(file.name);
    for (const std::string& name : names) {
        std::error_code error;
        const fs::path path = folder / name;
        if (fs::exists(path, error) || (error && error != std::errc::no_such_file_or_directory)) {
            return {path};
        }
    }
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (fs::path found = matchIgnoringCase(folder, *name); !found.empty()) {
            return {found};
        }
    }
    return {folder / names.front(), true};
}

std::string notOnTheDisc() {
    return deviceText(QT_TRANSLATE_NOOP("MediaDevice", "the sector is not on the disc"));
}

// A data file the ripper never wrote: as long as the sheet's indexes in it say, and silent (a
// data track is never played).
class AbsentDataFile : public TrackFile {
public:
    explicit AbsentDataFile(std::int64_t bytes) : bytes_(bytes) {}
    std::int64_t bytes() const override { return bytes_; }
    Read read(std::int64_t, std::int64_t count, std::uint8_t* out, std::string&) override {
        std::memset(out, 0, static_cast<std::size_t>(count));
        return Read::Done;
    }

private:
    std::int64_t bytes_;
};

} // namespace

std::string readSheetText(const std::string& path, std::size_t limit, const std::string& document) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        //: %1 is the sheet ("the cue sheet" or "the table of contents", as translated), %2 why
        throw SourceError(deviceText(QT_TRANSLATE_NOOP("MediaDevice", "cannot read %1: %2"),
                                     document, pathProblem(errno)));
    }
    // Read as far as one byte past the limit (so the caller sees a sheet too long), in pieces:
    // a sheet is a few hundred bytes, and a buffer of the whole limit, cleared before the read,
    // cost the program's start more than the rest of opening the image.
    std::string text;
    char piece[16384];
    while (text.size() <= limit && in) {
        const std::size_t wanted = std::min(sizeof piece, limit + 1 - text.size());
        in.read(piece, static_cast<std::streamsize>(wanted));
        text.append(piece, static_cast<std::size_t>(in.gcount()));
    }
    return text;
}

std::vector<std::shared_ptr<TrackFile>> openSheetFiles(const std::filesystem::path& folder,
                                                       const std::vector<CueFile>& files,
                                                       const std::string& document) {
    std::vector<std::shared_ptr<TrackFile>> opened;
    std::vector<std::pair<std::string, CueFileKind>> paths;
    for (const CueFile& file : files) {
        const Located located = locate(folder, file);
        const std::string path = located.path.string();
        const auto same = std::find(paths.begin(), paths.end(), std::make_pair(path, file.kind));
        if (same != paths.end()) {
            opened.push_back(opened[static_cast<std::size_t>(same - paths.begin())]);
        } else if (file.onlyData && located.missing) {
            opened.push_back(std::make_shared<AbsentDataFile>(file.impliedBytes));
        } else {
            opened.push_back(openTrackFile(path, file.name, file.kind, document));
        }
        paths.emplace_back(path, file.kind);
    }
    return opened;
}

FileDisc::FileDisc(DiscLayout layout, std::vector<std::shared_ptr<TrackFile>> files)
    : layout_(std::move(layout)), files_(std::move(files)) {}

bool FileDisc::read(std::int32_t lba, std::int32_t count, std::uint8_t* out) {
    readError_.clear();
    endReached_ = false;
    std::int64_t at = lba;
    const std::int64_t end = std::int64_t{lba} + count;
    while (at < end) {
        const auto next = std::upper_bound(
            layout_.segments.begin(), layout_.segments.end(), at,
            [](std::int64_t value, const DiscSegment& s) { return value < s.lba; });
        if (next == layout_.segments.begin()) {
            readError_ = notOnTheDisc();
            return false;
        }
        const DiscSegment& segment = *(next - 1);
        if (at >= segment.lba + segment.sectors) {
            readError_ = notOnTheDisc();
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

bool FileDisc::readSegment(const DiscSegment& segment, std::int64_t lba, std::int64_t count,
                           std::uint8_t* out) {
    // Silence, and data a player mutes: a data track is never played, but its pregap may lie
    // at the end of the audio track before it.
    if (segment.file < 0 || !segment.sound) {
        std::memset(out, 0, static_cast<std::size_t>(count * kBytesPerSector));
        return true;
    }
    TrackFile* file = files_[static_cast<std::size_t>(segment.file)].get();
    if (lastFile_ != nullptr && lastFile_ != file) {
        lastFile_->rest();
    }
    lastFile_ = file;
    const std::int64_t stride = segment.bytesPerSector;
    const std::int64_t first = segment.offset + (lba - segment.lba) * stride;
    // Sectors with sub-channel data after their sound are read one by one.
    const std::int64_t runs = stride == kBytesPerSector ? 1 : count;
    const std::int64_t runBytes =
        stride == kBytesPerSector ? count * kBytesPerSector : kBytesPerSector;
    for (std::int64_t i = 0; i < runs; ++i) {
        const TrackFile::Read result =
            file->read(first + i * stride, runBytes, out + i * runBytes, readError_);
        if (result != TrackFile::Read::Done) {
            endReached_ = result == TrackFile::Read::Ended;
            return false;
        }
    }
    return true;
}

} // namespace cd
