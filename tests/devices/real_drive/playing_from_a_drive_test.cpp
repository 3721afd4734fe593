// SPDX-License-Identifier: GPL-3.0-or-later
// The real CD device on a drive as the kernel presents one (the emulated drive): its speed while
// playing, what it costs the drive while idle, a disc swapped while another program polls the
// drive, a drive unplugged and plugged back in, a spin-up, and the sound read past damage.
#include "drive_fault_fixture.h"

#include "platform/media/cd/cd_device.h"
#include "platform/media/cd/drive_source.h"
#include "platform/media/cd/read_policy.h"

#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <iostream>
#include <thread>

using namespace drive_faults;
using cd_test::waitUntil;
using namespace std::chrono_literals;
using sound_test::NoiseDisc;

namespace {

constexpr std::uint32_t kFullSpeed = 0xFFFF; // KB/s: the drive's own speed
constexpr std::uint32_t kOneX = 176;         // KB/s

bool modeBecomes(MediaDevice& device, std::uint8_t mode, int ms = 3000) {
    return waitUntil([&] { return device.mode() == mode; }, ms);
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class PlayingFromADrive : public OnADrive {};

} // namespace

// While playing the drive is asked for a quiet speed; it gets its full speed back when playing
// stops and when the player ends. A drive that refuses plays all the same.
TEST_F(PlayingFromADrive, PlaysQuietlyAndGivesTheDriveItsSpeedBack) {
    const NoiseDisc disc({900, 300});
    makeDrive(disc);
    for (const bool refuses : {false, true}) {
        SCOPED_TRACE(refuses ? "a drive that refuses" : "a drive that agrees");
        drive().setRefusesSpeed(refuses);
        auto device = openCdDevice(node());
        ASSERT_TRUE(modeBecomes(*device, DeviceMode::Stopped));
        const std::int32_t start = device->trackPosition(1);
        device->play();
        ASSERT_TRUE(waitUntil([&] { return device->position() > start + 1500; }, 5000));
        if (!refuses) {
            const std::uint32_t asked = drive().counters().speedKBps;
            EXPECT_LE(asked, 8 * kOneX) << "asked for " << asked << " KB/s";
            std::cout << "[ figures  ] speed asked while playing: " << asked << " KB/s ("
                      << asked / kOneX << "x)\n";
        }
        device->stop(true);
        if (!refuses) {
            EXPECT_TRUE(
                waitUntil([&] { return drive().counters().speedKBps == kFullSpeed; }, 3000));
        }
        device->play();
        EXPECT_TRUE(waitUntil([&] { return device->position() > start + 2500; }, 5000));
        device.reset();
        if (!refuses) {
            EXPECT_EQ(drive().counters().speedKBps, kFullSpeed) << "not given back at the end";
        }
    }
}

// Idle, the drive is asked two things a second (its state and whether its disc changed), and
// its table of contents only when a disc is loaded, never while it plays.
TEST_F(PlayingFromADrive, IdleCostsTwoQueriesASecondAndTheTableIsReadOnlyAtLoad) {
    const NoiseDisc disc({300});
    makeDrive(disc);
    auto device = openCdDevice(node());
    ASSERT_TRUE(modeBecomes(*device, DeviceMode::Stopped));
    const auto isTableRead = [](const emulated_drive::LogEntry& e) {
        const bool ioctl = e.kind == std::uint32_t(emulated_drive::Asked::Ioctl);
        return ioctl ? (e.code == CDROMREADTOCHDR || e.code == CDROMREADTOCENTRY)
                     : e.code == 0x43; // READ TOC
    };
    std::uint64_t from = 0;
    drive().log(0, &from);
    // Wait for six looks of the reader, then count.
    ASSERT_TRUE(waitUntil([&] { return drive().log(from).size() >= 13; }, 8000));
    const std::vector<emulated_drive::LogEntry> idle = drive().log(from);
    // The calls from the first look up to the last: whole looks only.
    const double span = double(idle.back().atMs - idle.front().atMs) / 1000.0;
    const auto beforeLast = std::count_if(idle.begin(), idle.end(),
                                          [&](const auto& e) { return e.atMs < idle.back().atMs; });
    const double perSecond = double(beforeLast) / span;
    std::cout << "[ figures  ] idle: " << perSecond << " drive calls a second\n";
    EXPECT_LE(perSecond, 2.5);
    EXPECT_TRUE(std::none_of(idle.begin(), idle.end(), isTableRead));

    drive().log(0, &from);
    device->play();
    ASSERT_TRUE(waitUntil([&] { return device->mode() == DeviceMode::Stopped; }, 30000));
    const std::vector<emulated_drive::LogEntry> playing = drive().log(from);
    EXPECT_TRUE(std::none_of(playing.begin(), playing.end(), isTableRead));
    std::size_t reads = 0;
    for (const auto& e : playing) {
        reads += e.kind == std::uint32_t(emulated_drive::Asked::Packet) && e.code == 0xBE ? 1 : 0;
    }
    std::cout << "[ figures  ] playing 4 s: " << playing.size() << " drive commands, " << reads
              << " reads\n";
}

// A disc swapped in one move, while another program polls the drive's media-changed flag: the
// player still sees the new disc (the timed query tells each asker of a change on its own).
TEST_F(PlayingFromADrive, SeesANewDiscWhileAnotherProgramPollsTheDrive) {
    const NoiseDisc first({600});
    const NoiseDisc second({300, 300, 300}, 7);
    makeDrive(first);
    const std::string other = second.writeBinary(dir_.path() / "drive").string();
    auto device = openCdDevice(node());
    ASSERT_TRUE(modeBecomes(*device, DeviceMode::Stopped));
    ASSERT_EQ(device->trackCount(), 1);
    std::atomic<bool> polling{true};
    std::thread poller([&] {
        const int fd = ::open(node().c_str(), O_RDONLY | O_NONBLOCK);
        while (fd >= 0 && polling.load()) {
            ::ioctl(fd, CDROM_MEDIA_CHANGED, CDSL_CURRENT);
            std::this_thread::sleep_for(5ms);
        }
        if (fd >= 0) {
            ::close(fd);
        }
    });
    std::this_thread::sleep_for(50ms); // the poller is at work before the swap
    drive().swap(other);
    const bool seen = waitUntil(
        [&] { return device->mode() == DeviceMode::Stopped && device->trackCount() == 3; }, 8000);
    polling.store(false);
    poller.join();
    EXPECT_TRUE(seen) << "the new disc was not seen";
}

// A drive pulled out shows "no disc"; plugged back in, with the disc inside, it is claimed again
// and its disc shown within a few seconds, and it plays.
TEST_F(PlayingFromADrive, AnUnpluggedDriveIsSeenAgainWhenPluggedBackIn) {
    const NoiseDisc disc({900});
    makeDrive(disc);
    auto device = openCdDevice(node());
    ASSERT_TRUE(modeBecomes(*device, DeviceMode::Stopped));
    const std::int32_t start = device->trackPosition(1);
    device->play();
    ASSERT_TRUE(waitUntil([&] { return device->position() > start + 500; }, 5000));
    drive().unplug();
    ASSERT_TRUE(modeBecomes(*device, DeviceMode::Open, 5000));
    const auto plugged = std::chrono::steady_clock::now();
    drive().plug();
    ASSERT_TRUE(modeBecomes(*device, DeviceMode::Stopped, 10000));
    std::cout << "[ figures  ] a plugged-back drive seen after " << secondsSince(plugged) << " s\n";
    device->seekTo(start, true);
    device->play();
    EXPECT_TRUE(waitUntil([&] { return device->position() > start + 500; }, 5000));
    EXPECT_EQ(device->takeFault(), "");
}

// A stopped spindle: Play returns at once, the time stands until the first sound, and then
// counts from the first sample.
TEST_F(PlayingFromADrive, AfterASpinUpTheTimeCountsFromTheFirstSample) {
    const NoiseDisc disc({900});
    makeDrive(disc);
    drive().setSpinUp(3000, 5000);
    auto device = openCdDevice(node());
    ASSERT_TRUE(modeBecomes(*device, DeviceMode::Stopped));
    const std::int32_t start = device->trackPosition(1);
    device->play(); // the sound output is made at the first play
    ASSERT_TRUE(waitUntil([&] { return device->position() > start; }, 20000));
    device->stop(true);
    device->seekTo(start, true);
    drive().stopSpindle();
    const auto pressed = std::chrono::steady_clock::now();
    device->play();
    EXPECT_LT(secondsSince(pressed), 1.0) << "play waited for the drive";
    std::int32_t first = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto asked = std::chrono::steady_clock::now();
            first = device->position() - start;
            EXPECT_LT(secondsSince(asked), 0.5) << "the device kept the caller waiting";
            return first > 0;
        },
        20000));
    std::cout << "[ figures  ] after a 3 s spin-up the time moves " << secondsSince(pressed)
              << " s after Play, at " << first << " ms\n";
    EXPECT_GE(secondsSince(pressed), 2.9);
    EXPECT_LT(first, 500) << "the time did not start at the first sample";
}

