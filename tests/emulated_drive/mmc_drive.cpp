// SPDX-License-Identifier: GPL-3.0-or-later
// The MMC drive: the commands libcdio, paranoia and the kernel's sr driver send, answered from
// the disc image and the shared state, with sense data where a drive fails them.
#include "drive.h"
#include "side_data.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace emulated_drive {
namespace {

// Used in both directions: readTime divides an asked speed by it to get a multiple (1408 kB/s
// becomes 8), and modeSense multiplies it by 40 to report 7040 kB/s as the fastest speed.
constexpr std::uint32_t kOneX = 176; // kB/s: 75 sectors of 2352 bytes, as drives round it

// Command and reply fields are big-endian; building them byte by byte keeps the result independent
// of the host's byte order. The bytes 01 2c give 300.
std::uint32_t be16(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 8 | p[1];
}
std::uint32_t be24(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
}
std::uint32_t be32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}
// Bits above the low 16 are dropped silently, so a value must fit before it is put in a two-byte
// field.
void put16(std::uint8_t* p, std::uint32_t v) {
    p[0] = std::uint8_t(v >> 8);
    p[1] = std::uint8_t(v);
}
void put32(std::uint8_t* p, std::uint32_t v) {
    p[0] = std::uint8_t(v >> 24);
    p[1] = std::uint8_t(v >> 16);
    p[2] = std::uint8_t(v >> 8);
    p[3] = std::uint8_t(v);
}

// Copies what the caller made room for of a reply the drive built whole.
PacketResult give(const std::vector<std::uint8_t>& reply, std::uint8_t* out, std::uint32_t room,
                  std::uint32_t allocation) {
    // Three limits apply: what was built, the caller's buffer and the allocation length in the
    // command. A 36-byte INQUIRY reply with allocation 5 gives 5 bytes and still succeeds. The
    // length field inside the reply was set before the cut, so a host can read the header first,
    // learn the full size and ask again.
    const std::uint32_t n = std::min({std::uint32_t(reply.size()), room, allocation});
    if (n > 0) {
        std::memcpy(out, reply.data(), n);
    }
    return {kGood, n};
}

// An address as READ TOC and READ SUB-CHANNEL give it: LBA, or 0 M S F.
void putAddress(std::uint8_t* p, std::int32_t lsn, bool msf) {
    // The LBA form counts from the first sector of the program area, while the MSF form counts
    // from the start of the lead-in's last kLeadIn frames, hence the addition.
    if (msf) {
        const Msf m = toMsf(lsn + kLeadIn);
        p[0] = 0;
        p[1] = std::uint8_t(m.m);
        p[2] = std::uint8_t(m.s);
        p[3] = std::uint8_t(m.f);
    } else {
        // A negative address goes out in two's complement: -150 becomes ff ff ff 6a.
        put32(p, std::uint32_t(lsn));
    }
}

// Noise as a scratch makes it: the same wrong bytes for a sector at every read.
void corrupt(std::int32_t lsn, std::uint8_t* sector) {
    // The seed depends on the sector number alone, which is what makes rereads agree. Without the
    // added 1, sector 0 would seed with 0, a value the xorshift steps below can't leave, and its
    // noise would be plain silence.
    std::uint32_t x = std::uint32_t(lsn) * 2654435761u + 1u;
    for (int i = 0; i < kRawSectorBytes; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        sector[i] = std::uint8_t(x);
    }
}

} // namespace

