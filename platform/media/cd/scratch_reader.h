// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drive's sectors read as a hardware CD player reads them: a command that fails at a scratch
// is followed by a short walk past the damage, within the allowance of the read-error policy
// (read_policy.h, the second table), and what could not be read is concealed as silence. The
// damage found is remembered, so reading the same sectors again (paranoia reads overlapping
// stretches) costs the drive nothing.

#include "platform/media/cd/read_policy.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace cd {

class ScratchReader {
public:
    using Clock = std::chrono::steady_clock;
    // One read command of the drive: `count` sectors from `lsn` into `out` (2352 bytes each);
    // false when the drive failed it.
    using Command = std::function<bool(std::int32_t lsn, std::int32_t count, std::uint8_t* out)>;

    struct Run {
        std::int32_t from; // first sector concealed
        std::int32_t to;   // the sector after the last
    };

    ScratchReader(Command command, std::function<Clock::time_point()> now, ScratchPolicy policy)
        : command_(std::move(command)), now_(std::move(now)), policy_(policy) {}

    // Probes stop at `end`, the sector after the disc's last. Reader thread.
    void setEnd(std::int32_t end) { end_ = end; }
    // Forgets the damage found (another disc, or a new start). Reader thread.
    void forget() { damage_.clear(); }
    // While this says so, no further command is sent: what is left is silence, and nothing is
    // remembered as damage (the read is not wanted any more). Reader thread.
    void interruptWhen(std::function<bool()> interrupted) { interrupted_ = std::move(interrupted); }
    // How much sound is queued ahead of the listener: a stretch's failed commands take at most
    // that, less a second, and never more than the policy's budget (none set: the budget).
    // Reader thread.
    void cushionFrom(std::function<Clock::duration()> queued) { queued_ = std::move(queued); }

    // Reads `count` sectors from `lsn` into `out`: the disc's sound, with its damage concealed.
    // False only when interrupted. Reader thread.
    bool read(std::int32_t lsn, std::int32_t count, std::uint8_t* out);

    // The runs concealed since the last call, in order, neighbours merged. Reader thread.
    std::vector<Run> takeConcealed();
    // Failed commands so far. Reader thread.
    int failedCommands() const { return failedCommands_; }

private:
    // The failed commands spent on one damaged stretch.
    struct Stretch {
        Clock::duration allowance{};
        Clock::duration spent{};
        int failures = 0;
    };
    Stretch newStretch() const;

    bool isDamaged(std::int32_t lsn) const;
    std::int32_t nextDamage(std::int32_t lsn) const; // first damaged sector at or after lsn
    void markDamaged(std::int32_t from, std::int32_t to);
    bool send(std::int32_t lsn, std::int32_t count, std::uint8_t* out, Stretch& stretch,
              std::int32_t largest);
    bool allowanceLeft(const Stretch& stretch) const;
    void rescue(std::int32_t from, std::int32_t to, std::uint8_t* into, Stretch& stretch);
    void refine(std::int32_t from, std::int32_t to, int failures, std::uint8_t* into,
                Stretch& stretch);
    void conceal(std::int32_t from, std::int32_t to, std::uint8_t* into);
    bool interrupted() const { return interrupted_ && interrupted_(); }

    Command command_;
    std::function<Clock::time_point()> now_;
    ScratchPolicy policy_;
    std::function<bool()> interrupted_;
    std::function<Clock::duration()> queued_;
    std::int32_t end_ = 0x7FFFFFFF;
    std::map<std::int32_t, std::int32_t> damage_; // concealed runs: first sector -> the one after
    std::vector<Run> concealed_;                  // runs concealed since last taken
    int failedCommands_ = 0;
    bool cut_ = false; // the read in progress was interrupted
};

} // namespace cd