namespace {

// The drive source's reading of the whole disc, the way the reader reads it.
std::vector<sound_test::Frame> readWholeDisc(const std::string& node, const NoiseDisc& disc) {
    auto source = cd::openDrive(node);
    const cd::CdToc toc = source->readToc();
    cd::BlockReader reader(*source);
    std::vector<sound_test::Frame> frames(disc.audio.size());
    const std::int32_t first = toc.trackLba(1);
    for (std::int32_t lba = first; lba < toc.leadoutLba; lba += 15) {
        const std::int32_t count = std::min(15, toc.leadoutLba - lba);
        std::int32_t delivered = 0;
        EXPECT_TRUE(reader.read(
            lba, count, reinterpret_cast<std::uint8_t*>(frames.data() + (lba - first) * 588),
            delivered));
    }
    return frames;
}

} // namespace

// Through libcdio's Linux driver and paranoia: noise the drive flags in C2 is never played,
// unreadable sectors are silence, and every other sample is the disc's; a jittery drive's reads
// are set right (one unbroken stream, as far off the disc's first sample as the drive's first
// read was); a drive without C2 pointers plays as before.
TEST_F(PlayingFromADrive, ReadsTheDiscsSoundPastDamage) {
    const NoiseDisc disc({450});
    struct Case {
        const char* what;
        emulated_drive::Damage damage;
        bool withoutC2;
        std::uint32_t jitter;
    };
    const Case cases[] = {
        {"noise flagged in C2", emulated_drive::Damage::Corrupt, false, 0},
        {"unreadable sectors", emulated_drive::Damage::Unreadable, false, 0},
        {"a jittery drive", emulated_drive::Damage::Unreadable, false, 30},
        {"a drive without C2", emulated_drive::Damage::Unreadable, true, 0},
    };
    constexpr std::int32_t kFirst = 200, kCount = 6;
    makeDrive(disc);
    drive().setReadRate(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drive().clearDamage();
        drive().addDamage(kFirst, kCount, c.damage, 0);
        drive().setWithoutC2(c.withoutC2);
        drive().setJitter(c.jitter);
        const std::vector<sound_test::Frame> heard = readWholeDisc(node(), disc);
        // How far the heard frame `at` is from the disc's (paranoia keeps a jittery drive's
        // first offset until silence leaves it nothing to match the next read against).
        const auto shiftAt = [&](std::size_t at) -> long long {
            const auto found = sound_test::find(disc.audio, heard, at, 256, at - c.jitter);
            return found ? static_cast<long long>(*found) - static_cast<long long>(at) : 1 << 20;
        };
        const std::size_t damageFrom = kFirst * 588, damageTo = (kFirst + kCount) * 588;
        const long long before = shiftAt(1000), after = shiftAt(damageTo + 1000);
        EXPECT_LE(std::llabs(before), static_cast<long long>(c.jitter));
        EXPECT_LE(std::llabs(after), static_cast<long long>(c.jitter));
        std::size_t wrong = 0, silent = 0;
        for (std::size_t f = c.jitter; f + c.jitter < heard.size(); ++f) {
            if (f + c.jitter >= damageFrom && f < damageTo + c.jitter) {
                silent += heard[f] == 0 ? 1 : 0; // the damage, give or take the jitter
                continue;
            }
            const long long shift = f < damageFrom ? before : after;
            wrong += heard[f] != disc.audio[std::size_t(static_cast<long long>(f) + shift)] ? 1 : 0;
        }
        EXPECT_EQ(wrong, 0u) << "good samples not as on the disc";
        EXPECT_GE(silent, std::size_t(kCount * 588)) << "damage was played";
    }
}