void sleepMs(std::uint64_t ms) {
    if (ms == 0) {
        return;
    }
    // The nanosecond part must stay below one second, so the time is split: 2500 ms becomes 2 s
    // and 500000000 ns.
    timespec t{time_t(ms / 1000), long(ms % 1000) * 1000000L};
    // nanosleep writes the time still left into its second argument. Passing the same struct twice
    // makes an interrupted sleep go on with the rest instead of starting over.
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

// node_ is built from dir_ because the parameter has been moved from by then; this needs dir_
// declared before node_, as members are initialised in declaration order. The state is shared with
// other processes and used here without a null check, while the loaded image, the CD-Text packs,
// the block length and the last read position are held by this object.
Drive::Drive(std::string dir, SharedState* state)
    : dir_(std::move(dir)), node_(dir_ + "/sr0"), state_(state) {}

// Gives the image now in the drive, or null for an open tray, no disc or an image that fails to
// load. The image is kept until discGeneration changes, so a call normally costs one short lock.
// The pointer belongs to disc_: a later call that meets a new generation replaces the image behind
// it.
const DiscImage* Drive::disc() {
    std::string image;
    std::uint32_t generation = 0;
    {
        // The image name and its generation are copied under one lock so that they belong
        // together. The load itself runs after the lock is released, so that reading the image
        // does not hold up other users of the state.
        Locked hold(state_->stateLock);
        if (state_->trayOpen || !state_->discIn) {
            return nullptr;
        }
        generation = state_->discGeneration;
        image = state_->image;
    }
    if (generation != discGeneration_) {
        // Stored before the load is tried, so a failing image is loaded and reported once, not
        // again at each command, until the generation changes.
        discGeneration_ = generation;
        std::string error;
        disc_ = DiscImage::load(image, error);
        cdText_ = disc_ ? cdTextPacks(*disc_) : std::vector<std::uint8_t>{};
        if (!disc_) {
            // A test's mistake, not the program's: said where the test's output shows it.
            static const char prefix[] = "emulated drive: ";
            [[maybe_unused]] auto w = ::write(2, prefix, sizeof prefix - 1);
            w = ::write(2, error.data(), error.size());
            w = ::write(2, "\n", 1);
        }
    }
    return disc_.get();
}

// Tells whether a command that needs the disc may run, and if not, with which sense it fails. The
// order matters: a disc lying in an open tray is reported as an open tray, and the wait for
// readiness is looked at only once a disc is in. The inner block must end before disc(), which
// takes stateLock itself.
Sense Drive::readiness() {
    {
        Locked hold(state_->stateLock);
        if (state_->trayOpen) {
            return kNoMediumTrayOpen;
        }
        if (!state_->discIn) {
            return kNoMediumTrayClosed;
        }
        if (nowMs() < state_->readyAtMs) {
            return kBecomingReady;
        }
    }
    // An image that can't be loaded looks to the host like an empty, closed drive.
    return disc() != nullptr ? kGood : kNoMediumTrayClosed;
}

// Adds one entry to the shared log and updates the counters. It takes stateLock, so a caller must
// have released it. For a packet the result is the packed sense; the interposer passes an errno
// for opens and ioctls. An lba of -1 means that the request had no address.
void Drive::record(Asked kind, std::uint32_t code, std::int32_t lba, std::int32_t count,
                   std::int32_t result) {
    Locked hold(state_->stateLock);
    // logNext keeps counting and the remainder picks the slot, so the log is a ring: once
    // kLogEntries have been written, the next entry overwrites the oldest.
    LogEntry& e = state_->log[state_->logNext % kLogEntries];
    e = {nowMs(), std::int32_t(::getpid()), std::uint32_t(kind), code, lba, count, result};
    ++state_->logNext;
    if (kind == Asked::Packet) {
        ++state_->packets;
        // The mask keeps the index within one opcode byte.
        ++state_->opcodes[code & 0xff];
    } else if (kind == Asked::Ioctl) {
        ++state_->ioctls;
    }
}

// Makes a read take as long as the state asks for: the damage delay, plus spin-up if the disc
// stood still, plus the transfer at the current speed. The sum is worked out under the lock but
// slept without it, so other threads and processes can use the state meanwhile.
void Drive::readTime(std::int32_t count, std::uint32_t damageDelayMs) {
    std::uint64_t wait = damageDelayMs;
    {
        Locked hold(state_->stateLock);
        const std::uint64_t now = nowMs();
        // No timer stops the disc. The spin-down is worked out afterwards, at the next read, from
        // the time since the last one.
        if (state_->spinDownAfterMs > 0 && now > state_->lastReadMs + state_->spinDownAfterMs) {
            state_->spinning = 0;
        }
        if (!state_->spinning) {
            wait += state_->spinUpMs;
            // Set before the sleep, so the spin-up is charged once and not again by the next read.
            state_->spinning = 1;
        }
        std::uint32_t x = state_->readRateX;
        // The asked speed can only slow the drive below readRateX. With readRateX 24, a request
        // for 1408 kB/s gives 8. A request for 100 kB/s divides to 0 and is raised to 1, which
        // also keeps the division below from meeting zero. 0xffff stands for full speed and sets
        // no limit.
        if (x > 0 && state_->speedKBps != 0xffff && state_->speedKBps > 0) {
            x = std::min(x, std::max(1u, state_->speedKBps / kOneX));
        }
        // A readRateX of 0 means that the transfer itself takes no time, which leaves just the
        // delays added above.
        if (x > 0) {
            // 27 sectors at 8x take 27 * 1000 / 600 = 45 ms. The product is 64-bit because a READ
            // CD count has 24 bits and would overflow 32 bits when multiplied by 1000.
            wait += std::uint64_t(count) * 1000u / (75u * x);
        }
    }
    sleepMs(wait);
    Locked hold(state_->stateLock);
    // Taken after the sleep, so that idle time counts from the end of the read and not from its
    // start.
    state_->lastReadMs = nowMs();
}

// Runs one command: readiness first if the disc is needed, then the command itself, then the
// stored sense and the log entry. A failure is returned as sense in the result, which the
// interposer turns into a check condition or EIO. A command stopped by readiness never reaches the
// switch, so it is logged with lba -1 and count 0.
PacketResult Drive::packet(const Packet& p) {
    const std::uint8_t* cdb = p.cdb;
    PacketResult result;
    const std::uint8_t op = cdb[0];
    // What needs the disc, and so fails without one.
    const bool needsDisc = op == 0x00 || op == 0x25 || op == 0x28 || op == 0xa8 || op == 0x42 ||
                           op == 0x43 || op == 0x51 || op == 0x52 || op == 0xbe || op == 0xb9 ||
                           op == 0x2b;
    // Commands outside the list must work in an empty drive: a host identifies the drive with
    // INQUIRY and closes the tray with START STOP UNIT before there is a disc. The listed commands
    // that read the image use disc() without a null check, so a new command that does the same
    // belongs in the list.
    if (needsDisc) {
        result.sense = readiness();
    }
    // Kept outside the switch for the log entry at the end; a command without an address leaves
    // them as they are.
    std::int32_t lba = -1, count = 0;
    if (result.sense.ok()) {
        switch (op) {
        case 0x00: // TEST UNIT READY
            break;
        case 0x03: { // REQUEST SENSE
            std::vector<std::uint8_t> s(18, 0);
            // The case's braces end this lock at the break, before the code after the switch takes
            // stateLock again.
            Locked hold(state_->stateLock);
            s[0] = 0x70;
            s[2] = std::uint8_t(state_->senseKey);
            // The additional length counts what follows byte 7: 18 bytes in all, less 8, is 10.
            s[7] = 10;
            s[12] = std::uint8_t(state_->senseAsc);
            s[13] = std::uint8_t(state_->senseAscq);
            result = give(s, p.data, p.length, cdb[4]);
            break;
        }
        case 0x12: { // INQUIRY
            if (cdb[1] & 1) {
                result.sense = kInvalidField; // no vital product data pages
                break;
            }
            // Filled with spaces because the vendor, product and revision texts are fixed-width
            // fields padded with spaces, without a terminating zero.
            std::vector<std::uint8_t> r(36, ' ');
            r[0] = 0x05; // CD/DVD device
            r[1] = 0x80; // removable
            r[2] = 0x05;
            r[3] = 0x32;
            // The bytes after this one: 36 - 5 = 31.
            r[4] = 31;
            r[5] = r[6] = r[7] = 0;
            std::memcpy(&r[8], "TONALIA ", 8);
            std::memcpy(&r[16], "EMULATED CD-ROM ", 16);
            std::memcpy(&r[32], "1.00", 4);
            result = give(r, p.data, p.length, be16(cdb + 3));
            break;
        }
        case 0x1a: // MODE SENSE (6)
        case 0x5a: // MODE SENSE (10)
            result = modeSense(cdb, p.data, p.length);
            break;
        case 0x15:   // MODE SELECT (6)
        case 0x55: { // MODE SELECT (10): the block length, if a descriptor gives it
            const std::uint32_t header = op == 0x15 ? 4 : 8;
            // The block descriptor follows the header and holds the block length in its last three
            // bytes. In a 12-byte MODE SELECT (6) list these are bytes 9 to 11, where 00 09 30
            // gives 2352. Shorter lists and mode pages are accepted without effect. modeSense
            // gives the value back; the reads below don't depend on it.
            if (p.toDrive && p.length >= header + 8) {
                blockLength_ = be24(p.data + header + 5);
            }
            break;
        }
        case 0x1b: // START STOP UNIT
            result = startStop(cdb);
            break;
        case 0x1e: { // PREVENT ALLOW MEDIUM REMOVAL
            Locked hold(state_->stateLock);
            // While this is set, startStop refuses to eject and modeSense reports the lock.
            state_->locked = cdb[4] & 1;
            break;
        }
        case 0x25: { // READ CAPACITY
            std::vector<std::uint8_t> r(8, 0);
            // The reply holds the last address, not the number of sectors: a lead-out at 1000
            // gives 999.
            put32(&r[0], std::uint32_t(disc()->leadOutLsn() - 1));
            put32(&r[4], 2048);
            result = give(r, p.data, p.length, 8);
            break;
        }
        case 0x28:   // READ (10)
        case 0xa8: { // READ (12): data sectors only
            lba = std::int32_t(be32(cdb + 2));
            count = std::int32_t(op == 0x28 ? be16(cdb + 7) : be32(cdb + 6));
            const DiscImage* d = disc();
            std::uint32_t at = 0;
            // The loop stops at the first sector that is outside the disc or on an audio track.
            // transferred is set only when the whole range was good, so after a failure the caller
            // is told of no data, even if earlier sectors were already copied.
            for (std::int32_t i = 0; i < count && result.sense.ok(); ++i) {
                const ImageTrack* t = d->trackAt(lba + i);
                std::uint8_t raw[kRawSectorBytes];
                if (t == nullptr) {
                    result.sense = kLbaOutOfRange;
                } else if (t->audio) {
                    result.sense = kIllegalModeForTrack;
                } else if (d->readRaw(lba + i, raw) && at + 2048 <= p.length) {
                    // Skips the 12 sync and 4 header bytes of the raw sector, leaving its 2048
                    // bytes of user data.
                    std::memcpy(p.data + at, raw + 16, 2048);
                    at += 2048;
                }
            }
            if (result.sense.ok()) {
                readTime(count, 0);
                result.transferred = at;
            }
            break;
        }
        // Succeeds once the disc is ready; the position that subChannel reports does not move.
        case 0x2b: // SEEK
            break;
        case 0x42: // READ SUB-CHANNEL
            result = subChannel(cdb, p.data, p.length);
            break;
        case 0x43: // READ TOC/PMA/ATIP
            result = readToc(cdb, p.data, p.length);
            break;
        case 0x46: // GET CONFIGURATION
            result = configuration(cdb, p.data, p.length);
            break;
        case 0x4a: // GET EVENT STATUS NOTIFICATION
            result = events(cdb, p.data, p.length);
            break;
        case 0x51: { // READ DISC INFORMATION
            const DiscImage* d = disc();
            std::vector<std::uint8_t> r(34, 0);
            // The length field leaves out its own two bytes: 34 - 2 = 32.
            put16(&r[0], 32);
            r[2] = 0x0e; // complete disc, complete last session
            r[3] = std::uint8_t(d->tracks().front().number);
            r[4] = 1;
            r[5] = std::uint8_t(d->tracks().front().number);
            r[6] = std::uint8_t(d->tracks().back().number);
            r[7] = 0x20; // unrestricted use
            put32(&r[16], 0xffffffff);
            put32(&r[20], 0xffffffff);
            result = give(r, p.data, p.length, be16(cdb + 7));
            break;
        }
        case 0xbb: // SET CD SPEED
            // The log's count field carries the asked speed here, and it is set before the check
            // so that a refused request shows its speed too.
            count = std::int32_t(be16(cdb + 2));
            if (state_->refuseSpeed) {
                // Answered as if the drive did not know the command at all.
                result.sense = kInvalidOpcode;
            } else {
                askSpeed(be16(cdb + 2));
            }
            break;
        case 0xb6: // SET STREAMING
            result = streaming(p);
            if (result.sense.ok()) {
                Locked hold(state_->stateLock);
                // Logs the speed that streaming() worked out and stored. This lock can be taken
                // only because askSpeed has already released its own.
                count = std::int32_t(state_->speedKBps);
            }
            break;
        case 0xbd: { // MECHANISM STATUS
            std::vector<std::uint8_t> r(8, 0);
            Locked hold(state_->stateLock);
            r[1] = state_->trayOpen ? 0x10 : 0;
            result = give(r, p.data, p.length, be16(cdb + 8));
            break;
        }
        case 0xbe: // READ CD
            // The address and count are set before the read, so the log shows them for a failed
            // read as well.
            lba = std::int32_t(be32(cdb + 2));
            count = std::int32_t(be24(cdb + 6));
            result = readCd(cdb, lba, count, p.data, p.length);
            break;
        case 0xb9: { // READ CD MSF
            const auto lsnOf = [](const std::uint8_t* m) {
                return std::int32_t((m[0] * 60 + m[1]) * 75 + m[2]) - kLeadIn;
            };
            lba = lsnOf(cdb + 3);
            // The end address is exclusive: 00:10:00 to 00:10:05 reads 5 sectors. An end before
            // the start makes the count negative, which readCd refuses.
            count = lsnOf(cdb + 6) - lba;
            result = readCd(cdb, lba, count, p.data, p.length);
            break;
        }
        default:
            result.sense = kInvalidOpcode;
        }
    }
    // Only a failure is garbled; a command that succeeded stays good. It happens before the sense
    // is stored, so the returned sense, the stored sense and the log entry agree.
    if (!result.sense.ok() && hasFault(NonsenseSense)) {
        result.sense = {0x0f, 0xff, 0xff, true};
    }
    {
        Locked hold(state_->stateLock);
        // REQUEST SENSE must not overwrite the sense it has just reported. Other commands replace
        // it, good ones included, so it describes the latest command before the request.
        if (op != 0x03) {
            state_->senseKey = result.sense.key;
            state_->senseAsc = result.sense.asc;
            state_->senseAscq = result.sense.ascq;
        }
    }
    // Packs the sense in one number, key first: key 3, asc 0x11 and ascq 0 become 0x031100.
    record(Asked::Packet, op, lba, count,
           std::int32_t(result.sense.key) << 16 | std::int32_t(result.sense.asc) << 8 |
               result.sense.ascq);
    return result;
}

// Answers both READ CD forms. It checks the fields, copies the fault settings from the shared
// state, builds each sector in a local buffer in the order main data, C2, sub-channel, and then
// spends the read time. The early failures return before readTime and leave the counters and
// lastLsn_ alone; an unreadable stretch fails only at the end, after the wait.
PacketResult Drive::readCd(const std::uint8_t* cdb, std::int32_t lsn, std::int32_t count,
                           std::uint8_t* out, std::uint32_t length) {
    const DiscImage* d = disc();
    const int expected = (cdb[1] >> 2) & 7; // 0 any, 1 CD-DA, 2.. data
    // The top five bits choose the parts of a data sector. For audio, which has no such parts, a
    // single set bit gives the whole sector.
    const std::uint8_t main = cdb[9] & 0xf8;
    const int c2 = (cdb[9] >> 1) & 3; // 1: pointers, 2: pointers and block error byte
    const int sub = cdb[10] & 7;      // 1: raw P-W, 2: formatted Q, 4: R-W
    // C2 has one bit for each byte of the sector: 2352 / 8 = 294. The longer form adds the block
    // error byte and a pad byte.
    const std::uint32_t c2Bytes = c2 == 1 ? 294 : c2 == 2 ? 296 : 0;
    const std::uint32_t subBytes = sub == 1 || sub == 4 ? 96 : sub == 2 ? 16 : 0;
    if (count < 0 || c2 == 3 || (sub != 0 && sub != 1 && sub != 2 && sub != 4)) {
        return {kInvalidField, 0};
    }
    std::uint32_t jitter = 0, seed = 0, damageDelay = 0;
    bool noC2 = false;
    std::vector<DamagedStretch> damage;
    {
        Locked hold(state_->stateLock);
        jitter = state_->jitterSamples;
        // The seed moves on at each read and is written back to the shared state, so reading the
        // same sectors again can land on a different shift, in this process or another.
        seed = state_->jitterSeed = state_->jitterSeed * 1103515245u + 12345u;
        noC2 = state_->noC2 != 0;
        // The count is capped at kMaxDamage so that the copy stays within the array.
        damage.assign(state_->damage,
                      state_->damage + std::min<std::uint32_t>(state_->damageCount, kMaxDamage));
    }
    // The same setting clears the C2 bits in modeSense and configuration, so what the drive claims
    // and what it accepts agree.
    if (c2Bytes > 0 && noC2) {
        return {kInvalidField, 0};
    }
    // Which stretches the read meets; an unreadable one fails it after the stretch's delay.
    bool unreadable = false;
    for (const DamagedStretch& s : damage) {
        // Both ranges exclude their end. A read of 5 sectors from 95 ends at 99 and misses a
        // stretch that starts at 100; a read of 6 meets it. If several stretches are met, the
        // longest delay counts, not the sum.
        if (s.firstLsn < lsn + count && lsn < s.firstLsn + s.count) {
            damageDelay = std::max(damageDelay, s.delayMs);
            unreadable = unreadable || s.kind == std::uint32_t(Damage::Unreadable);
        }
    }
    const auto corrupted = [&damage](std::int32_t at) {
        return std::any_of(damage.begin(), damage.end(), [at](const DamagedStretch& s) {
            return s.kind == std::uint32_t(Damage::Corrupt) && at >= s.firstLsn &&
                   at < s.firstLsn + s.count;
        });
    };
    // A jittered read starts a few samples off, as a drive without accurate streaming does.
    const std::int32_t shift =
        jitter == 0 ? 0 : std::int32_t(seed % (2 * jitter + 1)) - std::int32_t(jitter);

    std::uint32_t at = 0;
    std::uint8_t raw[kRawSectorBytes], next[kRawSectorBytes];
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t s = lsn + i;
        const ImageTrack* t = d->trackAt(s);
        if (t == nullptr) {
            return {kLbaOutOfRange, 0};
        }
        if ((expected == 1 && !t->audio) || (expected >= 2 && t->audio)) {
            return {kIllegalModeForTrack, 0};
        }
        d->readRaw(s, raw);
        // The shift lies between -jitter and +jitter: for 3 samples, seed % 7 gives 0 to 6, less
        // 3. It is drawn once for the read, so the sectors of one read still join without a gap
        // and only the whole read is displaced. Data sectors are not moved.
        if (t->audio && shift != 0) {
            // The sector's bytes from `shift` samples on: the rest from the sector beside it.
            const std::int32_t bytes = shift * 4;
            // A sample frame is 4 bytes. A shift of 2 drops the first 8 bytes and takes 8 from the
            // start of the next sector; a shift of -2 puts the last 8 bytes of the previous sector
            // in front. The copies below need the shift to stay within one sector, 588 samples
            // either way.
            const std::int32_t other = bytes > 0 ? s + 1 : s - 1;
            if (!d->readRaw(other, next)) {
                // Beyond the ends of the image the missing samples become silence.
                std::memset(next, 0, sizeof next);
            }
            std::uint8_t moved[kRawSectorBytes];
            if (bytes > 0) {
                std::memcpy(moved, raw + bytes, std::size_t(kRawSectorBytes - bytes));
                std::memcpy(moved + kRawSectorBytes - bytes, next, std::size_t(bytes));
            } else {
                std::memcpy(moved, next + kRawSectorBytes + bytes, std::size_t(-bytes));
                std::memcpy(moved - bytes, raw, std::size_t(kRawSectorBytes + bytes));
            }
            std::memcpy(raw, moved, sizeof raw);
        }
        // Damage is applied after the shift, so a corrupt sector shows the same noise whatever the
        // jitter was.
        const bool bad = corrupted(s);
        if (bad) {
            corrupt(s, raw);
        }
        // Room for the largest request: 2352 bytes of main data, 296 of C2 and 96 of sub-channel.
        std::uint8_t sector[kRawSectorBytes + 296 + 96];
        std::uint32_t n = 0;
        if (t->audio) {
            if (main != 0) {
                std::memcpy(sector, raw, kRawSectorBytes);
                n = kRawSectorBytes;
            }
        } else {
            // Mode 1: sync 0-11, header 12-15, user data 16-2063, EDC/ECC 2064-2351.
            const auto take = [&](int from, int to) {
                std::memcpy(sector + n, raw + from, std::size_t(to - from));
                n += std::uint32_t(to - from);
            };
            // The parts are joined in disc order without gaps: user data alone is 2048 bytes, and
            // all four parts make 12 + 4 + 2048 + 288 = 2352.
            if (main & 0x80) {
                take(0, 12);
            }
            if (main & 0x20) {
                take(12, 16);
            }
            if (main & 0x10) {
                take(16, 2064);
            }
            if (main & 0x08) {
                take(2064, kRawSectorBytes);
            }
        }
        if (c2Bytes > 0) {
            // A corrupt sector has all its bytes flagged, so a host that asks for C2 can tell it
            // from a good one.
            std::memset(sector + n, bad ? 0xff : 0, c2Bytes);
            if (c2 == 2) {
                sector[n + 294] = bad ? 0xff : 0;
                sector[n + 295] = 0;
            }
            n += c2Bytes;
        }
        if (subBytes > 0) {
            std::memset(sector + n, 0, subBytes);
            // The R-W form stays zero; the other two are filled from the sector's Q data.
            if (sub != 4) {
                std::uint8_t q[12];
                qSubChannel(*d, s, q);
                if (sub == 2) {
                    // Q fills 12 of the 16 bytes, and the last 4 stay zero from the memset.
                    std::memcpy(sector + n, q, 12);
                } else {
                    // Raw P-W: one byte for each of the 96 symbols, P in bit 7 (set in a
                    // pause), Q in bit 6.
                    const bool pause = s < t->startLsn;
                    for (int b = 0; b < 96; ++b) {
                        // Q is unpacked from the highest bit down: symbol 10 takes bit 5 of q[1].
                        const bool qBit = q[b / 8] >> (7 - b % 8) & 1;
                        sector[n + std::uint32_t(b)] =
                            std::uint8_t((pause ? 0x80 : 0) | (qBit ? 0x40 : 0));
                    }
                }
            }
            n += subBytes;
        }
        // A buffer too small for the sectors asked for fails the read instead of cutting it short.
        if (at + n > length) {
            return {kInvalidField, 0};
        }
        std::memcpy(out + at, sector, n);
        at += n;
    }
    // An unreadable read spends its time too, so the host waits for the failure as it would for
    // data.
    readTime(count, damageDelay);
    {
        Locked hold(state_->stateLock);
        if (unreadable) {
            ++state_->failedReads;
        } else {
            state_->sectorsRead += std::uint64_t(count);
        }
    }
    // The sector after the read, which subChannel reports as the position; it moves after an
    // unreadable read too.
    lastLsn_ = lsn + count;
    if (unreadable) {
        return {kUnrecoveredRead, 0};
    }
    if (hasFault(ShortReads)) {
        // Reports success for half of the sectors, rounded down: a read of 27 claims 13 sectors'
        // worth of bytes. The caller can notice this only from the transferred length.
        return {kGood, at / std::uint32_t(count) * std::uint32_t(count / 2)};
    }
    return {kGood, at};
}

