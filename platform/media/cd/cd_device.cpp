// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/cd_device.h"
#include "platform/media/device_texts.h"

#include "platform/media/cd/cd_pipeline.h"
#include "platform/media/cd/cd_reader.h"
#include "platform/media/cd/drive_source.h"
#include "platform/media/cd/heard_position.h"
#include "platform/media/cd/image_source.h"
#include "platform/threads/ui_thread.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <deque>
#include <optional>
#include <utility>

namespace cd {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// How long opening waits for a drive to tell what disc it holds.
constexpr int kFirstLookMs = 300;
// How long an eject that waits waits at most: the reader finishes the read it is in first,
// which on a scratched disc can take long; the tray then opens without the wait.
constexpr int kTrayWaitMs = 3000;

const char* const kNoDisc = QT_TRANSLATE_NOOP("MediaDevice", "There is no disc in the drive");
const char* const kNoTrack = QT_TRANSLATE_NOOP("MediaDevice", "The specified track does not exist");
const char* const kOutputFailed = QT_TRANSLATE_NOOP("MediaDevice", "The sound output failed");
const char* const kNoAudioHere =
    QT_TRANSLATE_NOOP("MediaDevice", "There is no audio track to play from here");
const char* const kNotPlaying = QT_TRANSLATE_NOOP("MediaDevice", "The device is not playing");

class CdDevice : public MediaDevice {
public:
    // UI thread.
    CdDevice(std::unique_ptr<DiscSource> source, const DeviceTuning& tuning)
        : pipeline_(std::make_shared<CdPipeline>()), changeShownFor_(tuning.changeShownFor) {
        assertUiThread();
        std::optional<CdToc> disc;
        if (source->isImage()) {
            disc = source->readToc();
        }
        reader_ =
            std::make_unique<CdReader>(std::move(source), pipeline_, disc.has_value(), tuning);
        if (!disc) {
            reader_->waitForNews(kFirstLookMs);
            const std::lock_guard<std::mutex> lock(reader_->channel().lock);
            seenNews_ = reader_->channel().newsSerial.load(); // changes under the lock only
            disc = reader_->channel().disc;
        }
        if (disc) {
            load(*disc);
        }
    }

    // UI thread.
    ~CdDevice() override {
        assertUiThread();
        pipeline_->shutDown();
        reader_.reset();
    }

    // UI thread; answers from kept state.
    DeviceMode mode() override {
        refresh();
        if (mode_ == DeviceMode::Open) {
            openSeen_ = true;
        }
        return mode_;
    }

    // UI thread; answers from kept state and the sink's clock.
    std::int32_t position() override {
        refresh();
        return medium_ ? msOfSamples(heard()) : 0;
    }

    // UI thread.
    std::int32_t length() override { return msOfLba(disc().leadoutLba); }

    // UI thread.
    std::int32_t trackCount() override { return disc().reportedTrackCount(); }

    // UI thread.
    std::int32_t trackPosition(std::int32_t n) override { return msOfLba(trackSpan(n).first); }

    // UI thread.
    std::int32_t trackLength(std::int32_t n) override {
        const auto [first, end] = trackSpan(n);
        return msOfLba(end - first);
    }

    // UI thread.
    bool isAudioTrack(std::int32_t n) override {
        refresh();
        return medium_ && n >= 1 && n <= medium_->reportedTrackCount() &&
               medium_->tracks[static_cast<std::size_t>(n - 1)].audio;
    }

    // UI thread. Instant: the next play starts reading there.
    void seekTo(std::int32_t p, bool /*wait*/) override {
        const CdToc& toc = disc();
        if (p < 0 || p > msOfLba(toc.leadoutLba)) {
            throw MediaDeviceFailure(deviceText(device_texts::kOutOfRange));
        }
        endFeed();
        stoppedAt_ = samplesOfLba(std::min(lbaOfMs(p), toc.leadoutLba));
        mode_ = DeviceMode::Stopped;
    }

    // UI thread. Starts the sound and hands the reading to the reader thread.
    void play() override {
        const CdToc& toc = disc();
        if (mode_ == DeviceMode::Playing) {
            return;
        }
        const std::optional<CdToc::Span> span = toc.audioSpanFrom(heard());
        if (!span) {
            throw MediaDeviceFailure(deviceText(kNoAudioHere));
        }
        const std::uint64_t feed = pipeline_->halt();
        currentFeed_ = feed;
        heardPosition_.startFeed(Clock::now());
        feedStart_ = span->from;
        feedEnd_ = span->to;
        pipeline_->run();
        reader_->post({ReaderJob::Kind::Feed, 0, feed, span->from, span->to,
                       planDeEmphasis(toc, deEmphasis_)});
        mode_ = DeviceMode::Playing;
    }

