// SPDX-License-Identifier: GPL-3.0-or-later
// The emulated drive itself, before the program meets it: libcdio's own tools read it as a
// drive, and each thing a test controls acts, as raw ioctls and MMC commands see it.
#include "emulated_drive_fixture.h"

#include <cdio/cdio.h>

#include <cerrno>
#include <fcntl.h>
#include <linux/cdrom.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace drive_test {
namespace {

using emulated_drive::Damage;

// The CRC of the disc's sub-channel and CD-Text, computed here bit by bit from its definition
// (x^16 + x^12 + x^5 + 1 over the bits, most significant first, from zero, inverted).
std::uint16_t crcByDefinition(const std::uint8_t* data, std::size_t length) {
    // The register is wider than the CRC, so each shift is masked back to 16 bits. Data that is
    // empty or all zero bits leaves it at 0, and the inversion at the end makes the result 0xffff
    // rather than 0.
    std::uint32_t reg = 0;
    for (std::size_t i = 0; i < length; ++i) {
        for (int bit = 7; bit >= 0; --bit) {
            const bool in = (data[i] >> bit) & 1;
            // The top bit has to be taken before the shift pushes it out. It stands for the x^16
            // term, which is why the constant below holds only bits 12, 5 and 0.
            const bool top = (reg >> 15) & 1;
            reg = (reg << 1) & 0xffff;
            if (in != top) {
                reg ^= 0x1021;
            }
        }
    }
    return static_cast<std::uint16_t>(~reg);
}

// Two decimal digits, one per nibble: 0x12 gives 1 * 10 + 2 = 12. The nibbles are not checked to
// be below ten.
int bcd(std::uint8_t v) {
    return (v >> 4) * 10 + (v & 0x0f);
}

// Adds descriptors of the test's own to the fixture's drive. Each call to openNode makes a new
// one, which the test closes itself; passing O_EXCL as well asks for the exclusive claim.
// O_NONBLOCK lets the open succeed with no disc in or the tray open, as Linux's CD driver has it.
class EmulatedDrive : public OnEmulatedDrive {
protected:
    int openNode(int flags = O_RDONLY | O_NONBLOCK) { return ::open(drive->node().c_str(), flags); }
};

// The tool runs in a child process and finds the drive through the folder named in its
// environment. In the expected lines the time is the sector number plus 150 sectors of lead-in:
// 00:04:10 is 4 * 75 + 10 = 310, which is sector 160.
TEST_F(EmulatedDrive, CdInfoListsItsTocAndCdTextAsADrive) {
    const Run run = runWithDrive("cd-info --no-header '" + drive->node() + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* line :
         {"CD driver name: GNU/Linux", "Vendor                      : TONALIA",
          "  1: 00:02:00  000000 audio", "  2: 00:04:10  000160 audio",
          "  3: 00:05:48  000273 audio", "170: 00:06:63  000363 leadout", "\tTITLE: Test Audio",
          "\tPERFORMER: Tonalia", "\tTITLE: One", "\tTITLE: Two", "\tTITLE: Three",
          "Can read C2 Errors                      : Yes"}) {
        EXPECT_NE(run.output.find(line), std::string::npos) << "no \"" << line << "\" in\n"
                                                            << run.output;
    }
}

// The offset (in stereo samples, within +-bound) at which the rip is the disc with nothing
// dropped or repeated, away from its two ends; nullopt when there is none.
std::optional<int> offsetOf(const std::string& rip, const std::string& disc, int bound) {
    // A stereo sample is 4 bytes, so k samples are 4k bytes, and a match at k means rip sample i
    // is disc sample i + k. The margin of 8 * bound bytes at both ends is twice the largest shift:
    // with a bound of 200 the compare starts at byte 1600 and the shift moves that by at most 800,
    // so it stays inside the disc.
    for (int k = -bound; k <= bound; ++k) {
        const long shift = long(k) * 4;
        const long from = 8L * bound, to = long(std::min(rip.size(), disc.size())) - 8L * bound;
        // Strings too short for both margins would give a negative length, which as a size_t would
        // be huge; they count as no match. The lowest k that fits is returned, so sound that
        // repeats within the bound could match at more than one.
        if (to > from && rip.compare(std::size_t(from), std::size_t(to - from), disc,
                                     std::size_t(from + shift), std::size_t(to - from)) == 0) {
            return k;
        }
    }
    return std::nullopt;
}

TEST_F(EmulatedDrive, CdParanoiaRipsItBitExactAndAlignsJitteredReadsToEachOther) {
    const std::string disc = readAll(imagesDir() / "audio.bin");
    // Paranoia matches each read to the ones before it, not to the disc: a drive whose reads
    // start off gives a rip that is the disc, whole, moved by the first read's offset.
    for (const int jitter : {0, 200}) {
        SCOPED_TRACE("jitter of " + std::to_string(jitter) + " samples");
        drive->setJitter(std::uint32_t(jitter));
        const std::filesystem::path rip = dir / ("rip" + std::to_string(jitter) + ".raw");
        // The options ask for tracks 1 to 3 in one headerless little-endian file, the layout of
        // the bin, so the two can be compared byte for byte.
        const Run run = runWithDrive("cd-paranoia -q -d '" + drive->node() + "' -r -- 1-3 '" +
                                     rip.string() + "'");
        ASSERT_EQ(run.status, 0) << run.output;
        const std::string ripped = readAll(rip);
        ASSERT_EQ(ripped.size(), disc.size());
        if (jitter == 0) {
            EXPECT_TRUE(ripped == disc) << "the rip differs from the disc";
        } else {
            EXPECT_TRUE(offsetOf(ripped, disc, jitter).has_value())
                << "the rip is not the disc at any one offset: samples were lost or repeated";
            // offsetOf also accepts an offset of 0, so without this check a jitter setting that
            // did nothing would pass.
            EXPECT_FALSE(ripped == disc) << "the reads did not jitter";
        }
    }
    EXPECT_GT(drive->opcodeCount(0xbe), 0u) << "paranoia read with READ CD";
}

TEST_F(EmulatedDrive, CdTextPacksAndTheQSubChannelCarryValidCrcs) {
    const int fd = openNode();
    ASSERT_GE(fd, 0);
    // READ TOC with format 5, which is CD-Text. Bytes 7 and 8 are the allocation length, 0x1000 =
    // 4096, and have to agree with the buffer length passed beside them.
    const Reply text = sendCommand(fd, {0x43, 0, 5, 0, 0, 0, 0, 0x10, 0x00, 0}, 4096);
    ASSERT_EQ(text.key, 0);
    ASSERT_GT(text.data.size(), 4u);
    // The reply is a 4-byte header and then packs of 18 bytes. The header's first two bytes hold a
    // big-endian length that does not count themselves, hence the size less 2 below.
    const std::size_t packs = (text.data.size() - 4) / 18;
    EXPECT_EQ((text.data.size() - 4) % 18, 0u);
    EXPECT_EQ(std::size_t(text.data[0] << 8 | text.data[1]), text.data.size() - 2);
    for (std::size_t i = 0; i < packs; ++i) {
        const std::uint8_t* pack = &text.data[4 + i * 18];
        EXPECT_EQ(pack[2], i) << "sequence numbers count the packs";
        // The CRC covers the pack's first 16 bytes and follows them, high byte first.
        EXPECT_EQ(crcByDefinition(pack, 16), pack[16] << 8 | pack[17]) << "pack " << i;
    }
    EXPECT_EQ(text.data[4 + (packs - 1) * 18], 0x8f) << "the size packs come last";

    // Q of a sector in track 2 (from lsn 160): track 02, index 01, 10 frames in, at 00:04:20.
    const Reply q = readCd(fd, 170, 1, 0, 2);
    ASSERT_EQ(q.key, 0);
    ASSERT_EQ(q.data.size(), 2352u + 16u);
    const std::uint8_t* sub = &q.data[2352];
    EXPECT_EQ(sub[0], 0x01) << "audio, ADR 1";
    EXPECT_EQ(bcd(sub[1]), 2);
    EXPECT_EQ(bcd(sub[2]), 1);
    EXPECT_EQ(bcd(sub[5]), 10);
    // Bytes 7 to 9 are the absolute minute, second and frame. A minute is 60 * 75 = 4500 frames,
    // so 00:04:20 is 4 * 75 + 20 = 320, the sector 170 plus the 150 of lead-in.
    EXPECT_EQ(bcd(sub[7]) * 4500 + bcd(sub[8]) * 75 + bcd(sub[9]), 170 + 150);
    EXPECT_EQ(crcByDefinition(sub, 10), sub[10] << 8 | sub[11]);
    ::close(fd);
}

TEST_F(EmulatedDrive, ScratchesFailReadsAfterTheirDelayOrReturnNoiseFlaggedInC2) {
    const int fd = openNode();
    ASSERT_GE(fd, 0);
    drive->addDamage(100, 5, Damage::Unreadable, 150);
    drive->addDamage(200, 2, Damage::Corrupt, 0);
    const std::string bin = (imagesDir() / "audio.bin").string();

    // Sectors 98 to 101 reach into the stretch 100 to 104. One bad sector fails the whole command,
    // so even the good sectors 98 and 99 are not handed over.
    const Reply failed = readCd(fd, 98, 4, 0x02);
    EXPECT_EQ(failed.key, 0x03) << "a medium error";
    EXPECT_EQ(failed.asc, 0x11);
    EXPECT_TRUE(failed.data.empty());
    EXPECT_GE(failed.took, 150ms) << "the drive tries for the stretch's delay";
    EXPECT_EQ(drive->counters().failedReads, 1u);

    // Around the corrupt stretch: sound and clear C2 before and after, noise and every C2 bit
    // set on it.
    const Reply read = readCd(fd, 199, 4, 0x02);
    ASSERT_EQ(read.key, 0);
    ASSERT_EQ(read.data.size(), 4u * (2352 + 294));
    const std::string expected = sectorsOf(bin, 199, 4);
    for (int i = 0; i < 4; ++i) {
        // The read starts at 199, so indexes 1 and 2 are the damaged sectors 200 and 201. Each
        // sector takes 2352 + 294 bytes in the reply, the 294 being one C2 bit for each byte of
        // sound.
        const bool damaged = i == 1 || i == 2;
        const std::uint8_t* sector = &read.data[std::size_t(i) * (2352 + 294)];
        const bool same =
            std::equal(sector, sector + 2352,
                       reinterpret_cast<const std::uint8_t*>(expected.data()) + i * 2352);
        EXPECT_EQ(same, !damaged) << "sector " << 199 + i;
        EXPECT_EQ(std::count(sector + 2352, sector + 2352 + 294, 0xff), damaged ? 294 : 0)
            << "C2 bits of sector " << 199 + i;
        // Counting the zeros as well as the 0xff bytes rules out a sector that is flagged only in
        // part.
        EXPECT_EQ(std::count(sector + 2352, sector + 2352 + 294, 0x00), damaged ? 0 : 294);
    }
    // A drive without C2 says so and refuses a read that asks for it.
    drive->setWithoutC2(true);
    EXPECT_EQ(readCd(fd, 0, 1, 0x02).key, 0x05);
    // MODE SENSE for page 2A. The 0x08 in byte 1 asks for no block descriptors, so the page starts
    // right after the 8-byte header and its byte 5 is at 8 + 5.
    const Reply page = sendCommand(fd, {0x5a, 0x08, 0x2a, 0, 0, 0, 0, 0, 64, 0}, 64);
    ASSERT_EQ(page.key, 0);
    EXPECT_EQ(page.data[8 + 5] & 0x10, 0) << "page 2A's C2 bit";
    ::close(fd);
}

TEST_F(EmulatedDrive, AStoppedSpindleDelaysTheFirstReadBySpinUp) {
    const int fd = openNode();
    ASSERT_GE(fd, 0);
    drive->setSpinUp(300, 60000);
    drive->stopSpindle();
    // No damage is set, so the spin-up is the only delay this read has been given. The time is
    // taken around the ioctl itself, in sendCommand.
    const Reply first = readCd(fd, 0, 1);
    ASSERT_EQ(first.key, 0);
    EXPECT_GE(first.took, 300ms);
    EXPECT_TRUE(drive->spinning());
    ::close(fd);
}

TEST_F(EmulatedDrive, TheTrayAndADiscSwapShowInTheDriverStatusAndItsMediaChangeFlags) {
    const int fd = openNode();
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::ioctl(fd, CDROM_DRIVE_STATUS, CDSL_CURRENT), CDS_DISC_OK);
    EXPECT_EQ(::ioctl(fd, CDROM_MEDIA_CHANGED, CDSL_CURRENT), 0);
    // The caller passes the time of the last change it knows of, and the driver writes back its
    // own. This first answer is kept as the point before any change, and the later queries work on
    // copies of it.
    cdrom_timed_media_change_info since{};
    ASSERT_EQ(::ioctl(fd, CDROM_TIMED_MEDIA_CHANGE, &since), 0);

