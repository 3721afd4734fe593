// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/cue_sheet.h"

#include "platform/media/cd/disc_source.h"
#include "platform/media/cd/image_messages.h"
#include "platform/media/cd/sheet_text.h"
#include "platform/media/device_texts.h"

#include <dlfcn.h>
#include <libcue.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <set>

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

SourceError invalid(int line, const std::string& why) {
    return SourceError(notAValidCueSheet(line, why));
}

// A track's mode word: whether it is sound, and the bytes a sector takes in its file. A mode
// libcue does not know (CDG, EAC's MODEx/2xxx for a data track it could not identify) is data,
// of the size after its slash where that is a number, else of whole raw sectors.
std::pair<bool, std::int32_t> trackMode(const std::string& mode) {
    if (mode == "AUDIO") {
        return {true, kBytesPerSector};
    }
    if (mode == "CDG") {
        return {false, kBytesPerSector + 96}; // sound with sub-channel graphics
    }
    const auto slash = mode.find('/');
    if (slash != std::string::npos) {
        const std::string size = mode.substr(slash + 1);
        if (size.size() == 4 &&
            std::all_of(size.begin(), size.end(), [](char c) { return std::isdigit(c); })) {
            const int bytes = std::stoi(size);
            if (bytes >= 2048 && bytes <= kBytesPerSector + 96) {
                return {false, bytes};
            }
        }
    }
    return {false, kBytesPerSector};
}

