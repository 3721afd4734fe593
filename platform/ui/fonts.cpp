#include "platform/ui/fonts.h"

#include <QStringList>

namespace {
QFont withFallbacks(const QString& family, int pixelHeight) {
    QFont font;
    font.setFamilies({family, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelHeight);
    return font;
}
} // namespace

QFont windowFont(int pixelHeight) {
    return withFallbacks(QStringLiteral("MS Sans Serif"), pixelHeight);
}

QFont arialFont(int pixelHeight) {
    return withFallbacks(QStringLiteral("Arial"), pixelHeight);
}
