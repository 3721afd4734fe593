// SPDX-License-Identifier: GPL-3.0-or-later
// The skin, colour and volume commands of the main window.
#include "platform/ui/error_box.h"
#include "support/prefs_fixture.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QKeyEvent>

#include <vector>

namespace {

class SkinTest : public PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        disc().tracks = FakeDisc::audioDisc({60000, 30000, 90000});
        aux->volumes[5] = 0x2000'6000;
    }
    // Shows the window as the active one, so that its controls really take the focus.
    static void showActive(MainWindow& window) {
        window.show();
        window.activateWindow();
        const QDeadlineTimer deadline(20000);
        while (!window.isActiveWindow() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        ASSERT_TRUE(window.isActiveWindow());
    }
    // The controls that take the focus from now on, in order.
    struct FocusLog {
        FocusLog() {
            QObject::connect(qApp, &QApplication::focusChanged, &context,
                             [this](QWidget*, QWidget* now) { taken.push_back(now); });
        }
        QObject context;
        std::vector<QWidget*> taken;
    };
};

TEST_F(SkinTest, ChoosingABitmapLoadsItAndStoresItsPath) {
    MainWindow& f = makeWindow();
    const QString path = writeFile("stone.bmp", bitmapBytes(100, 50, 0x10, 0x20, 0x30));
    dialogs->files.push_back(path);
    run(&PlayerCore::selectSkin);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    ASSERT_EQ(dialogs->fileRequests.size(), 1u);
    EXPECT_EQ(dialogs->fileRequests[0].title, "Select a skin");
    EXPECT_EQ(dialogs->fileRequests[0].filter, "Suported Skins|*.bmp");
    EXPECT_EQ(dialogs->fileRequests[0].previous, "");
    EXPECT_EQ(f.controls().skin->size(), QSize(100, 50));
    EXPECT_EQ(f.controls().skin->picture().pixelColor(5, 5), QColor(0x30, 0x20, 0x10));
    EXPECT_EQ(storedRaw("Skin"), path);

    // The dialog opens on the previous choice; a restart shows the stored skin.
    run(&PlayerCore::selectSkin);
    EXPECT_EQ(dialogs->fileRequests[1].previous, path);
    MainWindow& again = makeWindow();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(again.controls().skin->size(), QSize(100, 50));
}

TEST_F(SkinTest, AnUpperCaseBmpExtensionLoads) {
    MainWindow& f = makeWindow();
    const QString path = writeFile("STONE.BMP", bitmapBytes(240, 80, 0, 0, 0xFF));
    dialogs->files.push_back(path);
    pressKey(Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    EXPECT_EQ(f.controls().skin->size(), QSize(240, 80)); // larger than the window: cut off
    EXPECT_EQ(f.size().width(), MainWindow::kClientWidth);
    EXPECT_EQ(storedRaw("Skin"), path);
}

TEST_F(SkinTest, AJpegFailsWithTheExtensionMessageAndNothingIsStored) {
    MainWindow& f = makeWindow();
    const QString good = writeFile("good.bmp", bitmapBytes(120, 60, 1, 2, 3));
    dialogs->files.push_back(good);
    run(&PlayerCore::selectSkin);
    ASSERT_EQ(storedRaw("Skin"), good);

    const QString jpeg = writeFile("photo.jpg", QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF", 10));
    dialogs->files.push_back(jpeg);
    run(&PlayerCore::selectSkin);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], error_box::messageText("Unknown picture file extension (.jpg)"));
    EXPECT_EQ(f.controls().skin->size(), QSize(120, 60)); // the old picture stays
    EXPECT_EQ(storedRaw("Skin"), good);
    // The failed choice is still where the dialog opens next.
    run(&PlayerCore::selectSkin);
    EXPECT_EQ(dialogs->fileRequests.back().previous, jpeg);
}

