// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the disc images of the program and its tests, all from music synthesised here (decaying
// sine bells, soft square leads and a plucked bass playing small melodies of our own):
//
//   cd_image_gen demo DIR        the demo disc: DIR/demo.cue and DIR/demo.bin
//   cd_image_gen demo-rip DIR    the demo disc as a rip: DIR/demo.cue naming demo.flac, and
//                                DIR/demo.wav, which the build compresses to that FLAC
//   cd_image_gen fixtures DIR    the test images (audio, single-track, data, mixed, broken, and
//                                the same audio in every layout a cue sheet can give it)
//   cd_image_gen wav BIN OUT S   the first S seconds of a CD image's audio as a WAV file
//
// Output is deterministic: the same program writes the same bytes.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 44100;
constexpr int kFramesPerSecond = 75; // CD frames (sectors)
constexpr int kSamplesPerFrame = kRate / kFramesPerSecond;
constexpr int kRawSector = 2352;
constexpr double kPi = 3.14159265358979323846;

// --- synthesis --------------------------------------------------------------------------------

enum class Voice { Bell, Square, Bass };

struct Note {
    double beat;   // start, in beats
    double length; // in beats
    int pitch;     // MIDI note number
    Voice voice;
    double loudness; // 0..1
    double pan;      // -1 left .. 1 right
};

double frequency(int pitch) {
    return 440.0 * std::pow(2.0, (pitch - 69) / 12.0);
}

// Stereo float buffer, mixed into and then written as 16-bit PCM.
struct Mix {
    std::vector<float> left, right;
    explicit Mix(std::size_t samples) : left(samples, 0.0f), right(samples, 0.0f) {}

    void add(const Note& n, double bpm) {
        const double secondsPerBeat = 60.0 / bpm;
        const auto start = static_cast<std::size_t>(n.beat * secondsPerBeat * kRate);
        const double held = n.length * secondsPerBeat;
        const double tail = n.voice == Voice::Bell ? 1.2 : 0.08;
        const auto count = static_cast<std::size_t>((held + tail) * kRate);
        const double f = frequency(n.pitch);
        const double gainL = n.loudness * std::sqrt((1.0 - n.pan) / 2.0);
        const double gainR = n.loudness * std::sqrt((1.0 + n.pan) / 2.0);
        for (std::size_t i = 0; i < count && start + i < left.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            double v = 0.0;
            double env = std::min(1.0, t / 0.004); // short attack, no clicks
            switch (n.voice) {
            case Voice::Bell:
                env *= std::exp(-3.0 * t);
                v = std::sin(2 * kPi * f * t) +
                    0.3 * std::sin(2 * kPi * 2.0 * f * t) * std::exp(-6.0 * t) +
                    0.12 * std::sin(2 * kPi * 3.01 * f * t) * std::exp(-9.0 * t);
                v *= 0.6;
                break;
            case Voice::Square:
                // A square wave from its first odd harmonics: soft, and free of aliasing.
                for (int h = 1; h <= 9; h += 2) {
                    v += std::sin(2 * kPi * h * f * t) / h;
                }
                v *= 0.45 * std::exp(-1.2 * t);
                break;
            case Voice::Bass:
                env *= std::exp(-2.5 * t);
                v = std::sin(2 * kPi * f * t) + 0.25 * std::sin(2 * kPi * 2 * f * t);
                v *= 0.7;
                break;
            }
            if (t > held) { // release
                env *= std::max(0.0, 1.0 - (t - held) / tail);
            }
            left[start + i] += static_cast<float>(v * env * gainL);
            right[start + i] += static_cast<float>(v * env * gainR);
        }
    }
};

// A small deterministic random source, so each piece has its own tune.
struct Lcg {
    std::uint32_t state;
    std::uint32_t next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
};

struct Piece {
    double bpm;
    int key; // MIDI note of the tonic
    bool minor;
    std::vector<int> progression; // chord roots as scale degrees (0..6), one per bar
    Voice lead;
    std::uint32_t seed;
};

int scaleNote(int key, bool minor, int degree) {
    static constexpr std::array<int, 7> major{0, 2, 4, 5, 7, 9, 11};
    static constexpr std::array<int, 7> naturalMinor{0, 2, 3, 5, 7, 8, 10};
    const auto& scale = minor ? naturalMinor : major;
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int within = degree - octave * 7;
    return key + 12 * octave + scale[static_cast<std::size_t>(within)];
}