    // UI thread.
    void pause(bool /*wait*/) override {
        refresh();
        if (mode_ != DeviceMode::Playing) {
            throw MediaDeviceFailure(deviceText(kNotPlaying));
        }
        pausedAt_ = heard();
        pipeline_->hold();
        mode_ = DeviceMode::Paused;
    }

    // UI thread.
    void resume() override {
        refresh();
        if (mode_ != DeviceMode::Paused) {
            throw MediaDeviceFailure(deviceText(device_texts::kNotPaused));
        }
        heardPosition_.resume(pausedAt_ - feedStart_, Clock::now());
        pipeline_->run();
        mode_ = DeviceMode::Playing;
    }

    // UI thread.
    void stop(bool /*wait*/) override {
        refresh();
        if (mode_ == DeviceMode::Playing || mode_ == DeviceMode::Paused) {
            stoppedAt_ = heard();
            endFeed();
            mode_ = DeviceMode::Stopped;
        }
    }

    bool canEject() override { return true; }

    // UI thread.
    void setDeEmphasis(bool on) override { deEmphasis_ = on; }

    // UI thread.
    std::string takeFault() override {
        refresh();
        return std::exchange(fault_, std::string());
    }

    // UI thread.
    std::string takeNotice() override {
        refresh();
        if (notices_.empty()) {
            return {};
        }
        std::string notice = std::move(notices_.front());
        notices_.pop_front();
        return notice;
    }

    // UI thread. The disc's CD-Text, read with its table of contents: from kept state.
    DiscText discText() override {
        refresh();
        return medium_ ? medium_->text : CdText{};
    }

    // UI thread.
    DiscSectors discSectors() override {
        refresh();
        DiscSectors sectors;
        if (medium_) {
            for (const CdTrack& track : medium_->tracks) {
                sectors.tracks.push_back({track.lba, track.audio});
            }
            sectors.leadout = medium_->leadoutLba;
            sectors.firstTrack = medium_->firstTrack;
            sectors.firstSessionEnd = medium_->firstSessionEnd;
        }
        return sectors;
    }

    // UI thread. The sound stops first; the reader thread finishes its read, then opens the
    // tray. With wait, returns when the tray is open (or after kTrayWaitMs).
    void openDoor(bool wait) override {
        refresh();
        endFeed();
        medium_.reset();
        pending_.reset();
        mode_ = DeviceMode::Open;
        const std::uint64_t ticket = reader_->post({ReaderJob::Kind::Eject});
        if (wait) {
            const std::string error = reader_->waitFor(ticket, kTrayWaitMs);
            if (!error.empty()) {
                throw MediaDeviceFailure(error);
            }
        }
    }

    // UI thread. Returns at once; the disc shows up (mode leaving 6) once it is read.
    void closeDoor() override {
        refresh();
        if (!medium_ && !pending_) {
            reader_->post({ReaderJob::Kind::CloseTray});
        }
    }

private:
    // UI thread: takes in what happened since the last call: the end of the sound, a failed
    // sink, a disc read or gone on the reader thread.
    void refresh() {
        assertUiThread(); // every call of the device but canEject() passes here
        if (mode_ == DeviceMode::Playing || mode_ == DeviceMode::Paused) {
            std::int64_t end = 0;
            if (pipeline_->ended(end)) {
                stoppedAt_ = feedStart_ + end;
                endFeed();
                mode_ = DeviceMode::Stopped;
                takeReadError();
            } else if (pipeline_->failed()) {
                // The sound output failed (its server went away): stopped where the sound was
                // last heard, and said once; the next play opens the output anew.
                stoppedAt_ = heard();
                endFeed();
                mode_ = DeviceMode::Stopped;
                fault_ = deviceText(kOutputFailed);
            } else if (mode_ == DeviceMode::Playing &&
                       heardPosition_.pastEnd(feedEnd_ - feedStart_, Clock::now())) {
                // The output's clock failed, and the output waits on it for the end in vain.
                stoppedAt_ = feedEnd_;
                endFeed();
                mode_ = DeviceMode::Stopped;
                takeReadError();
            }
        }
        if (reader_->channel().newsSerial.load() != seenNews_) {
            std::optional<CdToc> disc;
            {
                const std::lock_guard<std::mutex> lock(reader_->channel().lock);
                seenNews_ = reader_->channel().newsSerial.load();
                disc = reader_->channel().disc;
            }
            takeDisc(std::move(disc));
        }
        takeUnreadable();
        if (pending_ && openSeen_ && Clock::now() - pendingSince_ >= changeShownFor_) {
            const CdToc toc = *pending_;
            pending_.reset();
            load(toc);
        }
    }

