// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/locale/our_text.h"

#include "platform/locale/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace {

// Ours for the user's locale, for texts made before the application exists; null when the
// locale needs none or there is none for it. Loaded once, kept until the process ends.
const QTranslator* translatorBeforeTheApplication() {
    static const QTranslator* const translator = []() -> const QTranslator* {
        const QLocale locale = userLocale();
        if (!needsTranslation(locale)) {
            return nullptr;
        }
        auto* loaded = new QTranslator;
        if (!loaded->load(locale, QStringLiteral("tonalia"), QStringLiteral("_"),
                          ourTranslationsFolder())) {
            delete loaded;
            return nullptr;
        }
        return loaded;
    }();
    return translator;
}

} // namespace

QString ourText(const char* context, const char* english) {
    if (QCoreApplication::instance() != nullptr) {
        return QCoreApplication::translate(context, english);
    }
    if (const QTranslator* translator = translatorBeforeTheApplication()) {
        QString text = translator->translate(context, english);
        if (!text.isEmpty()) {
            return text;
        }
    }
    return QString::fromUtf8(english);
}

std::string ourText(const char* context, const char* english,
                    std::initializer_list<std::string_view> fill) {
    const std::string text = ourText(context, english).toStdString();
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto number = static_cast<std::size_t>(text[i + 1] - '1');
            if (number < fill.size()) {
                out += *(fill.begin() + number);
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

QString ourQText(const char* context, const char* english,
                 std::initializer_list<std::string_view> fill) {
    return QString::fromStdString(ourText(context, english, fill));
}