// Renders a piece into exactly `frames` CD frames: bass on the first and third beats, a bell
// arpeggio in eighths, and a lead melody that walks the scale around the chord tones.
std::vector<std::int16_t> render(const Piece& p, int frames, double loudness) {
    const std::size_t samples = static_cast<std::size_t>(frames) * kSamplesPerFrame;
    Mix mix(samples);
    Lcg rnd{p.seed};
    const double seconds = static_cast<double>(samples) / kRate;
    const int bars = static_cast<int>(seconds * p.bpm / 60.0 / 4.0) + 1;
    int melody = 7; // scale degree, an octave above the tonic
    for (int bar = 0; bar < bars; ++bar) {
        const int root = p.progression[static_cast<std::size_t>(bar) % p.progression.size()];
        const double b0 = bar * 4.0;
        for (int beat : {0, 2}) {
            mix.add({b0 + beat, 1.6, scaleNote(p.key - 24, p.minor, root), Voice::Bass, 0.5, 0.0},
                    p.bpm);
        }
        for (int e = 0; e < 8; ++e) {
            const int tone = root + (e % 4 == 3 ? 2 : (e % 4) * 2);
            mix.add({b0 + e * 0.5, 0.45, scaleNote(p.key - 12, p.minor, tone), Voice::Bell, 0.18,
                     e % 2 == 0 ? -0.5 : 0.5},
                    p.bpm);
        }
        // The melody: a one-bar rhythm picked per bar, repeated every fourth bar for shape.
        static const std::vector<std::vector<double>> rhythms{
            {1, 1, 1, 1}, {1.5, 0.5, 2}, {0.5, 0.5, 1, 2}, {2, 1, 1}, {1, 0.5, 0.5, 1, 1}};
        const auto& rhythm = rhythms[static_cast<std::size_t>(bar % 4 == 3 ? 3 : rnd.below(5))];
        double at = b0;
        for (double len : rhythm) {
            const int step = rnd.below(5) - 2;
            melody = std::clamp(melody + step, 4, 13);
            if (at == b0) { // land on a chord tone at the start of each bar
                melody = root + 7 + 2 * rnd.below(3);
            }
            mix.add({at, len * 0.9, scaleNote(p.key, p.minor, melody), p.lead, 0.35, 0.15}, p.bpm);
            at += len;
        }
    }
    std::vector<std::int16_t> pcm(samples * 2);
    const double fade = 1.5 * kRate;
    for (std::size_t i = 0; i < samples; ++i) {
        double g = loudness;
        const double toEnd = static_cast<double>(samples - i);
        if (toEnd < fade) {
            g *= toEnd / fade;
        }
        const auto clip = [](double v) {
            return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
        };
        pcm[2 * i] = clip(std::tanh(mix.left[i] * g));
        pcm[2 * i + 1] = clip(std::tanh(mix.right[i] * g));
    }
    return pcm;
}

// A plain tone for the short test discs: each track its own pitch, so a reader can tell them.
std::vector<std::int16_t> tone(int frames, int pitch) {
    const std::size_t samples = static_cast<std::size_t>(frames) * kSamplesPerFrame;
    std::vector<std::int16_t> pcm(samples * 2);
    const double f = frequency(pitch);
    for (std::size_t i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double v = 0.3 * std::sin(2 * kPi * f * t) * std::exp(-1.5 * std::fmod(t, 0.5));
        pcm[2 * i] = pcm[2 * i + 1] = static_cast<std::int16_t>(std::lround(v * 32767.0));
    }
    return pcm;
}

// --- image files ------------------------------------------------------------------------------

void writeLe16(std::ostream& out, const std::vector<std::int16_t>& pcm) {
    for (std::int16_t s : pcm) {
        const auto u = static_cast<std::uint16_t>(s);
        const char bytes[2] = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
        out.write(bytes, 2);
    }
}