    // UI thread: a stretch of the current feed that could not be read is told once the sound
    // reaches it (the reader reads seconds ahead).
    void takeUnreadable() {
        {
            const std::lock_guard<std::mutex> lock(reader_->channel().lock);
            auto& found = reader_->channel().unreadable;
            for (const ReaderChannel::Unreadable& stretch : found) {
                if (stretch.feed == currentFeed_) {
                    unheard_.push_back(stretch);
                }
            }
            found.clear();
        }
        while (!unheard_.empty() && medium_ &&
               (unheard_.front().feed != currentFeed_ ||
                heard() >= samplesOfLba(unheard_.front().from) ||
                (mode_ != DeviceMode::Playing && mode_ != DeviceMode::Paused))) {
            const ReaderChannel::Unreadable stretch = unheard_.front();
            unheard_.pop_front();
            if (stretch.feed == currentFeed_) {
                notices_.push_back(unreadableText(*medium_, stretch.from, stretch.to));
            }
        }
    }

    // UI thread: why the feed that just ended stopped short, if it did.
    void takeReadError() {
        const std::lock_guard<std::mutex> lock(reader_->channel().lock);
        if (reader_->channel().failedFeed == currentFeed_ && currentFeed_ != 0) {
            fault_ = reader_->channel().readError;
            reader_->channel().failedFeed = 0;
        }
    }

    // UI thread: a disc read by the reader thread, or none.
    void takeDisc(std::optional<CdToc> disc) {
        if (!disc) {
            if (medium_) {
                endFeed();
                medium_.reset();
            }
            pending_.reset();
            mode_ = DeviceMode::Open;
            return;
        }
        if (!medium_ && openSeen_) {
            load(*disc); // the player saw the tray open; now it sees the disc
            return;
        }
        // A change the player has not seen: show the tray open for a while first.
        endFeed();
        medium_.reset();
        mode_ = DeviceMode::Open;
        pending_ = std::move(disc);
        pendingSince_ = Clock::now();
    }

    // UI thread: the disc is in; stopped at the start of track 1.
    void load(const CdToc& toc) {
        medium_ = toc;
        stoppedAt_ = samplesOfLba(toc.trackLba(1));
        mode_ = DeviceMode::Stopped;
        openSeen_ = false;
    }

    // UI thread: the loaded disc, or MediaDeviceFailure.
    const CdToc& disc() {
        refresh();
        if (!medium_) {
            throw MediaDeviceFailure(deviceText(kNoDisc));
        }
        return *medium_;
    }

    // UI thread: first sector and end of reported track n (a data disc reports one track
    // spanning it all).
    std::pair<std::int32_t, std::int32_t> trackSpan(std::int32_t n) {
        const CdToc& toc = disc();
        if (n < 1 || n > toc.reportedTrackCount()) {
            throw MediaDeviceFailure(deviceText(kNoTrack));
        }
        if (!toc.hasAudio()) {
            return {toc.trackLba(1), toc.leadoutLba};
        }
        return {toc.trackLba(n), toc.trackLba(n) + toc.trackSectors(n)};
    }

    // UI thread: the position being heard, in samples from the start of the medium.
    std::int64_t heard() const {
        switch (mode_) {
        case DeviceMode::Playing: {
            // The sink cannot tell before it sounds, nor after it failed: the last answer holds.
            std::int64_t samples = 0;
            const bool told = pipeline_->heard(samples);
            const std::int64_t at = heardPosition_.update(
                told ? std::optional<std::int64_t>(samples) : std::nullopt, Clock::now());
            return std::min(feedStart_ + at, feedEnd_);
        }
        case DeviceMode::Paused:
            return pausedAt_;
        default:
            return stoppedAt_;
        }
    }

    // UI thread: silences the current feed, if any.
    void endFeed() {
        if (mode_ == DeviceMode::Playing || mode_ == DeviceMode::Paused) {
            pipeline_->halt();
        }
    }

