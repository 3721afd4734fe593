// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the small media files of the file device's tests and benchmark:
//
//   file_media_write wav OUT SECONDS [RATE CHANNELS]   a 440 Hz tone, 16-bit PCM
//   file_media_write tagged OUT TITLE ARTIST ALBUM     one second of it, with those tags
//   file_media_write cut OUT BYTES                     a wave file cut short inside its header
//   file_media_write text OUT                          a plain text file (named .wav by the build)

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void put16(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(Bytes& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

void putTag(Bytes& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

Bytes wave(int seconds, std::uint32_t rate, std::uint32_t channels) {
    const std::uint32_t frames = static_cast<std::uint32_t>(seconds) * rate;
    const std::uint32_t dataSize = frames * channels * 2;
    Bytes out;
    putTag(out, "RIFF");
    put32(out, 36 + dataSize);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, channels);
    put32(out, rate);
    put32(out, rate * channels * 2);
    put16(out, channels * 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataSize);
    const double step = 2.0 * 3.14159265358979323846 * 440.0 / rate;
    for (std::uint32_t i = 0; i < frames; ++i) {
        const auto sample = static_cast<std::int16_t>(std::lround(8000.0 * std::sin(step * i)));
        for (std::uint32_t c = 0; c < channels; ++c) {
            put16(out, static_cast<std::uint16_t>(sample));
        }
    }
    return out;
}

// One text of a LIST INFO chunk: zero-terminated, padded to an even length.
void putInfoText(Bytes& out, const char* id, const std::string& text) {
    putTag(out, id);
    const std::uint32_t size = static_cast<std::uint32_t>(text.size() + 1);
    put32(out, size);
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
    if (size % 2 != 0) {
        out.push_back(0);
    }
}

// The tone with a LIST INFO chunk (name, artist, product: what players read as the title, the
// artist and the album) between its format and its samples.
Bytes taggedWave(const std::string& title, const std::string& artist, const std::string& album) {
    Bytes out = wave(1, 22050, 1);
    Bytes list;
    putTag(list, "LIST");
    put32(list, 0); // its size, set below
    putTag(list, "INFO");
    putInfoText(list, "INAM", title);
    putInfoText(list, "IART", artist);
    putInfoText(list, "IPRD", album);
    const auto listSize = static_cast<std::uint32_t>(list.size() - 8);
    for (int i = 0; i < 4; ++i) {
        list[4 + i] = static_cast<std::uint8_t>(listSize >> (8 * i));
    }
    const std::size_t afterFormat = 12 + 8 + 16;
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(afterFormat), list.begin(), list.end());
    const auto riffSize = static_cast<std::uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i) {
        out[4 + i] = static_cast<std::uint8_t>(riffSize >> (8 * i));
    }
    return out;
}

bool writeFile(const char* path, const Bytes& bytes) {
    std::FILE* out = std::fopen(path, "wb");
    if (out == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() ||
        std::fclose(out) != 0) {
        std::perror(path);
        return false;
    }
    return true;
}

int usage() {
    std::fprintf(stderr, "usage: file_media_write wav OUT SECONDS [RATE CHANNELS]\n"
                         "       file_media_write tagged OUT TITLE ARTIST ALBUM\n"
                         "       file_media_write cut OUT BYTES\n"
                         "       file_media_write text OUT\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return usage();
    }
    const std::string kind = argv[1];
    Bytes bytes;
    if (kind == "wav" && (argc == 4 || argc == 6)) {
        const int seconds = std::atoi(argv[3]);
        const int rate = argc == 6 ? std::atoi(argv[4]) : 22050;
        const int channels = argc == 6 ? std::atoi(argv[5]) : 1;
        if (seconds <= 0 || rate <= 0 || channels <= 0) {
            return usage();
        }
        bytes =
            wave(seconds, static_cast<std::uint32_t>(rate), static_cast<std::uint32_t>(channels));
    } else if (kind == "tagged" && argc == 6) {
        bytes = taggedWave(argv[3], argv[4], argv[5]);
    } else if (kind == "cut" && argc == 4) {
        bytes = wave(1, 22050, 1);
        bytes.resize(std::min<std::size_t>(bytes.size(), std::strtoul(argv[3], nullptr, 10)));
    } else if (kind == "text" && argc == 3) {
        const char* text =
            "This is not a sound.\nIt is a plain text file named like a wave file.\n";
        bytes.assign(text, text + std::strlen(text));
    } else {
        return usage();
    }
    return writeFile(argv[2], bytes) ? 0 : 1;
}
