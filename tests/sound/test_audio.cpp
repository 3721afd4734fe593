// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/test_audio.h"

#include <gst/gst.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace sound_test {
namespace {

void put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}
void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

void writeFrames(std::ofstream& out, const Frame* frames, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        put32(out, frames[i]); // left then right, each little-endian
    }
}

// "mm:ss:ff" of a number of sectors.
std::string msf(std::int64_t sectors) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(sectors / 75 / 60),
                  static_cast<int>(sectors / 75 % 60), static_cast<int>(sectors % 75));
    return text;
}

} // namespace

std::vector<Frame> noise(std::size_t frames, std::uint32_t seed) {
    std::vector<Frame> out(frames);
    std::uint64_t state = 0x9E3779B97F4A7C15ull ^ seed;
    for (Frame& frame : out) {
        state ^= state << 13; // xorshift64
        state ^= state >> 7;
        state ^= state << 17;
        frame = static_cast<Frame>(state >> 16);
        if ((frame & 0xFFFF) == 0 || (frame >> 16) == 0) {
            frame |= 0x00010001u; // a silent channel would read as a gap
        }
    }
    return out;
}

void writeWave(const std::filesystem::path& file, const std::vector<Frame>& frames) {
    std::ofstream out(file, std::ios::binary);
    const auto bytes = static_cast<std::uint32_t>(frames.size() * 4);
    out.write("RIFF", 4);
    put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 2);
    put32(out, kFramesPerSecond);
    put32(out, kFramesPerSecond * 4);
    put16(out, 4);
    put16(out, 16);
    out.write("data", 4);
    put32(out, bytes);
    writeFrames(out, frames.data(), frames.size());
}