TEST_F(SkinTest, EachLoaderErrorReachesTheUserAndStoresNothing) {
    MainWindow& f = makeWindow();
    const QString missing = pathOf("missing.bmp");
    const QString bad = writeFile("bad.bmp", QByteArray("this is no bitmap at all, sorry"));
    const QByteArray whole = bitmapBytes(40, 40, 9, 9, 9);
    const QString cut = writeFile("cut.bmp", whole.left(whole.size() / 2));
    const QString badIcon = writeFile("bad.ico", QByteArray(20, '\x7F'));
    const QString badMeta = writeFile("bad.wmf", QByteArray(40, '\x11'));
    for (const QString& path : {missing, bad, cut, badIcon, badMeta}) {
        dialogs->files.push_back(path);
        run(&PlayerCore::selectSkin);
    }
    ASSERT_EQ(errors.size(), 5);
    EXPECT_EQ(errors[0], error_box::messageText("Cannot open file " + missing));
    EXPECT_TRUE(errors[1].startsWith("Bitmap image is not valid")) << errors[1].toStdString();
    EXPECT_TRUE(errors[2].startsWith("Stream read error")) << errors[2].toStdString();
    EXPECT_TRUE(errors[3].startsWith("Icon image is not valid")) << errors[3].toStdString();
    EXPECT_TRUE(errors[4].startsWith("Metafile is not valid")) << errors[4].toStdString();
    EXPECT_EQ(f.controls().skin->size(), QSize(233, 73)); // the built-in skin stays
    EXPECT_EQ(storedRaw("Skin"), "");
}

TEST_F(SkinTest, AnEmptyBitmapLoadsAsAnEmptyPicture) {
    MainWindow& f = makeWindow();
    const QString path = writeFile("empty.bmp", QByteArray());
    dialogs->files.push_back(path);
    run(&PlayerCore::selectSkin);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    EXPECT_TRUE(f.controls().skin->isEmpty());
    EXPECT_EQ(f.controls().skin->size(), QSize(233, 73)); // keeps its last size
    EXPECT_EQ(storedRaw("Skin"), path);
}

