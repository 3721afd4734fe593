// SPDX-License-Identifier: GPL-3.0-or-later
// Files dropped on the window: the first local file opens as the desktop's "open" opens it (a
// disc image as the disc, any other file in file mode).
#include "ui/main_window.h"

#include "platform/paths/file_url.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

// The name's bytes as the URL encodes them, so a name that is not UTF-8 still names its file.
QByteArray droppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) {
        return {};
    }
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            const QByteArray fileName = file_url::localFileName(url);
            if (!fileName.isEmpty() && !fileName.contains('\0')) {
                return fileName;
            }
        }
    }
    return {};
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QByteArray fileName = droppedFile(event->mimeData());
    if (fileName.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    core_.open(fileName, OpenRequest::byName());
}
