// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/fonts.h"

#include <QStringList>

namespace {
QFont withFallbacks(const QString& family, int pixelHeight,
                    const QStringList& fallbacks = {QStringLiteral("Liberation Sans"),
                                                    QStringLiteral("DejaVu Sans")}) {
    QFont font;
    font.setFamilies(QStringList{family} + fallbacks);
    font.setPixelSize(pixelHeight);
    return font;
}
} // namespace

QFont windowFont(int pixelHeight) {
    return withFallbacks(QStringLiteral("MS Sans Serif"), pixelHeight);
}

QFont narrowWindowFont(int pixelHeight) {
    return withFallbacks(
        QStringLiteral("MS Sans Serif"), pixelHeight,
        {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("DejaVu Sans Condensed")});
}

QFont arialFont(int pixelHeight) {
    return withFallbacks(QStringLiteral("Arial"), pixelHeight);
}
