// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CD reader's policy for read errors, and the block reader that follows it.
//
// The reader asks for a block of sectors at a time. After each attempt:
//
//   | read      | medium | block      | failed attempts | unreadable run  | next step      |
//   |-----------|--------|------------|-----------------|-----------------|----------------|
//   | succeeded |        |            |                 |                 | Deliver        |
//   | failed    | gone   |            |                 |                 | GiveUp         |
//   | failed    | there  | any size   | <= retries      |                 | Retry          |
//   | failed    | there  | > 1 sector | > retries       |                 | ReadSingly     |
//   | failed    | there  | 1 sector   | > retries       | < silence limit | Silence        |
//   | failed    | there  | 1 sector   | > retries       | >= limit        | GiveUp         |
//
// Retry reads the same block again; ReadSingly reads the block one sector at a time, each
// under the same table; Silence plays the sector as silence and goes on (skipping ahead over
// a scratch); GiveUp ends playing there. The unreadable run counts the sectors played as
// silence in a row; a good sector resets it. On a real drive each sector read is itself
// paranoia's, with its own bounded retries, before this table is consulted.

#include "platform/media/cd/disc_source.h"

#include <cstdint>

namespace cd {

struct ReadPolicy {
    int retries = 2;                                   // further attempts at the same read
    std::int32_t silenceLimit = 5 * kSectorsPerSecond; // unreadable sectors in a row, then give up
};

enum class ReadStep { Deliver, Retry, ReadSingly, Silence, GiveUp };

struct ReadAttempt {
    bool succeeded;
    bool mediumGone;
    std::int32_t sectors;       // size of the block tried
    int failures;               // failed attempts at this block so far, this one included
    std::int32_t unreadableRun; // sectors played as silence in a row before this block
};

// The table above. Any thread.
ReadStep nextReadStep(const ReadPolicy& policy, const ReadAttempt& attempt);

// Reads blocks from a source under the policy. Reader thread.
class BlockReader {
public:
    explicit BlockReader(DiscSource& source, ReadPolicy policy = {})
        : source_(source), policy_(policy) {}

    // Fills count sectors from lba into out. False when the policy gave up; then `delivered`
    // tells how many sectors at the start of out are good to play.
    bool read(std::int32_t lba, std::int32_t count, std::uint8_t* out, std::int32_t& delivered);

    std::int32_t silencedSectors() const { return silenced_; }

private:
    DiscSource& source_;
    ReadPolicy policy_;
    std::int32_t unreadableRun_ = 0;
    std::int32_t silenced_ = 0;
};

} // namespace cd
