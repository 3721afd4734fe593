// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for cdrdao tables of contents (.toc): every input is written as a .toc file
// into a private folder that holds a few data files, and opened as a disc through the code the
// program uses (our own reader of the table, its layout, the files opened from beside it); an
// opened disc then reads a sector at each end of every audio track. A SourceError is the
// expected answer to a bad file; a crash, a sanitizer report, a leak of memory or of a file
// descriptor, a hang, an opened disc whose table is not usable, or a layout whose sectors do
// not follow on from one another is a finding.
//
// A .toc may name any file on the machine by an absolute path or by `..`, and the program reads
// what it names, as the user asked. The fuzzer must read nothing outside its own folder, so
// inputs holding a '/' are skipped, but for the `//` of comments (no name holds one: a line ends
// at its comment).
#include "platform/media/cd/disc_source.h"
#include "platform/media/cd/toc_disc.h"
#include "platform/media/cd/toc_layout.h"
#include "platform/media/cd/toc_sheet.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path folder;

void removeFolder() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

void writeFile(const fs::path& path, std::size_t bytes) {
    std::ofstream out(path, std::ios::binary);
    for (std::size_t i = 0; i < bytes; ++i) {
        out.put(static_cast<char>(i * 31 % 251));
    }
}

// Whether the text holds a '/' that is not part of a `//`.
bool hasLoneSlash(const std::uint8_t* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '/' && (i == 0 || data[i - 1] != '/') &&
            (i + 1 == size || data[i + 1] != '/')) {
            return true;
        }
    }
    return false;
}

// Open file descriptors of the process.
std::size_t openDescriptors() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = (fs::temp_directory_path() / "tonalia-toc-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    folder = pattern;
    std::atexit(removeFolder);
    // The program's temporary copy of the .toc goes here too.
    ::setenv("TMPDIR", folder.c_str(), 1);
    // Data files the seeds name: whole sectors of audio (2352 bytes), of cooked data (2048),
    // of audio with sub-channel data (2448), and files cut short or empty.
    writeFile(folder / "audio.bin", 2352 * 200);
    writeFile(folder / "data.bin", 2048 * 40);
    writeFile(folder / "sub.bin", 2448 * 20);
    writeFile(folder / "short.bin", 1000);
    writeFile(folder / "empty.bin", 0);
    // Names that are no file: a folder, and a named pipe, which would block a reader for ever.
    fs::create_directory(folder / "folder");
    if (::mkfifo((folder / "pipe").c_str(), 0600) != 0) {
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (hasLoneSlash(data, size)) {
        return 0;
    }
    const fs::path toc = folder / "input.toc";
    {
        std::ofstream out(toc, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const std::size_t descriptors = openDescriptors();
    try {
        // The layout over files whose lengths come from the input's own bytes, so that files
        // meet tables that are longer, shorter and empty.
        const cd::TocSheet sheet = cd::parseTocSheet({reinterpret_cast<const char*>(data), size});
        const cd::DiscLayout layout = cd::layOutToc(sheet, [&](std::size_t i) {
            const std::uint8_t seed = size > 0 ? data[(i * 7) % size] : 0;
            return static_cast<std::int64_t>(seed) * 2352 * 37 + (seed & 3) * 1000;
        });
        std::int64_t next = cd::kLeadInSectors;
        for (const cd::DiscSegment& segment : layout.segments) {
            if (segment.lba != next || segment.sectors <= 0) {
                std::abort();
            }
            next += segment.sectors;
        }
        if (next != layout.toc.leadoutLba || layout.toc.tracks.size() != sheet.tracks.size() ||
            !layout.toc.problem().empty()) {
            std::abort();
        }
    } catch (const cd::SourceError&) {
    }
    try {
        const auto source = cd::openTocDisc(toc.string());
        const cd::CdToc table = source->toc();
        if (!table.problem().empty() ||
            (!table.text.tracks.empty() && table.text.tracks.size() != table.tracks.size())) {
            std::abort();
        }
        std::vector<std::uint8_t> sector(2352);
        for (std::size_t i = 0; i < table.tracks.size(); ++i) {
            const std::int32_t first = table.tracks[i].lba;
            const std::int32_t end =
                i + 1 < table.tracks.size() ? table.tracks[i + 1].lba : table.leadoutLba;
            if (table.tracks[i].audio) {
                (void)source->read(first, 1, sector.data());
                (void)source->read(end - 1, 1, sector.data());
            }
        }
    } catch (const cd::SourceError&) {
    }
    if (openDescriptors() != descriptors) {
        std::abort(); // a descriptor opened for the disc outlived it
    }
    return 0;
}
