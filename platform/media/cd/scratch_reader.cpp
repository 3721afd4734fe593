// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/scratch_reader.h"

#include "platform/media/cd/cd_toc.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace cd {
namespace {

// The most sectors one command reads. A read as paranoia asks for it (some 25 sectors) goes to
// the drive as one command: paranoia matches the overlaps of whole reads to set a jittery
// drive's reads right, so a read must not be pieced together from several. Inside damage the
// reads are of a fifth of a second at most.
constexpr std::int32_t kLargestCommand = 64;
constexpr std::int32_t kDamageCommand = 15;
// Damage this far behind the sector being read is forgotten (paranoia reads back over a few
// sectors at most; a seek back starts afresh anyway).
constexpr std::int32_t kDamageKept = 20 * kSectorsPerSecond;

std::uint8_t* sectorAt(std::uint8_t* base, std::int32_t sectors) {
    return base + std::size_t(sectors) * kBytesPerSector;
}

} // namespace

bool ScratchReader::isDamaged(std::int32_t lsn) const {
    auto it = damage_.upper_bound(lsn);
    return it != damage_.begin() && std::prev(it)->second > lsn;
}

std::int32_t ScratchReader::nextDamage(std::int32_t lsn) const {
    auto it = damage_.upper_bound(lsn);
    return it == damage_.end() ? 0x7FFFFFFF : it->first;
}

void ScratchReader::markDamaged(std::int32_t from, std::int32_t to) {
    if (from >= to) {
        return;
    }
    // Merge with the runs it touches.
    auto it = damage_.upper_bound(from);
    if (it != damage_.begin() && std::prev(it)->second >= from) {
        --it;
        from = std::min(from, it->first);
    }
    while (it != damage_.end() && it->first <= to) {
        to = std::max(to, it->second);
        it = damage_.erase(it);
    }
    damage_[from] = to;
    if (!concealed_.empty() && concealed_.back().to >= from && concealed_.back().from <= to) {
        concealed_.back().from = std::min(concealed_.back().from, from);
        concealed_.back().to = std::max(concealed_.back().to, to);
    } else {
        concealed_.push_back({from, to});
    }
}

// The allowance is fixed as the stretch begins: the read-ahead then queued pays for it, with a
// second to spare for the sound after it to be read.
ScratchReader::Stretch ScratchReader::newStretch() const {
    Stretch stretch;
    stretch.allowance = policy_.budget;
    if (queued_) {
        stretch.allowance = std::clamp(queued_() - std::chrono::seconds(1), Clock::duration::zero(),
                                       Clock::duration(policy_.budget));
    }
    return stretch;
}

bool ScratchReader::allowanceLeft(const Stretch& stretch) const {
    return stretch.spent < stretch.allowance && stretch.failures < policy_.maxFailures;
}

bool ScratchReader::send(std::int32_t lsn, std::int32_t count, std::uint8_t* out, Stretch& stretch,
                         std::int32_t largest) {
    for (std::int32_t done = 0; done < count;) {
        if (cut_ || interrupted()) {
            cut_ = true;
            return false;
        }
        const std::int32_t n = std::min(largest, count - done);
        const Clock::time_point start = now_();
        if (!command_(lsn + done, n, sectorAt(out, done))) {
            stretch.spent += now_() - start;
            ++stretch.failures;
            ++failedCommands_;
            return false;
        }
        done += n;
    }
    return true;
}

void ScratchReader::conceal(std::int32_t from, std::int32_t to, std::uint8_t* into) {
    std::memset(into, 0, std::size_t(to - from) * kBytesPerSector);
    if (!cut_) {
        markDamaged(from, to);
    }
}

bool ScratchReader::read(std::int32_t lsn, std::int32_t count, std::uint8_t* out) {
    cut_ = false;
    damage_.erase(damage_.begin(), damage_.lower_bound(lsn - kDamageKept));
    for (std::int32_t at = lsn; at < lsn + count;) {
        std::uint8_t* into = sectorAt(out, at - lsn);
        if (isDamaged(at)) {
            const std::int32_t to =
                std::min(lsn + count, std::prev(damage_.upper_bound(at))->second);
            std::memset(into, 0, std::size_t(to - at) * kBytesPerSector);
            at = to;
            continue;
        }
        const std::int32_t to = std::min(lsn + count, nextDamage(at));
        Stretch stretch = newStretch();
        if (!send(at, to - at, into, stretch, kLargestCommand)) {
            rescue(at, to, into, stretch);
        }
        at = to;
    }
    return !cut_;
}

// [from, to) failed; `into` holds it.
void ScratchReader::rescue(std::int32_t from, std::int32_t to, std::uint8_t* into,
                           Stretch& stretch) {
    // Where does the damage end? One sector at a time, a stride apart.
    std::vector<std::uint8_t> one(kBytesPerSector);
    std::int32_t probe = to;
    std::int32_t stride = policy_.probeStride;
    while (probe < end_ && !send(probe, 1, one.data(), stretch, 1) && !cut_) {
        if (nextScratchStep(policy_, {true, allowanceLeft(stretch), 1, 1}) ==
            ScratchStep::ProbeFurtherOn) {
            stride = std::min(stride * 2, policy_.maxProbeStride);
        }
        probe += stride;
    }
    probe = std::min(probe, end_);
    if (cut_) {
        std::memset(into, 0, std::size_t(to - from) * kBytesPerSector);
        return;
    }
    // What was asked for first, then what lies between it and the first sound found after it.
    refine(from, to, 1, into, stretch);
    if (probe > to) {
        std::vector<std::uint8_t> gap(std::size_t(probe - to) * kBytesPerSector);
        refine(to, probe, 1, gap.data(), stretch);
    }
}

// [from, to) failed `failures` times; `into` holds it.
void ScratchReader::refine(std::int32_t from, std::int32_t to, int failures, std::uint8_t* into,
                           Stretch& stretch) {
    switch (
        nextScratchStep(policy_, {false, allowanceLeft(stretch) && !cut_, to - from, failures})) {
    case ScratchStep::Split: {
        const std::int32_t mid = from + (to - from) / 2;
        for (const auto& [a, b] : {std::pair{from, mid}, std::pair{mid, to}}) {
            std::uint8_t* half = sectorAt(into, a - from);
            if (!send(a, b - a, half, stretch, kDamageCommand)) {
                refine(a, b, 1, half, stretch);
            }
        }
        return;
    }
    case ScratchStep::Retry:
        if (!send(from, to - from, into, stretch, kDamageCommand)) {
            refine(from, to, failures + 1, into, stretch);
        }
        return;
    case ScratchStep::Conceal:
    case ScratchStep::ProbeOn:
    case ScratchStep::ProbeFurtherOn:
        conceal(from, to, into);
        return;
    }
}

std::vector<ScratchReader::Run> ScratchReader::takeConcealed() {
    return std::exchange(concealed_, {});
}

} // namespace cd
