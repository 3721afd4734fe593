// SPDX-License-Identifier: GPL-3.0-or-later
// A disc image with a track mastered with pre-emphasis, through a real sound server: the
// flagged track reaches the sink de-emphasised (its gain, band by band, on the 50/15 us curve
// and beside SoX's deemph of the same samples), the unflagged track and the boundary between
// them sample for sample as on the disc, a pause and a seek inside the flagged track as if it
// had been played through; with de-emphasis turned off, all of it as on the disc. The same
// through the emulated drive, from its table of contents and from the Q sub-channel alone.
#include "emulated_drive/drive_control.h"
#include "platform/media/cd/cd_device.h"
#include "platform/media/cd/de_emphasis.h"
#include "sound/band_power.h"
#include "sound/sound_server_fixture.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>

// The emulated drive's: its calls at the drive's node from now on (linked into this program).
extern "C" void emulated_drive_attach(const char* dir);

namespace sound_test {
namespace {

using namespace std::chrono_literals;

// Track 1 (2 s) flagged, track 2 (0.8 s) not.
const std::vector<std::int64_t> kTracks = {150, 60};

// Writes the disc and a cue sheet that flags track 1 with `flags`.
std::filesystem::path writeFlaggedImage(const NoiseDisc& disc, const std::filesystem::path& dir,
                                        const std::string& flags = "DCP PRE") {
    const std::filesystem::path plain = disc.writeBinary(dir);
    std::ifstream in(plain);
    std::string sheet((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string track1 = "TRACK 01 AUDIO\n";
    sheet.insert(sheet.find(track1) + track1.size(), "    FLAGS " + flags + "\n");
    const std::filesystem::path flagged = dir / "flagged.cue";
    std::ofstream(flagged) << sheet;
    return flagged;
}

// What a CD player plays: track 1 through the de-emphasis, from a standing start, and track 2
// as it is.
std::vector<Frame> deEmphasised(const NoiseDisc& disc) {
    std::vector<Frame> heard = disc.audio;
    const auto frames = static_cast<std::size_t>(kTracks[0] * kFramesPerSector);
    cd::DeEmphasisFilter filter;
    auto* bytes = reinterpret_cast<std::uint8_t*>(heard.data());
    filter.settleOn(bytes);
    filter.run(bytes, frames);
    return heard;
}

// SoX's de-emphasis of the frames, as floating-point samples (no dither, no rounding).
std::vector<float> soxDeEmphasis(const std::vector<Frame>& frames,
                                 const std::filesystem::path& dir) {
    writeWave(dir / "sox-in.wav", frames);
    const std::string command = "sox -q '" + (dir / "sox-in.wav").string() +
                                "' -t raw -e floating-point -b 32 '" +
                                (dir / "sox-out.raw").string() + "' deemph";
    if (std::system(command.c_str()) != 0) {
        return {};
    }
    std::ifstream out(dir / "sox-out.raw", std::ios::binary);
    std::vector<float> samples(frames.size() * 2);
    out.read(reinterpret_cast<char*>(samples.data()),
             static_cast<std::streamsize>(samples.size() * sizeof(float)));
    samples.resize(static_cast<std::size_t>(out.gcount()) / sizeof(float));
    return samples;
}

std::vector<double> samplesOf(const std::vector<Frame>& frames) {
    std::vector<double> out;
    for (const Frame f : frames) {
        out.push_back(static_cast<std::int16_t>(f & 0xFFFF) / 32768.0);
        out.push_back(static_cast<std::int16_t>(f >> 16) / 32768.0);
    }
    return out;
}

class DeEmphasisThroughSoundServer : public WithSoundServer {
protected:
    // A drive at the kernel's interface holding the disc, track 1 flagged as `flags` says: in
    // its table of contents (the emulated drive's FLAGS PRE) or in its Q sub-channel alone
    // (SUBCHANNEL_PRE). The whole disc must be heard as a CD player plays it.
    void expectDriveDeEmphasises(const std::string& flags) {
        // Noise at a quarter of full scale: paranoia guesses the drive's byte order from the
        // sound, and full-scale noise sounds the same either way round.
        NoiseDisc disc(kTracks);
        for (Frame& f : disc.audio) {
            const auto left = static_cast<std::uint16_t>(static_cast<std::int16_t>(f & 0xFFFF) / 4);
            const auto right = static_cast<std::uint16_t>(static_cast<std::int16_t>(f >> 16) / 4);
            f = Frame{left} | Frame{right} << 16;
        }
        TempDir dir;
        const std::vector<Frame> expected = deEmphasised(disc);
        const std::string image = writeFlaggedImage(disc, dir.path(), flags).string();
        std::filesystem::create_directory(dir.path() / "drive");
        const auto drive =
            emulated_drive::DriveControl::create((dir.path() / "drive").string(), image);
        ASSERT_NE(drive, nullptr);
        emulated_drive_attach(drive->dir().c_str());
        auto device = openCdDevice(drive->node());
        ASSERT_TRUE(waitFor([&] { return device->mode() == DeviceMode::Stopped; }, 30s))
            << "the drive's disc does not load";
        ASSERT_EQ(device->trackCount(), 2);
        device->play();
        ASSERT_TRUE(waitFor([&] { return device->mode() == DeviceMode::Stopped; }, 60s));
        ASSERT_TRUE(soundEnded(30s));
        const std::vector<HeardRun> runs = heardRuns(recorder->frames(), expected);
        EXPECT_EQ(runs, (std::vector<HeardRun>{{0, expected.size()}})) << describe(runs);
    }
};

TEST_F(DeEmphasisThroughSoundServer, AFlaggedTrackIsHeardOnTheCurveAndTheNextAsOnTheDisc) {
    const NoiseDisc disc(kTracks);
    TempDir dir;
    const std::vector<Frame> expected = deEmphasised(disc);
    auto device = openCdDevice(writeFlaggedImage(disc, dir.path()).string());
    ASSERT_EQ(device->trackCount(), 2);
    playToTheEnd(*device, disc.audio.size());

    // Sample for sample: the filter's output, then track 2 from its first sample, gapless.
    const std::vector<Frame> recording = recorder->frames();
    const std::vector<HeardRun> runs = heardRuns(recording, expected);
    EXPECT_EQ(runs, (std::vector<HeardRun>{{0, expected.size()}})) << describe(runs);
    const auto first = firstSound(recording);
    ASSERT_TRUE(first.has_value());
    const auto flaggedFrames = static_cast<std::size_t>(disc.trackStart(2));
    ASSERT_GE(recording.size(), *first + expected.size());
    EXPECT_EQ(differences(recording, *first + flaggedFrames, disc.audio, flaggedFrames,
                          disc.audio.size() - flaggedFrames),
              "")
        << "track 2 is not the disc's";

    // Band by band, the heard track against the disc's: the curve's gain within 0.5 dB, and
    // SoX's de-emphasis of the same samples beside it.
    const std::vector<Frame> input(disc.audio.begin(),
                                   disc.audio.begin() + static_cast<std::ptrdiff_t>(flaggedFrames));
    const std::vector<Frame> heard(recording.begin() + static_cast<std::ptrdiff_t>(*first),
                                   recording.begin() +
                                       static_cast<std::ptrdiff_t>(*first + flaggedFrames));
    const std::vector<float> sox = soxDeEmphasis(input, dir.path());
    ASSERT_EQ(sox.size(), input.size() * 2) << "sox cannot de-emphasise here";
    const std::vector<double> soxSamples(sox.begin(), sox.end());
    const Spectrum in(samplesOf(input));
    const Spectrum out(samplesOf(heard));
    const Spectrum reference(soxSamples);
    std::cout << "[ figures  ] band kHz: curve dB, heard - curve, sox - curve\n";
    for (int khz = 1; khz <= 19; ++khz) {
        const double low = khz * 1000.0 - 500, high = khz * 1000.0 + 500;
        const double curve = in.weightedMeanDb(low, high, cd::analogueDeEmphasisDb);
        const double gain = out.bandPowerDb(low, high) - in.bandPowerDb(low, high);
        const double soxGain = reference.bandPowerDb(low, high) - in.bandPowerDb(low, high);
        EXPECT_NEAR(gain, curve, 0.5) << khz << " kHz";
        EXPECT_NEAR(gain, soxGain, 0.5) << khz << " kHz";
        std::cout << "[ figures  ] " << khz << ": " << curve << ", " << gain - curve << ", "
                  << soxGain - curve << "\n";
    }
}

TEST_F(DeEmphasisThroughSoundServer, APauseAndASeekInsideAFlaggedTrackSoundAsIfPlayedThrough) {
    const NoiseDisc disc(kTracks);
    TempDir dir;
    const std::vector<Frame> expected = deEmphasised(disc);
    auto device = openCdDevice(writeFlaggedImage(disc, dir.path()).string());
    const std::int32_t start = device->trackPosition(1);
    device->play();
    ASSERT_TRUE(waitFor([&] { return device->position() >= start + 300; }, 30s));
    device->pause(false);
    ASSERT_TRUE(recorded(recorder->frameCount() + kFramesPerSecond / 3, 30s));
    device->resume();
    ASSERT_TRUE(waitFor([&] { return device->position() >= start + 800; }, 30s));
    const std::int32_t target = start + 1400; // later in the same track
    device->seekTo(target, false);
    device->play();
    ASSERT_TRUE(waitFor([&] { return device->mode() == DeviceMode::Stopped; }, 60s));
    ASSERT_TRUE(soundEnded(30s));

    const std::vector<HeardRun> runs = heardRuns(recorder->frames(), expected);
    ASSERT_EQ(runs.size(), 2u) << describe(runs);
    EXPECT_EQ(runs[0].from, 0) << describe(runs);
    EXPECT_EQ(runs[1].from, (target * 75 / 1000 - kFirstTrackLba) * kFramesPerSector)
        << "the seek: " << describe(runs);
    EXPECT_EQ(runs[1].from + static_cast<long long>(runs[1].length),
              static_cast<long long>(expected.size()))
        << describe(runs);
}

TEST_F(DeEmphasisThroughSoundServer, ADriveDeEmphasisesATrackItsTableOfContentsFlags) {
    expectDriveDeEmphasises("PRE");
}

TEST_F(DeEmphasisThroughSoundServer, ADriveDeEmphasisesATrackFlaggedInItsSubChannelAlone) {
    expectDriveDeEmphasises("SUBCHANNEL_PRE");
}

TEST_F(DeEmphasisThroughSoundServer, TurnedOffAFlaggedTrackIsHeardAsOnTheDisc) {
    const NoiseDisc disc(kTracks);
    TempDir dir;
    auto device = openCdDevice(writeFlaggedImage(disc, dir.path()).string());
    device->setDeEmphasis(false);
    playToTheEnd(*device, disc.audio.size());
    const std::vector<Frame> recording = recorder->frames();
    const auto first = firstSound(recording);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(differences(recording, *first, disc.audio, 0, disc.audio.size()), "");
}

} // namespace
} // namespace sound_test
