// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/decoded_track_file.h"

#include "platform/media/cd/cd_toc.h"
#include "platform/media/cd/disc_source.h"
#include "platform/media/cd/image_messages.h"
#include "platform/media/device_texts.h"
#include "platform/media/gst_support.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <vector>

namespace cd {
namespace {

// How long opening waits for the decoder to show the file's start, and reading for sound.
constexpr GstClockTime kPrerollTimeout = 10 * GST_SECOND;
constexpr GstClockTime kPullTimeout = 5 * GST_SECOND;
constexpr int kBytesPerSample = 4; // 16-bit stereo
// How far short of its measured length a file's sound may end without that being a read
// error: a decoder's length of a compressed file can be an estimate.
constexpr std::int64_t kLengthSlack = 2 * kSamplesPerSecond;

std::string cannotDecode(const std::string& name, const std::string& why) {
    //: %1 is the audio file's name, %2 GStreamer's reason
    return deviceText(QT_TRANSLATE_NOOP("MediaDevice", "cannot decode the audio file '%1': %2"),
                      name, why);
}

// filesrc ! decodebin ! audioconvert ! audioresample ! appsink, the sink taking only CD sound.
//
// Threads: the owner (the thread opening the image, then the reader thread) makes every call;
// decodebin's callbacks run on a streaming thread of GStreamer's. They share convert_, linked_
// and noMorePads_ under padLock_: the owner sets them up under it before the pipeline starts,
// each callback runs under it, and the destructor takes it once the pipeline has stopped. So
// every callback ends before the decoder's memory (often a stack frame) is used again, by an
// order of our own rather than one GStreamer's threads happen to keep.
class Decoder {
public:
    explicit Decoder(const std::string& path) {
        const std::lock_guard<std::mutex> hold(padLock_);
        pipeline_ = gst_pipeline_new(nullptr);
        GstElement* source = gst_element_factory_make("filesrc", nullptr);
        GstElement* decode = gst_element_factory_make("decodebin", nullptr);
        convert_ = gst_element_factory_make("audioconvert", nullptr);
        GstElement* resample = gst_element_factory_make("audioresample", nullptr);
        sink_ = gst_element_factory_make("appsink", nullptr);
        if (pipeline_ == nullptr || source == nullptr || decode == nullptr || convert_ == nullptr ||
            resample == nullptr || sink_ == nullptr) {
            for (GstElement* e : {source, decode, convert_, resample, sink_}) {
                if (e != nullptr) {
                    gst_object_unref(e);
                }
            }
            if (pipeline_ != nullptr) {
                gst_object_unref(pipeline_);
            }
            pipeline_ = nullptr;
            throw SourceError(deviceText(QT_TRANSLATE_NOOP(
                "MediaDevice", "GStreamer lacks the elements to decode audio files")));
        }
        g_object_set(source, "location", path.c_str(), nullptr);
        GstCaps* caps = gst_caps_new_simple("audio/x-raw", "format", G_TYPE_STRING, "S16LE",
                                            "layout", G_TYPE_STRING, "interleaved", "rate",
                                            G_TYPE_INT, 44100, "channels", G_TYPE_INT, 2, nullptr);
        g_object_set(sink_, "caps", caps, "sync", FALSE, "max-buffers", 8u, "enable-last-sample",
                     FALSE, nullptr);
        gst_caps_unref(caps);
        gst_bin_add_many(GST_BIN(pipeline_), source, decode, convert_, resample, sink_, nullptr);
        gst_element_link(source, decode);
        gst_element_link_many(convert_, resample, sink_, nullptr);
        g_signal_connect(decode, "pad-added", G_CALLBACK(&Decoder::onPad), this);
        g_signal_connect(decode, "no-more-pads", G_CALLBACK(&Decoder::onNoMorePads), this);
    }