// Builds the whole table in r behind a four-byte header whose length is filled in last, then lets
// give() cut it to what was asked for. The EmptyToc fault hides the tracks, but the lead-out still
// comes from the real disc.
PacketResult Drive::readToc(const std::uint8_t* cdb, std::uint8_t* out, std::uint32_t length) {
    const DiscImage* d = disc();
    const bool msf = cdb[1] & 0x02;
    int format = cdb[2] & 0x0f;
    // Looked at only if the usual field is 0: a last byte of 0x80 then selects format 2, the full
    // TOC.
    if (format == 0 && (cdb[9] >> 6) != 0) {
        format = cdb[9] >> 6; // the older place for the format
    }
    const std::uint32_t allocation = be16(cdb + 7);
    const bool empty = hasFault(EmptyToc);
    const std::vector<ImageTrack> none;
    const auto& tracks = d->tracks();
    const auto& listed = empty ? none : tracks;
    std::vector<std::uint8_t> r(4, 0);
    switch (format) {
    case 0: { // the TOC
        // The first track wanted: 0 lists them all, and 0xaa asks for the lead-out alone. On a
        // disc with tracks 1 to 12, a 5 gives tracks 5 to 12 and the lead-out, nine entries of 8
        // bytes. A number past the last track is an error.
        const int from = cdb[6];
        if (from != 0xaa && from > (empty ? 1 : tracks.back().number)) {
            return {kInvalidField, 0};
        }
        r[2] = std::uint8_t(empty ? 1 : tracks.front().number);
        // With the fault on, the first track is 1 and the last is 0, a range without tracks.
        r[3] = std::uint8_t(empty ? 0 : tracks.back().number);
        const auto entry = [&](int control, int number, std::int32_t lsn) {
            std::uint8_t e[8] = {0, std::uint8_t(control << 4 | 1), std::uint8_t(number), 0};
            putAddress(e + 4, lsn, msf);
            r.insert(r.end(), e, e + 8);
        };
        for (const ImageTrack& t : listed) {
            if (from != 0xaa && t.number >= from) {
                entry(t.control, t.number, t.startLsn);
            }
        }
        entry(tracks.back().control & 4, 0xaa, d->leadOutLsn());
        break;
    }
    case 1: // the sessions: one
        r[2] = r[3] = 1;
        {
            std::uint8_t e[8] = {0, std::uint8_t(tracks.front().control << 4 | 1),
                                 std::uint8_t(tracks.front().number), 0};
            putAddress(e + 4, tracks.front().startLsn, msf);
            r.insert(r.end(), e, e + 8);
        }
        break;
    case 2: { // the full TOC, as the lead-in has it
        r[2] = r[3] = 1;
        const auto entry = [&](int control, int point, int pm, int ps, int pf) {
            std::uint8_t e[11] = {1,
                                  std::uint8_t(control << 4 | 1),
                                  0,
                                  std::uint8_t(point),
                                  0,
                                  0,
                                  0,
                                  0,
                                  std::uint8_t(pm),
                                  std::uint8_t(ps),
                                  std::uint8_t(pf)};
            r.insert(r.end(), e, e + 11);
        };
        const bool anyData =
            std::any_of(tracks.begin(), tracks.end(), [](const ImageTrack& t) { return !t.audio; });
        entry(tracks.front().control, 0xa0, empty ? 1 : tracks.front().number, 0, 0);
        entry(tracks.back().control, 0xa1, empty ? 0 : tracks.back().number, 0, 0);
        const Msf out_ = toMsf(d->leadOutLsn() + kLeadIn);
        entry(anyData ? 4 : 0, 0xa2, out_.m, out_.s, out_.f);
        for (const ImageTrack& t : listed) {
            const Msf m = toMsf(t.startLsn + kLeadIn);
            entry(t.control, t.number, m.m, m.s, m.f);
        }
        break;
    }
    case 5: // CD-Text
        // cdText_ belongs to the image because the disc() call above rebuilds it with each load. A
        // disc without CD-Text gives just the header, not an error.
        r.insert(r.end(), cdText_.begin(), cdText_.end());
        if (hasFault(BadCdTextCrc)) {
            // A pack has 18 bytes with its CRC in the last two, and the packs start after the
            // 4-byte header. Changing only the CRC leaves the text intact, so a host has to check
            // the CRC to notice.
            for (std::size_t at = 4 + 16; at + 1 < r.size(); at += 18) {
                r[at] ^= 0x5a;
                r[at + 1] ^= 0xa5;
            }
        }
        break;
    default: // no ATIP on a pressed disc, no PMA
        return {kInvalidField, 0};
    }
    // The length does not count its own two bytes, so it can be set only once the entries are in.
    put16(&r[0], std::uint32_t(r.size() - 2));
    return give(r, out, length, allocation);
}

