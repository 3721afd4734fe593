// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/toc_sheet.h"

#include "platform/media/cd/disc_source.h"
#include "platform/media/cd/image_messages.h"
#include "platform/media/cd/toc_tokens.h"
#include "platform/media/device_texts.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace cd {
namespace {

// Far beyond any disc (a 99-track table with CD-Text is a few kilobytes), and short enough that
// no sum of its numbers overflows.
constexpr std::size_t kMaxTableBytes = 1 << 20;
constexpr std::size_t kMaxNumberDigits = 15;
constexpr std::int32_t kSubChannelBytes = 96;
constexpr std::int64_t kBytesPerSample = 4;

SourceError invalid(int line, const std::string& why) {
    return SourceError(notAValidToc(line, why));
}

// The bytes a sector of a track mode takes in its files; 0 for a word that is no mode.
std::int32_t modeBytes(const std::string& mode) {
    static const std::pair<const char*, std::int32_t> kModes[] = {
        {"AUDIO", 2352},       {"MODE0", 2336},       {"MODE1", 2048},
        {"MODE1_RAW", 2352},   {"MODE2", 2336},       {"MODE2_RAW", 2352},
        {"MODE2_FORM1", 2048}, {"MODE2_FORM2", 2324}, {"MODE2_FORM_MIX", 2336}};
    for (const auto& [name, bytes] : kModes) {
        if (mode == name) {
            return bytes;
        }
    }
    return 0;
}

// Names cdrdao decodes; every other name is raw sound.
bool isAudioFileName(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* ending : {".wav", ".flac", ".mp3", ".ogg"}) {
        const std::string e = ending;
        if (lower.size() > e.size() && lower.compare(lower.size() - e.size(), e.size(), e) == 0) {
            return true;
        }
    }
    return false;
}

class Parser {
public:
    explicit Parser(std::string_view text) : tokens_(tocTokens(text)) {}

    TocSheet parse() {
        while (isWord("CATALOG") || isWord("CD_DA") || isWord("CD_ROM") || isWord("CD_ROM_XA") ||
               isWord("CD_I") || isWord("CD_TEXT")) {
            const TocToken word = next();
            if (word.text == "CATALOG") {
                expectString(word);
            } else if (word.text == "CD_TEXT") {
                sheet_.text = cdText();
            }
        }
        if (peek().kind == TocToken::End) {
            throw invalid(0, noTracks());
        }
        while (isWord("TRACK")) {
            track();
        }
        if (peek().kind != TocToken::End) {
            throw unexpected(peek());
        }
        return std::move(sheet_);
    }

private:
    const TocToken& peek(std::size_t ahead = 0) const {
        return tokens_[std::min(at_ + ahead, tokens_.size() - 1)];
    }
    TocToken next() {
        const TocToken t = peek();
        if (at_ < tokens_.size() - 1) {
            ++at_;
        }
        return t;
    }
    bool isWord(const char* word, std::size_t ahead = 0) const {
        return peek(ahead).kind == TocToken::Word && peek(ahead).text == word;
    }
    bool isSymbol(char symbol) const {
        return peek().kind == TocToken::Symbol && peek().text[0] == symbol;
    }

    static SourceError unexpected(const TocToken& t) {
        if (t.kind == TocToken::End) {
            return invalid(t.line,
                           deviceText(QT_TRANSLATE_NOOP(
                               "MediaDevice", "the file ends in the middle of a statement")));
        }
        const std::string shown = t.kind == TocToken::String ? "\"" + t.text + "\"" : t.text;
        return invalid(t.line,
                       deviceText(QT_TRANSLATE_NOOP("MediaDevice", "'%1' is out of place"), shown));
    }

    void expectSymbol(char symbol) {
        if (!isSymbol(symbol)) {
            throw unexpected(peek());
        }
        next();
    }

    std::string expectString(const TocToken& after) {
        if (peek().kind != TocToken::String) {
            //: %1 is a keyword of the table of contents (CATALOG, ISRC, FILE, ...)
            throw invalid(after.line, deviceText(QT_TRANSLATE_NOOP("MediaDevice",
                                                                   "%1 needs a string in quotes"),
                                                 after.text));
        }
        return next().text;
    }

    std::int64_t number(const TocToken& t) const {
        if (t.text.size() > kMaxNumberDigits) {
            throw invalid(
                t.line,
                deviceText(QT_TRANSLATE_NOOP("MediaDevice", "'%1' is too large a number"), t.text));
        }
        return std::stoll(t.text);
    }

