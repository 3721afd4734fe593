// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/cue_sheet.h"

#include "platform/media/cd/disc_source.h"

#include <dlfcn.h>
#include <libcue.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

namespace cd {
namespace {

// libcue's parser keeps its state in globals: one sheet at a time.
std::mutex parserLock;

// Longer than any real sheet (a 99-track sheet with CD-Text is a few kilobytes).
constexpr std::size_t kMaxSheetBytes = 1 << 20;
// libcue copies each word into a buffer of 1024 bytes, and an unquoted word as long as that
// overruns it by one; no real line comes near this.
constexpr std::size_t kMaxLineBytes = 1000;
// Further than any disc reaches; keeps the sums of hostile numbers far from overflowing.
constexpr long kMaxSectors = 1L << 40;

std::string upper(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

// The words of a line, a quoted name being one word without its quotes.
std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        if (line[i] == '"' || line[i] == '\'') {
            const auto close = line.find(line[i], i + 1);
            const auto end = close == std::string_view::npos ? line.size() : close;
            out.emplace_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) {
            ++end;
        }
        out.emplace_back(line.substr(i, end - i));
        i = end;
    }
    return out;
}

// What libcue does not keep: the type word of each FILE line (libcue knows a fixed few and
// drops a FILE line with any other, though rippers write APE, WV and more), and whether a FILE
// line came between a track's INDEX 00 and INDEX 01. The text handed to libcue has every type
// word that is not raw sectors replaced by WAVE, which it knows.
struct SheetScan {
    std::string text;                                       // for libcue
    std::vector<std::pair<std::string, CueFileKind>> files; // name and kind, in sheet order
    std::vector<bool> fileBetweenIndexes;                   // per TRACK line
};

SheetScan scan(std::string_view sheet) {
    SheetScan out;
    bool seenIndex0 = false, seenIndex1 = false;
    std::size_t start = 0;
    while (start <= sheet.size()) {
        auto end = sheet.find('\n', start);
        if (end == std::string_view::npos) {
            end = sheet.size();
        }
        if (end - start > kMaxLineBytes) {
            throw SourceError("not a valid cue sheet (a line is too long)");
        }
        std::string line(sheet.substr(start, end - start));
        const std::vector<std::string> w = words(line);
        const std::string keyword = w.empty() ? std::string() : upper(w[0]);
        if (keyword == "FILE" && w.size() >= 3) {
            const std::string type = upper(w.back());
            const CueFileKind kind = type == "BINARY"     ? CueFileKind::RawLittleEndian
                                     : type == "MOTOROLA" ? CueFileKind::RawBigEndian
                                                          : CueFileKind::Decoded;
            out.files.emplace_back(w[1], kind);
            if (kind == CueFileKind::Decoded) {
                const auto at = line.rfind(w.back());
                line.replace(at, w.back().size(), "WAVE");
            }
            if (!out.fileBetweenIndexes.empty() && seenIndex0 && !seenIndex1) {
                out.fileBetweenIndexes.back() = true;
            }
        } else if (keyword == "TRACK") {
            out.fileBetweenIndexes.push_back(false);
            seenIndex0 = seenIndex1 = false;
        } else if (keyword == "INDEX" && w.size() >= 2) {
            const int number = std::atoi(w[1].c_str());
            seenIndex0 = seenIndex0 || number == 0;
            seenIndex1 = seenIndex1 || number == 1;
        }
        out.text += line;
        out.text += '\n';
        start = end + 1;
    }
    return out;
}

bool looksLikeText(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 && c != '\n' && c != '\r' && c != '\t';
    });
}

// libcue and libcdio both export a function named cdtext_get, with different arguments, and a
// call by name may reach libcdio's. So libcue's is looked up in libcue itself, found through a
// function only libcue has.
using CueTextGetter = const char* (*)(enum Pti, const Cdtext*);

CueTextGetter cueTextGetter() {
    static const CueTextGetter getter = [] {
        Dl_info info{};
        if (::dladdr(reinterpret_cast<void*>(&cd_get_cdtext), &info) == 0 ||
            info.dli_fname == nullptr) {
            return CueTextGetter{};
        }
        void* library = ::dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
        if (library == nullptr) {
            return CueTextGetter{};
        }
        auto found = reinterpret_cast<CueTextGetter>(::dlsym(library, "cdtext_get"));
        ::dlclose(library); // still loaded: the program links it
        return found;
    }();
    return getter;
}

std::string textOf(Cdtext* text, Pti item) {
    const CueTextGetter get = cueTextGetter();
    const char* value = text != nullptr && get != nullptr ? get(item, text) : nullptr;
    return value != nullptr ? std::string(value) : std::string();
}

