// SPDX-License-Identifier: GPL-3.0-or-later
#include "disc_image.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace emulated_drive {
namespace {

// Opened by the system call itself: the emulation's open() is in this process too.
int openForReading(const std::string& path) {
    return static_cast<int>(::syscall(SYS_openat, AT_FDCWD, path.c_str(), O_RDONLY | O_CLOEXEC, 0));
}

std::string upper(std::string s) {
    for (char& c : s) {
        // toupper() is undefined for negative values other than EOF, so a char above 0x7f has to
        // pass through unsigned char first.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return s;
}

// The rest of a line: a quoted string, or a word.
std::string argument(std::istringstream& in) {
    in >> std::ws;
    // Quotes let a value contain spaces. Without a closing quote, the value runs to the end of the
    // line.
    if (in.peek() == '"') {
        in.get();
        std::string s;
        std::getline(in, s, '"');
        return s;
    }
    std::string s;
    in >> s;
    return s;
}

// mm:ss:ff as frames; -1 when malformed.
int frames(const std::string& t) {
    int m = 0, s = 0, f = 0;
    char c1 = 0, c2 = 0;
    std::istringstream in(t);
    // Seconds and frames have upper limits but minutes do not. 02:10:15 gives (120 + 10) * 75 + 15
    // = 9765 frames.
    if (!(in >> m >> c1 >> s >> c2 >> f) || c1 != ':' || c2 != ':' || s > 59 || f > 74) {
        return -1;
    }
    return (m * 60 + s) * 75 + f;
}

// A cue sheet's track as parsed, before its sectors are laid out.
struct SheetTrack {
    ImageTrack track;
    // Index into the image's files_, and into the list of swap flags kept beside it.
    int file = -1;
    int sectorBytes = kRawSectorBytes;
    int pregapFrames = 0; // PREGAP: silence not in the file
    // Here and in index1, -1 means the sheet gave no such index, since 0 is a valid position.
    int index0 = -1;      // frames from the file's start
    int index1 = -1;
};

// Packs two decimal digits into one byte, so 45 becomes 0x45; v must lie between 0 and 99.
std::uint8_t bcd(int v) {
    return static_cast<std::uint8_t>((v / 10) << 4 | (v % 10));
}

} // namespace

// Converts a bare frame count: 10150 gives 02:15:25. Callers that want a disc address add kLeadIn
// themselves, and those that want a length do not.
Msf toMsf(std::int32_t lba) {
    return {lba / (60 * 75), (lba / 75) % 60, lba % 75};
}

// Works in two passes: the sheet's lines are first gathered into SheetTrack entries, then the
// tracks are laid out on the disc in sheet order. The second pass needs the whole sheet, because a
// track's length follows from where the next one begins or where its file ends.
std::unique_ptr<DiscImage> DiscImage::load(const std::string& cueSheet, std::string& error) {
    const int sheetFd = openForReading(cueSheet);
    if (sheetFd < 0) {
        error = "cannot open " + cueSheet;
        return nullptr;
    }
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(sheetFd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, std::size_t(got));
    }
    ::syscall(SYS_close, sheetFd);

