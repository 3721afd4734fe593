// SPDX-License-Identifier: GPL-3.0-or-later
// The about box: the operating-system text of each branch, the memory text, the
// Linux version record, the box's layout and its buttons, and the About command.
#include "resources/about_art.h"
#include "support/form_fixture.h"
#include "ui/about_box.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <sys/utsname.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

namespace {

struct OsCase {
    OsVersionRecord record;
    const char* expected;
};

TEST(AboutOsVersion, EachBranchOfTheAlgorithm) {
    const std::vector<OsCase> cases = {
        // Windows 95 family: only the low 16 bits of the build.
        {{1, 4, 10, 0x040A08AE, "", ""}, "Windows 95 4.10 (Build 2222)"},
        {{1, 4, 0, 0x040003B6, " C", ""}, "Windows 95 4.0 (Build 950:  C)"},
        // NT family: the whole build, the service pack after a colon when there is one.
        {{2, 5, 1, 2600, "Service Pack 2", ""}, "Windows NT 5.1 (Build 2600: Service Pack 2)"},
        {{2, 4, 0, 1381, "", ""}, "Windows NT 4.0 (Build 1381)"},
        // Any other Windows platform: no build at all.
        {{0, 3, 10, 1234, "Win32s", ""}, "Windows 3.10"},
        {{3, 4, 2, 99, "", ""}, "Windows 4.2"},
        // A system that names itself: Linux, with its distribution as the service pack.
        {{sysinfo::kPlatformOther, 6, 1, 0, "Debian GNU/Linux 12 (bookworm)", "Linux"},
         "Linux 6.1 (Build 0: Debian GNU/Linux 12 (bookworm))"},
        {{sysinfo::kPlatformOther, 6, 18, 44, "", "Linux"}, "Linux 6.18 (Build 44)"},
    };
    for (const OsCase& c : cases) {
        EXPECT_EQ(osVersionText(c.record).toStdString(), c.expected);
    }
}

TEST(AboutOsVersion, LinuxRecordFromKernelReleaseAndOsRelease) {
    const std::string osRelease = "NAME=\"Debian GNU/Linux\"\n"
                                  "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"
                                  "ID=debian\n";
    const OsVersionRecord debian = sysinfo::linuxVersionRecord("6.1.0-18-amd64", osRelease);
    EXPECT_EQ(osVersionText(debian).toStdString(),
              "Linux 6.1 (Build 0: Debian GNU/Linux 12 (bookworm))");
    const OsVersionRecord other = sysinfo::linuxVersionRecord("6.18.44-fc-v1782", "");
    EXPECT_EQ(osVersionText(other).toStdString(), "Linux 6.18 (Build 44)");
    const OsVersionRecord shortRelease = sysinfo::linuxVersionRecord("5.10", "");
    EXPECT_EQ(osVersionText(shortRelease).toStdString(), "Linux 5.10 (Build 0)");
    // os-release values: unquoted, single-quoted, escaped.
    EXPECT_EQ(sysinfo::prettyName("PRETTY_NAME=Plain\n"), "Plain");
    EXPECT_EQ(sysinfo::prettyName("PRETTY_NAME='Single quoted'"), "Single quoted");
    EXPECT_EQ(sysinfo::prettyName("PRETTY_NAME=\"Say \\\"hi\\\"\""), "Say \"hi\"");
    EXPECT_EQ(sysinfo::prettyName("NAME=x\n"), "");
    // This machine: the record of its own kernel release and os-release file.
    utsname names{};
    ASSERT_EQ(uname(&names), 0);
    std::string machineRelease;
    for (const char* file : {"/etc/os-release", "/usr/lib/os-release"}) {
        std::ifstream in(file);
        machineRelease.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!machineRelease.empty()) {
            break;
        }
    }
    const OsVersionRecord here = sysinfo::linuxVersionRecord(names.release, machineRelease);
    const OsVersionRecord& read = sysinfo::osVersion();
    EXPECT_EQ(read.name, "Linux");
    EXPECT_EQ(read.platformId, here.platformId);
    EXPECT_EQ(read.major, here.major);
    EXPECT_EQ(read.minor, here.minor);
    EXPECT_EQ(read.build, here.build);
    EXPECT_EQ(read.servicePack, here.servicePack);
    EXPECT_FALSE(read.servicePack.empty()) << "this machine's distribution has a name";
}