bool allDigits(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// A time field as the sheet gives it, in sectors; raises naming the line, the track and its
// file when it is none.
std::int64_t requireTime(int line, const std::string& place, const std::string& written) {
    const SheetTime time = readSheetTime(written);
    if (!time.problem.empty()) {
        throw invalid(line, placed(place, time.problem));
    }
    // Minutes beyond any disc: refused before libcue's sums could overflow.
    if (time.pastThePlayer) {
        throw SourceError(tooLongForThePlayer());
    }
    return time.sectors;
}

std::string noIndex01(std::size_t track) {
    return deviceText(QT_TRANSLATE_NOOP("MediaDevice", "track %1 has no INDEX 01"),
                      std::to_string(track));
}

std::string beforeAnyTrack(const std::string& keyword) {
    //: %1 is a keyword of the cue sheet (INDEX, PREGAP, POSTGAP)
    return deviceText(QT_TRANSLATE_NOOP("MediaDevice", "%1 comes before any TRACK line"), keyword);
}

struct ScannedTrack {
    std::size_t file; // the FILE line before its INDEX 01
    bool audio;
    std::int32_t bytesPerSector;
    bool fileBetweenIndexes; // a FILE line came between its INDEX 00 and INDEX 01
    int line;
    int index0Line;
    int index1Line;
    std::int64_t pregap = 0;      // its PREGAP line, in sectors
    std::size_t index0File = 0;   // the FILE line before its INDEX 00
    bool firstInFile = false;     // no index came between its file's FILE line and its TRACK line
    std::size_t trackTextEnd = 0; // where its TRACK line ends in the text for libcue
    std::size_t index0TextAt = 0; // where its INDEX 00 line starts there
    std::size_t index0TextLength = 0; // of "INDEX 00" (or "INDEX 0") there
    bool unripped = false;
    int session = 1;
    bool preEmphasis = false; // its FLAGS line names PRE
};

// What libcue does not keep, or reads wrongly: the type word of each FILE line (libcue knows a
// fixed few and drops a FILE line with any other, though rippers write APE, WV and more), which
// FILE line each track belongs to (libcue tells only the name), modes it does not know, whether
// a FILE line came between a track's INDEX 00 and INDEX 01, a PREGAP beside an INDEX 00 (libcue
// keeps only one of them), the sessions, and the data tracks rippers leave out. The text handed
// to libcue is the sheet checked line by line and written again: keywords in capitals, every
// type word that is not raw sectors WAVE, every data mode MODE1/2352, and the lines nothing
// here uses dropped.
struct SheetScan {
    std::string text; // for libcue
    std::vector<CueFile> files;
    std::vector<ScannedTrack> tracks;
    int firstTrackNumber = 1;
};

// The track a line belongs to and the file its times count in (the latest FILE line's).
std::string placeOfLastTrack(const SheetScan& scanned) {
    return trackPlace(scanned.tracks.size(), scanned.files.back().name);
}

class SheetScanner {
public:
    SheetScan scan(std::string_view sheet);

private:
    void file(int lineNumber, const std::string& line, const std::vector<std::string>& w);
    void track(int lineNumber, const std::vector<std::string>& w);
    void index(int lineNumber, const std::vector<std::string>& w);
    void endTrack();

    SheetScan out_;
    bool seenIndex0_ = false, seenIndex1_ = false;
    bool indexSinceFile_ = false;
    int session_ = 1;
};

// A track ends at the next TRACK line or the end of the sheet, and must have started somewhere
// (libcue would print a syntax error for one that does not). A data track without an INDEX 01
// is one the ripper left out (Exact Audio Copy writes only its INDEX 00, or names a data file it
// never wrote): it starts where its INDEX 00 is, or, with no index at all, where its file starts.
void SheetScanner::endTrack() {
    if (out_.tracks.empty() || seenIndex1_) {
        return;
    }
    ScannedTrack& t = out_.tracks.back();
    if (!t.audio && seenIndex0_) {
        out_.text.replace(t.index0TextAt, t.index0TextLength, "INDEX 01");
        t.file = t.index0File;
        t.fileBetweenIndexes = false;
        t.index1Line = t.index0Line;
        t.index0Line = 0;
        t.unripped = true;
        return;
    }
    if (!t.audio && !seenIndex0_ && t.firstInFile) {
        out_.text.insert(t.trackTextEnd, "INDEX 01 00:00:00\n");
        t.file = t.index0File;
        t.fileBetweenIndexes = false;
        t.index1Line = t.line;
        t.unripped = true;
        return;
    }
    throw invalid(t.line, noIndex01(out_.tracks.size()));
}

void SheetScanner::file(int lineNumber, const std::string& line,
                        const std::vector<std::string>& w) {
    if (w.size() < 3) {
        throw invalid(lineNumber,
                      deviceText(QT_TRANSLATE_NOOP(
                          "MediaDevice", "FILE needs a file name and a type (BINARY, WAVE, ...)")));
    }
    const auto nameAt = line.find_first_not_of(" \t", line.find_first_not_of(" \t") + 4);
    const bool quoted =
        nameAt != std::string::npos && (line[nameAt] == '"' || line[nameAt] == '\'');
    if (quoted && w.size() > 3) {
        //: %1 is the file's type word (BINARY, WAVE, ...), %2 the word after it
        throw invalid(lineNumber,
                      deviceText(QT_TRANSLATE_NOOP("MediaDevice", "the FILE line has a word after "
                                                                  "the type %1: '%2'"),
                                 w[2], w[3]));
    }
    std::string name = w[1];
    for (std::size_t i = 2; i + 1 < w.size(); ++i) {
        name += " " + w[i]; // an unquoted name with spaces
    }
    if (name.find('"') != std::string::npos) {
        throw invalid(lineNumber,
                      deviceText(QT_TRANSLATE_NOOP("MediaDevice", "a file name holds a '\"'")));
    }
    const std::string type = upper(w.back());
    const CueFileKind kind = type == "BINARY"     ? CueFileKind::RawLittleEndian
                             : type == "MOTOROLA" ? CueFileKind::RawBigEndian
                                                  : CueFileKind::Decoded;
    out_.files.push_back({name, kind});
    indexSinceFile_ = false;
    // A FILE line before a track's INDEX 01 holds the track (its INDEX 00, if any, lies in the
    // file before).
    if (!out_.tracks.empty() && !seenIndex1_) {
        out_.tracks.back().file = out_.files.size() - 1;
        out_.tracks.back().fileBetweenIndexes = seenIndex0_;
    }
    out_.text += "FILE \"" + name + "\" " +
                 (kind == CueFileKind::RawLittleEndian ? "BINARY"
                  : kind == CueFileKind::RawBigEndian  ? "MOTOROLA"
                                                       : "WAVE");
}

void SheetScanner::track(int lineNumber, const std::vector<std::string>& w) {
    if (w.size() < 3 || !allDigits(w[1])) {
        throw invalid(lineNumber, deviceText(QT_TRANSLATE_NOOP(
                                      "MediaDevice",
                                      "TRACK needs a number and a mode (AUDIO, MODE1/2352, ...)")));
    }
    if (out_.files.empty()) {
        throw invalid(
            lineNumber,
            deviceText(QT_TRANSLATE_NOOP("MediaDevice", "track %1 comes before any FILE line"),
                       w[1]));
    }
    endTrack();
    if (out_.tracks.size() >= static_cast<std::size_t>(kMaxTracks)) {
        throw invalid(lineNumber, moreThan99Tracks());
    }
    const std::size_t digits = w[1].find_first_not_of('0');
    if (digits == std::string::npos || w[1].size() - digits > 2) {
        //: %1 is the track's number as the sheet writes it
        throw invalid(lineNumber,
                      deviceText(QT_TRANSLATE_NOOP("MediaDevice", "track %1: a disc numbers its "
                                                                  "tracks from 1 to 99"),
                                 w[1]));
    }
    if (out_.tracks.empty()) {
        out_.firstTrackNumber = std::stoi(w[1]);
    }
    const auto [audio, bytes] = trackMode(upper(w[2]));
    ScannedTrack t{out_.files.size() - 1, audio, bytes, false, lineNumber, 0, 0};
    t.index0File = t.file;
    t.firstInFile = !indexSinceFile_;
    t.session = session_;
    out_.tracks.push_back(t);
    seenIndex0_ = seenIndex1_ = false;
    out_.text += "TRACK " + w[1] + (audio ? " AUDIO" : " MODE1/2352") + "\n";
    out_.tracks.back().trackTextEnd = out_.text.size();
    out_.text.pop_back(); // the line's end is written with every line's
}

void SheetScanner::index(int lineNumber, const std::vector<std::string>& w) {
    if (out_.tracks.empty()) {
        throw invalid(lineNumber, beforeAnyTrack("INDEX"));
    }
    if (w.size() < 3 || !allDigits(w[1]) || w[1].size() > 2) {
        throw invalid(lineNumber,
                      deviceText(QT_TRANSLATE_NOOP(
                          "MediaDevice", "INDEX needs a number from 0 to 99 and a time")));
    }
    requireTime(lineNumber, placeOfLastTrack(out_), w[2]);
    const int number = std::stoi(w[1]);
    ScannedTrack& t = out_.tracks.back();
    if (number == 0) {
        seenIndex0_ = true;
        t.index0Line = lineNumber;
        t.index0File = out_.files.size() - 1;
        t.index0TextAt = out_.text.size();
        t.index0TextLength = 6 + w[1].size();
    } else if (number == 1) {
        seenIndex1_ = true;
        t.index1Line = lineNumber;
    }
    indexSinceFile_ = true;
    out_.text += "INDEX " + w[1] + " " + w[2];
}

SheetScan SheetScanner::scan(std::string_view sheet) {
    static const std::set<std::string> kUnused = {
        "REM",     "CATALOG", "CDTEXTFILE", "ISRC",      "COMPOSER",  "ARRANGER",  "MESSAGE",
        "DISC_ID", "GENRE",   "UPC_EAN",    "SIZE_INFO", "TOC_INFO1", "TOC_INFO2", "SONGWRITER"};
    // Lines end in LF or CRLF; a sheet without a single LF was written with the old
    // Macintosh's CR alone.
    const char lineEnd = sheet.find('\n') == std::string_view::npos ? '\r' : '\n';
    int lineNumber = 0;
    for (std::size_t start = 0; start <= sheet.size();) {
        ++lineNumber;
        auto end = sheet.find(lineEnd, start);
        if (end == std::string_view::npos) {
            end = sheet.size();
        }
        if (end - start > kMaxLineBytes) {
            throw invalid(lineNumber,
                          deviceText(QT_TRANSLATE_NOOP("MediaDevice", "the line is too long")));
        }
        std::string line(sheet.substr(start, end - start));
        start = end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::vector<std::string> w = words(line);
        const auto first = line.find_first_not_of(" \t");
        if (first != std::string::npos && (line[first] == '"' || line[first] == '\'')) {
            throw invalid(lineNumber,
                          deviceText(QT_TRANSLATE_NOOP(
                              "MediaDevice", "a line starts with a quoted word, not a keyword")));
        }
        const std::string keyword = w.empty() ? std::string() : upper(w[0]);
        if (keyword == "REM" && w.size() >= 3 && upper(w[1]) == "SESSION" && allDigits(w[2]) &&
            w[2].size() <= 2) {
            session_ = std::max(session_, std::stoi(w[2]));
        }
        if (keyword.empty() || kUnused.count(keyword) != 0) {
            out_.text += '\n';
            continue;
        }
        if (keyword == "FLAGS") {
            // Only pre-emphasis matters here; libcue is not shown the line.
            if (!out_.tracks.empty()) {
                for (std::size_t i = 1; i < w.size(); ++i) {
                    out_.tracks.back().preEmphasis =
                        out_.tracks.back().preEmphasis || upper(w[i]) == "PRE";
                }
            }
            out_.text += '\n';
            continue;
        }
        if (keyword == "FILE") {
            file(lineNumber, line, w);
        } else if (keyword == "TRACK") {
            track(lineNumber, w);
        } else if (keyword == "INDEX") {
            index(lineNumber, w);
        } else if (keyword == "PREGAP" || keyword == "POSTGAP") {
            if (out_.tracks.empty()) {
                throw invalid(lineNumber, beforeAnyTrack(keyword));
            }
            if (w.size() < 2) {
                //: %1 is PREGAP or POSTGAP
                throw invalid(
                    lineNumber,
                    deviceText(QT_TRANSLATE_NOOP("MediaDevice", "%1 needs a time"), keyword));
            }
            const std::int64_t sectors = requireTime(lineNumber, placeOfLastTrack(out_), w[1]);
            if (keyword == "PREGAP") {
                out_.tracks.back().pregap = sectors;
            }
            out_.text += keyword + " " + w[1];
        } else if (keyword == "TITLE" || keyword == "PERFORMER") {
            // The rest of the line, inside its quotes where it has them.
            std::string value = line.substr(first + w[0].size());
            value.erase(0, value.find_first_not_of(" \t"));
            value.erase(value.find_last_not_of(" \t") + 1);
            if (!value.empty() && value[0] == '"') {
                const auto close = value.rfind('"');
                value = value.substr(1, close > 0 ? close - 1 : std::string::npos);
            }
            value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
            out_.text += keyword + " \"" + value + "\"";
        } else {
            throw invalid(
                lineNumber,
                deviceText(QT_TRANSLATE_NOOP("MediaDevice", "'%1' is not a cue sheet keyword"),
                           w[0]));
        }
        out_.text += '\n';
    }
    endTrack();
    return std::move(out_);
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

struct CdDeleter {
    void operator()(Cd* cd) const { cd_delete(cd); }
};

} // namespace

CueSheet parseCueSheet(std::string_view bytes) {
    if (bytes.size() > kMaxSheetBytes) {
        throw invalid(0, deviceText(QT_TRANSLATE_NOOP("MediaDevice", "it is too long")));
    }
    const SheetText decoded = decodeSheetText(bytes);
    const std::string& text = decoded.utf8;
    if (!looksLikeText(text)) {
        throw invalid(0, deviceText(QT_TRANSLATE_NOOP("MediaDevice", "it is not text")));
    }
    const SheetScan scanned = SheetScanner().scan(text);
    if (scanned.tracks.empty()) {
        throw invalid(0, noTracks());
    }
    std::unique_ptr<Cd, CdDeleter> cd;
    {
        const std::lock_guard<std::mutex> lock(parserLock);
        cd.reset(cue_parse_string(scanned.text.c_str()));
    }
    const int count = cd ? cd_get_ntrack(cd.get()) : 0;
    if (count != static_cast<int>(scanned.tracks.size())) {
        throw invalid(0, deviceText(QT_TRANSLATE_NOOP("MediaDevice", "libcue cannot read it")));
    }

    CueSheet sheet;
    sheet.text = entryOf(cd_get_cdtext(cd.get()));
    sheet.firstTrackNumber = scanned.firstTrackNumber;
    // Only the FILE lines that hold tracks are kept, renumbered.
    std::vector<std::size_t> kept(scanned.files.size(), SIZE_MAX);
    std::size_t previousFile = SIZE_MAX;
    for (int n = 1; n <= count; ++n) {
        const Track* track = cd_get_track(cd.get(), n);
        const ScannedTrack& s = scanned.tracks[static_cast<std::size_t>(n - 1)];
        const int line = s.index1Line;
        const long index1 = track != nullptr ? track_get_index(track, 1) : -1;
        const long index0 = track != nullptr ? track_get_index(track, 0) : -1;
        if (index1 < 0) {
            throw invalid(0, noIndex01(static_cast<std::size_t>(n)));
        }
        const long postgap = track_get_zero_post(track);
        for (long value : {index1, index0, static_cast<long>(s.pregap), postgap}) {
            if (value > kMaxSectors) {
                throw SourceError(tooLongForThePlayer());
            }
        }
        if (kept[s.file] == SIZE_MAX) {
            kept[s.file] = sheet.files.size();
            CueFile file = scanned.files[s.file];
            const std::string written = writtenBytes(file.name, decoded);
            if (written != file.name) {
                file.writtenName = written;
            }
            file.onlyData = true;
            sheet.files.push_back(std::move(file));
        }
        const std::size_t fileIndex = kept[s.file];
        CueTrack t{};
        t.file = fileIndex;
        t.audio = s.audio;
        t.preEmphasis = s.audio && s.preEmphasis; // a data track has no sound to de-emphasise
        t.bytesPerSector = s.bytesPerSector;
        t.index1 = index1;
        t.index0 = index0 >= 0 ? index0 : -1;
        t.index0InPreviousFile = t.index0 >= 0 && fileIndex != previousFile &&
                                 previousFile != SIZE_MAX && s.fileBetweenIndexes;
        // The PREGAP line's silence, also beside an INDEX 00 (whose gap is in the files).
        t.silentPregap = s.pregap;
        t.silentPostgap = std::max(postgap, 0L);
        t.text = entryOf(track_get_cdtext(track));
        t.index0Line = s.index0Line;
        t.index1Line = line;
        t.unripped = s.unripped;
        t.session = s.session;
        // How far the sheet's indexes reach into each file: a data file left out is as long.
        CueFile& file = sheet.files[fileIndex];
        file.onlyData = file.onlyData && !t.audio;
        file.impliedBytes = std::max<std::int64_t>(
            file.impliedBytes, std::max(index1, index0 < 0 || t.index0InPreviousFile ? 0 : index0) *
                                   std::int64_t{t.bytesPerSector});
        if (t.index0InPreviousFile) {
            CueFile& before = sheet.files[sheet.tracks.back().file];
            before.impliedBytes = std::max<std::int64_t>(
                before.impliedBytes, index0 * std::int64_t{sheet.tracks.back().bytesPerSector});
        }
        sheet.tracks.push_back(std::move(t));
        previousFile = fileIndex;
    }
    return sheet;
}

} // namespace cd