// One sector of a data track in raw form (sync, header, user data) or as 2048 bytes of user data.
std::string dataSector(int lba, bool raw, int index) {
    std::string user(2048, '\0');
    if (index == 16) { // the primary volume descriptor, which makes it an ISO 9660 volume
        user[0] = 1;
        user.replace(1, 5, "CD001");
        user[6] = 1;
        user.replace(40, 14, "TONALIA_DATA  ");
    } else if (index == 17) { // the set terminator
        user[0] = static_cast<char>(255);
        user.replace(1, 5, "CD001");
        user[6] = 1;
    }
    if (!raw) {
        return user;
    }
    std::string s(kRawSector, '\0');
    s[0] = '\0';
    for (int i = 1; i <= 10; ++i) {
        s[static_cast<std::size_t>(i)] = static_cast<char>(0xFF);
    }
    const auto bcd = [](int v) { return static_cast<char>((v / 10) << 4 | (v % 10)); };
    s[12] = bcd(lba / (60 * kFramesPerSecond));
    s[13] = bcd(lba / kFramesPerSecond % 60);
    s[14] = bcd(lba % kFramesPerSecond);
    s[15] = 1; // mode 1
    s.replace(16, 2048, user);
    return s;
}

std::string msf(int frames) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", frames / (60 * kFramesPerSecond),
                  frames / kFramesPerSecond % 60, frames % kFramesPerSecond);
    return text;
}

struct TrackSpec {
    std::string title;
    int frames;
    bool audio;
    std::vector<std::int16_t> pcm; // audio tracks
};

// A WAV file (44.1 kHz, 16-bit stereo) holding the given PCM bytes (written below).
void writeWav(const fs::path& file, const std::string& data);

// How a disc's sound is stored beside its cue sheet.
enum class DiscForm {
    RawImage, // NAME.bin: every track as raw 2352-byte sectors (FILE ... BINARY)
    WaveRip,  // NAME.wav of the audio tracks, named in the sheet as NAME.flac (FILE ... WAVE):
              // the build compresses it to the FLAC the sheet names, as lossless rips come
};

// Writes NAME.cue into dir, and the file of the disc's sound in the given form.
void writeCueBin(const fs::path& dir, const std::string& name, const std::string& title,
                 const std::vector<TrackSpec>& tracks, DiscForm form = DiscForm::RawImage) {
    const bool raw = form == DiscForm::RawImage;
    std::ostringstream sound;
    std::ofstream cue(dir / (name + ".cue"));
    cue << "REM Made by Tonalia's cd_image_gen from music of its own\n";
    cue << "PERFORMER \"Tonalia\"\nTITLE \"" << title << "\"\n";
    cue << "FILE \"" << name << (raw ? ".bin\" BINARY\n" : ".flac\" WAVE\n");
    int at = 0;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const TrackSpec& t = tracks[i];
        char number[8];
        std::snprintf(number, sizeof number, "%02d", static_cast<int>(i + 1) % 100);
        cue << "  TRACK " << number << (t.audio ? " AUDIO\n" : " MODE1/2352\n");
        if (!t.title.empty()) {
            cue << "    TITLE \"" << t.title << "\"\n";
        }
        cue << "    INDEX 01 " << msf(at) << "\n";
        if (t.audio) {
            writeLe16(sound, t.pcm);
        } else if (raw) {
            for (int f = 0; f < t.frames; ++f) {
                sound << dataSector(150 + at + f, true, f);
            }
        }
        at += t.frames;
    }
    if (raw) {
        std::ofstream(dir / (name + ".bin"), std::ios::binary) << sound.str();
    } else {
        writeWav(dir / (name + ".wav"), sound.str());
    }
}

// A cdrdao table of contents for a bin written by writeCueBin (audio tracks only). cdrdao takes
// raw sound as big-endian; SWAP says this bin is little-endian, as a cue sheet's BINARY is.
void writeToc(const fs::path& dir, const std::string& name, const std::string& binName,
              const std::vector<TrackSpec>& tracks) {
    std::ofstream toc(dir / (name + ".toc"));
    toc << "// Made by Tonalia's cd_image_gen\nCD_DA\n";
    toc << "CD_TEXT {\n  LANGUAGE 0 {\n"
           "    TITLE \"Test Audio\"\n    PERFORMER \"Tonalia\"\n  }\n}\n";
    int at = 0;
    for (const TrackSpec& t : tracks) {
        toc << "\nTRACK AUDIO\nCD_TEXT {\n  LANGUAGE 0 {\n    TITLE \"" << t.title
            << "\"\n    PERFORMER \"Tonalia\"\n  }\n}\nFILE \"" << binName << "\" SWAP "
            << (at == 0 ? "0" : msf(at)) << " " << msf(t.frames) << "\n";
        at += t.frames;
    }
}

