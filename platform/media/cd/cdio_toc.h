// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a table of contents from an open libcdio handle, for drives and images alike.

#include "platform/media/cd/cd_toc.h"

#include <cdio/cdio.h>

namespace cd {

// The tracks and lead-out of the medium behind cdio; no tracks when libcdio finds none.
// Reader thread (it may touch the disc).
CdToc readCdioToc(CdIo_t* cdio);

} // namespace cd
