// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon as PNG files for the desktop's icon theme:
//   icon_write OUT_DIR NAME SIZE...  ->  OUT_DIR/SIZExSIZE/apps/NAME.png
// The pictures come from the same drawing the running program uses for its window icon.
#include "resources/builtin_art.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: icon_write OUT_DIR NAME SIZE...\n");
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::fprintf(stderr, "icon_write: bad size '%s'\n", argv[i]);
            return 2;
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(outDir).arg(size);
        const QString file = folder + "/" + name + ".png";
        if (!QDir().mkpath(folder) || !programIconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "icon_write: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