// Bad input from the drive: CD-Text packs whose CRCs are wrong, a table of contents with no
// tracks, reads that transfer half of what was asked, sense data that makes no sense. Never a
// crash or a hang, and never noise: what plays is the disc's sound or silence.
TEST_F(PlayingFromADrive, BadInputFromTheDriveIsNeverNoise) {
    const NoiseDisc disc({450});
    makeDrive(disc);
    drive().setReadRate(0);
    {
        SCOPED_TRACE("CD-Text packs with bad CRCs");
        drive().setFaults(emulated_drive::BadCdTextCrc);
        auto device = openCdDevice(node());
        ASSERT_TRUE(modeBecomes(*device, DeviceMode::Stopped));
        EXPECT_EQ(device->trackCount(), 1);
    }
    {
        SCOPED_TRACE("a table of contents with no tracks");
        drive().setFaults(emulated_drive::EmptyToc);
        auto device = openCdDevice(node());
        EXPECT_FALSE(modeBecomes(*device, DeviceMode::Stopped, 300)) << "a disc without tracks";
        EXPECT_EQ(device->mode(), DeviceMode::Open); // shown as no disc
        EXPECT_THROW(device->play(), MediaDeviceFailure);
    }
    struct Case {
        const char* what;
        std::uint32_t faults;
    };
    for (const Case& c :
         {Case{"short transfers", emulated_drive::ShortReads},
          Case{"nonsense sense data at a scratch", emulated_drive::NonsenseSense}}) {
        SCOPED_TRACE(c.what);
        drive().setFaults(c.faults);
        drive().clearDamage();
        drive().addDamage(200, 6, emulated_drive::Damage::Unreadable, 0);
        const std::vector<sound_test::Frame> heard = readWholeDisc(node(), disc);
        std::size_t sound = 0, noise = 0;
        for (std::size_t f = 0; f < heard.size(); ++f) {
            if (heard[f] == 0) {
                continue;
            }
            (heard[f] == disc.audio[f] ? sound : noise) += 1;
        }
        EXPECT_EQ(noise, 0u) << "samples neither the disc's nor silence";
        EXPECT_GT(sound, heard.size() / 3) << "the disc's sound did not come through";
    }
}
