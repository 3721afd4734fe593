// SPDX-License-Identifier: GPL-3.0-or-later
// File mode on a real window: the switch both ways, opening a file, its progress and its keys.
#include "platform/ui/app_title.h"
#include "support/form_fixture.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

const QString kWave = QStringLiteral("/music/tune.wav");

class FileModeTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        disc().tracks = FakeDisc::audioDisc({60000, 30000, 90000, 8000});
        disc().positionMs = 2000;
        file = std::make_shared<FakeDisc>();
        file->tracks = {{0, 20000, true}}; // the file is track 1
        devices->files[kWave.toStdString()] = file;
    }
    MainWindow& startInFileMode(bool showInfo = false) {
        storeRaw("ShowInfo", showInfo ? "1" : "0");
        MainWindow& f = makeForm();
        PlayerCoreTestAccess::discPollTick(f.core());
        f.core().switchMode();
        return f;
    }
    void openFile(const QString& path) {
        dialogs->files.push_back(path);
        form().controls().ejectButton->click();
    }
    std::shared_ptr<FakeDisc> file;
};

TEST_F(FileModeTest, TheButtonsAndKeysInFileMode) {
    MainWindow& f = startInFileMode();
    openFile(kWave);
    file->clearCalls();
    // The Pause button has the file's handler: it resumes (or plays) when not playing.
    f.controls().pauseButton->click();
    EXPECT_EQ(file->mode, 2);
    EXPECT_EQ(f.controls().lamp->brushColor(), colorFromValue(LampColour::Playing));
    f.controls().pauseButton->click();
    EXPECT_EQ(file->mode, 5);
    EXPECT_EQ(f.controls().lamp->brushColor(), colorFromValue(LampColour::Paused));
    f.controls().pauseButton->click();
    EXPECT_EQ(file->mode, 2);
    // P runs the CD play/pause handler on the file, with the mode the timer last read.
    PlayerCoreTestAccess::fileProgressTick(f.core());
    pressKey(Qt::Key_P);
    EXPECT_EQ(file->mode, 5);
    // The key stays on the CD handler: while paused it does nothing.
    PlayerCoreTestAccess::fileProgressTick(f.core());
    pressKey(Qt::Key_P);
    EXPECT_EQ(file->mode, 5);
    EXPECT_EQ(file->calls,
              (std::vector<std::string>{"resume", "play", "pause", "resume", "pause"}));
}

} // namespace

// A file dropped on the window opens as the desktop's "open" opens it; what is no local file is
// refused at the door.
TEST_F(FileModeTest, AFileDroppedOnTheWindowOpensInFileMode) {
    MainWindow& f = makeForm();
    PlayerCoreTestAccess::discPollTick(f.core());
    // Drags the data over the window and drops it there when the window takes it; whether it did.
    const auto dropOnWindow = [&f](QMimeData& data) {
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&f, &enter);
        if (!enter.isAccepted()) {
            return false;
        }
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&f, &drop);
        return true;
    };
    QMimeData remote;
    remote.setUrls({QUrl(QStringLiteral("https://example.org/tune.wav"))});
    EXPECT_FALSE(dropOnWindow(remote));

    QMimeData local;
    local.setUrls({QUrl::fromLocalFile(kWave)});
    EXPECT_TRUE(dropOnWindow(local));
    EXPECT_FALSE(ps(f).cdMode);
    EXPECT_EQ(f.controls().trackCountLabel->text(), "File Mode");
    EXPECT_EQ(PlayerCoreTestAccess::mediaPlayer(f.core()).fileName(), kWave.toStdString());
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();

    // A name that is not UTF-8, as a file manager's URI list percent-encodes it (Latin-1 e-acute),
    // opens the file it names.
    const std::string latin = "/music/caf\xE9.wav";
    devices->files[latin] = file;
    QMimeData fromFileManager;
    fromFileManager.setData(QStringLiteral("text/uri-list"), "file:///music/caf%E9.wav\r\n");
    EXPECT_TRUE(dropOnWindow(fromFileManager));
    EXPECT_EQ(PlayerCoreTestAccess::mediaPlayer(f.core()).fileName(), latin);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();

    // A disc image dropped on the window becomes the disc, back in CD mode.
    auto image = std::make_shared<FakeDisc>();
    image->tracks = FakeDisc::audioDisc({40000, 20000});
    devices->discs["/discs/live.cue"] = image;
    QMimeData imageData;
    imageData.setUrls({QUrl::fromLocalFile(QStringLiteral("/discs/live.cue"))});
    EXPECT_TRUE(dropOnWindow(imageData));
    PlayerCoreTestAccess::discPollTick(f.core());
    EXPECT_TRUE(ps(f).cdMode);
    EXPECT_EQ(devices->chosenDisc, "/discs/live.cue");
    EXPECT_EQ(f.controls().trackCountLabel->text(), "2 Tracks");
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}