    // Relative FILE names are looked up beside the sheet, not in the working directory:
    // discs/a.cue gives discs.
    const std::string folder =
        cueSheet.find('/') == std::string::npos ? "." : cueSheet.substr(0, cueSheet.rfind('/'));
    // The image owns each data file as soon as it is opened, so an early error return closes those
    // opened so far.
    auto image = std::unique_ptr<DiscImage>(new DiscImage);
    std::vector<SheetTrack> sheet;
    // One entry per FILE line, in step with files_, so a track's file number indexes both.
    std::vector<bool> swapped;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        std::string word;
        in >> word;
        word = upper(word);
        // Taken afresh for each line, because adding a track can move the vector's elements. It is
        // null before the first TRACK, which is how disc-wide fields are told from a track's.
        ImageTrack* track = sheet.empty() ? nullptr : &sheet.back().track;
        if (word == "FILE") {
            const std::string name = argument(in);
            std::string type;
            in >> type;
            type = upper(type);
            if (type != "BINARY" && type != "MOTOROLA") {
                error = "only BINARY and MOTOROLA files are emulated: " + name;
                return nullptr;
            }
            const int fd = openForReading(name.front() == '/' ? name : folder + "/" + name);
            if (fd < 0) {
                error = "cannot open " + name;
                return nullptr;
            }
            image->files_.push_back(fd);
            swapped.push_back(type == "MOTOROLA");
        } else if (word == "TRACK") {
            SheetTrack t;
            std::string mode;
            in >> t.track.number >> mode;
            mode = upper(mode);
            t.track.audio = mode == "AUDIO";
            t.track.control = t.track.audio ? 0 : 4;
            t.sectorBytes = mode == "MODE1/2048" ? 2048 : kRawSectorBytes;
            // A track belongs to the latest FILE line; with none before it this is -1, refused
            // below.
            t.file = int(image->files_.size()) - 1;
            if (t.file < 0 || t.track.number < 1 || t.track.number > 99) {
                error = "a track without a file, or numbered out of range";
                return nullptr;
            }
            sheet.push_back(t);
        } else if (word == "INDEX" && track != nullptr) {
            int number = -1;
            std::string at;
            in >> number >> at;
            // The time is checked for every index number, but just 00 and 01 are kept, so a
            // malformed INDEX 02 still rejects the sheet.
            const int f = frames(at);
            if (f < 0) {
                error = "a malformed INDEX: " + line;
                return nullptr;
            }
            if (number == 0) {
                sheet.back().index0 = f;
            } else if (number == 1) {
                sheet.back().index1 = f;
            }
        } else if (word == "PREGAP" && track != nullptr) {
            std::string at;
            in >> at;
            // A malformed time comes back as -1 and counts as no pregap.
            sheet.back().pregapFrames = std::max(0, frames(at));
        } else if (word == "FLAGS" && track != nullptr) {
            for (std::string flag; in >> flag;) {
                flag = upper(flag);
                // Flags are added to the control bits set by TRACK, so DCP on a data track gives 4
                // | 2 = 6. Unknown words add nothing.
                track->control |= flag == "PRE" ? 1 : flag == "DCP" ? 2 : flag == "4CH" ? 8 : 0;
                track->subChannelOnlyControl |= flag == "SUBCHANNEL_PRE" ? 1 : 0;
            }
        } else if (word == "ISRC" && track != nullptr) {
            track->isrc = argument(in);
        } else if (word == "CATALOG") {
            image->catalog_ = argument(in);
        } else if (word == "TITLE" || word == "PERFORMER" || word == "SONGWRITER") {
            const std::string value = argument(in);
            // Binds to the field itself so that one assignment serves all six targets.
            std::string& field = word == "TITLE" ? (track ? track->title : image->title_)
                                 : word == "PERFORMER"
                                     ? (track ? track->performer : image->performer_)
                                     : (track ? track->songwriter : image->songwriter_);
            field = value;
        }
    }
    if (sheet.empty()) {
        error = "no tracks in " + cueSheet;
        return nullptr;
    }

    // Lay the sectors out: each file's tracks in turn, a PREGAP as silence before its track.
    std::int32_t cursor = 0; // the lsn where the current file's frame 0 lies
    std::int32_t shift = 0;  // PREGAP silence inserted so far in this file
    // Byte offset of the current track's data, kept apart from the frame numbers because tracks in
    // one file may differ in sector size.
    std::uint64_t byteAt = 0;
    int lastFrame = 0;
    for (std::size_t i = 0; i < sheet.size(); ++i) {
        SheetTrack& t = sheet[i];
        if (t.index1 < 0) {
            error = "a track without INDEX 01";
            return nullptr;
        }
        const bool newFile = i == 0 || sheet[i - 1].file != t.file;
        if (newFile) {
            if (i > 0) {
                // The next file begins where the previous one's last piece ended. That piece
                // already has its count, set from its file's size in the lastOfFile step.
                cursor = image->pieces_.back().firstLsn + image->pieces_.back().count;
            }
            shift = 0;
            byteAt = 0;
            lastFrame = 0;
        }
        const int first = t.index0 >= 0 ? t.index0 : t.index1;
        // Equal times pass and leave the previous piece with no sectors; an earlier time would
        // give it a negative count.
        if (first < lastFrame) {
            error = "the sheet's times go backwards";
            return nullptr;
        }
        if (!newFile) {
            // The previous track's piece ends where this track's data begins.
            Piece& before = image->pieces_.back();
            // Must run before a gap is added below, while the last piece is still the previous
            // track's data. If that track holds 100 sectors of 2048 bytes, byteAt moves on by
            // 204800.
            before.count = first - lastFrame;
            byteAt += std::uint64_t(before.count) * std::uint64_t(before.sectorBytes);
        }
        if (t.pregapFrames > 0) {
            Piece gap;
            // The silence takes the place where the data would have begun, and shift then moves
            // this track and the later ones of the file. With first at 1000 and a PREGAP of 150,
            // silence fills 1000 to 1149 and the data starts at 1150.
            gap.firstLsn = cursor + shift + first;
            gap.count = t.pregapFrames;
            image->pieces_.push_back(gap);
            shift += t.pregapFrames;
        }
        Piece piece;
        piece.firstLsn = cursor + shift + first;
        piece.file = t.file;
        piece.byteStart = byteAt;
        piece.sectorBytes = t.sectorBytes;
        piece.swap = swapped[std::size_t(t.file)];
        image->pieces_.push_back(piece);
        lastFrame = first;
        t.track.startLsn = cursor + shift + t.index1;
        // shift already includes this track's PREGAP, so going back by its length lands on the
        // first silent sector. With neither kind of pregap, this equals startLsn.
        t.track.pregapLsn =
            t.index0 >= 0 ? cursor + shift + t.index0 : t.track.startLsn - t.pregapFrames;
        const bool lastOfFile = i + 1 == sheet.size() || sheet[i + 1].file != t.file;
        if (lastOfFile) {
            struct stat st {};
            ::fstat(image->files_[std::size_t(t.file)], &st);
            // The comparison keeps the unsigned subtraction from wrapping when the file is shorter
            // than the sheet claims. The division then drops a partial last sector: 352800 bytes
            // left at 2352 each make 150 sectors.
            const std::uint64_t left =
                std::uint64_t(st.st_size) > byteAt ? std::uint64_t(st.st_size) - byteAt : 0;
            image->pieces_.back().count =
                static_cast<std::int32_t>(left / std::uint64_t(t.sectorBytes));
        }
        image->tracks_.push_back(t.track);
    }
    image->leadOut_ = image->pieces_.back().firstLsn + image->pieces_.back().count;
    // The lead-out must lie beyond the last track's index 01, so a missing or too short data file
    // is refused here.
    if (image->leadOut_ <= image->tracks_.back().startLsn) {
        error = "the last track has no sectors";
        return nullptr;
    }
    return image;
}