    ~Decoder() {
        if (pipeline_ != nullptr) {
            gst_element_set_state(pipeline_, GST_STATE_NULL); // no streaming thread runs now
            gst_object_unref(pipeline_);
        }
        const std::lock_guard<std::mutex> hold(padLock_); // the last callback is over
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // Starts decoding and waits until the first sound is ready. Empty on success, else why not.
    std::string start(GstState state) {
        gst_element_set_state(pipeline_, state);
        GstBus* bus = gst_element_get_bus(pipeline_);
        std::string error;
        const auto deadline = std::chrono::steady_clock::now() +
                              std::chrono::nanoseconds(static_cast<std::int64_t>(kPrerollTimeout));
        for (;;) {
            GstMessage* message = gst_bus_timed_pop_filtered(
                bus, 100 * GST_MSECOND,
                static_cast<GstMessageType>(GST_MESSAGE_ERROR | GST_MESSAGE_ASYNC_DONE));
            if (message != nullptr) {
                if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
                    error = errorText(message);
                }
                gst_message_unref(message);
                break;
            }
            if (holdsNoSound()) {
                error = deviceText(QT_TRANSLATE_NOOP("MediaDevice", "it holds no sound"));
                break;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                error = deviceText(QT_TRANSLATE_NOOP("MediaDevice", "the decoder did not start"));
                break;
            }
        }
        gst_object_unref(bus);
        return error;
    }

    // The length in samples, once started; 0 when it cannot be told.
    std::int64_t samples() const {
        gint64 duration = 0;
        if (!gst_element_query_duration(pipeline_, GST_FORMAT_TIME, &duration) || duration <= 0) {
            return 0;
        }
        return static_cast<std::int64_t>(gst_util_uint64_scale_round(
            static_cast<guint64>(duration), static_cast<guint64>(kSamplesPerSecond), GST_SECOND));
    }

    // An accurate seek: the decoder cuts its first buffer at the time asked for. The time is
    // rounded up to the nanosecond, so that the cut, which counts whole samples rounding down,
    // ends exactly before the sample wanted.
    bool seek(std::int64_t sample) {
        return gst_element_seek_simple(
                   pipeline_, GST_FORMAT_TIME,
                   static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                   static_cast<gint64>(gst_util_uint64_scale_ceil(
                       static_cast<guint64>(sample), GST_SECOND, kSamplesPerSecond))) != FALSE;
    }

    // The next decoded buffer, or null at the end or on an error (then `error` says which).
    GstSample* pull(std::string& error) {
        GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink_), kPullTimeout);
        if (sample == nullptr) {
            error = gst_app_sink_is_eos(GST_APP_SINK(sink_)) ? std::string() : busError();
            if (error.empty() && !gst_app_sink_is_eos(GST_APP_SINK(sink_))) {
                error = deviceText(
                    QT_TRANSLATE_NOOP("MediaDevice", "the decoder stopped giving sound"));
            }
        }
        return sample;
    }

private:
    // Owner: decodebin has shown all its streams and none was sound.
    bool holdsNoSound() {
        const std::lock_guard<std::mutex> hold(padLock_);
        return noMorePads_ && !linked_;
    }

    static std::string errorText(GstMessage* message) {
        GError* error = nullptr;
        gst_message_parse_error(message, &error, nullptr);
        std::string text = error != nullptr && error->message != nullptr ? error->message : "";
        if (error != nullptr) {
            g_error_free(error);
        }
        return text.empty()
                   ? deviceText(QT_TRANSLATE_NOOP("MediaDevice", "GStreamer could not decode it"))
                   : text;
    }

