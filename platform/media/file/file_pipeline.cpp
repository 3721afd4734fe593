// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/file/file_pipeline.h"
#include "platform/media/device_texts.h"

#include "platform/media/file/file_messages.h"
#include "platform/media/file/file_open_diagnosis.h"
#include "platform/media/file/missing_plugins.h"
#include "platform/media/gst_support.h"
#include "platform/media/media_device.h"

#include <chrono>
#include <utility>

namespace file_device {
namespace {

// The General MIDI soundfont the MIDI decoder plays with (package timgm6mb-soundfont).
const char* const kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
const char* const kQuit = "tonalia-file-bus-quit";
// How long the second look at a file that failed may take.
constexpr int kDiagnosisMs = 2000;

GQuark stampQuark() {
    static const GQuark quark = g_quark_from_static_string("tonalia-file-generation");
    return quark;
}

std::string errorText(GstMessage* message) {
    GError* error = nullptr;
    gst_message_parse_error(message, &error, nullptr);
    std::string text = error != nullptr && error->message != nullptr ? error->message : "";
    g_clear_error(&error);
    return text.empty() ? deviceText(device_texts::kUnknownError) : text;
}

std::string tagText(const GstTagList* list, const char* tag) {
    gchar* value = nullptr;
    if (!gst_tag_list_get_string(list, tag, &value) || value == nullptr) {
        return {};
    }
    std::string text(value);
    g_free(value);
    return text;
}

FileTags tagsOf(GstMessage* message) {
    GstTagList* list = nullptr;
    gst_message_parse_tag(message, &list);
    FileTags tags;
    if (list != nullptr) {
        tags.title = tagText(list, GST_TAG_TITLE);
        tags.artist = tagText(list, GST_TAG_ARTIST);
        tags.album = tagText(list, GST_TAG_ALBUM);
        gst_tag_list_unref(list);
    }
    return tags;
}

} // namespace

void mergeTags(FileTags& kept, const FileTags& told) {
    for (auto [text, keep] :
         {std::pair{&told.title, &kept.title}, std::pair{&told.artist, &kept.artist},
          std::pair{&told.album, &kept.album}}) {
        if (!text->empty()) {
            *keep = *text;
        }
    }
}

namespace {

bool errorMatches(GstMessage* message, GQuark domain, gint code) {
    GError* error = nullptr;
    gst_message_parse_error(message, &error, nullptr);
    const bool matches = g_error_matches(error, domain, code);
    g_clear_error(&error);
    return matches;
}

// playbin's element-setup: the MIDI decoder gets the General MIDI soundfont when it has none.
// Streaming or UI thread.
void setUpElement(GstElement*, GstElement* element, gpointer) {
    GstElementFactory* factory = gst_element_get_factory(element);
    if (factory == nullptr ||
        g_strcmp0(gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory)), "fluiddec") != 0) {
        return;
    }
    gchar* soundFont = nullptr;
    g_object_get(element, "soundfont", &soundFont, nullptr);
    if (soundFont == nullptr && g_file_test(kSoundFont, G_FILE_TEST_EXISTS)) {
        g_object_set(element, "soundfont", kSoundFont, nullptr);
    }
    g_free(soundFont);
}

GstElement* makeDiscardSink() {
    GstElement* sink = gst_element_factory_make("fakesink", "file-video");
    g_object_set(sink, "sync", TRUE, nullptr);
    return sink;
}

} // namespace

FilePipeline::FilePipeline(const std::string& path, VideoOutput video, GstElement* videoSink,
                           int timeoutMs) {
    gst_support::ensureInitialised();
    if (videoSink != nullptr) {
        gst_object_ref_sink(videoSink);
    }
    try {
        playbin_ = gst_element_factory_make("playbin", "file-player");
        if (playbin_ == nullptr) {
            throw DeviceOpenError(deviceText(
                QT_TRANSLATE_NOOP("MediaDevice", "GStreamer's playbin element is not installed")));
        }
        GError* error = nullptr;
        gchar* uri = gst_filename_to_uri(path.c_str(), &error);
        if (uri == nullptr) {
            const std::string text =
                error != nullptr
                    ? std::string(error->message)
                    : deviceText(QT_TRANSLATE_NOOP("MediaDevice", "Invalid file name"));
            g_clear_error(&error);
            throw DeviceOpenError(text);
        }
        GstElement* picture =
            video == VideoOutput::Frames && videoSink != nullptr ? videoSink : makeDiscardSink();
        g_object_set(playbin_, "uri", uri, "audio-sink", audio_.takeBin(), "video-sink", picture,
                     nullptr);
        g_free(uri);
        g_signal_connect(playbin_, "element-setup", G_CALLBACK(setUpElement), nullptr);
        bus_ = gst_element_get_bus(playbin_);
        gst_bus_set_sync_handler(bus_, &FilePipeline::onPosted, this, nullptr);

        // Preroll: paused on the first frame, the decoders chosen, the length known.
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        const GstStateChangeReturn change = gst_element_set_state(playbin_, GST_STATE_PAUSED);
        MissingPlugins missing;
        bool ready = change == GST_STATE_CHANGE_SUCCESS || change == GST_STATE_CHANGE_NO_PREROLL;
        while (!ready) {
            const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(
                deadline - std::chrono::steady_clock::now());
            GstMessage* message = gst_bus_timed_pop_filtered(
                bus_, left.count() > 0 ? static_cast<GstClockTime>(left.count()) : 0,
                static_cast<GstMessageType>(GST_MESSAGE_ERROR | GST_MESSAGE_ASYNC_DONE |
                                            GST_MESSAGE_TAG | GST_MESSAGE_ELEMENT));
            if (message == nullptr) {
                throw DeviceOpenError(deviceText(change == GST_STATE_CHANGE_FAILURE
                                                     ? device_texts::kUnknownError
                                                     : device_texts::kOpenTimedOut));
            }
            if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
                std::string text = errorText(message);
                const bool general =
                    errorMatches(message, GST_STREAM_ERROR, GST_STREAM_ERROR_FAILED);
                // A file that went after the check, and one that is no media at all, in words.
                if (errorMatches(message, GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_NOT_FOUND)) {
                    text = missingFile(path);
                } else if (errorMatches(message, GST_STREAM_ERROR,
                                        GST_STREAM_ERROR_TYPE_NOT_FOUND)) {
                    text = notMediaFile(path);
                }
                gst_message_unref(message);
                if (!missing.empty()) {
                    throw DeviceOpenError(missing.explain(text));
                }
                if (general) {
                    // Perhaps decodebin dropped the error of the element that failed.
                    text = elementError(path, kDiagnosisMs).value_or(text);
                }
                throw DeviceOpenError(text);
            }
            if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ELEMENT) {
                missing.take(message);
            } else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_TAG) {
                mergeTags(tagsAtOpen_, tagsOf(message));
            } else {
                ready = GST_MESSAGE_SRC(message) == GST_OBJECT(playbin_);
            }
            gst_message_unref(message);
        }
        g_object_get(playbin_, "n-video", &videoStreams_, "n-audio", &audioStreams_, nullptr);
    } catch (...) {
        destroy();
        if (videoSink != nullptr) {
            gst_object_unref(videoSink);
        }
        throw;
    }
    if (videoSink != nullptr) {
        gst_object_unref(videoSink);
    }
}