    // A time, minutes:seconds:frames, in sectors; or nothing when the next token is no number.
    std::optional<std::int64_t> time() {
        if (isSymbol('-')) {
            const TocToken minus = next();
            std::string text = "-";
            while (peek().kind == TocToken::Number || isSymbol(':')) {
                text += next().text;
            }
            throw invalid(minus.line, timeProblemAt(place_, text));
        }
        if (peek().kind != TocToken::Number) {
            return std::nullopt;
        }
        const int line = peek().line;
        std::string text = next().text;
        for (int field = 0; field < 2; ++field) {
            if (!isSymbol(':')) {
                throw invalid(line, timeProblemAt(place_, text));
            }
            text += next().text;
            if (peek().kind != TocToken::Number) {
                throw invalid(line, timeProblemAt(place_, text));
            }
            text += next().text;
        }
        const SheetTime read = readSheetTime(text);
        if (!read.problem.empty()) {
            throw invalid(line, placed(place_, read.problem));
        }
        if (read.pastThePlayer) {
            throw SourceError(tooLongForThePlayer());
        }
        return read.sectors;
    }

    std::int64_t requiredTime(const TocToken& after) {
        const std::optional<std::int64_t> t = time();
        if (!t) {
            //: %1 is a keyword of the table of contents (PREGAP, INDEX)
            throw invalid(after.line,
                          deviceText(QT_TRANSLATE_NOOP("MediaDevice",
                                                       "%1 needs a time (minutes:seconds:frames)"),
                                     after.text));
        }
        return *t;
    }

    // A length or position: a time (in sectors of `sectorBytes`) or a plain number (of
    // `unitBytes` each: samples of 4 bytes in audio statements, bytes in data ones). In bytes.
    std::optional<std::int64_t> length(std::int64_t sectorBytes, std::int64_t unitBytes) {
        if (peek().kind == TocToken::Number &&
            !(peek(1).kind == TocToken::Symbol && peek(1).text == ":")) {
            return number(next()) * unitBytes;
        }
        const std::optional<std::int64_t> sectors = time();
        return sectors ? std::optional<std::int64_t>(*sectors * sectorBytes) : std::nullopt;
    }

    std::int64_t requiredLength(const TocToken& after, std::int64_t sectorBytes,
                                std::int64_t unitBytes) {
        const std::optional<std::int64_t> bytes = length(sectorBytes, unitBytes);
        if (!bytes) {
            //: %1 is a keyword of the table of contents (SILENCE, ZERO)
            throw invalid(
                after.line,
                deviceText(QT_TRANSLATE_NOOP("MediaDevice", "%1 needs a length"), after.text));
        }
        return *bytes;
    }

    int file(const std::string& name, CueFileKind kind) {
        sheet_.files.push_back({name, kind});
        return static_cast<int>(sheet_.files.size() - 1);
    }