    drive->pressButton(); // the drive's own button
    EXPECT_EQ(::ioctl(fd, CDROM_DRIVE_STATUS, CDSL_CURRENT), CDS_TRAY_OPEN);
    EXPECT_EQ(::ioctl(fd, CDROM_MEDIA_CHANGED, CDSL_CURRENT), 1);
    EXPECT_EQ(::ioctl(fd, CDROM_MEDIA_CHANGED, CDSL_CURRENT), 0) << "told once";
    // The timed query still tells a caller who last looked before the change.
    cdrom_timed_media_change_info later = since;
    ASSERT_EQ(::ioctl(fd, CDROM_TIMED_MEDIA_CHANGE, &later), 0);
    EXPECT_EQ(later.media_flags & MEDIA_CHANGED_FLAG, MEDIA_CHANGED_FLAG);
    EXPECT_GT(later.last_media_change, since.last_media_change);
    cdrom_tochdr header{};
    EXPECT_EQ(::ioctl(fd, CDROMREADTOCHDR, &header), -1);
    EXPECT_EQ(errno, ENOMEDIUM);

    // Another program's poll takes the news from the plain query, not from the timed one.
    // (The driver counts in milliseconds: the next change comes in a later one, as a tray's
    // movement always does.)
    ASSERT_TRUE(waitFor(
        [&] { return std::int64_t(emulated_drive::nowMs()) > later.last_media_change; }, 1000ms));
    // The tray is open from the first press, so the disc goes in and the second press closes it.
    drive->insert((imagesDir() / "single.cue").string());
    drive->pressButton();
    drive->otherProgramPolls();
    EXPECT_EQ(::ioctl(fd, CDROM_MEDIA_CHANGED, CDSL_CURRENT), 0) << "swallowed by the other";
    // Starts from the time of the tray opening, not from the first look. From the first look the
    // flag would be set by that earlier change already, and would say nothing of the new disc.
    cdrom_timed_media_change_info after = later;
    ASSERT_EQ(::ioctl(fd, CDROM_TIMED_MEDIA_CHANGE, &after), 0);
    EXPECT_EQ(after.media_flags & MEDIA_CHANGED_FLAG, MEDIA_CHANGED_FLAG);
    EXPECT_EQ(::ioctl(fd, CDROM_DRIVE_STATUS, CDSL_CURRENT), CDS_DISC_OK);
    ASSERT_EQ(::ioctl(fd, CDROMREADTOCHDR, &header), 0);
    EXPECT_EQ(header.cdth_trk1, 1) << "the new disc's one track";

