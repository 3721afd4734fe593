// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the skin picture loader: every input is decoded as a bitmap, as an icon
// and as a metafile (whose content picks WMF or EMF). A PictureError is the expected answer to
// bad bytes; anything else (a crash, a sanitizer report, a hang) is a finding.
#include "platform/pictures/picture_loader.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <thread>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Drawing text needs a GUI application; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    (void)argc;
    static QGuiApplication application(qtArgc, qtArgv);
    // Qt's warnings about odd fonts and scripts would drown the fuzzer's own output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Qt keeps the fonts a thread has drawn with (faces, glyphs, shapers) until that thread
    // ends. Each input is decoded on a thread of its own, so that what Qt kept goes with it and
    // the leak check at the end sees only what the loader itself left behind.
    std::thread([&bytes] {
        for (const char* extension : {"bmp", "ico", "emf"}) {
            try {
                decodePicture(bytes, QLatin1String(extension));
            } catch (const PictureError&) {
            }
        }
    }).join();
    return 0;
}