TEST(AboutMemory, KilobytesGroupedByTheUsersSeparator) {
    const QLocale c = QLocale::c();
    EXPECT_EQ(memoryText(66584576, c), QStringLiteral("65,024 KB"));
    // Above 4 GiB: counted in 64 bits, where a 32-bit count would wrap.
    EXPECT_EQ(memoryText(17179869184ULL, c), QStringLiteral("16,777,216 KB"));
    EXPECT_EQ(memoryText(17179869184ULL, QLocale(QLocale::German)),
              QStringLiteral("16.777.216 KB"));
    EXPECT_EQ(memoryText(1023 * 1024, c), QStringLiteral("1,023 KB"));
    EXPECT_EQ(memoryText(1023, c), QStringLiteral(" KB")); // "#" shows no zero
    EXPECT_GT(sysinfo::totalPhysicalMemory(), 0u);
}

TEST(AboutBox, LayoutTextsAndPictures) {
    QWidget owner;
    AboutBox box(&owner);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About Tonalia"));
    EXPECT_TRUE(box.windowFlags() & Qt::Tool);
    EXPECT_EQ(box.size(), QSize(362, 213));
    EXPECT_EQ(box.parentWidget(), &owner);
    EXPECT_EQ(box.panel->geometry(), QRect(8, 8, 345, 161));
    EXPECT_EQ(box.productName->pos(), QPoint(8, 8));
    EXPECT_EQ(box.productName->text(), QStringLiteral("Merindal"));
    EXPECT_EQ(box.version->pos(), QPoint(8, 80));
    EXPECT_EQ(box.version->text(), QStringLiteral("Version 3.0 Beta "));
    EXPECT_EQ(box.osLabel->pos(), QPoint(120, 8));
    EXPECT_EQ(box.memoryLabel->pos(), QPoint(120, 32));
    EXPECT_EQ(box.memoryCaption->pos(), QPoint(176, 32));
    EXPECT_EQ(box.memoryCaption->text(), QStringLiteral("Total memory"));
    EXPECT_EQ(box.logo->geometry(), QRect(1, 24, 97, 57));
    EXPECT_EQ(box.figure->geometry(), QRect(272, 8, 65, 145));
    EXPECT_EQ(box.okButton->geometry(), QRect(143, 180, 75, 25));
    EXPECT_EQ(box.okButton->text(), QStringLiteral("OK"));
    // Making the box filled the two labels from this machine.
    EXPECT_EQ(box.osLabel->text(), osVersionText(sysinfo::osVersion()));
    EXPECT_EQ(box.memoryLabel->text(), memoryText(sysinfo::totalPhysicalMemory()));
    EXPECT_TRUE(box.memoryLabel->text().endsWith(QStringLiteral(" KB")));
    // Labels size themselves to their texts; "Total memory" lies over the memory text.
    EXPECT_EQ(box.osLabel->width(), box.osLabel->sizeHint().width());
    EXPECT_GT(box.panel->children().indexOf(box.memoryCaption),
              box.panel->children().indexOf(box.memoryLabel));
    // The pictures: a 24-bit 88 x 53 logo, a white drawing on black 54 x 136.
    EXPECT_EQ(box.logo->picture().size(), QSize(88, 53));
    EXPECT_EQ(box.logo->picture().depth(), 24);
    const QImage figure = box.figure->picture();
    EXPECT_EQ(figure.size(), QSize(54, 136));
    EXPECT_EQ(figure.pixelColor(0, 0), QColor(Qt::black));
    int white = 0;
    for (int y = 0; y < figure.height(); ++y) {
        for (int x = 0; x < figure.width(); ++x) {
            const QColor c = figure.pixelColor(x, y);
            EXPECT_EQ(c.red(), c.green()) << "grey levels only";
            white += c == QColor(Qt::white);
        }
    }
    EXPECT_GT(white, 100);
}

TEST(AboutBox, CentredOnTheScreenWhenShown) {
    QWidget owner;
    AboutBox box(&owner);
    box.show();
    const QRect area = box.screen()->availableGeometry();
    const QPointF offset = QRectF(box.frameGeometry()).center() - QRectF(area).center();
    EXPECT_LE(std::abs(offset.x()), 1.0);
    EXPECT_LE(std::abs(offset.y()), 1.0);
}

TEST(AboutBox, OkAndTheCloseBoxHideTheirOwnBox) {
    QWidget owner;
    AboutBox first(&owner);
    AboutBox second(&owner);
    first.show();
    second.show();
    first.okButton->click();
    EXPECT_FALSE(first.isVisible());
    EXPECT_TRUE(second.isVisible());
    first.show();
    second.close();
    EXPECT_TRUE(first.isVisible());
    EXPECT_FALSE(second.isVisible());
}

class AboutCommand : public FormFixture {};

TEST_F(AboutCommand, EachCommandMakesAnotherBoxOwnedByTheWindow) {
    MainWindow& window = makeForm();
    window.runMenuCommand(MenuCommand::About);
    AboutBox* first = window.lastAboutBox();
    window.runMenuCommand(MenuCommand::About);
    AboutBox* second = window.lastAboutBox();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(first->parentWidget(), &window);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    first->okButton->click();
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
}

} // namespace
