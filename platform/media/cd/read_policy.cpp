// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/read_policy.h"

#include <cstring>

namespace cd {

ReadStep nextReadStep(const ReadPolicy& policy, const ReadAttempt& attempt) {
    if (attempt.succeeded) {
        return ReadStep::Deliver;
    }
    if (attempt.mediumGone) {
        return ReadStep::GiveUp;
    }
    if (attempt.failures <= policy.retries) {
        return ReadStep::Retry;
    }
    if (attempt.sectors > 1) {
        return ReadStep::ReadSingly;
    }
    return attempt.unreadableRun < policy.silenceLimit ? ReadStep::Silence : ReadStep::GiveUp;
}

ScratchStep nextScratchStep(const ScratchPolicy& policy, const ScratchAttempt& attempt) {
    if (attempt.lookingForEnd) {
        return attempt.allowanceLeft ? ScratchStep::ProbeOn : ScratchStep::ProbeFurtherOn;
    }
    if (!attempt.allowanceLeft) {
        return ScratchStep::Conceal;
    }
    if (attempt.sectors > 1) {
        return ScratchStep::Split;
    }
    return attempt.failures <= policy.retries ? ScratchStep::Retry : ScratchStep::Conceal;
}

// Reader thread. On return `delivered` sectors at the start of out are good to play.
bool BlockReader::read(std::int32_t lba, std::int32_t count, std::uint8_t* out,
                       std::int32_t& delivered) {
    delivered = 0;
    for (int failures = 0;;) {
        const bool ok = source_.readAudio(lba, count, out);
        failures += ok ? 0 : 1;
        const bool gone = !ok && source_.status() != MediumStatus::Present;
        switch (nextReadStep(policy_, {ok, gone, count, failures, unreadableRun_})) {
        case ReadStep::Deliver:
            unreadableRun_ = 0;
            delivered = count;
            return true;
        case ReadStep::Retry:
            continue;
        case ReadStep::ReadSingly:
            for (std::int32_t i = 0; i < count; ++i) {
                std::int32_t one = 0;
                if (!read(lba + i, 1, out + std::size_t(i) * kBytesPerSector, one)) {
                    return false;
                }
                delivered = i + 1;
            }
            return true;
        case ReadStep::Silence:
            std::memset(out, 0, kBytesPerSector);
            ++unreadableRun_;
            ++silenced_;
            delivered = 1;
            return true;
        case ReadStep::GiveUp:
            return false;
        }
    }
}

} // namespace cd
