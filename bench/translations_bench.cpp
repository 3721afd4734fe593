// SPDX-License-Identifier: GPL-3.0-or-later
// What loading the translations adds to start-up: Qt's qtbase translation and ours for each of
// our languages, as the program start loads them once, in a fresh process each (the first load
// is the one a start pays), and the C locale, which loads nothing. The goal: at most 2 ms.
#include "platform/locale/translations.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTranslator>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// One load in this process, in ms.
double loadOnce(const QString& locale) {
    const auto start = Clock::now();
    installTranslations(QLocale(locale), ourTranslationsFolder());
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--once") {
        std::printf("%.3f\n", loadOnce(QString::fromLocal8Bit(argv[2])));
        return 0;
    }
    constexpr int kRuns = 15;
    std::printf("translations at start-up (median of %d fresh processes; goal <= 2 ms):\n", kRuns);
    for (const char* locale :
         {"C", "de_DE", "fr_FR", "es_ES", "it_IT", "pt_BR", "pl_PL", "ru_RU", "ja_JP"}) {
        std::vector<double> ms;
        for (int i = 0; i < kRuns; ++i) {
            QProcess once;
            once.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--once"), QString::fromLatin1(locale)});
            if (!once.waitForFinished(30000)) {
                std::fprintf(stderr, "translations_bench: a run did not finish\n");
                return 1;
            }
            ms.push_back(once.readAllStandardOutput().trimmed().toDouble());
        }
        std::sort(ms.begin(), ms.end());
        std::printf("  %-6s %6.3f ms (max %.3f)\n", locale, ms[ms.size() / 2], ms.back());
    }
    return 0;
}
