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
// silence in a row; a good sector resets it. A real drive conceals its own damage under the
// second table (below), so its reads reach this one already whole.
//
// A real drive's damage. A read command of the drive fails at a scratch; each failure can cost
// the drive most of a second. The drive's reading (ScratchReader) then walks past the damage
// within an allowance the read-ahead can pay for, and conceals what it could not read. After
// each failed command:
//
//   | looking for      | allowance left | range      | failed tries   | next step        |
//   |------------------|----------------|------------|----------------|------------------|
//   | the damage's end | yes            |            |                | ProbeOn          |
//   | the damage's end | no             |            |                | ProbeFurtherOn   |
//   | sound inside it  | yes            | > 1 sector |                | Split            |
//   | sound inside it  | yes            | 1 sector   | <= retries     | Retry            |
//   | sound inside it  | yes            | 1 sector   | > retries      | Conceal          |
//   | sound inside it  | no             |            |                | Conceal          |
//
// ProbeOn reads one sector a probe stride further on; ProbeFurtherOn doubles the stride first,
// so a long unreadable stretch is crossed in a few commands. Split reads the two halves of the
// range, each under the same table; Retry reads the sector again; Conceal plays the range as
// silence without asking the drive again. The allowance is spent when the failed commands of
// one stretch have taken `budget` or number `maxFailures`, whichever comes first.

#include "platform/media/cd/disc_source.h"

#include <chrono>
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

struct ScratchPolicy {
    // Failed-command time one damaged stretch may take: well inside the read-ahead (eight
    // seconds), so that the sound never runs dry while the drive fails, even when a failed
    // read costs the drive 0.8 s.
    std::chrono::milliseconds budget{3000};
    int maxFailures = 128;              // failed commands one stretch may take
    int retries = 2;                    // further tries at a single sector
    std::int32_t probeStride = 15;      // sectors between looks for the damage's end (0.2 s)
    std::int32_t maxProbeStride = 1500; // the stride doubles up to this (20 s)
};

enum class ScratchStep { ProbeOn, ProbeFurtherOn, Split, Retry, Conceal };

struct ScratchAttempt {
    bool lookingForEnd;   // probing past the damage, rather than reading inside it
    bool allowanceLeft;   // the stretch's failed commands are within the policy's allowance
    std::int32_t sectors; // size of the range that failed
    int failures;         // failed tries of this range, this one included
};

// The second table above. Any thread.
ScratchStep nextScratchStep(const ScratchPolicy& policy, const ScratchAttempt& attempt);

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