    // From the program: the driver opens the tray only for its sole user.
    const int other = openNode();
    // The second descriptor alone causes the refusal: the same call succeeds once it is closed.
    EXPECT_EQ(::ioctl(fd, CDROMEJECT, 0), -1);
    EXPECT_EQ(errno, EBUSY);
    ::close(other);
    EXPECT_EQ(::ioctl(fd, CDROMEJECT, 0), 0);
    EXPECT_TRUE(drive->trayOpen());
    EXPECT_EQ(::ioctl(fd, CDROMCLOSETRAY, 0), 0);
    EXPECT_FALSE(drive->trayOpen());
    ::close(fd);
}

TEST_F(EmulatedDrive, TheExclusiveClaimHoldsAcrossProcesses) {
    // Another process's exclusive open, in a Python child with the emulation preloaded.
    const std::string claim = "python3 -c \"import os,sys\ntry: os.open('" + drive->node() +
                              "', os.O_RDONLY | os.O_NONBLOCK | os.O_EXCL)\n"
                              "except OSError as e: sys.exit(e.errno)\"";
    // The child exits with the errno of its failed open, or 0 if it got the drive, and its claim
    // ends with it. WEXITSTATUS is needed because runWithDrive returns the raw wait status from
    // pclose.
    EXPECT_EQ(WEXITSTATUS(runWithDrive(claim).status), 0) << "free, the drive can be claimed";
    const int mine = openNode(O_RDONLY | O_NONBLOCK | O_EXCL);
    ASSERT_GE(mine, 0);
    EXPECT_EQ(WEXITSTATUS(runWithDrive(claim).status), EBUSY);
    const int shared = openNode();
    EXPECT_GE(shared, 0) << "an open without the claim still succeeds";
    ::close(shared);
    ::close(mine);
    // Here the claim is held through the drive's control, with no other process, and openNode has
    // to fail in the same way. After the release the last open shows that nothing of the claim
    // stays behind.
    drive->holdByOther(true);
    EXPECT_EQ(openNode(O_RDONLY | O_NONBLOCK | O_EXCL), -1);
    EXPECT_EQ(errno, EBUSY);
    drive->holdByOther(false);
    const int again = openNode(O_RDONLY | O_NONBLOCK | O_EXCL);
    EXPECT_GE(again, 0);
    ::close(again);
}

