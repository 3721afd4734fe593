// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/cd_reader.h"
#include "platform/media/device_texts.h"

#include "platform/threads/ui_thread.h"

#include <gst/gst.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace cd {
namespace {

using namespace std::chrono_literals;

// Sectors per buffer: a fifth of a second, so the sound engine handles few, large buffers
// while a volume change is still heard at once.
constexpr std::int32_t kSectorsPerBuffer = 15;

// Follows the runs a drive concealed while a feed is read, and tells the user of a stretch of
// silence long enough to be heard as a fault (runs less than a second apart are one stretch).
class UnreadableStretch {
public:
    UnreadableStretch(ReaderChannel& channel, std::uint64_t feed)
        : channel_(channel), feed_(feed) {}
    ~UnreadableStretch() { tell(); }
    UnreadableStretch(const UnreadableStretch&) = delete;
    UnreadableStretch& operator=(const UnreadableStretch&) = delete;

    // Reader thread: the runs concealed since last time, and the sector reading has reached.
    void take(const std::vector<DiscSource::Run>& runs, std::int32_t readTo) {
        for (const DiscSource::Run& run : runs) {
            if (open_ && run.from <= to_ + kSectorsPerSecond) {
                from_ = std::min(from_, run.from);
                to_ = std::max(to_, run.to);
                continue;
            }
            tell();
            open_ = true;
            from_ = run.from;
            to_ = run.to;
        }
        if (open_ && readTo > to_ + kSectorsPerSecond) {
            tell();
        }
    }

private:
    void tell() {
        if (open_ && to_ - from_ >= kReportedUnreadable) {
            const std::lock_guard<std::mutex> lock(channel_.lock);
            channel_.unreadable.push_back({feed_, from_, to_});
        }
        open_ = false;
    }

    ReaderChannel& channel_;
    const std::uint64_t feed_;
    bool open_ = false;
    std::int32_t from_ = 0;
    std::int32_t to_ = 0;
};

// The reader thread's own state: made on the UI thread and handed to the reader thread as it
// starts; only that thread touches it after.
class ReaderLoop {
public:
    ReaderLoop(std::shared_ptr<ReaderChannel> channel, std::unique_ptr<DiscSource> source,
               std::shared_ptr<CdPipeline> pipeline, bool loaded, const DeviceTuning& tuning)
        : channel_(std::move(channel)), source_(std::move(source)), pipeline_(std::move(pipeline)),
          loaded_(loaded), tuning_(tuning) {}

    // Reader thread.
    void run() {
        if (!source_->isImage()) {
            watchDrive();
        }
        for (;;) {
            std::optional<ReaderJob> job = nextJob();
            if (!job) {
                watchDrive();
                continue;
            }
            std::string error;
            // Nothing a job raises may end the thread (and with it the program): it becomes the
            // job's error, which the device reports.
            try {
                switch (job->kind) {
                case ReaderJob::Kind::Feed:
                    feed(*job);
                    break;
                case ReaderJob::Kind::Eject:
                    error = eject();
                    break;
                case ReaderJob::Kind::CloseTray:
                    error = closeTray();
                    break;
                case ReaderJob::Kind::Quit:
                    done(job->ticket, {});
                    return;
                }
            } catch (const std::exception& e) {
                error = e.what();
            } catch (...) {
                error = deviceText(QT_TRANSLATE_NOOP("MediaDevice", "the device failed"));
            }
            done(job->ticket, error);
        }
    }

private:
    // Reader thread: the next job, or none when it is time to look at the drive.
    std::optional<ReaderJob> nextJob() {
        std::unique_lock<std::mutex> lock(channel_->lock);
        const auto ready = [this] { return !channel_->jobs.empty(); };
        if (source_->isImage()) {
            channel_->wake.wait(lock, ready);
        } else if (!channel_->wake.wait_for(lock, tuning_.drivePoll, ready)) {
            return std::nullopt;
        }
        ReaderJob job = channel_->jobs.front();
        channel_->jobs.pop_front();
        return job;
    }

    // Reader thread.
    void done(std::uint64_t ticket, const std::string& error) {
        {
            const std::lock_guard<std::mutex> lock(channel_->lock);
            channel_->doneTicket = ticket;
            channel_->jobError = error;
        }
        channel_->settled.notify_all();
    }

    // Reader thread: tells the UI thread what disc there is now.
    void publish(std::optional<CdToc> disc) {
        {
            const std::lock_guard<std::mutex> lock(channel_->lock);
            channel_->disc = std::move(disc);
            channel_->newsSerial.fetch_add(1);
        }
        channel_->settled.notify_all();
    }

