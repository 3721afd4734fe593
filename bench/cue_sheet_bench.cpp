// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a cue sheet: the time from its bytes to the disc's layout, for a sheet of every size
// people have (the demo disc's, and 99 tracks with titles and performers, each also in UTF-16
// and in Windows-1252), and the time to refuse an 8 MB file named as a sheet. The program reads
// a sheet on opening the disc image, before the window shows it.
#include "platform/media/cd/cue_sheet.h"
#include "platform/media/cd/disc_layout.h"
#include "platform/media/cd/disc_source.h"
#include "platform/media/cd/file_disc.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

std::string utf16le(const std::string& ascii) {
    std::string out = "\xFF\xFE";
    for (const char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

// Milliseconds per read of the sheet's bytes to the disc's layout.
double msPerRead(const std::string& bytes, int times) {
    std::size_t sink = 0;
    const auto start = Clock::now();
    for (int i = 0; i < times; ++i) {
        const cd::CueSheet sheet = cd::parseCueSheet(bytes);
        sink += cd::layOutDisc(sheet, [](std::size_t) {
                    return std::int64_t{80 * 60 * 75} * 2352;
                }).segments.size();
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return sink > 0 ? ms / times : -1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: cue_sheet_bench DEMO.cue\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string demo((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string full =
        "PERFORMER \"The Band\"\r\nTITLE \"The Album\"\r\nFILE \"disc.wav\" WAVE\r\n";
    for (int n = 1; n <= 99; ++n) {
        char line[200];
        std::snprintf(line, sizeof line,
                      "  TRACK %02d AUDIO\r\n    TITLE \"Caf\xE9 number %d\"\r\n    PERFORMER "
                      "\"Player %d\"\r\n    INDEX 00 %02d:%02d:00\r\n    INDEX 01 %02d:%02d:10\r\n",
                      n, n, n, n * 40 / 60, n * 40 % 60, n * 40 / 60, n * 40 % 60);
        full += line;
    }
    std::string utf8 = full;
    for (std::size_t at; (at = utf8.find('\xE9')) != std::string::npos;) {
        utf8.replace(at, 1, "\xC3\xA9");
    }
    std::string plain = full;
    for (std::size_t at; (at = plain.find('\xE9')) != std::string::npos;) {
        plain.replace(at, 1, "e");
    }
    std::printf("cue sheets: reading one to its disc's layout (goal < 1 ms)\n");
    const struct {
        const char* name;
        std::string bytes;
    } sheets[] = {{"the demo disc's sheet", demo},
                  {"99 tracks with titles, UTF-8", utf8},
                  {"the same in Windows-1252", full},
                  {"the same in UTF-16", utf16le(plain)}};
    for (const auto& sheet : sheets) {
        std::printf("  %-30s %6zu bytes  %.4f ms\n", sheet.name, sheet.bytes.size(),
                    msPerRead(sheet.bytes, 2000));
    }
    // An 8 MB file named as a sheet: read only as far as the limit, and refused.
    char folder[] = "/tmp/tonalia-cue-bench-XXXXXX";
    if (::mkdtemp(folder) == nullptr) {
        return 1;
    }
    const std::string huge = std::string(folder) + "/huge.cue";
    std::ofstream(huge, std::ios::binary) << std::string(8 << 20, 'x');
    const auto start = Clock::now();
    std::string why;
    try {
        (void)cd::parseCueSheet(cd::readSheetText(huge, 1 << 20, "the cue sheet"));
    } catch (const cd::SourceError& e) {
        why = e.what();
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::filesystem::remove_all(folder);
    std::printf("  an 8 MB file named as a sheet: refused in %.2f ms (\"%s\")\n", ms, why.c_str());
    return why.empty() ? 1 : 0;
}