TEST_F(EmulatedDrive, AnUnpluggedDriveFailsEveryCallUntilItIsPluggedInAndOpenedAgain) {
    // Opened before the drive is pulled, and kept open to the end, to show that plugging in does
    // not bring an old descriptor back to life.
    const int fd = openNode();
    ASSERT_GE(fd, 0);
    drive->unplug();
    struct stat st {};
    EXPECT_EQ(::stat(drive->node().c_str(), &st), -1);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(::ioctl(fd, CDROM_DRIVE_STATUS, CDSL_CURRENT), -1);
    EXPECT_EQ(errno, ENODEV);
    // The ioctl itself fails here, unlike a command the drive refuses, where the ioctl returns 0
    // and the reason is in the sense data.
    EXPECT_NE(readCd(fd, 0, 1).ioctlResult, 0);
    char byte;
    EXPECT_EQ(::read(fd, &byte, 1), -1);
    EXPECT_EQ(errno, EIO);
    EXPECT_EQ(openNode(), -1);

    drive->plug();
    EXPECT_EQ(::stat(drive->node().c_str(), &st), 0);
    EXPECT_TRUE(S_ISBLK(st.st_mode));
    EXPECT_EQ(::ioctl(fd, CDROM_DRIVE_STATUS, CDSL_CURRENT), -1) << "the old descriptor stays dead";
    const int fresh = openNode();
    ASSERT_GE(fresh, 0);
    EXPECT_EQ(::ioctl(fresh, CDROM_DRIVE_STATUS, CDSL_CURRENT), CDS_DISC_OK);
    // A newly opened descriptor is told of a change here, although the disc is the same one as
    // before the drive was pulled.
    EXPECT_EQ(::ioctl(fresh, CDROM_MEDIA_CHANGED, CDSL_CURRENT), 1) << "a disc newly seen";
    ::close(fresh);
    ::close(fd);
}