    std::string busError() {
        GstBus* bus = gst_element_get_bus(pipeline_);
        GstMessage* message = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR);
        gst_object_unref(bus);
        if (message == nullptr) {
            return {};
        }
        std::string text = errorText(message);
        gst_message_unref(message);
        return text;
    }

    // GStreamer's thread: the decoder found a stream; the first one with sound is played.
    static void onPad(GstElement*, GstPad* pad, gpointer self) {
        auto* decoder = static_cast<Decoder*>(self);
        const std::lock_guard<std::mutex> hold(decoder->padLock_);
        GstCaps* caps = gst_pad_get_current_caps(pad);
        if (caps == nullptr) {
            caps = gst_pad_query_caps(pad, nullptr);
        }
        const bool audio =
            caps != nullptr && gst_caps_get_size(caps) > 0 &&
            g_str_has_prefix(gst_structure_get_name(gst_caps_get_structure(caps, 0)), "audio/");
        if (caps != nullptr) {
            gst_caps_unref(caps);
        }
        if (!audio || decoder->linked_) {
            return;
        }
        GstPad* sinkPad = gst_element_get_static_pad(decoder->convert_, "sink");
        if (gst_pad_link(pad, sinkPad) == GST_PAD_LINK_OK) {
            decoder->linked_ = true;
        }
        gst_object_unref(sinkPad);
    }

    // GStreamer's thread.
    static void onNoMorePads(GstElement*, gpointer self) {
        auto* decoder = static_cast<Decoder*>(self);
        const std::lock_guard<std::mutex> hold(decoder->padLock_);
        decoder->noMorePads_ = true;
    }

    GstElement* pipeline_ = nullptr; // owner only
    GstElement* sink_ = nullptr;     // owner only
    std::mutex padLock_;
    GstElement* convert_ = nullptr; // guarded by padLock_
    bool linked_ = false;           // guarded by padLock_: a stream with sound is linked
    bool noMorePads_ = false;       // guarded by padLock_: decodebin has shown every stream
};

class DecodedTrackFile : public TrackFile {
public:
    DecodedTrackFile(std::string path, std::string shownName, std::string document)
        : path_(std::move(path)), shownName_(std::move(shownName)), document_(std::move(document)) {
        struct stat st {};
        if (::stat(path_.c_str(), &st) != 0) {
            if (errno == ENOENT) {
                //: %1 is the audio file's name, %2 the sheet ("the cue sheet" or "the table of
                //: contents", as translated)
                throw SourceError(deviceText(
                    QT_TRANSLATE_NOOP("MediaDevice", "the audio file '%1' named by %2 is missing"),
                    shownName_, document_));
            }
            //: %1 is the audio file's name, %2 the sheet that names it, %3 why
            throw SourceError(deviceText(
                QT_TRANSLATE_NOOP("MediaDevice", "cannot read the audio file '%1' named by %2: %3"),
                shownName_, document_, pathProblem(errno)));
        }
        if (!S_ISREG(st.st_mode)) {
            //: %1 is the audio file's name, %2 the sheet that names it
            throw SourceError(deviceText(
                QT_TRANSLATE_NOOP("MediaDevice", "the audio file '%1' named by %2 is not a file"),
                shownName_, document_));
        }
        Decoder decoder(path_);
        const std::string error = decoder.start(GST_STATE_PAUSED);
        if (!error.empty()) {
            throw SourceError(cannotDecode(shownName_, error));
        }
        samples_ = decoder.samples();
        if (samples_ <= 0) {
            throw SourceError(deviceText(
                QT_TRANSLATE_NOOP("MediaDevice", "cannot tell the length of the audio file '%1'"),
                shownName_));
        }
    }

    std::int64_t bytes() const override {
        const std::int64_t sectors = (samples_ + kSamplesPerSector - 1) / kSamplesPerSector;
        return sectors * kBytesPerSector;
    }