TEST_F(SkinTest, RemovingTheSkinAndRestartingShowsThePlainColour) {
    MainWindow& f = makeWindow();
    pressKey(Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(f.controls().skin->isEmpty());
    EXPECT_EQ(f.controls().skin->size(), QSize(233, 73));
    EXPECT_EQ(storedRaw("Skin"), "nil");

    MainWindow& again = makeWindow();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(again.controls().skin->isEmpty());
    EXPECT_EQ(again.controls().client->palette().color(QPalette::Window), colorFromValue(0x989898));
}

TEST_F(SkinTest, RemoveSkinMakesANewSettingsObject) {
    MainWindow& f = makeWindow();
    SettingsStore* before = &PlayerCoreTestAccess::settings(f.core());
    run(&PlayerCore::removeSkin);
    EXPECT_NE(&PlayerCoreTestAccess::settings(f.core()), before);
    EXPECT_EQ(PlayerCoreTestAccess::settings(f.core()).filePath(), settingsPath());
}

TEST_F(SkinTest, ChoosingAColourColoursTheWindowAndBothBrushesAndStoresIt) {
    MainWindow& f = makeWindow();
    showActive(f);
    ASSERT_EQ(QApplication::focusWidget(), f.controls().positionBar); // as at start
    FocusLog focus;
    dialogs->colors.push_back(QColor(0x12, 0x34, 0x56));
    pressKey(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    ASSERT_EQ(recording->colorRequests.size(), 1u);
    EXPECT_EQ(recording->colorRequests[0], QColor(Qt::black)); // black the first time
    EXPECT_EQ(f.core().windowColour(), 0x563412u);
    EXPECT_EQ(f.controls().client->palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(f.controls().volumeSlider->brushColor(), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(f.controls().trackSelector->brushColor(), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(storedRaw("Color"), QString::number(0x563412));
    // The selector, then the slider, take the focus, so both repaint in the new colour.
    EXPECT_EQ(focus.taken,
              (std::vector<QWidget*>{f.controls().trackSelector, f.controls().volumeSlider}));
    EXPECT_EQ(QApplication::focusWidget(), f.controls().volumeSlider);

    // The next dialog starts on the colour chosen last; a restart brings it back.
    run(&PlayerCore::selectColour);
    ASSERT_EQ(recording->colorRequests.size(), 2u);
    EXPECT_EQ(recording->colorRequests[1], QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(makeWindow().core().windowColour(), 0x563412u);
}

TEST_F(SkinTest, ChoosingAColourInFileModeStoresItWithoutFocusingTheHiddenSelector) {
    MainWindow& f = makeWindow();
    showActive(f);
    PlayerCoreTestAccess::discPollTick(f.core());
    run(&PlayerCore::switchMode); // file mode hides the track selector
    ASSERT_FALSE(ps(f).cdMode);
    ASSERT_TRUE(f.controls().trackSelector->isHidden());
    dialogs->colors.push_back(QColor(0xAA, 0xBB, 0xCC));
    run(&PlayerCore::selectColour);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    EXPECT_FALSE(f.controls().trackSelector->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), f.controls().volumeSlider); // the slider still takes it
    EXPECT_EQ(f.core().windowColour(), 0xCCBBAAu);
    EXPECT_EQ(f.controls().trackSelector->brushColor(), QColor(0xAA, 0xBB, 0xCC));
    EXPECT_EQ(storedRaw("Color"), QString::number(0xCCBBAA));
}

TEST_F(SkinTest, CancellingTheDialogsChangesNothing) {
    storeRaw("Color", "255");
    MainWindow& f = makeWindow();
    const QImage before = f.controls().skin->picture();
    run(&PlayerCore::selectSkin);
    run(&PlayerCore::selectColour);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(dialogs->fileRequests.size(), 1u);
    EXPECT_EQ(recording->colorRequests.size(), 1u);
    EXPECT_EQ(f.controls().skin->picture(), before);
    EXPECT_EQ(f.core().windowColour(), 255u);
    EXPECT_EQ(f.controls().trackSelector->brushColor(), colorFromValue(255));
    EXPECT_EQ(storedRaw("Skin"), "");
    EXPECT_EQ(storedRaw("Color"), "255");
    EXPECT_EQ(PlayerCoreTestAccess::lastSkinChoice(f.core()), "");
    EXPECT_EQ(PlayerCoreTestAccess::lastColourChoice(f.core()), 0u);
}

TEST_F(SkinTest, TheSliderSetsBothChannels) {
    MainWindow& f = makeWindow();
    EXPECT_EQ(f.controls().volumeSlider->value(), (0x6000 + 0x2000) / 2);
    EXPECT_TRUE(aux->sets.empty());
    f.controls().volumeSlider->setValue(65535);
    ASSERT_FALSE(aux->sets.empty());
    EXPECT_EQ(aux->sets.back(), (std::pair<std::int32_t, std::uint32_t>{5, 0xFFFF'FFFFu}));
    f.controls().volumeSlider->setValue(0);
    EXPECT_EQ(aux->sets.back(), (std::pair<std::int32_t, std::uint32_t>{5, 0u}));
    f.controls().volumeSlider->setValue(0x1234);
    EXPECT_EQ(aux->sets.back().second, 0x1234u * 65537u);
    EXPECT_EQ(aux->volumes[5], 0x1234'1234u);

    // The keys: arrows step 150, page keys 300.
    aux->sets.clear();
    pressKey(Qt::Key_Right, Qt::NoModifier, f.controls().volumeSlider);
    EXPECT_EQ(f.controls().volumeSlider->value(), 0x1234 + 150);
    EXPECT_EQ(aux->sets.back().second, static_cast<std::uint32_t>(0x1234 + 150) * 65537u);
    pressKey(Qt::Key_PageDown, Qt::NoModifier, f.controls().volumeSlider);
    EXPECT_EQ(f.controls().volumeSlider->value(), 0x1234 + 150 - 300);
    ASSERT_EQ(aux->sets.size(), 2u);
    EXPECT_EQ(aux->sets.back().second, static_cast<std::uint32_t>(0x1234 + 150 - 300) * 65537u);
    pressKey(Qt::Key_PageUp, Qt::NoModifier, f.controls().volumeSlider);
    EXPECT_EQ(f.controls().volumeSlider->value(), 0x1234 + 150);
}

// A volume set elsewhere (the desktop's media controls) moves the slider, silently, and the next
// key steps from there.
TEST_F(SkinTest, AVolumeSetByAnotherFrontEndMovesTheSlider) {
    MainWindow& f = makeWindow();
    f.core().setVolume(0x4000);
    EXPECT_EQ(f.controls().volumeSlider->value(), 0x4000);
    ASSERT_EQ(aux->sets.size(), 1u);
    pressKey(Qt::Key_Right, Qt::NoModifier, f.controls().volumeSlider);
    EXPECT_EQ(f.controls().volumeSlider->value(), 0x4000 + 150);
    EXPECT_EQ(aux->sets.back().second, static_cast<std::uint32_t>(0x4000 + 150) * 65537u);
    EXPECT_EQ(aux->sets.size(), 2u);
}

TEST_F(SkinTest, ASoundSourceWithoutVolumeControlFailsSilently) {
    MainWindow& f = makeWindow();
    ps(f).soundSource = 3; // no such device
    f.controls().volumeSlider->setValue(1000);
    EXPECT_TRUE(errors.isEmpty());
    ASSERT_FALSE(aux->sets.empty());
    EXPECT_EQ(aux->sets.back().first, 3);
}

} // namespace