    void track() {
        const TocToken keyword = next();
        if (sheet_.tracks.size() >= static_cast<std::size_t>(kMaxTracks)) {
            throw invalid(keyword.line, moreThan99Tracks());
        }
        if (peek().kind != TocToken::Word || modeBytes(peek().text) == 0) {
            throw invalid(
                keyword.line,
                peek().kind == TocToken::Word
                    ? deviceText(QT_TRANSLATE_NOOP("MediaDevice", "'%1' is not a track mode"),
                                 peek().text)
                    : deviceText(QT_TRANSLATE_NOOP("MediaDevice",
                                                   "TRACK needs a mode (AUDIO, MODE1, ...)")));
        }
        TocTrack t;
        t.line = keyword.line;
        place_ = trackPlace(sheet_.tracks.size() + 1, "");
        const std::string mode = next().text;
        t.audio = mode == "AUDIO";
        t.bytesPerSector = modeBytes(mode);
        if (isWord("RW") || isWord("RW_RAW")) {
            next();
            t.bytesPerSector += kSubChannelBytes;
        }
        const std::int64_t sector = t.bytesPerSector;
        // Plain numbers count samples in audio statements, bytes in data ones.
        const std::int64_t unit = t.audio ? kBytesPerSample : 1;
        const auto setStart = [&t](const TocToken& word, int afterPieces, std::int64_t sectors) {
            if (t.startLine != 0) {
                //: %1 is the number of the line that gave it first
                throw invalid(
                    word.line,
                    deviceText(QT_TRANSLATE_NOOP("MediaDevice", "the track's start (the end of its "
                                                                "pregap) is given twice, first "
                                                                "on line %1"),
                               std::to_string(t.startLine)));
            }
            t.startLine = word.line;
            t.startAfterPieces = afterPieces;
            t.startSectors = sectors;
        };
        while (peek().kind != TocToken::End && !isWord("TRACK")) {
            if (peek().kind != TocToken::Word) {
                throw unexpected(peek());
            }
            const TocToken word = next();
            const std::string& w = word.text;
            if (w == "ISRC") {
                expectString(word);
            } else if (w == "NO") {
                if (!isWord("COPY") && !isWord("PRE_EMPHASIS")) {
                    throw invalid(word.line,
                                  deviceText(QT_TRANSLATE_NOOP(
                                      "MediaDevice", "NO goes before COPY or PRE_EMPHASIS")));
                }
                if (next().text == "PRE_EMPHASIS") {
                    t.preEmphasis = false;
                }
            } else if (w == "PRE_EMPHASIS") {
                t.preEmphasis = t.audio; // a data track has no sound to de-emphasise
            } else if (w == "COPY" || w == "TWO_CHANNEL_AUDIO" || w == "FOUR_CHANNEL_AUDIO") {
            } else if (w == "CD_TEXT") {
                t.text = cdText();
            } else if (w == "PREGAP") {
                const std::int64_t sectors = requiredTime(word);
                if (sectors > 0) {
                    t.pieces.push_back({-1, 0, sectors * sector, word.line});
                }
                setStart(word, static_cast<int>(t.pieces.size()), -1);
            } else if (w == "SILENCE" || w == "ZERO") {
                if (w == "SILENCE" && !t.audio) {
                    throw invalid(word.line,
                                  deviceText(QT_TRANSLATE_NOOP(
                                      "MediaDevice", "SILENCE is for audio tracks (a data "
                                                     "track takes ZERO)")));
                }
                if (w == "ZERO") {
                    if (peek().kind == TocToken::Word && modeBytes(peek().text) != 0) {
                        next();
                    }
                    if (isWord("RW") || isWord("RW_RAW")) {
                        next();
                    }
                }
                const std::int64_t bytes = requiredLength(word, sector, w == "ZERO" ? 1 : unit);
                if (bytes == 0) {
                    //: %1 is SILENCE or ZERO
                    throw invalid(
                        word.line,
                        deviceText(QT_TRANSLATE_NOOP("MediaDevice", "the length of %1 is zero"),
                                   w));
                }
                t.pieces.push_back({-1, 0, bytes, word.line});
            } else if (w == "FILE" || w == "AUDIOFILE" || w == "DATAFILE") {
                filePiece(t, word, sector, unit);
            } else if (w == "FIFO") {
                throw invalid(word.line,
                              deviceText(QT_TRANSLATE_NOOP(
                                  "MediaDevice", "FIFO reads from a named pipe, which the "
                                                 "player does not do")));
            } else if (w == "START") {
                const std::optional<std::int64_t> at = time();
                setStart(word, at ? -1 : static_cast<int>(t.pieces.size()), at ? *at : -1);
            } else if (w == "END") {
                (void)time(); // where the post-gap starts: an index mark only
            } else if (w == "INDEX") {
                (void)requiredTime(word);
            } else {
                throw invalid(
                    word.line,
                    deviceText(QT_TRANSLATE_NOOP("MediaDevice", "'%1' is out of place in a track"),
                               w));
            }
        }
        if (t.pieces.empty()) {
            throw invalid(t.line, deviceText(QT_TRANSLATE_NOOP(
                                                 "MediaDevice",
                                                 "track %1 has no FILE, DATAFILE, SILENCE or ZERO"),
                                             std::to_string(sheet_.tracks.size() + 1)));
        }
        sheet_.tracks.push_back(std::move(t));
    }

