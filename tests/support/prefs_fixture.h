// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window as program start leaves it, with the hidden options dialog, for the tests of
// the preferences: colour dialogs that remember the colour they started on, and skin files.

#include "support/form_fixture.h"
#include "ui/options_dialog.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <vector>

// Scripted dialogs that also record the colour each colour dialog starts on.
class RecordingDialogs : public FakeDialogs {
public:
    std::vector<QColor> colorRequests;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) override {
        colorRequests.push_back(initial);
        return FakeDialogs::chooseColor(parent, initial);
    }
};

class PrefsFixture : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        recording = std::make_shared<RecordingDialogs>();
        dialogs = recording;
        ASSERT_TRUE(files_.isValid());
    }

    // The main window, then the options dialog, as program start makes them.
    MainWindow& makeWindow() {
        MainWindow& made = makeForm();
        made.createOptionsDialog();
        return made;
    }
    OptionsDialog& options() { return *form().optionsDialog(); }
    const OptionsControls& box() { return options().controls(); }
    // Runs a command of the core the way its menu item or control does.
    void run(void (PlayerCore::*command)()) { (form().core().*command)(); }

    // A path in the test's own folder.
    QString pathOf(const QString& name) const { return files_.path() + QLatin1Char('/') + name; }

    static QByteArray bitmapBytes(int width, int height, std::uint8_t blue, std::uint8_t green,
                                  std::uint8_t red) {
        const int stride = (width * 3 + 3) & ~3;
        const int pixels = stride * height;
        QByteArray bytes;
        auto put16 = [&bytes](int value) {
            bytes.append(static_cast<char>(value & 0xFF));
            bytes.append(static_cast<char>((value >> 8) & 0xFF));
        };
        auto put32 = [&](std::int64_t value) {
            put16(static_cast<int>(value & 0xFFFF));
            put16(static_cast<int>((value >> 16) & 0xFFFF));
        };
        bytes.append("BM");
        put32(14 + 40 + pixels);
        put32(0);
        put32(14 + 40);
        put32(40);
        put32(width);
        put32(height);
        put16(1);
        put16(24);
        put32(0);
        put32(pixels);
        put32(2835);
        put32(2835);
        put32(0);
        put32(0);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                bytes.append(static_cast<char>(blue));
                bytes.append(static_cast<char>(green));
                bytes.append(static_cast<char>(red));
            }
            for (int pad = width * 3; pad < stride; ++pad) {
                bytes.append('\0');
            }
        }
        return bytes;
    }

    // Writes a file of these bytes in the test's folder and returns its path.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = pathOf(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    std::shared_ptr<RecordingDialogs> recording;

private:
    QTemporaryDir files_;
};
