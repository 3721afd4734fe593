// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/cd_toc.h"

#include "platform/media/cd/image_messages.h"
#include "platform/media/device_texts.h"

#include <algorithm>

namespace cd {

std::int32_t msOfLba(std::int64_t lba) {
    return static_cast<std::int32_t>((lba * 1000 + kSectorsPerSecond - 1) / kSectorsPerSecond);
}

std::int32_t msOfSamples(std::int64_t samples) {
    return static_cast<std::int32_t>((samples * 1000 + kSamplesPerSecond - 1) / kSamplesPerSecond);
}

std::int32_t lbaOfMs(std::int64_t ms) {
    return static_cast<std::int32_t>(ms * kSectorsPerSecond / 1000);
}

std::int32_t CdToc::reportedTrackCount() const {
    return hasAudio() ? static_cast<std::int32_t>(tracks.size()) : 1;
}

bool CdToc::hasAudio() const {
    for (const CdTrack& t : tracks) {
        if (t.audio) {
            return true;
        }
    }
    return false;
}

std::int32_t CdToc::trackLba(std::int32_t n) const {
    return tracks[static_cast<std::size_t>(n - 1)].lba;
}

std::int32_t CdToc::trackSectors(std::int32_t n) const {
    const std::int32_t end =
        n < static_cast<std::int32_t>(tracks.size()) ? trackLba(n + 1) : leadoutLba;
    return end - trackLba(n);
}

int CdToc::trackIndexAt(std::int32_t lba) const {
    int index = -1;
    for (std::size_t i = 0; i < tracks.size() && tracks[i].lba <= lba; ++i) {
        index = static_cast<int>(i);
    }
    return index;
}

std::optional<CdToc::Span> CdToc::audioSpanFrom(std::int64_t from) const {
    const auto lba = static_cast<std::int32_t>(from / kSamplesPerSector);
    std::size_t i = static_cast<std::size_t>(std::max(trackIndexAt(lba), 0));
    while (i < tracks.size() && !tracks[i].audio) {
        ++i; // a data track is skipped to the next audio track
    }
    if (i >= tracks.size()) {
        return std::nullopt;
    }
    const std::int64_t start = std::max(from, samplesOfLba(tracks[i].lba));
    std::size_t j = i;
    while (j + 1 < tracks.size() && tracks[j + 1].audio) {
        ++j;
    }
    const std::int64_t end = samplesOfLba(j + 1 < tracks.size() ? tracks[j + 1].lba : leadoutLba);
    if (start >= end) {
        return std::nullopt;
    }
    return Span{start, end};
}

std::string CdToc::problem() const {
    if (tracks.empty()) {
        return noTracks();
    }
    if (tracks.size() > static_cast<std::size_t>(kMaxTracks)) {
        return moreThan99Tracks();
    }
    if (leadoutLba < 0 || leadoutLba > kMaxDiscSectors) {
        return deviceText(QT_TRANSLATE_NOOP(
            "MediaDevice", "it is longer than the player can count (about 596 hours)"));
    }
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const std::int32_t end = i + 1 < tracks.size() ? tracks[i + 1].lba : leadoutLba;
        if (tracks[i].lba < 0 || end <= tracks[i].lba) {
            return deviceText(
                QT_TRANSLATE_NOOP("MediaDevice",
                                  "track %1 ends before it starts (is the data file cut short?)"),
                std::to_string(i + 1));
        }
    }
    return {};
}

} // namespace cd