// Collects the pages asked for, puts the header and an optional block descriptor before them, and
// sets the lengths last. Page 0x3f matches each of the three tests below and so returns them all,
// in ascending order.
PacketResult Drive::modeSense(const std::uint8_t* cdb, std::uint8_t* out, std::uint32_t length) {
    const bool six = cdb[0] == 0x1a;
    const int page = cdb[2] & 0x3f;
    // Asks which bits a host may change. The pages answer with zeros after their code and length,
    // as nothing in them can be changed. The other page controls get the current values.
    const bool changeable = (cdb[2] >> 6) == 1;
    const bool blockDescriptor = !(cdb[1] & 0x08);
    const std::uint32_t allocation = six ? cdb[4] : be16(cdb + 7);
    std::vector<std::uint8_t> pages;
    bool locked = false, noC2 = false;
    std::uint32_t speed = 0;
    {
        Locked hold(state_->stateLock);
        locked = state_->locked;
        noC2 = state_->noC2;
        speed = state_->speedKBps;
    }
    const std::uint32_t fastest = 40 * kOneX;
    if (page == 0x01 || page == 0x3f) { // read error recovery
        std::uint8_t p[12] = {0x01, 10, 0x00, 5};
        if (changeable) {
            std::fill(p + 2, p + 12, 0);
        }
        pages.insert(pages.end(), p, p + 12);
    }
    if (page == 0x0e || page == 0x3f) { // CD audio control
        std::uint8_t p[16] = {0x0e, 14, 0x04, 0, 0, 0, 0, 0, 1, 0xff, 2, 0xff};
        if (changeable) {
            std::fill(p + 2, p + 16, 0);
        }
        pages.insert(pages.end(), p, p + 16);
    }
    if (page == 0x2a || page == 0x3f) { // capabilities and mechanical status
        std::uint8_t p[30] = {0x2a, 28};
        if (!changeable) {
            p[2] = 0x03; // reads CD-R and CD-RW
            p[4] = 0x71; // audio play, mode 2 forms 1 and 2, multi-session
            // CD-DA commands, accurate streaming, R-W, R-W de-interleaved, C2 pointers, ISRC,
            // UPC.
            p[5] = std::uint8_t(noC2 ? 0x6f : 0x7f);
            p[6] = std::uint8_t(0x29 | (locked ? 0x02 : 0)); // tray, eject, lock
            p[7] = 0x03;
            put16(p + 8, fastest);
            put16(p + 10, 256);
            put16(p + 12, 2048);
            // 0xffff stands for full speed and is reported as the fastest speed; a request above
            // 7040 kB/s is reported as 7040.
            put16(p + 14, speed == 0xffff ? fastest : std::min(speed, fastest));
        }
        pages.insert(pages.end(), p, p + 30);
    }
    if (pages.empty()) {
        return {kInvalidField, 0};
    }
    std::vector<std::uint8_t> r(six ? 4 : 8, 0);
    if (blockDescriptor) {
        std::uint8_t b[8] = {0};
        b[5] = std::uint8_t(blockLength_ >> 16);
        b[6] = std::uint8_t(blockLength_ >> 8);
        b[7] = std::uint8_t(blockLength_);
        r.insert(r.end(), b, b + 8);
        if (six) {
            // The header states the descriptor's length; without a descriptor it stays 0, so a
            // host knows where the pages begin.
            r[3] = 8;
        } else {
            r[7] = 8;
        }
    }
    r.insert(r.end(), pages.begin(), pages.end());
    if (six) {
        // The length leaves out its own field, one byte here and two in the long form. The
        // capabilities page with a descriptor gives 4 + 8 + 30 = 42 bytes and a length of 41; in
        // the long form it gives 46 and 44.
        r[0] = std::uint8_t(r.size() - 1);
    } else {
        put16(&r[0], std::uint32_t(r.size() - 2));
    }
    return give(r, out, length, allocation);
}