    // FILE | AUDIOFILE "name" [SWAP] [#offset] start [length]; DATAFILE "name" [#offset] [length]
    // (a start before the length is taken there too, as some writers put one).
    void filePiece(TocTrack& t, const TocToken& word, std::int64_t sector, std::int64_t unit) {
        const std::string name = expectString(word);
        place_ = trackPlace(sheet_.tracks.size() + 1, name);
        const bool data = word.text == "DATAFILE";
        bool swap = false;
        if (!data && isWord("SWAP")) {
            next();
            swap = true;
        }
        std::int64_t offset = 0;
        if (isSymbol('#')) {
            next();
            if (peek().kind != TocToken::Number) {
                throw invalid(word.line,
                              deviceText(QT_TRANSLATE_NOOP(
                                  "MediaDevice", "'#' needs a number of bytes after it")));
            }
            offset = number(next());
        }
        const std::optional<std::int64_t> first = length(sector, data ? 1 : unit);
        const std::optional<std::int64_t> second = length(sector, data ? 1 : unit);
        if (!data && !first) {
            //: %1 is FILE or AUDIOFILE
            throw invalid(word.line,
                          deviceText(QT_TRANSLATE_NOOP("MediaDevice",
                                                       "%1 needs where to start in the file (0 "
                                                       "for its beginning)"),
                                     word.text));
        }
        // DATAFILE's one number is its length.
        const std::int64_t start = data && !second ? 0 : first.value_or(0);
        const std::int64_t length = data && !second ? first.value_or(0) : second.value_or(0);
        CueFileKind kind = swap ? CueFileKind::RawLittleEndian : CueFileKind::RawBigEndian;
        if (!t.audio) {
            kind = CueFileKind::RawLittleEndian; // data is not played: only its length counts
        } else if (isAudioFileName(name)) {
            kind = CueFileKind::Decoded; // its header, not the #offset, says where sound starts
            offset = 0;
        }
        t.pieces.push_back({file(name, kind), offset + start, length > 0 ? length : -1, word.line});
    }

    // CD_TEXT { [LANGUAGE_MAP { n : code ... }] LANGUAGE n { ITEM "text" | ITEM { bytes } ... } }
    // The title and performer of the lowest language number are kept.
    CdTextEntry cdText() {
        expectSymbol('{');
        CdTextEntry kept;
        std::int64_t keptLanguage = -1;
        while (!isSymbol('}')) {
            if (isWord("LANGUAGE_MAP")) {
                next();
                expectSymbol('{');
                while (!isSymbol('}')) {
                    if (peek().kind != TocToken::Number) {
                        throw unexpected(peek());
                    }
                    next();
                    expectSymbol(':');
                    if (peek().kind != TocToken::Number && peek().kind != TocToken::Word) {
                        throw unexpected(peek());
                    }
                    next(); // a language code, or EN and its like
                }
                next();
            } else if (isWord("LANGUAGE")) {
                const TocToken word = next();
                if (peek().kind != TocToken::Number) {
                    throw invalid(word.line, deviceText(QT_TRANSLATE_NOOP(
                                                 "MediaDevice", "LANGUAGE needs a number")));
                }
                const std::int64_t language = number(next());
                expectSymbol('{');
                CdTextEntry entry;
                while (!isSymbol('}')) {
                    if (peek().kind != TocToken::Word) {
                        throw unexpected(peek());
                    }
                    const TocToken item = next();
                    if (item.text.rfind("ENCODING_", 0) == 0) {
                        continue; // the block's character set: it stands alone
                    }
                    if (peek().kind == TocToken::String) {
                        const std::string value = tocText(next().text);
                        if (item.text == "TITLE") {
                            entry.title = value;
                        } else if (item.text == "PERFORMER") {
                            entry.performer = value;
                        }
                    } else if (isSymbol('{')) {
                        next();
                        while (!isSymbol('}')) {
                            if (peek().kind != TocToken::Number && !isSymbol(',')) {
                                throw unexpected(peek());
                            }
                            next();
                        }
                        next();
                    } else {
                        //: %1 is an item of the CD-Text block (TITLE, PERFORMER, ...)
                        throw invalid(item.line,
                                      deviceText(QT_TRANSLATE_NOOP(
                                                     "MediaDevice",
                                                     "%1 needs a string in quotes or { bytes }"),
                                                 item.text));
                    }
                }
                next();
                if (keptLanguage < 0 || language < keptLanguage) {
                    kept = entry;
                    keptLanguage = language;
                }
            } else {
                throw unexpected(peek());
            }
        }
        next();
        return kept;
    }

    std::vector<TocToken> tokens_;
    std::size_t at_ = 0;
    TocSheet sheet_;
    // Where the times being read lie, for what a bad one is said to be: the track being read and
    // the file it last named; empty outside tracks.
    std::string place_;
};

} // namespace

TocSheet parseTocSheet(std::string_view text) {
    if (text.size() > kMaxTableBytes) {
        throw invalid(
            0, deviceText(QT_TRANSLATE_NOOP("MediaDevice", "the file is too large for one")));
    }
    return Parser(text).parse();
}

} // namespace cd