bool encodeFlac(const std::filesystem::path& wave, const std::filesystem::path& flac) {
    gst_init(nullptr, nullptr);
    const std::string description = "filesrc location=\"" + wave.string() +
                                    "\" ! wavparse ! flacenc ! filesink location=\"" +
                                    flac.string() + "\"";
    GError* error = nullptr;
    GstElement* pipeline = gst_parse_launch(description.c_str(), &error);
    if (pipeline == nullptr || error != nullptr) {
        g_clear_error(&error);
        if (pipeline != nullptr) {
            gst_object_unref(pipeline);
        }
        return false;
    }
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus* bus = gst_element_get_bus(pipeline);
    GstMessage* message = gst_bus_timed_pop_filtered(
        bus, 60 * GST_SECOND, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    const bool done = message != nullptr && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
    if (message != nullptr) {
        gst_message_unref(message);
    }
    gst_object_unref(bus);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return done;
}

NoiseDisc::NoiseDisc(std::vector<std::int64_t> sectors, std::uint32_t seed)
    : trackSectors(std::move(sectors)) {
    std::int64_t total = 0;
    for (const std::int64_t s : trackSectors) {
        total += s;
    }
    audio = noise(static_cast<std::size_t>(total * kFramesPerSector), seed);
}

std::int64_t NoiseDisc::trackStart(int n) const {
    std::int64_t sectors = 0;
    for (int i = 1; i < n; ++i) {
        sectors += trackSectors[static_cast<std::size_t>(i - 1)];
    }
    return sectors * kFramesPerSector;
}

std::filesystem::path NoiseDisc::writeBinary(const std::filesystem::path& dir) const {
    std::ofstream bin(dir / "noise.bin", std::ios::binary);
    writeFrames(bin, audio.data(), audio.size());
    std::ofstream cue(dir / "noise.cue");
    cue << "FILE \"noise.bin\" BINARY\n";
    std::int64_t at = 0;
    for (std::size_t i = 0; i < trackSectors.size(); ++i) {
        cue << "  TRACK " << (i < 9 ? "0" : "") << i + 1 << " AUDIO\n    INDEX 01 " << msf(at)
            << "\n";
        at += trackSectors[i];
    }
    return dir / "noise.cue";
}

std::filesystem::path NoiseDisc::writeFlacRip(const std::filesystem::path& dir) const {
    std::ofstream cue(dir / "rip.cue");
    for (std::size_t i = 0; i < trackSectors.size(); ++i) {
        const std::string name = "track" + std::to_string(i + 1);
        const auto first = static_cast<std::size_t>(trackStart(static_cast<int>(i + 1)));
        const auto count = static_cast<std::size_t>(trackSectors[i] * kFramesPerSector);
        writeWave(dir / (name + ".wav"),
                  std::vector<Frame>(audio.begin() + first, audio.begin() + first + count));
        if (!encodeFlac(dir / (name + ".wav"), dir / (name + ".flac"))) {
            return {};
        }
        std::filesystem::remove(dir / (name + ".wav"));
        cue << "FILE \"" << name << ".flac\" WAVE\n  TRACK " << (i < 9 ? "0" : "") << i + 1
            << " AUDIO\n    INDEX 01 00:00:00\n";
    }
    return dir / "rip.cue";
}

std::optional<std::size_t> find(const std::vector<Frame>& recording,
                                const std::vector<Frame>& expected, std::size_t from,
                                std::size_t count, std::size_t after) {
    if (from + count > expected.size() || after >= recording.size()) {
        return std::nullopt;
    }
    const auto at =
        std::search(recording.begin() + static_cast<std::ptrdiff_t>(after), recording.end(),
                    expected.begin() + static_cast<std::ptrdiff_t>(from),
                    expected.begin() + static_cast<std::ptrdiff_t>(from + count));
    if (at == recording.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(at - recording.begin());
}

std::optional<std::size_t> firstSound(const std::vector<Frame>& recording, std::size_t after) {
    for (std::size_t i = after; i < recording.size(); ++i) {
        if (recording[i] != 0) {
            return i;
        }
    }
    return std::nullopt;
}

std::string differences(const std::vector<Frame>& recording, std::size_t at,
                        const std::vector<Frame>& expected, std::size_t from, std::size_t count) {
    if (at + count > recording.size()) {
        return "the recording ends " + std::to_string(at + count - recording.size()) +
               " frames short";
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (recording[at + i] != expected[from + i]) {
            std::ostringstream text;
            text << "frame " << i << " of " << count << " differs";
            // Which of the expected frames the recording holds there tells a loss from a
            // repeat or an insertion.
            if (const auto heard = find(expected, recording, at + i, 64)) {
                const auto shift =
                    static_cast<long long>(*heard) - static_cast<long long>(from + i);
                text << "; the recording goes on with expected frame " << *heard << " ("
                     << (shift > 0 ? "lost " : "repeated ") << (shift > 0 ? shift : -shift)
                     << " frames)";
            } else if (recording[at + i] == 0) {
                text << "; silence is heard there (a gap)";
            } else {
                text << "; something else is heard there";
            }
            return text.str();
        }
    }
    return {};
}

std::vector<HeardRun> heardRuns(const std::vector<Frame>& recording,
                                const std::vector<Frame>& expected) {
    std::vector<Frame> sound;
    std::copy_if(recording.begin(), recording.end(), std::back_inserter(sound),
                 [](Frame f) { return f != 0; });
    constexpr std::size_t kKey = 32; // frames that place a stretch of noise for certain
    std::vector<HeardRun> runs;
    std::size_t i = 0;
    while (i < sound.size()) {
        const std::size_t key = std::min(kKey, sound.size() - i);
        const auto at = std::search(expected.begin(), expected.end(),
                                    sound.begin() + static_cast<std::ptrdiff_t>(i),
                                    sound.begin() + static_cast<std::ptrdiff_t>(i + key));
        if (at == expected.end()) {
            if (!runs.empty() && runs.back().from < 0) {
                ++runs.back().length;
            } else {
                runs.push_back({-1, 1});
            }
            ++i;
            continue;
        }
        auto j = static_cast<std::size_t>(at - expected.begin());
        const std::size_t start = j;
        while (i < sound.size() && j < expected.size() && sound[i] == expected[j]) {
            ++i;
            ++j;
        }
        if (!runs.empty() && runs.back().from >= 0 &&
            static_cast<std::size_t>(runs.back().from) + runs.back().length == start) {
            runs.back().length += j - start; // goes on after a silence (a pause)
        } else {
            runs.push_back({static_cast<long long>(start), j - start});
        }
    }
    return runs;
}

std::string describe(const std::vector<HeardRun>& runs) {
    std::ostringstream text;
    for (const HeardRun& run : runs) {
        text << (run.from < 0 ? std::string("other sound") : "from " + std::to_string(run.from))
             << " for " << run.length << " frames; ";
    }
    return text.str();
}

TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tonalia-audio-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) {
        dir_ = pattern;
    }
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

} // namespace sound_test