PacketResult Drive::configuration(const std::uint8_t* cdb, std::uint8_t* out,
                                  std::uint32_t length) {
    const int rt = cdb[1] & 3;
    const std::uint32_t start = be16(cdb + 2);
    const std::uint32_t allocation = be16(cdb + 7);
    bool present = false, noC2 = false;
    {
        Locked hold(state_->stateLock);
        // Goes by the tray and the disc alone, so a disc that is still becoming ready already
        // counts as present.
        present = !state_->trayOpen && state_->discIn;
        noC2 = state_->noC2;
    }
    std::vector<std::uint8_t> r(8, 0);
    put16(&r[6], present ? 0x0008 : 0x0000); // the current profile: CD-ROM
    const auto feature = [&](std::uint32_t code, int version, bool current,
                             std::vector<std::uint8_t> body) {
        // Type 0 lists the features from the start code on, type 1 only the current ones among
        // them, type 2 the start code alone. With start 0x0100, type 0 gives 0x0103 and 0x0107.
        // Filtering this way keeps the list in the order of the calls below, which must stay
        // ascending.
        if (code < start || (rt == 2 && code != start) || (rt == 1 && !current)) {
            return;
        }
        const std::uint8_t header[4] = {
            std::uint8_t(code >> 8), std::uint8_t(code),
            std::uint8_t(version << 2 | (code < 4 ? 2 : 0) | (current ? 1 : 0)),
            std::uint8_t(body.size())};
        r.insert(r.end(), header, header + 4);
        r.insert(r.end(), body.begin(), body.end());
    };
    feature(0x0000, 0, true, {0x00, 0x08, std::uint8_t(present ? 1 : 0), 0}); // profiles
    feature(0x0001, 0, true, {0, 0, 0, 8});                                   // core: USB
    feature(0x0002, 1, true, {0x02, 0, 0, 0});                                // morphing
    feature(0x0003, 0, true, {0x29, 0, 0, 0}); // removable medium, a tray
    feature(0x001d, 0, present, {});           // multi-read
    feature(0x001e, 2, present, {std::uint8_t(noC2 ? 0x01 : 0x03), 0, 0, 0}); // CD read
    feature(0x0103, 0, present, {0x03, 0, 0x01, 0x00});                       // CD audio play
    feature(0x0107, 3, present, {0x08, 0, 0, 0}); // streaming, SET CD SPEED
    // This header has a four-byte length, so 4 is taken off instead of 2.
    put32(&r[0], std::uint32_t(r.size() - 4));
    return give(r, out, length, allocation);
}

