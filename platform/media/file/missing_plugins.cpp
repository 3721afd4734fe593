// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/file/missing_plugins.h"
#include "platform/media/device_texts.h"

#include <gst/pbutils/pbutils.h>

#include <algorithm>

namespace file_device {

void MissingPlugins::take(GstMessage* message) {
    if (!gst_is_missing_plugin_message(message)) {
        return;
    }
    gst_pb_utils_init();
    gchar* description = gst_missing_plugin_message_get_description(message);
    if (description == nullptr) {
        return;
    }
    const std::string text(description);
    g_free(description);
    if (std::find(descriptions_.begin(), descriptions_.end(), text) == descriptions_.end()) {
        descriptions_.push_back(text);
    }
}

std::string MissingPlugins::explain(const std::string& errorText) const {
    if (descriptions_.empty()) {
        return errorText;
    }
    std::string named;
    for (const std::string& description : descriptions_) {
        named += (named.empty() ? "" : ", ") + description;
    }
    // The package names are Debian's, whose plugin sets hold nearly every decoder.
    //: %1 is GStreamer's own error text (a sentence), %2 the missing plugins' descriptions,
    //: separated by commas
    return deviceText(QT_TRANSLATE_NOOP("MediaDevice",
                                        "%1 Missing: %2. Most decoders come with the packages "
                                        "gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly "
                                        "and gstreamer1.0-libav."),
                      errorText, named);
}

} // namespace file_device