    // Reader thread.
    Read read(std::int64_t offset, std::int64_t count, std::uint8_t* out,
              std::string& why) override {
        std::int64_t sample = offset / kBytesPerSample;
        std::int64_t wanted = count / kBytesPerSample;
        // Past the sound's end (the rest of its last sector): silence.
        const std::int64_t real = std::clamp<std::int64_t>(samples_ - sample, 0, wanted);
        std::memset(out + real * kBytesPerSample, 0,
                    static_cast<std::size_t>((wanted - real) * kBytesPerSample));
        wanted = real;
        if (wanted == 0) {
            return Read::Done;
        }
        if (!decoder_) {
            decoder_ = std::make_unique<Decoder>(path_);
            if (const std::string error = decoder_->start(GST_STATE_PLAYING); !error.empty()) {
                decoder_.reset();
                why = cannotDecode(shownName_, error);
                return Read::Failed;
            }
            next_ = 0;
            pending_.clear();
            aligned_ = false;
        }
        if (sample != next_) {
            pending_.clear();
            if (!decoder_->seek(sample)) {
                decoder_.reset();
                why = deviceText(
                    QT_TRANSLATE_NOOP("MediaDevice", "cannot seek in the audio file '%1'"),
                    shownName_);
                return Read::Failed;
            }
            next_ = sample;
            aligned_ = false;
        }
        std::uint8_t* to = out;
        while (wanted > 0) {
            if (pendingAt_ >= pending_.size()) {
                const Read result = refill(why);
                if (result == Read::Ended && samples_ - next_ <= kLengthSlack) {
                    // The length measured at open was an estimate (as for MP3): the few
                    // samples it promised beyond the sound's end are silence.
                    std::memset(to, 0, static_cast<std::size_t>(wanted * kBytesPerSample));
                    next_ += wanted;
                    return Read::Done;
                }
                if (result != Read::Done) {
                    decoder_.reset();
                    return result;
                }
            }
            const auto take = std::min<std::int64_t>(
                wanted, static_cast<std::int64_t>(pending_.size() - pendingAt_) / kBytesPerSample);
            std::memcpy(to, pending_.data() + pendingAt_,
                        static_cast<std::size_t>(take * kBytesPerSample));
            to += take * kBytesPerSample;
            pendingAt_ += static_cast<std::size_t>(take * kBytesPerSample);
            wanted -= take;
            next_ += take;
        }
        return Read::Done;
    }

    void rest() override { decoder_.reset(); }

private:
    // Reader thread: the next decoded buffer into pending_, lined up with next_ after a seek.
    Read refill(std::string& why) {
        for (;;) {
            std::string error;
            GstSample* sample = decoder_->pull(error);
            if (sample == nullptr && error.empty()) {
                why = deviceText(
                    QT_TRANSLATE_NOOP("MediaDevice",
                                      "the audio file '%1' ends before the sectors played"),
                    shownName_);
                return Read::Ended;
            }
            if (sample == nullptr) {
                why = cannotDecode(shownName_, error);
                return Read::Failed;
            }
            GstBuffer* buffer = gst_sample_get_buffer(sample);
            GstMapInfo map;
            if (buffer == nullptr || !gst_buffer_map(buffer, &map, GST_MAP_READ)) {
                gst_sample_unref(sample);
                continue;
            }
            std::size_t skip = 0;
            std::size_t lead = 0; // samples of silence before the buffer
            if (!aligned_ && GST_BUFFER_PTS_IS_VALID(buffer)) {
                const auto first = static_cast<std::int64_t>(gst_util_uint64_scale_round(
                    GST_BUFFER_PTS(buffer), kSamplesPerSecond, GST_SECOND));
                if (first < next_) {
                    skip = static_cast<std::size_t>(next_ - first) * kBytesPerSample;
                } else {
                    lead = static_cast<std::size_t>(first - next_);
                }
            }
            pending_.assign(lead * kBytesPerSample, 0);
            if (skip < map.size) {
                pending_.insert(pending_.end(), map.data + skip, map.data + map.size);
                aligned_ = true;
            }
            pendingAt_ = 0;
            gst_buffer_unmap(buffer, &map);
            gst_sample_unref(sample);
            if (!pending_.empty()) {
                return Read::Done;
            }
        }
    }

    std::string path_;
    std::string shownName_;
    std::string document_;
    std::int64_t samples_ = 0;
    std::unique_ptr<Decoder> decoder_; // while reading
    std::int64_t next_ = 0;            // the sample the decoder gives next
    bool aligned_ = false;             // the buffers since the last seek are lined up
    std::vector<std::uint8_t> pending_;
    std::size_t pendingAt_ = 0;
};

} // namespace

std::unique_ptr<TrackFile> openDecodedTrackFile(const std::string& path,
                                                const std::string& shownName,
                                                const std::string& document) {
    gst_support::ensureInitialised(); // the first image may come before any sound
    return std::make_unique<DecodedTrackFile>(path, shownName, document);
}

} // namespace cd