PacketResult Drive::events(const std::uint8_t* cdb, std::uint8_t* out, std::uint32_t length) {
    if (!(cdb[1] & 1)) {
        return {kInvalidField, 0}; // only polled
    }
    const std::uint8_t classes = cdb[4];
    std::vector<std::uint8_t> r(4, 0);
    r[3] = 0x16; // operational change, power management and media events
    // Only the media class is answered; a request without it gets the header with the no-event
    // mark.
    if (classes & 0x10) {
        Locked hold(state_->stateLock);
        r[2] = 4; // media
        const std::uint8_t e[4] = {std::uint8_t(state_->eventPending),
                                   std::uint8_t((state_->trayOpen ? 1 : 0) |
                                                (state_->discIn && !state_->trayOpen ? 2 : 0)),
                                   0, 0};
        // Cleared under the same lock that read it, so a change is reported once and one arriving
        // in between is not lost.
        state_->eventPending = 0;
        r.insert(r.end(), e, e + 4);
    } else {
        r[2] = 0x80; // no event available
    }
    put16(&r[0], std::uint32_t(r.size() - 2));
    return give(r, out, length, be16(cdb + 7));
}

PacketResult Drive::subChannel(const std::uint8_t* cdb, std::uint8_t* out, std::uint32_t length) {
    const DiscImage* d = disc();
    const bool msf = cdb[1] & 0x02;
    const int format = cdb[3];
    std::vector<std::uint8_t> r(4, 0);
    r[1] = 0x15; // no audio status
    // Without this bit the host wants just the header, which then has a data length of 0.
    if (cdb[2] & 0x40) {
        std::vector<std::uint8_t> data(format == 1 ? 12 : 20, 0);
        data[0] = std::uint8_t(format);
        if (format == 1) {
            // lastLsn_ points after the last read, which may be the lead-out; the limit keeps the
            // position on a sector of the disc.
            const std::int32_t at = std::min(lastLsn_, d->leadOutLsn() - 1);
            const ImageTrack* t = d->trackAt(at);
            data[1] = std::uint8_t(t->subChannelControl() << 4 | 1);
            data[2] = std::uint8_t(t->number);
            // Index 0 is the pause before the track's start, index 1 the track itself.
            data[3] = at < t->startLsn ? 0 : 1;
            putAddress(&data[4], at, msf);
            if (msf) {
                // MSF has no negative form, so the relative time stays at 0 in a pause, while the
                // LBA form below gives the negative distance.
                const Msf m = toMsf(std::max(0, at - t->startLsn));
                data[9] = std::uint8_t(m.m);
                data[10] = std::uint8_t(m.s);
                data[11] = std::uint8_t(m.f);
            } else {
                put32(&data[8], std::uint32_t(at - t->startLsn));
            }
        } else if (format == 2) {
            // The valid bit is set only for a full 13-digit number. Without one the command still
            // succeeds and the zeros say that there is none.
            if (d->catalog().size() == 13) {
                data[4] = 0x80;
                std::memcpy(&data[5], d->catalog().data(), 13);
            }
        } else if (format == 3) {
            // The ISRC is looked up by the track number in the command, not by the current
            // position.
            const int number = cdb[6];
            const auto t =
                std::find_if(d->tracks().begin(), d->tracks().end(),
                             [number](const ImageTrack& x) { return x.number == number; });
            if (t == d->tracks().end()) {
                return {kInvalidField, 0};
            }
            data[1] = std::uint8_t(t->subChannelControl() << 4 | 3);
            data[2] = std::uint8_t(number);
            if (t->isrc.size() == 12) {
                data[4] = 0x80;
                std::memcpy(&data[5], t->isrc.data(), 12);
            }
        } else {
            return {kInvalidField, 0};
        }
        r.insert(r.end(), data.begin(), data.end());
    }
    put16(&r[2], std::uint32_t(r.size() - 4));
    return give(r, out, length, be16(cdb + 7));
}