// The image owns its descriptors, so it must not be copied: both copies would close the same ones.
DiscImage::~DiscImage() {
    for (int fd : files_) {
        ::syscall(SYS_close, fd);
    }
}

// ISRC and CATALOG do not count as text.
bool DiscImage::hasText() const {
    if (!title_.empty() || !performer_.empty() || !songwriter_.empty()) {
        return true;
    }
    return std::any_of(tracks_.begin(), tracks_.end(), [](const ImageTrack& t) {
        return !t.title.empty() || !t.performer.empty() || !t.songwriter.empty();
    });
}

const ImageTrack* DiscImage::trackAt(std::int32_t lsn) const {
    if (lsn < 0 || lsn >= leadOut_) {
        return nullptr;
    }
    // The last track whose pregap starts at or before lsn wins, which relies on tracks being in
    // disc order. With pregaps at 0, 160 and 273, lsn 200 gives the second track. Sectors ahead of
    // the first pregap fall to the first track.
    const ImageTrack* found = &tracks_.front();
    for (const ImageTrack& t : tracks_) {
        if (t.pregapLsn <= lsn) {
            found = &t;
        }
    }
    return found;
}

bool DiscImage::readRaw(std::int32_t lsn, std::uint8_t* out) const {
    // Ranges exclude their end, so neighbouring pieces do not overlap and a piece with a count of
    // 0 matches nothing.
    const auto piece = std::find_if(pieces_.begin(), pieces_.end(), [lsn](const Piece& p) {
        return lsn >= p.firstLsn && lsn < p.firstLsn + p.count;
    });
    if (piece == pieces_.end()) {
        return false;
    }
    // out must have room for 2352 bytes. Clearing them supplies the silence of a gap, and leaves
    // zeros where a read comes up short or a 2048-byte sector has no data.
    std::memset(out, 0, kRawSectorBytes);
    if (piece->file < 0) {
        return true;
    }
    // Ten sectors into a piece at byte 204800 with 2352-byte sectors, this is 204800 + 23520 =
    // 228320.
    const std::uint64_t at =
        piece->byteStart + std::uint64_t(lsn - piece->firstLsn) * std::uint64_t(piece->sectorBytes);
    const int fd = files_[std::size_t(piece->file)];
    if (piece->sectorBytes == 2048) {
        // Mode 1 user data only: the drive adds the sync and the header.
        static const std::uint8_t sync[12] = {0,    0xff, 0xff, 0xff, 0xff, 0xff,
                                              0xff, 0xff, 0xff, 0xff, 0xff, 0};
        std::memcpy(out, sync, sizeof sync);
        // The header carries the absolute address in BCD, so lsn 0 is written as 00 02 00.
        const Msf msf = toMsf(lsn + kLeadIn);
        out[12] = bcd(msf.m);
        out[13] = bcd(msf.s);
        out[14] = bcd(msf.f);
        out[15] = 1;
        // The data goes after the 12 sync and 4 header bytes; the last 288 bytes stay zero.
        // pread() leaves the descriptor's file position alone, so reads do not depend on earlier
        // ones.
        return ::pread(fd, out + 16, 2048, off_t(at)) >= 0;
    }
    if (::pread(fd, out, kRawSectorBytes, off_t(at)) < 0) {
        return false;
    }
    if (piece->swap) {
        // Swaps the two bytes of each 16-bit sample, so 12 34 becomes 34 12.
        for (int b = 0; b + 1 < kRawSectorBytes; b += 2) {
            std::swap(out[b], out[b + 1]);
        }
    }
    return true;
}

} // namespace emulated_drive