TEST_F(EmulatedDrive, ReadSpeedRequestsAreKeptAndCanBeRefused) {
    const int fd = openNode();
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::ioctl(fd, CDROM_SELECT_SPEED, 8), 0);
    // The driver turns a multiple of single speed into KB/s by 177, so 8 becomes 1416.
    EXPECT_EQ(drive->counters().speedKBps, 8u * 177u);
    // SET STREAMING: 1411 kB in 1000 ms.
    std::vector<std::uint8_t> descriptor(28, 0);
    // Big-endian fields of the descriptor: bytes 8 to 11 are the end address, all ones; 12 to 15
    // the read size and 16 to 19 the read time. Both values fit in the lower two bytes, 1411 being
    // 0x0583 and 1000 being 0x03e8.
    descriptor[8] = descriptor[9] = descriptor[10] = descriptor[11] = 0xff;
    descriptor[14] = 1411 >> 8;
    descriptor[15] = 1411 & 0xff;
    descriptor[18] = 1000 >> 8;
    descriptor[19] = 1000 & 0xff;
    EXPECT_EQ(sendCommand(fd, {0xb6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 28, 0}, 28, descriptor).key, 0);
    EXPECT_EQ(drive->counters().speedKBps, 1411u);
    EXPECT_EQ(drive->counters().speedRequests, 2u);
    drive->setRefusesSpeed(true);
    // A refusal has to show on both ways of asking: as a failed ioctl from the driver, and as
    // sense key 5, an illegal request, from the raw SET CD SPEED command.
    EXPECT_EQ(::ioctl(fd, CDROM_SELECT_SPEED, 0), -1);
    EXPECT_EQ(sendCommand(fd, {0xbb, 0, 0xff, 0xff, 0xff, 0xff, 0, 0, 0, 0, 0, 0}, 0).key, 0x05);
    ::close(fd);
}

TEST_F(EmulatedDrive, ItTakesOneCommandAtATime) {
    drive->addDamage(10, 1, Damage::Unreadable, 200);
    // Each thread opens a descriptor of its own, so the waiting is done by the drive and not by a
    // shared descriptor. Each read fails after 200 ms: one after the other they take at least 400
    // ms, side by side they would take about 200.
    const auto failOnce = [this] {
        const int fd = openNode();
        readCd(fd, 10, 1);
        ::close(fd);
    };
    const auto began = std::chrono::steady_clock::now();
    std::thread a(failOnce), b(failOnce);
    a.join();
    b.join();
    EXPECT_GE(std::chrono::steady_clock::now() - began, 400ms) << "the two reads overlapped";
}