    // Reader thread: reads the table of contents of the disc in the drive.
    void load() {
        try {
            CdToc toc = source_->readToc();
            loaded_ = true;
            unreadable_ = false;
            publish(std::move(toc));
        } catch (const std::exception&) {
            // SourceError, and anything else the disc or the files under an image raise.
            loaded_ = false;
            unreadable_ = true; // not again until the disc changes
            publish(std::nullopt);
        }
    }

    // Reader thread: notices a disc taken out, put in or changed in a real drive. True when the
    // disc that was loaded is gone.
    bool watchDrive() {
        nextLook_ = std::chrono::steady_clock::now() + tuning_.drivePoll;
        const MediumStatus status = source_->status();
        const bool changed = source_->mediumChanged();
        bool gone = false;
        if (status != MediumStatus::Present || changed) {
            unreadable_ = false;
            if (loaded_) {
                loaded_ = false;
                gone = true;
                publish(std::nullopt);
            }
        }
        if (status == MediumStatus::Present && !loaded_ && !unreadable_) {
            load();
        } else if (!firstNewsSent_ && !loaded_) {
            publish(std::nullopt); // the UI thread waits for a first word at open
        }
        firstNewsSent_ = true;
        return gone;
    }

    // Reader thread: the tray jobs.
    std::string eject() {
        try {
            source_->eject();
            loaded_ = false;
            publish(std::nullopt);
            return {};
        } catch (const std::exception& e) {
            if (loaded_) {
                load(); // the disc stays: the UI thread gets it back
            }
            return e.what();
        }
    }

    std::string closeTray() {
        try {
            source_->closeTray();
        } catch (const std::exception& e) {
            if (source_->isImage()) {
                publish(std::nullopt); // the image is unreadable now: no disc
            }
            return e.what();
        }
        if (source_->isImage() || source_->status() == MediumStatus::Present) {
            // A drive reports the disc its tray just brought in as a change; that is the disc
            // loaded here, not another one for the next look to take for a swap.
            source_->mediumChanged();
            load();
        }
        return {};
    }

    // Reader thread: plays a feed; when the read-error policy gave up (or reading raised), the
    // feed ends where the good sound ends and the device learns why. A drive gets its full
    // speed back once no other feed follows.
    void feed(const ReaderJob& job) {
        std::int64_t pushed = 0;
        std::string error;
        // A read that is no longer wanted stops sending the drive commands.
        source_->interruptWhen([this, feed = job.feed] {
            if (!pipeline_->isCurrent(feed)) {
                return true;
            }
            const std::lock_guard<std::mutex> lock(channel_->lock);
            return !channel_->jobs.empty();
        });
        source_->cushionFrom([this] { return pipeline_->queued(); });
        const auto restDrive = [this] {
            source_->interruptWhen({});
            source_->cushionFrom({});
            const std::lock_guard<std::mutex> lock(channel_->lock);
            const bool next =
                std::any_of(channel_->jobs.begin(), channel_->jobs.end(),
                            [](const ReaderJob& j) { return j.kind == ReaderJob::Kind::Feed; });
            if (!next) {
                source_->readingSteadily(false);
            }
        };
        try {
            const bool finished = feedSpan(job, pushed, error);
            restDrive();
            if (!finished) {
                return; // the feed was ended, or the disc went
            }
        } catch (const std::exception& e) {
            restDrive();
            error = e.what();
        }
        if (!error.empty()) {
            const std::lock_guard<std::mutex> lock(channel_->lock);
            channel_->failedFeed = job.feed;
            channel_->readError = error;
        }
        pipeline_->finish(job.feed, pushed);
    }

