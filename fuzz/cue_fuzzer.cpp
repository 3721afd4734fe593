// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for reading cue sheets: every input is read as a sheet and, when it is one,
// laid out as a disc over files whose lengths come from the input's own bytes (so files meet
// sheets that are longer, shorter and empty). A SourceError is the expected answer to a bad
// sheet; a crash, a sanitizer report, a hang, or a layout whose sectors do not follow on from
// one another is a finding.
#include "platform/media/cd/cue_sheet.h"
#include "platform/media/cd/disc_layout.h"
#include "platform/media/cd/disc_source.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const cd::CueSheet sheet = cd::parseCueSheet(text);
        const auto fileBytes = [&](std::size_t i) {
            const std::uint8_t seed = size > 0 ? data[(i * 7) % size] : 0;
            return static_cast<std::int64_t>(seed) * 2352 * 37 + (seed & 3) * 1000;
        };
        const cd::DiscLayout layout = cd::layOutDisc(sheet, fileBytes);
        std::int64_t next = cd::kLeadInSectors;
        for (const cd::DiscSegment& segment : layout.segments) {
            if (segment.lba != next || segment.sectors <= 0) {
                std::abort();
            }
            next += segment.sectors;
        }
        if (next != layout.toc.leadoutLba || layout.toc.tracks.size() != sheet.tracks.size()) {
            std::abort();
        }
        (void)layout.toc.problem();
    } catch (const cd::SourceError&) {
    }
    return 0;
}
