// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A second look at a file that playbin could not open, for a better error text.
//
// decodebin drops the errors that an element posts while decodebin is still setting it up, and
// then reports only its own "general stream error". Whether a broken file's own element (the
// wave parser of a wave file cut short, say) is heard depends on timing. This finds the element
// decodebin plugs first for the file and prerolls it alone, so its error is posted where we can
// read it.

#include <optional>
#include <string>

namespace file_device {

// GStreamer's error text of the element that decodes the file at path, or nothing when that
// element has no error of its own (or none can be found) within timeoutMs. UI thread.
std::optional<std::string> elementError(const std::string& path, int timeoutMs);

} // namespace file_device