    // Reader thread: reads the span of a feed and pushes it, in order, until its end, until
    // the pipeline refuses it (the UI thread ended the feed: false) or until the read-error
    // policy gives up (`error` says why).
    bool feedSpan(const ReaderJob& job, std::int64_t& pushed, std::string& error) {
        BlockReader reader(*source_, tuning_.readPolicy);
        UnreadableStretch unreadable(*channel_, job.feed);
        FeedDeEmphasis emphasis(job.emphasis,
                                static_cast<std::int32_t>(job.from / kSamplesPerSector), *source_);
        std::int64_t at = job.from;
        bool more = true;
        while (more && at < job.to) {
            if (!source_->isImage() && std::chrono::steady_clock::now() >= nextLook_ &&
                watchDrive()) {
                return false; // the disc went while playing; the UI thread ends the feed
            }
            const auto lba = static_cast<std::int32_t>(at / kSamplesPerSector);
            const std::int64_t skip = at - samplesOfLba(lba);
            const auto sectors = static_cast<std::int32_t>(std::min<std::int64_t>(
                kSectorsPerBuffer,
                (job.to - samplesOfLba(lba) + kSamplesPerSector - 1) / kSamplesPerSector));
            // Owned here until the pipeline takes it: a read that raises lets it go.
            std::unique_ptr<GstBuffer, decltype(&gst_buffer_unref)> owned(
                gst_buffer_new_allocate(nullptr, std::size_t(sectors) * kBytesPerSector, nullptr),
                &gst_buffer_unref);
            GstBuffer* buffer = owned.get();
            std::int32_t delivered = 0;
            {
                GstMapInfo map;
                gst_buffer_map(buffer, &map, GST_MAP_WRITE);
                const auto unmap = [&] { gst_buffer_unmap(buffer, &map); };
                try {
                    more = reader.read(lba, sectors, map.data, delivered);
                    emphasis.run(lba, delivered, map.data);
                } catch (...) {
                    unmap();
                    throw;
                }
                unmap();
            }
            unreadable.take(source_->takeConcealed(), lba + delivered);
            if (!more) {
                error = source_->readError();
                if (error.empty()) {
                    error = deviceText(QT_TRANSLATE_NOOP("MediaDevice", "cannot read the disc"));
                }
            }
            const std::int64_t end =
                std::min(job.to, samplesOfLba(lba + delivered)); // what is good to play
            const std::int64_t samples = std::max<std::int64_t>(end - at, 0);
            if (samples == 0) {
                break;
            }
            gst_buffer_resize(buffer, static_cast<gssize>(skip * 4),
                              static_cast<gssize>(samples * 4));
            GST_BUFFER_PTS(buffer) =
                gst_util_uint64_scale(static_cast<guint64>(pushed), GST_SECOND, kSamplesPerSecond);
            GST_BUFFER_DURATION(buffer) =
                gst_util_uint64_scale(static_cast<guint64>(pushed + samples), GST_SECOND,
                                      kSamplesPerSecond) -
                GST_BUFFER_PTS(buffer);
            if (!pipeline_->push(job.feed, owned.release())) {
                return false; // the feed was ended
            }
            if (pushed == 0) {
                source_->readingSteadily(true); // the first sound is on its way: quietly from here
            }
            pushed += samples;
            at += samples;
        }
        return true;
    }

    std::shared_ptr<ReaderChannel> channel_;
    std::unique_ptr<DiscSource> source_;
    std::shared_ptr<CdPipeline> pipeline_;
    bool loaded_;
    const DeviceTuning tuning_;
    bool unreadable_ = false;
    std::chrono::steady_clock::time_point nextLook_;
    bool firstNewsSent_ = false;
};

} // namespace

// UI thread.
CdReader::CdReader(std::unique_ptr<DiscSource> source, std::shared_ptr<CdPipeline> pipeline,
                   bool loaded, const DeviceTuning& tuning)
    : channel_(std::make_shared<ReaderChannel>()) {
    auto loop = std::make_shared<ReaderLoop>(channel_, std::move(source), std::move(pipeline),
                                             loaded, tuning);
    thread_ = std::thread([loop, channel = channel_] {
        try {
            loop->run();
        } catch (...) {
            // The loop reports its jobs' errors itself; this only keeps the thread's end from
            // ending the program. The device then sees the reader as finished.
        }
        {
            const std::lock_guard<std::mutex> lock(channel->lock);
            channel->finished = true;
        }
        channel->settled.notify_all();
    });
}

// UI thread.
CdReader::~CdReader() {
    post({ReaderJob::Kind::Quit});
    std::unique_lock<std::mutex> lock(channel_->lock);
    // A drive in the middle of a slow read may take a while; the thread owns its source and
    // finishes on its own then, releasing the drive.
    if (channel_->settled.wait_for(lock, 2s, [this] { return channel_->finished; })) {
        lock.unlock();
        thread_.join();
    } else {
        lock.unlock();
        thread_.detach();
    }
}

// UI thread; under the lock, as the reader takes the jobs.
std::uint64_t CdReader::post(ReaderJob job) {
    assertUiThread();
    std::uint64_t ticket = 0;
    {
        const std::lock_guard<std::mutex> lock(channel_->lock);
        ticket = ++channel_->lastTicket;
        job.ticket = ticket;
        channel_->jobs.push_back(job);
    }
    channel_->wake.notify_one();
    return ticket;
}

// UI thread.
std::string CdReader::waitFor(std::uint64_t ticket, int ms) {
    std::unique_lock<std::mutex> lock(channel_->lock);
    channel_->settled.wait_for(lock, std::chrono::milliseconds(ms), [&] {
        return channel_->doneTicket >= ticket || channel_->finished;
    });
    return channel_->doneTicket == ticket ? channel_->jobError : std::string();
}

// UI thread.
void CdReader::waitForNews(int ms) {
    std::unique_lock<std::mutex> lock(channel_->lock);
    channel_->settled.wait_for(lock, std::chrono::milliseconds(ms),
                               [&] { return channel_->newsSerial.load() > 0; });
}

} // namespace cd
