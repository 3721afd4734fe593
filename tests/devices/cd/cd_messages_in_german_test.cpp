// SPDX-License-Identifier: GPL-3.0-or-later
// The CD device's messages in the user's language: what a refused drive, a refused command and a
// stretch of the disc that cannot be read tell the user, in German, with the drive's name and
// the stretch's place filled in. (The other CD tests read the English of the C locale.)
#include "drive_on_image.h"

#include "platform/media/cd/cd_device.h"
#include "support/german_texts.h"

#include <gtest/gtest.h>

#include <functional>

using namespace cd;
using namespace cd_test;

namespace {

class CdInGerman : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(german_.ours())
            << "no German translation in " << ourTranslationsFolder().toStdString();
    }

private:
    GermanTexts german_;
};

// A device node that is no block device is no drive, and not an image either.
TEST_F(CdInGerman, ADeviceThatIsNoDriveIsRefusedInGerman) {
    const std::string says = "weder ein CD-Laufwerk noch ein CD-Abbild (.cue, .toc, .nrg, .iso)";
    EXPECT_EQ(checkCdDrive("/dev/null"), says);
    try {
        openCdDevice("/dev/null");
        ADD_FAILURE() << "opened /dev/null";
    } catch (const DeviceOpenError& error) {
        EXPECT_EQ(std::string(error.what()), "/dev/null kann nicht geöffnet werden: " + says);
    }
}

TEST_F(CdInGerman, ACommandTheDiscCannotDoIsRefusedInGerman) {
    ImageCopies discs({"audio.cue", "audio.bin", "data.cue", "data.bin"});
    const struct {
        const char* image;
        std::function<void(MediaDevice&)> command;
        const char* says;
    } cases[] = {
        {"data.cue", [](MediaDevice& d) { d.play(); },
         "Ab hier gibt es keinen Audiotitel zum Abspielen"},
        {"audio.cue", [](MediaDevice& d) { d.pause(true); }, "Das Gerät spielt nicht"},
        {"audio.cue", [](MediaDevice& d) { d.resume(); }, "Das Gerät ist nicht angehalten"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        auto device = openCdDevice(discs.path(c.image));
        try {
            c.command(*device);
            ADD_FAILURE() << "done";
        } catch (const MediaDeviceFailure& failure) {
            EXPECT_STREQ(failure.what(), c.says);
        }
    }
}

// Sectors 100 to 340, told from where they begin in track 1 (sectors 0 to 159) to where they end
// past it, as a silence of more than three seconds is.
TEST_F(CdInGerman, AStretchThatCannotBeReadIsToldInGermanWithItsPlace) {
    ImageCopies copies({"audio.cue", "audio.bin"});
    auto state = std::make_shared<DriveState>();
    state->image = copies.path("audio.cue");
    for (std::int32_t s = 100; s <= 340; ++s) {
        state->unreadable.insert(s);
    }
    auto device = openCdDeviceOn(driveOnImage(state), quickDrive());
    ASSERT_TRUE(waitUntil([&] { return device->mode() == DeviceMode::Stopped; }, 3000));
    device->seekTo(kStarts[0] + 1200, true); // sector 90
    device->play();
    std::string notice;
    ASSERT_TRUE(waitUntil(
        [&] {
            notice = device->takeNotice();
            return !notice.empty() || device->mode() != DeviceMode::Playing;
        },
        4000 * 10));
    device->stop(true);
    EXPECT_EQ(notice.rfind("Die CD lässt sich in Titel 1 von 0:01 bis 0:04", 0), 0u) << notice;
    const std::string end = " nicht lesen; dieser Abschnitt wird als Stille wiedergegeben";
    EXPECT_TRUE(notice.ends_with(end)) << notice;
}

} // namespace