CdTextEntry entryOf(Cdtext* text) {
    return {textOf(text, PTI_TITLE), textOf(text, PTI_PERFORMER)};
}

std::int32_t bytesPerSectorOf(TrackMode mode) {
    switch (mode) {
    case MODE_MODE1:
    case MODE_MODE2_FORM1:
        return 2048;
    case MODE_MODE2:
        return 2336;
    case MODE_MODE2_FORM2:
        return 2324;
    case MODE_MODE2_FORM_MIX:
        return 2332;
    default:
        return kBytesPerSector;
    }
}

struct CdDeleter {
    void operator()(Cd* cd) const { cd_delete(cd); }
};

} // namespace

CueSheet parseCueSheet(std::string_view text) {
    if (text.size() > kMaxSheetBytes) {
        throw SourceError("not a valid cue sheet (it is too long)");
    }
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3); // a UTF-8 byte order mark
    }
    if (!looksLikeText(text)) {
        throw SourceError("not a valid cue sheet");
    }
    const SheetScan scanned = scan(text);
    if (scanned.fileBetweenIndexes.size() > static_cast<std::size_t>(kMaxTracks)) {
        throw SourceError("not a valid cue sheet (it has more than 99 tracks)");
    }
    std::unique_ptr<Cd, CdDeleter> cd;
    {
        const std::lock_guard<std::mutex> lock(parserLock);
        cd.reset(cue_parse_string(scanned.text.c_str()));
    }
    if (!cd || cd_get_ntrack(cd.get()) < 1) {
        throw SourceError("not a valid cue sheet");
    }
    const int count = cd_get_ntrack(cd.get());
    if (count > kMaxTracks) {
        throw SourceError("not a valid cue sheet (it has more than 99 tracks)");
    }
    const bool scanFits = static_cast<int>(scanned.fileBetweenIndexes.size()) == count;

    CueSheet sheet;
    sheet.text = entryOf(cd_get_cdtext(cd.get()));
    std::size_t previousFile = SIZE_MAX;
    for (int n = 1; n <= count; ++n) {
        const Track* track = cd_get_track(cd.get(), n);
        const char* name = track != nullptr ? track_get_filename(track) : nullptr;
        if (name == nullptr || *name == '\0') {
            throw SourceError("not a valid cue sheet (track " + std::to_string(n) +
                              " has no FILE)");
        }
        const long index1 = track_get_index(track, 1);
        const long index0 = track_get_index(track, 0);
        if (index1 < 0) {
            throw SourceError("not a valid cue sheet (track " + std::to_string(n) +
                              " has no INDEX 01)");
        }
        const long pregap = track_get_zero_pre(track);
        const long postgap = track_get_zero_post(track);
        for (long value : {index1, index0, pregap, postgap}) {
            if (value > kMaxSectors) {
                throw SourceError("not a valid cue sheet (track " + std::to_string(n) +
                                  " lies beyond the end of any disc)");
            }
        }
        // The file, by name; its kind from the FILE line that named it.
        auto file = std::find_if(sheet.files.begin(), sheet.files.end(),
                                 [&](const CueFile& f) { return f.name == name; });
        if (file == sheet.files.end()) {
            CueFileKind kind = CueFileKind::Decoded;
            for (const auto& [scannedName, scannedKind] : scanned.files) {
                if (scannedName == name) {
                    kind = scannedKind;
                    break;
                }
            }
            sheet.files.push_back({name, kind});
            file = sheet.files.end() - 1;
        }
        const auto fileIndex = static_cast<std::size_t>(file - sheet.files.begin());
        CueTrack t{};
        t.file = fileIndex;
        t.audio = track_get_mode(track) == MODE_AUDIO;
        t.bytesPerSector = bytesPerSectorOf(track_get_mode(track));
        t.index1 = index1;
        t.index0 = index0 >= 0 ? index0 : -1;
        t.index0InPreviousFile =
            t.index0 >= 0 && fileIndex != previousFile && previousFile != SIZE_MAX &&
            (scanFits ? static_cast<bool>(scanned.fileBetweenIndexes[std::size_t(n - 1)])
                      : t.index0 > t.index1);
        // Where a track has INDEX 00, libcue puts the distance to INDEX 01 in place of any PREGAP
        // line; that gap is in the files, so only a PREGAP line is silence.
        t.silentPregap = t.index0 >= 0 && t.index1 != 0 ? 0 : std::max(pregap, 0L);
        t.silentPostgap = std::max(postgap, 0L);
        t.text = entryOf(track_get_cdtext(track));
        sheet.tracks.push_back(std::move(t));
        previousFile = fileIndex;
    }
    return sheet;
}

} // namespace cd