void writeDataImage(const fs::path& file, int sectors) {
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < sectors; ++i) {
        out << dataSector(150 + i, false, i);
    }
}

void writeText(const fs::path& file, const std::string& text) {
    std::ofstream out(file);
    out << text;
}

// A WAV file (44.1 kHz, 16-bit stereo) holding the given PCM bytes.
void writeWav(const fs::path& file, const std::string& data) {
    std::ofstream w(file, std::ios::binary);
    const auto u32 = [&w](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            w.put(static_cast<char>(v >> (8 * i) & 0xFF));
        }
    };
    const auto u16 = [&w](std::uint16_t v) {
        w.put(static_cast<char>(v & 0xFF));
        w.put(static_cast<char>(v >> 8));
    };
    const auto size = static_cast<std::uint32_t>(data.size());
    w << "RIFF";
    u32(36 + size);
    w << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(2);
    u32(kRate);
    u32(kRate * 4);
    u16(4);
    u16(16);
    w << "data";
    u32(size);
    w << data;
}

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A Nero image (the 64-bit "NER5" kind) of audio tracks written track at once: the sectors,
// then a footer of chunks that place each track ("ETNF"), name the sessions ("SINF") and end
// ("END!"), then "NER5" and the footer's offset. All numbers are big-endian.
void writeNrg(const fs::path& file, const std::string& pcm, const std::vector<int>& frames) {
    std::string footer;
    const auto be32 = [&footer](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            footer.push_back(static_cast<char>(v >> shift & 0xFF));
        }
    };
    const auto chunk = [&](const char* id, std::uint32_t length) {
        footer.append(id, 4);
        be32(length);
    };
    chunk("ETNF", static_cast<std::uint32_t>(20 * frames.size()));
    std::uint32_t at = 0;
    for (int count : frames) {
        be32(at * kRawSector);                                // where the track's sectors start
        be32(static_cast<std::uint32_t>(count) * kRawSector); // how many bytes they take
        be32(7);                                              // audio
        be32(at);                                             // its first sector
        be32(0);
        at += static_cast<std::uint32_t>(count);
    }
    chunk("SINF", 4);
    be32(1); // one session
    chunk("END!", 0);
    std::ofstream out(file, std::ios::binary);
    out << pcm.substr(0, static_cast<std::size_t>(at) * kRawSector) << footer << "NER5";
    const std::uint64_t offset = static_cast<std::uint64_t>(at) * kRawSector;
    for (int shift = 56; shift >= 0; shift -= 8) {
        out.put(static_cast<char>(offset >> shift & 0xFF));
    }
}