TEST_F(EmulatedDrive, AFaultyDriveGivesTheBadInputItIsToldTo) {
    using emulated_drive::Fault;
    const int fd = openNode();
    ASSERT_GE(fd, 0);
    drive->setFaults(Fault::BadCdTextCrc | Fault::ShortReads | Fault::NonsenseSense |
                     Fault::EmptyToc);
    const Reply text = sendCommand(fd, {0x43, 0, 5, 0, 0, 0, 0, 0x10, 0x00, 0}, 4096);
    // Room for at least one whole pack, or the loop below could pass without checking anything.
    ASSERT_GT(text.data.size(), 4u + 18u);
    for (std::size_t at = 4; at + 18 <= text.data.size(); at += 18) {
        EXPECT_NE(crcByDefinition(&text.data[at], 16),
                  text.data[at + 16] << 8 | text.data[at + 17]);
    }
    const Reply shortRead = readCd(fd, 0, 4);
    // The command reports success, so the residual count is the only sign that 2 of the 4 sectors
    // are missing; sendCommand trims its data by it.
    EXPECT_EQ(shortRead.key, 0);
    EXPECT_EQ(shortRead.data.size(), 2u * 2352u) << "half of what was asked";
    drive->addDamage(50, 1, Damage::Unreadable, 0);
    // The command is built by hand because sendCommand keeps only the key and the two codes from
    // the sense data, and this check needs its raw bytes 0 and 7.
    std::array<std::uint8_t, 32> sense{};
    std::vector<std::uint8_t> buffer(2352);
    std::uint8_t cdb[12] = {0xbe, 0x04, 0, 0, 0, 50, 0, 0, 1, 0xf8, 0, 0};
    sg_io_hdr_t h{};
    h.interface_id = 'S';
    h.cmd_len = 12;
    h.cmdp = cdb;
    h.dxfer_direction = SG_DXFER_FROM_DEV;
    h.dxferp = buffer.data();
    h.dxfer_len = 2352;
    h.sbp = sense.data();
    h.mx_sb_len = sense.size();
    // The transport worked, so the ioctl returns 0 even though the read failed. The failure shows
    // only in the info flag and the sense bytes.
    ASSERT_EQ(::ioctl(fd, SG_IO, &h), 0);
    EXPECT_TRUE(h.info & SG_INFO_CHECK);
    EXPECT_EQ(sense[0], 0x7f) << "no known sense format";
    EXPECT_EQ(sense[7], 0) << "no additional length";
    cdrom_tochdr header{};
    ASSERT_EQ(::ioctl(fd, CDROMREADTOCHDR, &header), 0);
    EXPECT_LT(header.cdth_trk1, header.cdth_trk0) << "no tracks";
    // The allocation length 0x0324 = 804 is the largest table there is: a 4-byte header and 100
    // entries of 8 bytes, for 99 tracks and the lead-out.
    const Reply toc = sendCommand(fd, {0x43, 0, 0, 0, 0, 0, 0, 0x03, 0x24, 0}, 804);
    EXPECT_EQ(toc.data.size(), 4u + 8u) << "the lead-out alone";
    ::close(fd);
}

TEST_F(EmulatedDrive, LibcdiosOwnScanFindsOnlyTheEmulatedDriveAndOnlyUnderItsAlias) {
    const auto scan = [] {
        std::vector<std::string> found;
        // The list ends with a null pointer and is released as a whole, so the names are copied
        // out first. A null list counts as no drives found.
        if (char** drives = cdio_get_devices(DRIVER_DEVICE)) {
            for (char** d = drives; *d != nullptr; ++d) {
                found.emplace_back(*d);
            }
            cdio_free_device_list(drives);
        }
        return found;
    };
    // The scan runs in this process, where the emulation is linked in, so libcdio's own calls meet
    // it without a preload.
    EXPECT_EQ(scan(), std::vector<std::string>{}) << "the machine's own drives stay hidden";
    drive->setAlias("/dev/sr0");
    EXPECT_EQ(scan(), std::vector<std::string>{"/dev/sr0"});
    struct stat st {};
    EXPECT_EQ(::stat("/dev/sr1", &st), -1) << "another drive's name is hidden too";
}

} // namespace
} // namespace drive_test
