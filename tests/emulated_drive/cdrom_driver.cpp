// SPDX-License-Identifier: GPL-3.0-or-later
// The kernel's CD-ROM driver (cdrom and sr) in front of the emulated drive: the ioctls a
// program calls, answered as the driver answers them, mostly by asking the drive.
#include "drive.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <linux/cdrom.h>
#include <linux/fs.h>
#include <scsi/scsi.h>
#include <scsi/sg.h>

namespace emulated_drive {
namespace {

// Turns ioctl requests on the CD device into the return values and filled structures a Linux
// program expects. Requests about the tray, the disc and media changes read or alter the shared
// state under its state lock, while start, stop and speed are built into command blocks and sent
// through packet(). The table of contents and sub-channel requests first ask readiness(), then
// read the loaded disc image. A drive failure reaches the caller as a negative errno made from its
// sense data, and addresses go out as MSF or LBA, as the caller's format field asks.
constexpr int kCapabilities = CDC_CLOSE_TRAY | CDC_OPEN_TRAY | CDC_LOCK | CDC_SELECT_SPEED |
                              CDC_MULTI_SESSION | CDC_MCN | CDC_MEDIA_CHANGED | CDC_PLAY_AUDIO |
                              CDC_RESET | CDC_DRIVE_STATUS | CDC_GENERIC_PACKET | CDC_CD_R |
                              CDC_CD_RW;

// The driver's errno for a command the drive failed, as sr turns sense data into one.
long errnoOf(const Sense& s) {
    if (s.ok()) {
        return 0;
    }
    // The additional code is not looked at, so a disc that is still loading and an empty drive
    // both come back as no medium if they share this key.
    if (s.key == 0x02) {
        return -ENOMEDIUM;
    }
    // An unknown command gets its own errno, so a caller can tell an unsupported request from a
    // failed one, which ends as EIO below.
    if (s.key == 0x05 && s.asc == 0x20) {
        return -EOPNOTSUPP;
    }
    return -EIO;
}

// MSF addresses count the 150 lead-in frames and LBA ones do not: lsn 0 becomes 00:02:00 or plain
// 0. A format other than CDROM_MSF is written as LBA, so callers that must refuse bad formats
// check before calling.
void putAddress(cdrom_addr& a, std::uint8_t format, std::int32_t lsn) {
    if (format == CDROM_MSF) {
        const Msf m = toMsf(lsn + kLeadIn);
        a.msf = {std::uint8_t(m.m), std::uint8_t(m.s), std::uint8_t(m.f)};
    } else {
        a.lba = lsn;
    }
}

} // namespace

// What arg means depends on the request: a pointer to the caller's structure for most, but a plain
// integer for CDROM_LOCKDOOR and CDROM_SELECT_SPEED. Results of 0 or more are answers, negative
// ones are errno values.
long Drive::ioctl(unsigned long request, void* arg, int openCount) {
    switch (request) {
    case CDROM_GET_CAPABILITY:
        return kCapabilities;
    case CDROM_DRIVE_STATUS: {
        Locked hold(state_->stateLock);
        if (state_->trayOpen) {
            return CDS_TRAY_OPEN;
        }
        if (!state_->discIn) {
            return CDS_NO_DISC;
        }
        // A loaded disc counts as not ready until the clock reaches readyAtMs. The tray and the
        // disc are tested first, so this answer implies a closed tray with a disc in it.
        return nowMs() < state_->readyAtMs ? CDS_DRIVE_NOT_READY : CDS_DISC_OK;
    }
    case CDROM_MEDIA_CHANGED: {
        Locked hold(state_->stateLock);
        // A pending change has to be taken in before the flag is read. Reading also clears the
        // flag, so one change is reported to one caller.
        noticeChange(*state_);
        const long changed = state_->changedFlag;
        state_->changedFlag = 0;
        return changed;
    }
    case CDROM_TIMED_MEDIA_CHANGE: {
        auto* info = static_cast<cdrom_timed_media_change_info*>(arg);
        if (info == nullptr) {
            return -EFAULT;
        }
        Locked hold(state_->stateLock);
        noticeChange(*state_);
        state_->changedFlag = 0; // the driver asks its media-changed check first
        // The caller passes back the time it was last given. With a change at 5000, a caller
        // holding 0 gets the flag and the value 5000; asking again with 5000 gets no flag until a
        // later change.
        info->media_flags = info->last_media_change < state_->lastChangeMs ? MEDIA_CHANGED_FLAG : 0;
        info->last_media_change = state_->lastChangeMs;
        return 0;
    }
    case CDROM_DISC_STATUS: {
        {
            // The inner block releases the state lock before readiness() and disc() are called.
            Locked hold(state_->stateLock);
            if (state_->trayOpen) {
                return CDS_TRAY_OPEN;
            }
        }
        const DiscImage* d = readiness().ok() ? disc() : nullptr;
        if (d == nullptr || hasFault(EmptyToc)) {
            return CDS_NO_DISC;
        }
        const auto& t = d->tracks();
        const auto audio =
            std::count_if(t.begin(), t.end(), [](const ImageTrack& x) { return x.audio; });
        // With three tracks, three audio ones give CDS_AUDIO, one or two give CDS_MIXED and none
        // gives CDS_DATA_1.
        return audio == long(t.size()) ? CDS_AUDIO : audio > 0 ? CDS_MIXED : CDS_DATA_1;
    }
    case CDROMREADTOCHDR:
    case CDROMREADTOCENTRY:
    case CDROMMULTISESSION:
    case CDROM_GET_MCN:
    case CDROMSUBCHNL: {
        if (arg == nullptr) {
            return -EFAULT;
        }
        // The requests below use the disc without a null check, so they rely on a ready drive
        // having one.
        if (const Sense s = readiness(); !s.ok()) {
            return errnoOf(s);
        }
        const DiscImage* d = disc();
        const bool empty = hasFault(EmptyToc);
        const std::vector<ImageTrack> none;
        // Both choices are const vectors, so this binds a reference without copying; none must
        // therefore live as long as tracks does.
        const auto& tracks = empty ? none : d->tracks();
        if (request == CDROMREADTOCHDR) {
            auto* h = static_cast<cdrom_tochdr*>(arg);
            h->cdth_trk0 = std::uint8_t(empty ? 1 : tracks.front().number);
            // An empty table is reported as first track 1 and last track 0, so a loop from first
            // to last runs zero times.
            h->cdth_trk1 = std::uint8_t(empty ? 0 : tracks.back().number);
        } else if (request == CDROMREADTOCENTRY) {
            auto* e = static_cast<cdrom_tocentry*>(arg);
            if (e->cdte_format != CDROM_MSF && e->cdte_format != CDROM_LBA) {
                return -EINVAL;
            }
            if (e->cdte_track == CDROM_LEADOUT) {
                e->cdte_adr = 1;
                // The lead-out keeps just the data bit of the last track: control 6 gives 4, and
                // control 1 gives 0.
                e->cdte_ctrl = std::uint8_t(d->tracks().back().control & 4);
                putAddress(e->cdte_addr, e->cdte_format, d->leadOutLsn());
            } else {
                // With the EmptyToc fault the list is empty, so every track number ends in EINVAL,
                // while the lead-out above is still answered from the disc.
                const auto t = std::find_if(tracks.begin(), tracks.end(), [e](const ImageTrack& x) {
                    return x.number == e->cdte_track;
                });
                if (t == tracks.end()) {
                    return -EINVAL;
                }
                e->cdte_adr = 1;
                e->cdte_ctrl = std::uint8_t(t->control);
                putAddress(e->cdte_addr, e->cdte_format, t->startLsn);
            }
            e->cdte_datamode = (e->cdte_ctrl & 4) ? 1 : 0;
        } else if (request == CDROMMULTISESSION) {
            auto* m = static_cast<cdrom_multisession*>(arg);
            const std::uint8_t format = m->addr_format;
            if (format != CDROM_MSF && format != CDROM_LBA) {
                return -EINVAL;
            }
            // The disc is presented as a single session that starts at lsn 0, without XA.
            m->xa_flag = 0;
            putAddress(m->addr, format, 0);
        } else if (request == CDROM_GET_MCN) {
            auto* m = static_cast<cdrom_mcn*>(arg);
            // Clearing the field first leaves the terminating zero after at most 13 digits, and an
            // empty string when the sheet has no CATALOG.
            std::memset(m->medium_catalog_number, 0, sizeof m->medium_catalog_number);
            std::memcpy(m->medium_catalog_number, d->catalog().data(),
                        std::min<std::size_t>(13, d->catalog().size()));
        } else {
            auto* q = static_cast<cdrom_subchnl*>(arg);
            const std::uint8_t format = q->cdsc_format;
            // The position is held to the last sector, because trackAt() returns null from the
            // lead-out on. It also returns null below 0, so lastLsn_ must not be negative.
            const std::int32_t at = std::min(lastLsn_, d->leadOutLsn() - 1);
            const ImageTrack* t = d->trackAt(at);
            q->cdsc_audiostatus = CDROM_AUDIO_NO_STATUS;
            q->cdsc_adr = 1;
            q->cdsc_ctrl = std::uint8_t(t->subChannelControl());
            q->cdsc_trk = std::uint8_t(t->number);
            q->cdsc_ind = at < t->startLsn ? 0 : 1;
            putAddress(q->cdsc_absaddr, format, at);
            if (format == CDROM_MSF) {
                // This is a distance from the track's start, so no lead-in is added. Ten sectors
                // before index 01 it is clamped to 00:00:00, whereas the LBA form below gives -10.
                const Msf m = toMsf(std::max(0, at - t->startLsn));
                q->cdsc_reladdr.msf = {std::uint8_t(m.m), std::uint8_t(m.s), std::uint8_t(m.f)};
            } else {
                q->cdsc_reladdr.lba = at - t->startLsn;
            }
        }
        return 0;
    }
    case CDROMEJECT: {
        // The driver opens the tray only for its sole user, and unlocks the door first.
        if (openCount > 1) {
            return -EBUSY;
        }
        Locked hold(state_->stateLock);
        // A lock set through CDROM_LOCKDOOR therefore does not stop this eject.
        state_->locked = 0;
        trayOpened(*state_);
        return 0;
    }
    case CDROMCLOSETRAY: {
        Locked hold(state_->stateLock);
        trayClosed(*state_);
        return 0;
    }
    case CDROM_LOCKDOOR: {
        Locked hold(state_->stateLock);
        state_->locked = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(arg)) != 0;
        return 0;
    }
    case CDROMSTART:
    case CDROMSTOP: {
        // Byte 4 tells start (1) from stop (0); the bytes not listed are zero.
        const std::uint8_t cdb[12] = {0x1b, 0, 0, 0, std::uint8_t(request == CDROMSTART ? 1 : 0)};
        return errnoOf(packet({cdb, nullptr, 0, false}).sense);
    }
    case CDROM_SELECT_SPEED: {
        // The driver asks SET CD SPEED for so many times 177 kB/s; 0 is the fastest.
        const unsigned long x = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(arg));
        // Speed 4 asks for 708 kB/s, sent as bytes 0x02 and 0xc4. The field has 16 bits, so from
        // 371 up the product is capped at 0xffff instead of wrapping to a slow speed.
        const std::uint32_t kBps = x == 0 ? 0xffff : std::uint32_t(std::min(x * 177ul, 0xfffful));
        const std::uint8_t cdb[12] = {0xbb, 0,   std::uint8_t(kBps >> 8), std::uint8_t(kBps),
                                      0xff, 0xff};
        return errnoOf(packet({cdb, nullptr, 0, false}).sense);
    }
    case CDROM_SET_OPTIONS:
    case CDROM_CLEAR_OPTIONS:
        // The argument is not read: setting and clearing both report the same fixed options.
        return CDO_AUTO_CLOSE | CDO_USE_FFLAGS | CDO_LOCK;
    case CDROMRESET:
    case BLKRRPART:
        return 0;
    case BLKSSZGET:
        if (arg == nullptr) {
            return -EFAULT;
        }
        *static_cast<int*>(arg) = 2048;
        return 0;
    case SCSI_IOCTL_GET_IDLUN:
        if (arg == nullptr) {
            return -EFAULT;
        }
        std::memset(arg, 0, 2 * sizeof(int)); // host 0, channel 0, id 0, lun 0
        return 0;
    case SCSI_IOCTL_GET_BUS_NUMBER:
        if (arg == nullptr) {
            return -EFAULT;
        }
        *static_cast<int*>(arg) = 0;
        return 0;
    case SG_GET_VERSION_NUM:
        if (arg == nullptr) {
            return -EFAULT;
        }
        *static_cast<int*>(arg) = 30536;
        return 0;
    case SG_EMULATED_HOST:
        if (arg == nullptr) {
            return -EFAULT;
        }
        *static_cast<int*>(arg) = 0;
        return 0;
    case DVD_READ_STRUCT:
        return -ENOSYS; // not a DVD drive
    default:
        return -ENOTTY;
    }
}

} // namespace emulated_drive