    // All below: UI thread only. The pipeline and the reader's channel guard what they share
    // with the reader and GStreamer's threads themselves.
    std::shared_ptr<CdPipeline> pipeline_;
    const Clock::duration changeShownFor_; // a changed disc is shown "open" at least this long
    std::unique_ptr<CdReader> reader_;
    std::uint64_t seenNews_ = 0;   // the channel's newsSerial last taken in
    std::optional<CdToc> medium_;  // the disc in the drive, none when the tray is open
    std::optional<CdToc> pending_; // a changed disc, shown once the player saw "open"
    Clock::time_point pendingSince_;
    bool openSeen_ = false; // the player was told "open" since the last disc
    DeviceMode mode_ = DeviceMode::Open;
    std::int64_t stoppedAt_ = 0; // samples: the position while stopped
    std::int64_t pausedAt_ = 0;  // samples: the position while paused
    std::int64_t feedStart_ = 0; // samples: the span being played
    std::int64_t feedEnd_ = 0;
    mutable HeardPosition heardPosition_; // samples of the current feed heard so far
    bool deEmphasis_ = true;              // whether flagged tracks are de-emphasised
    std::uint64_t currentFeed_ = 0;       // the pipeline's number of the feed last started
    std::string fault_;                   // a read error not yet reported
    std::deque<ReaderChannel::Unreadable> unheard_; // unreadable stretches not yet heard
    std::deque<std::string> notices_;               // messages for the user not yet taken
};

// The time text of a position in a track: minutes, then the seconds in two digits.
std::string timeInTrack(std::int32_t sectors) {
    const std::int32_t seconds = std::max(sectors, 0) / kSectorsPerSecond;
    const std::int32_t s = seconds % 60;
    return std::to_string(seconds / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

} // namespace

// Any thread: what the user is told of a stretch that could not be read and was played as
// silence, from sector `from` to the sector before `to`.
std::string unreadableText(const CdToc& toc, std::int32_t from, std::int32_t to) {
    const int index = std::max(toc.trackIndexAt(from), 0);
    const std::int32_t start = toc.tracks[static_cast<std::size_t>(index)].lba;
    //: %1 is the track's number, %2 and %3 the times in it (minutes:seconds) where the stretch
    //: begins and ends
    return deviceText(
        QT_TRANSLATE_NOOP("MediaDevice", "The disc cannot be read on track %1 from %2 "
                                         "to %3; that stretch plays as silence"),
        std::to_string(index + 1), timeInTrack(from - start), timeInTrack(to - start));
}

namespace {

// UI thread. With hold, opens the drive or image for use; without, only checks it.
std::unique_ptr<DiscSource> openSource(const std::string& drive, bool hold) {
    if (drive.empty()) {
        throw SourceError(deviceText(QT_TRANSLATE_NOOP("MediaDevice", "there is no CD drive")));
    }
    if (isDeviceNode(drive)) {
        if (!hold) {
            if (const std::string problem = driveProblem(drive); !problem.empty()) {
                throw SourceError(problem);
            }
            return nullptr; // a drive with no disc is still a drive
        }
        return openDrive(drive);
    }
    return openImage(drive, hold);
}

} // namespace

std::unique_ptr<MediaDevice> openCdDeviceOn(std::unique_ptr<DiscSource> source,
                                            const DeviceTuning& tuning) {
    return std::make_unique<CdDevice>(std::move(source), tuning);
}

} // namespace cd

std::unique_ptr<MediaDevice> openCdDevice(const std::string& drive) {
    try {
        return cd::openCdDeviceOn(cd::openSource(drive, true));
    } catch (const cd::SourceBusy& busy) {
        std::string text = busy.what();
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        throw DeviceOpenError(text);
    } catch (const cd::SourceError& error) {
        throw DeviceOpenError(deviceText(QT_TRANSLATE_NOOP("MediaDevice", "Cannot open %1: %2"),
                                         drive, error.what()));
    } catch (const std::exception& error) {
        throw DeviceOpenError(deviceText(QT_TRANSLATE_NOOP("MediaDevice", "Cannot open %1: %2"),
                                         drive, error.what()));
    }
}

std::string checkCdDrive(const std::string& drive) {
    try {
        cd::openSource(drive, false);
        return {};
    } catch (const std::exception& error) {
        // A SourceError, or any other failure of the system under the image's files.
        return error.what();
    }
}