FilePipeline::~FilePipeline() {
    destroy();
}

void FilePipeline::shutDown() {
    // The bus thread goes first: the bus drops what is posted once the pipeline is stopped.
    if (busThread_.joinable()) {
        gst_bus_post(bus_, gst_message_new_application(nullptr, gst_structure_new_empty(kQuit)));
        busThread_.join();
    }
    if (playbin_ != nullptr) {
        gst_element_set_state(playbin_, GST_STATE_NULL);
    }
}

void FilePipeline::destroy() {
    shutDown();
    if (bus_ != nullptr) {
        gst_bus_set_sync_handler(bus_, nullptr, nullptr, nullptr);
        gst_object_unref(bus_);
        bus_ = nullptr;
    }
    if (playbin_ != nullptr) {
        gst_object_unref(playbin_);
        playbin_ = nullptr;
    }
}

GstBusSyncReply FilePipeline::onPosted(GstBus*, GstMessage* message, gpointer self) {
    static_cast<FilePipeline*>(self)->stampMessage(message);
    return GST_BUS_PASS;
}

void FilePipeline::stampMessage(GstMessage* message) const {
    // Posting thread: remember which seek an end of stream belongs to. Takes no lock.
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS) {
        gst_mini_object_set_qdata(GST_MINI_OBJECT(message), stampQuark(),
                                  GUINT_TO_POINTER(generation_.load()), nullptr);
    }
}

void FilePipeline::startBusThread(Events events) {
    events_ = std::move(events);
    busThread_ = std::thread([this] { readBus(); });
}

void FilePipeline::readBus() {
    // Bus thread: blocks until a message comes; the destructor posts the one that ends it.
    for (;;) {
        GstMessage* message = gst_bus_timed_pop(bus_, GST_CLOCK_TIME_NONE);
        if (message == nullptr) {
            continue;
        }
        const bool quit = GST_MESSAGE_TYPE(message) == GST_MESSAGE_APPLICATION &&
                          gst_message_has_name(message, kQuit);
        if (!quit) {
            handleMessage(message);
        }
        gst_message_unref(message);
        if (quit) {
            return;
        }
    }
}

void FilePipeline::handleMessage(GstMessage* message) const {
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_EOS:
        if (events_.endOfStream) {
            events_.endOfStream(GPOINTER_TO_UINT(
                gst_mini_object_get_qdata(GST_MINI_OBJECT(message), stampQuark())));
        }
        break;
    case GST_MESSAGE_ERROR:
        if (events_.error) {
            events_.error(errorText(message));
        }
        break;
    case GST_MESSAGE_DURATION_CHANGED:
        if (events_.durationChanged) {
            events_.durationChanged();
        }
        break;
    case GST_MESSAGE_TAG:
        if (events_.tags) {
            events_.tags(tagsOf(message));
        }
        break;
    default:
        break;
    }
}

std::optional<std::int64_t> FilePipeline::durationMs() const {
    gint64 duration = -1;
    if (!gst_element_query_duration(playbin_, GST_FORMAT_TIME, &duration) || duration < 0) {
        return std::nullopt;
    }
    return duration / GST_MSECOND;
}

std::optional<std::int64_t> FilePipeline::positionMs() const {
    gint64 position = -1;
    if (!gst_element_query_position(playbin_, GST_FORMAT_TIME, &position) || position < 0) {
        return std::nullopt;
    }
    return position / GST_MSECOND;
}

bool FilePipeline::changing() const {
    return gst_element_get_state(playbin_, nullptr, nullptr, 0) == GST_STATE_CHANGE_ASYNC;
}

bool FilePipeline::setPlaying() {
    return gst_element_set_state(playbin_, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
}

bool FilePipeline::setPaused() {
    return gst_element_set_state(playbin_, GST_STATE_PAUSED) != GST_STATE_CHANGE_FAILURE;
}

bool FilePipeline::seekTo(std::int64_t ms) {
    generation_.fetch_add(1);
    return gst_element_seek_simple(
               playbin_, GST_FORMAT_TIME,
               static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
               ms * GST_MSECOND) != FALSE;
}

} // namespace file_device
