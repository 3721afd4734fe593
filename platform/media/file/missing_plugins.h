// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plugins GStreamer found missing while it set a file up, named in the error the user sees.
//
// When no installed element can decode a stream, decodebin posts a missing-plugin message that
// names what is needed ("Vorbis decoder"), then fails with a text that says only that some
// plug-in is missing. Most decoders come with the plugin sets a package only recommends.

#include <gst/gst.h>

#include <string>
#include <vector>

namespace file_device {

class MissingPlugins {
public:
    // Keeps the description of a missing-plugin message; ignores any other message.
    void take(GstMessage* message);
    bool empty() const { return descriptions_.empty(); }
    // GStreamer's error text with the missing plugins named after it, and where to find them.
    std::string explain(const std::string& errorText) const;

private:
    std::vector<std::string> descriptions_;
};

} // namespace file_device