// The two low bits choose the action: 2 ejects, 3 closes the tray, 1 spins the disc up and 0 stops
// it. The lock set by PREVENT ALLOW MEDIUM REMOVAL refuses the eject alone. The tray helpers run
// with stateLock held.
PacketResult Drive::startStop(const std::uint8_t* cdb) {
    const bool start = cdb[4] & 1;
    const bool loadEject = cdb[4] & 2;
    Locked hold(state_->stateLock);
    if (loadEject && !start) {
        if (state_->locked) {
            return {kRemovalPrevented, 0};
        }
        trayOpened(*state_);
    } else if (loadEject) {
        trayClosed(*state_);
    } else {
        state_->spinning = start && state_->discIn && !state_->trayOpen;
        // Restarts the idle time, or the next readTime could count a disc started just now as spun
        // down.
        state_->lastReadMs = nowMs();
    }
    return {};
}

// Works out a speed from the 28-byte performance descriptor the host sends. A refused command
// leaves the speed and the request count as they were.
PacketResult Drive::streaming(const Packet& p) {
    if (!p.toDrive || p.length < 28 || p.cdb[8] != 0) {
        return {kInvalidField, 0};
    }
    if (state_->refuseSpeed) {
        return {kInvalidOpcode, 0};
    }
    const std::uint8_t* d = p.data;
    if (d[0] & 0x04) { // restore the drive's defaults
        askSpeed(0xffff);
        return {};
    }
    const std::uint32_t size = be32(d + 12), time = be32(d + 16);
    if (time == 0) {
        return {kInvalidField, 0};
    }
    // The host gives a size in kB and a time in ms: 1408 kB in 1000 ms is 1408 kB/s, or 8x. The
    // product is 64-bit since both fields fill 32 bits, and results above 0xffff are cut to it,
    // which means full speed.
    askSpeed(std::uint32_t(std::min<std::uint64_t>(0xffff, std::uint64_t(size) * 1000u / time)));
    return {};
}

// Takes stateLock itself, so it must be called without it. The bits are read afresh at each call,
// so a fault switched on between two commands works from the next one.
bool Drive::hasFault(Fault fault) {
    Locked hold(state_->stateLock);
    return (state_->faults & fault) != 0;
}

// Stores the speed that readTime and modeSense use. A return to the defaults counts as a request
// too, with 0xffff as its speed.
void Drive::askSpeed(std::uint32_t kBps) {
    Locked hold(state_->stateLock);
    state_->speedKBps = kBps;
    ++state_->speedRequests;
}

} // namespace emulated_drive
