// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a short Standard MIDI File (format 0) for the tests of the file device: a tune of
// quarter notes on a piano at 120 beats a minute, so each note lasts half a second.
//
//   midi_write OUT SECONDS [--rmi]
//
// With --rmi the file is wrapped in a RIFF "RMID" container, as Windows' .rmi files are.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void putBigEndian(Bytes& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void putLittleEndian32(Bytes& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// A variable-length quantity, as delta times are written.
void putVarLen(Bytes& out, std::uint32_t value) {
    std::uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1) {
        out.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80));
    }
    out.push_back(groups[0]);
}

void putTag(Bytes& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

Bytes standardMidiFile(int seconds) {
    constexpr std::uint32_t kTicksPerQuarter = 480;
    constexpr std::uint8_t kTune[] = {60, 62, 64, 65, 67, 69, 71, 72};

    Bytes track;
    putVarLen(track, 0); // tempo: 500000 microseconds a quarter note
    track.insert(track.end(), {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20});
    putVarLen(track, 0); // acoustic grand piano on channel 1
    track.insert(track.end(), {0xC0, 0x00});
    const int notes = seconds * 2;
    for (int i = 0; i < notes; ++i) {
        const std::uint8_t key = kTune[i % sizeof kTune];
        putVarLen(track, 0);
        track.insert(track.end(), {0x90, key, 0x60});
        putVarLen(track, kTicksPerQuarter);
        track.insert(track.end(), {0x80, key, 0x40});
    }
    putVarLen(track, 0); // end of track
    track.insert(track.end(), {0xFF, 0x2F, 0x00});

    Bytes file;
    putTag(file, "MThd");
    putBigEndian(file, 6, 4);
    putBigEndian(file, 0, 2); // format 0
    putBigEndian(file, 1, 2); // one track
    putBigEndian(file, kTicksPerQuarter, 2);
    putTag(file, "MTrk");
    putBigEndian(file, static_cast<std::uint32_t>(track.size()), 4);
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

Bytes riffMidi(const Bytes& smf) {
    Bytes file;
    putTag(file, "RIFF");
    const std::uint32_t dataSize = static_cast<std::uint32_t>(smf.size());
    putLittleEndian32(file, 4 + 8 + dataSize + (dataSize & 1));
    putTag(file, "RMID");
    putTag(file, "data");
    putLittleEndian32(file, dataSize);
    file.insert(file.end(), smf.begin(), smf.end());
    if ((dataSize & 1) != 0) {
        file.push_back(0);
    }
    return file;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || std::atoi(argv[2]) <= 0) {
        std::fprintf(stderr, "usage: midi_write OUT SECONDS [--rmi]\n");
        return 2;
    }
    Bytes file = standardMidiFile(std::atoi(argv[2]));
    if (argc > 3 && std::strcmp(argv[3], "--rmi") == 0) {
        file = riffMidi(file);
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr || std::fwrite(file.data(), 1, file.size(), out) != file.size() ||
        std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