// The audio disc (three tracks of 160, 113 and 90 frames in audio.bin) written again in each
// layout cue sheets give it. Every layout but `pertrack` has audio.cue's table of contents
// and the same sound; `pertrack` adds two seconds of PREGAP silence before track 3.
void layouts(const fs::path& dir) {
    const std::string pcm = readAll(dir / "audio.bin");
    const auto frames = [&pcm](int from, int to) {
        return pcm.substr(static_cast<std::size_t>(from) * kRawSector,
                          static_cast<std::size_t>(to - from) * kRawSector);
    };
    const std::string cdText = "PERFORMER \"The Test Band\"\nTITLE \"Layouts\"\n";
    const auto trackText = [](int n) {
        static const char* const titles[] = {"One", "Two", "Three"};
        return std::string("    TITLE \"") + titles[n - 1] + "\"\n    PERFORMER \"Player " +
               std::to_string(n) + "\"\n";
    };
    // One BINARY file whose name is not the sheet's, with an INDEX 00 gap before track 2 (its
    // last 30 frames belong to track 1, as on a disc).
    std::ofstream(dir / "Album (Disc 1).bin", std::ios::binary) << pcm;
    writeText(dir / "album.cue",
              cdText + "FILE \"Album (Disc 1).bin\" BINARY\n" + "  TRACK 01 AUDIO\n" +
                  trackText(1) + "    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n" + trackText(2) +
                  "    INDEX 00 " + msf(130) + "\n    INDEX 01 " + msf(160) +
                  "\n  TRACK 03 AUDIO\n" + trackText(3) + "    INDEX 01 " + msf(273) + "\n");
    // Big-endian samples.
    {
        std::string swapped = pcm;
        for (std::size_t i = 0; i + 1 < swapped.size(); i += 2) {
            std::swap(swapped[i], swapped[i + 1]);
        }
        std::ofstream(dir / "motorola.raw", std::ios::binary) << swapped;
        writeText(dir / "motorola.cue", "FILE motorola.raw MOTOROLA\n  TRACK 01 AUDIO\n"
                                        "    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n"
                                        "    INDEX 01 " +
                                            msf(160) + "\n  TRACK 03 AUDIO\n    INDEX 01 " +
                                            msf(273) + "\n");
    }
    // One BINARY file per track, in a folder beside the sheet's, and a PREGAP before track 3.
    fs::create_directories(dir / "bins");
    std::ofstream(dir / "bins" / "track 01.bin", std::ios::binary) << frames(0, 160);
    std::ofstream(dir / "bins" / "track 02.bin", std::ios::binary) << frames(160, 273);
    std::ofstream(dir / "bins" / "track 03.bin", std::ios::binary) << frames(273, 363);
    fs::create_directories(dir / "sheets");
    writeText(dir / "sheets" / "pertrack.cue",
              "FILE \"../bins/track 01.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
              "FILE \"../bins/track 02.bin\" BINARY\n  TRACK 02 AUDIO\n    INDEX 01 00:00:00\n"
              "FILE \"../bins/track 03.bin\" BINARY\n  TRACK 03 AUDIO\n    PREGAP 00:02:00\n"
              "    INDEX 01 00:00:00\n");
    // One WAV for the whole disc, as lossless rips come (a FLAC made from it is named the
    // same way: FILE "wave.flac" WAVE).
    writeWav(dir / "wave.wav", pcm);
    const std::string wholeDisc = "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n"
                                  "    INDEX 00 " +
                                  msf(150) + "\n    INDEX 01 " + msf(160) +
                                  "\n  TRACK 03 AUDIO\n    INDEX 01 " + msf(273) + "\n";
    writeText(dir / "wave.cue", "FILE \"wave.wav\" WAVE\n" + wholeDisc);
    writeText(dir / "flac.cue", "FILE \"wave.flac\" WAVE\n" + wholeDisc);
    // One WAV per track with each gap at the end of the file before ("gaps appended"): track 2's
    // INDEX 00 lies in the first file, its INDEX 01 at the start of the second.
    writeWav(dir / "gaps 01.wav", frames(0, 160));
    writeWav(dir / "gaps 02.wav", frames(160, 273));
    writeWav(dir / "gaps 03.wav", frames(273, 363));
    writeText(dir / "gaps.cue", "FILE \"gaps 01.wav\" WAVE\n  TRACK 01 AUDIO\n"
                                "    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n    INDEX 00 " +
                                    msf(140) +
                                    "\nFILE \"gaps 02.wav\" WAVE\n    INDEX 01 00:00:00\n"
                                    "FILE \"gaps 03.wav\" APE\n  TRACK 03 AUDIO\n"
                                    "    INDEX 01 00:00:00\n");
    // A data disc from a sheet: one cooked data track over an ISO image.
    writeText(dir / "datasheet.cue", "FILE \"data.iso\" BINARY\n  TRACK 01 MODE1/2048\n"
                                     "    INDEX 01 00:00:00\n");
    // The same tracks as a Nero image.
    writeNrg(dir / "audio.nrg", pcm, {160, 113, 90});
    // Broken sheets.
    writeText(dir / "missing-wave.cue",
              "FILE \"absent.flac\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n");
    writeText(dir / "garbage.wav", "This is not a sound file, whatever its name says.\n");
    writeText(dir / "garbage.cue",
              "FILE \"garbage.wav\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n");
    writeText(dir / "backwards.cue", "FILE \"audio.bin\" BINARY\n  TRACK 01 AUDIO\n"
                                     "    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n"
                                     "    INDEX 01 00:02:00\n  TRACK 03 AUDIO\n"
                                     "    INDEX 01 00:01:00\n");
}

