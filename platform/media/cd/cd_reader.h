// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CD device's reader thread and the two-way channel between it and the user-interface
// thread: jobs go in (feed sound, open or close the tray, quit), news of the disc comes out.

#include "platform/media/cd/cd_pipeline.h"
#include "platform/media/cd/cd_toc.h"
#include "platform/media/cd/device_tuning.h"
#include "platform/media/cd/disc_source.h"
#include "platform/media/cd/feed_de_emphasis.h"
#include "platform/media/cd/read_policy.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace cd {

// Silence of this many sectors in a row, where the disc could not be read, is told to the user.
inline constexpr std::int32_t kReportedUnreadable = 3 * kSectorsPerSecond;

struct ReaderJob {
    enum class Kind { Feed, Eject, CloseTray, Quit };
    Kind kind;
    std::uint64_t ticket = 0; // numbers every job, so the UI thread can wait for one
    std::uint64_t feed = 0;   // Feed: the pipeline's feed number
    std::int64_t from = 0;    // Feed: samples from the start of the medium
    std::int64_t to = 0;
    EmphasisPlan emphasis{}; // Feed: which tracks to de-emphasise
};

// Everything the two threads share (the reader thread and the user-interface thread). The
// channel is held by both through a shared pointer, so a reader left to finish on its own after
// the device closed still has it.
struct ReaderChannel {
    std::mutex lock;
    std::condition_variable wake;    // the reader waits here for jobs
    std::condition_variable settled; // the UI thread waits here for news and finished jobs
    std::deque<ReaderJob> jobs;      // guarded by lock
    std::uint64_t lastTicket = 0;    // guarded by lock

    // News from the reader: the disc as it knows it (none: no usable disc).
    std::optional<CdToc> disc; // guarded by lock
    // Counts every change of `disc`; written under lock only, so a reader of the count that
    // takes the lock reads `disc` as of that count. Atomic so that the UI thread's tick can
    // see "nothing new" without taking the lock.
    std::atomic<std::uint64_t> newsSerial{0};
    std::uint64_t doneTicket = 0; // guarded by lock: the last job finished
    std::string jobError;         // guarded by lock: why the last tray job failed, or empty
    std::uint64_t failedFeed = 0; // guarded by lock: the feed that ended on a read error, if any
    std::string readError;        // guarded by lock: and why
    // Stretches of at least kReportedUnreadable sectors that could not be read and were played
    // as silence, for the user: feed number, first sector and the sector after (LBA).
    struct Unreadable {
        std::uint64_t feed;
        std::int32_t from;
        std::int32_t to;
    };
    std::deque<Unreadable> unreadable; // guarded by lock
    bool finished = false;             // guarded by lock: the reader has ended
};

class CdReader {
public:
    // Starts the reader thread, which takes the source. `loaded` tells whether the source's
    // disc is already in the UI thread's hands (an image); otherwise the reader loads it.
    // The reader looks at a drive and reads under `tuning`. UI thread.
    CdReader(std::unique_ptr<DiscSource> source, std::shared_ptr<CdPipeline> pipeline, bool loaded,
             const DeviceTuning& tuning = {});
    // Ends the reader; waits a short while, then leaves it to finish on its own (it owns what
    // it uses). UI thread.
    ~CdReader();
    CdReader(const CdReader&) = delete;
    CdReader& operator=(const CdReader&) = delete;

    // Queues a job; returns its ticket. UI thread.
    std::uint64_t post(ReaderJob job);
    // Waits until the job with this ticket is done, at most `ms`; returns its error text
    // (empty: success, or still going). UI thread.
    std::string waitFor(std::uint64_t ticket, int ms);
    // Waits up to `ms` for the first news of the disc. UI thread.
    void waitForNews(int ms);

    ReaderChannel& channel() { return *channel_; }

private:
    std::shared_ptr<ReaderChannel> channel_; // set at construction; the channel guards itself
    std::thread thread_;                     // UI thread only (joined or detached at the end)
};

} // namespace cd
