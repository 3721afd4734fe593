#pragma once
// The CD device's reader thread and the two-way channel between it and the user-interface
// thread: jobs go in (feed sound, open or close the tray, quit), news of the disc comes out.

#include "platform/media/cd/cd_pipeline.h"
#include "platform/media/cd/cd_toc.h"
#include "platform/media/cd/device_tuning.h"
#include "platform/media/cd/disc_source.h"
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

struct ReaderJob {
    enum class Kind { Feed, Eject, CloseTray, Quit };
    Kind kind;
    std::uint64_t ticket = 0; // numbers every job, so the UI thread can wait for one
    std::uint64_t feed = 0;   // Feed: the pipeline's feed number
    std::int64_t from = 0;    // Feed: samples from the start of the medium
    std::int64_t to = 0;
};

// Everything the two threads share; every member is behind `lock` or atomic.
struct ReaderChannel {
    std::mutex lock;
    std::condition_variable wake;    // the reader waits here for jobs
    std::condition_variable settled; // the UI thread waits here for news and finished jobs
    std::deque<ReaderJob> jobs;
    std::uint64_t lastTicket = 0;

    // News from the reader: the disc as it knows it (none: no usable disc).
    std::optional<CdToc> disc;
    std::atomic<std::uint64_t> newsSerial{0}; // counts every change of `disc`
    std::uint64_t doneTicket = 0;             // the last job finished
    std::string jobError;                     // why the last tray job failed, empty if it did not
    std::uint64_t failedFeed = 0;             // the feed that ended on a read error, if any
    std::string readError;                    // and why
    bool finished = false;                    // the reader has ended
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

    // Queues a job; returns its ticket. UI thread (any thread, takes the lock).
    std::uint64_t post(ReaderJob job);
    // Waits until the job with this ticket is done, at most `ms`; returns its error text
    // (empty: success, or still going). UI thread.
    std::string waitFor(std::uint64_t ticket, int ms);
    // Waits up to `ms` for the first news of the disc. UI thread.
    void waitForNews(int ms);

    ReaderChannel& channel() { return *channel_; }

private:
    std::shared_ptr<ReaderChannel> channel_;
    std::thread thread_;
};

} // namespace cd