void demo(const fs::path& dir, DiscForm form) {
    fs::create_directories(dir);
    // Five pieces: about three minutes, one track under ten seconds, one over a minute.
    const std::vector<Piece> pieces{
        {96, 60, false, {0, 4, 5, 3}, Voice::Bell, 11},            // C major
        {120, 67, false, {0, 3, 4, 0}, Voice::Square, 23},         // G major
        {84, 57, true, {0, 5, 2, 6, 0, 3, 4, 4}, Voice::Bell, 37}, // A minor
        {108, 62, true, {0, 6, 5, 4}, Voice::Square, 41},          // D minor
        {72, 65, false, {0, 3, 0, 4}, Voice::Bell, 53},            // F major
    };
    const std::vector<std::pair<std::string, int>> titles{
        {"Grey Stone Morning", 38 * kFramesPerSecond},
        {"Small Bell", 7 * kFramesPerSecond + 30},
        {"The Long Walk", 72 * kFramesPerSecond},
        {"Square Evening", 41 * kFramesPerSecond + 12},
        {"Coda", 20 * kFramesPerSecond}};
    std::vector<TrackSpec> tracks;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        tracks.push_back(
            {titles[i].first, titles[i].second, true, render(pieces[i], titles[i].second, 0.9)});
    }
    writeCueBin(dir, "demo", "Tonalia Demo Disc", tracks, form);
}

void fixtures(const fs::path& dir) {
    fs::create_directories(dir);
    // audio: three short audio tracks of 160, 113 and 90 frames; also as a cdrdao TOC.
    const std::vector<TrackSpec> audio{{"One", 160, true, tone(160, 69)},
                                       {"Two", 113, true, tone(113, 72)},
                                       {"Three", 90, true, tone(90, 76)}};
    writeCueBin(dir, "audio", "Test Audio", audio);
    writeToc(dir, "audio", "audio.bin", audio);
    // single: one audio track of two seconds.
    writeCueBin(dir, "single", "Test Single", {{"Only", 150, true, tone(150, 64)}});
    // mixed: two audio tracks, then a data track (an enhanced CD).
    writeCueBin(
        dir, "mixed", "Test Mixed",
        {{"A", 120, true, tone(120, 60)}, {"B", 100, true, tone(100, 67)}, {"", 80, false, {}}});
    // data: one data track, as a cue sheet over raw sectors and as an ISO image.
    writeCueBin(dir, "data", "Test Data", {{"", 40, false, {}}});
    writeDataImage(dir / "data.iso", 40);
    // Broken images.
    writeText(dir / "missing-bin.cue",
              "FILE \"absent.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n");
    {
        // truncated: audio.cue's layout over a BIN cut off inside track 2.
        std::ifstream in(dir / "audio.bin", std::ios::binary);
        std::string bytes(static_cast<std::size_t>(200 * kRawSector + 1000), '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::ofstream(dir / "truncated.bin", std::ios::binary) << bytes;
        std::ifstream cueIn(dir / "audio.cue");
        std::string cue((std::istreambuf_iterator<char>(cueIn)), std::istreambuf_iterator<char>());
        cue.replace(cue.find("audio.bin"), 9, "truncated.bin");
        writeText(dir / "truncated.cue", cue);
    }
    writeText(dir / "malformed.cue",
              "FILE \"audio.bin\" BINARY\n  TRACK one AUDIO\n    INDEX 01 banana\n  TRACK\n");
    writeText(dir / "empty.cue", "");
    layouts(dir);
}

int wav(const fs::path& binPath, const fs::path& out, double seconds) {
    std::ifstream in(binPath, std::ios::binary);
    if (!in) {
        std::cerr << "cd_image_gen: cannot read " << binPath << "\n";
        return 1;
    }
    const auto bytes = static_cast<std::uint32_t>(seconds * kRate) * 4u;
    std::string data(bytes, '\0');
    in.read(data.data(), bytes);
    data.resize(static_cast<std::size_t>(in.gcount()));
    writeWav(out, data);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    if ((what == "demo" || what == "demo-rip") && argc == 3) {
        demo(argv[2], what == "demo" ? DiscForm::RawImage : DiscForm::WaveRip);
        return 0;
    }
    if (what == "fixtures" && argc == 3) {
        fixtures(argv[2]);
        return 0;
    }
    if (what == "wav" && argc == 5) {
        return wav(argv[2], argv[3], std::atof(argv[4]));
    }
    std::cerr
        << "usage: cd_image_gen demo DIR | demo-rip DIR | fixtures DIR | wav BIN OUT SECONDS\n";
    return 2;
}
