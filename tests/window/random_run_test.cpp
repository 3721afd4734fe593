// SPDX-License-Identifier: GPL-3.0-or-later
// A long seeded run of random user actions and device events against a real main window and its
// core, with the fake devices. After every step it checks what must always hold, whatever came
// before: no exception escapes, in CD mode exactly one of the disc poll and the start-up retry
// runs, the lamp shows one of its three colours, the bar stays within 0..100, and the settings
// file reads back with every value the program wrote.
//
// TONALIA_RANDOM_SEED and TONALIA_RANDOM_STEPS change the run; a failure names the seed, the
// step and the last actions, so the same run can be made again.
#include "core/lamp_colour.h"
#include "support/form_fixture.h"

#include <QColor>
#include <QFile>

#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <sstream>
#include <string>

namespace {

const QString kGoodFile = QStringLiteral("/music/good.wav");
const QString kBrokenFile = QStringLiteral("/music/broken.wav");

std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

QColor lampColour(LampColour colour) {
    const auto bgr = static_cast<std::uint32_t>(colour);
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

class RandomRunTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        seed = envNumber("TONALIA_RANDOM_SEED", 20261215);
        steps = envNumber("TONALIA_RANDOM_STEPS", 20000);
        rng.seed(seed);
        disc().tracks = FakeDisc::audioDisc({60000, 30000, 90000, 8000});
        goodFile = std::make_shared<FakeDisc>();
        goodFile->tracks = {{0, 20000, true}};
        devices->files[kGoodFile.toStdString()] = goodFile;
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool chance(int percent) { return pick(100) < percent; }

    std::vector<FakeTrack> randomDisc() {
        std::vector<std::int32_t> lengths(static_cast<std::size_t>(1 + pick(12)));
        for (auto& length : lengths) {
            length = 1000 + pick(400000);
        }
        std::vector<FakeTrack> tracks = FakeDisc::audioDisc(lengths);
        if (chance(15)) { // a data disc, or a mixed one
            const bool allData = chance(50);
            for (std::size_t i = 0; i < tracks.size(); ++i) {
                tracks[i].audio = !(allData || i + 1 == tracks.size());
            }
        }
        return tracks;
    }

    void click(SpeedButton* button) {
        if (button->isEnabled() && !button->isHidden()) {
            button->click();
        }
    }

    // One random step; returns its name for the failure report.
    std::string step() {
        MainWindow& f = form();
        PlayerCore& core = f.core();
        static const int keys[][2] = {
            {Qt::Key_P, 0},
            {Qt::Key_S, 0},
            {Qt::Key_S, Qt::ControlModifier},
            {Qt::Key_BracketLeft, 0},
            {Qt::Key_BracketRight, 0},
            {Qt::Key_Comma, 0},
            {Qt::Key_Period, 0},
            {Qt::Key_Less, Qt::ShiftModifier},
            {Qt::Key_Greater, Qt::ShiftModifier},
            {Qt::Key_R, Qt::ControlModifier},
            {Qt::Key_K, Qt::ControlModifier},
            {Qt::Key_C, Qt::ControlModifier},
            {Qt::Key_M, Qt::ControlModifier},
            {Qt::Key_X, 0},
        };
        switch (pick(16)) {
        case 0:
        case 1: {
            const auto& key = keys[pick(std::size(keys))];
            if (key[0] == Qt::Key_K) {
                dialogs->files.push_back(chance(50) ? skinPath : QStringLiteral("/no/skin.bmp"));
            }
            if (key[0] == Qt::Key_C) {
                dialogs->colors.push_back(QColor(pick(256), pick(256), pick(256)));
            }
            pressKey(key[0], Qt::KeyboardModifiers(key[1]));
            return "key " + std::to_string(key[0]) + "+" + std::to_string(key[1]);
        }
        case 2:
        case 3: {
            SpeedButton* buttons[] = {
                ui().playButton,          ui().pauseButton,     ui().stopButton,
                ui().ejectButton,         ui().rewindButton,    ui().fastForwardButton,
                ui().previousTrackButton, ui().nextTrackButton, ui().modeButton};
            const int which = pick(std::size(buttons));
            if (buttons[which] == ui().ejectButton && !core.inCdMode()) {
                dialogs->files.push_back(chance(60) ? kGoodFile : kBrokenFile);
            }
            click(buttons[which]);
            return "click button " + std::to_string(which);
        }
        case 4:
        case 5:
        case 6: {
            const int ms = pick(3000);
            disc().advance(ms);
            goodFile->advance(ms);
            if (PlayerCoreTestAccess::discPollRunning(core)) {
                PlayerCoreTestAccess::discPollTick(core);
            }
            if (PlayerCoreTestAccess::fileProgressRunning(core)) {
                PlayerCoreTestAccess::fileProgressTick(core);
            }
            if (PlayerCoreTestAccess::retryRunning(core)) {
                PlayerCoreTestAccess::retryTick(core);
            }
            return "tick +" + std::to_string(ms);
        }
        case 7: // the user opens or closes the tray by hand
            if (disc().mode == 6) {
                disc().tracks = randomDisc();
                disc().positionMs = disc().tracks.front().startMs;
                disc().mode = 1;
                return "tray closed by hand";
            }
            disc().mode = 6;
            disc().tracks.clear();
            return "tray opened by hand";
        case 8:
            disc().tracks = randomDisc();
            disc().positionMs = disc().tracks.front().startMs;
            disc().mode = 1;
            disc().nextMode = static_cast<std::uint8_t>(chance(50) ? 6 : 0);
            return "disc changed";
        case 9: {
            static const char* operations[] = {"position",    "length", "tracks",   "trackPosition",
                                               "trackLength", "seek",   "play",     "pause",
                                               "resume",      "stop",   "openDoor", "closeDoor"};
            const std::string op = operations[pick(std::size(operations))];
            if (disc().failing.count(op)) {
                disc().failing.erase(op);
                return "heal " + op;
            }
            disc().failing.insert(op);
            return "fail " + op;
        }
        case 10:
            devices->driveBusy = !devices->driveBusy;
            return devices->driveBusy ? "drive busy" : "drive free";
        case 11: {
            Preferences chosen;
            chosen.stopCdOnExit = chance(50);
            chosen.stayOnTop = chance(50);
            chosen.autoPlay = chance(50);
            chosen.showInfoInTitle = chance(50);
            chosen.toolTips = chance(50);
            chosen.stepSeconds = Preferences::clampStep(1 + pick(60));
            chosen.soundSource = Preferences::clampSource(1 + pick(5));
            const int before = errors.size();
            core.applyPreferences(chosen);
            if (errors.size() == before) {
                wrote = chosen;
            }
            return "apply preferences";
        }
        case 12:
            if (ui().trackSelector->count() > 0 && !ui().trackSelector->isHidden()) {
                ui().trackSelector->setCurrentIndex(pick(ui().trackSelector->count()));
                return "pick track";
            }
            return "pick track (none)";
        case 13:
            if (pick(2)) {
                Q_EMIT ui().positionBar->pressed(pick(ui().positionBar->width() + 1));
                return "bar press";
            }
            core.toggleTimeView();
            return "time view";
        case 14:
            if (!core.inCdMode()) {
                dialogs->files.push_back(chance(60) ? kGoodFile : kBrokenFile);
                core.ejectPressed(); // in file mode: the open dialog
                return "open file";
            }
            core.switchMode();
            return "switch mode";
        default:
            ui().volumeSlider->setValue(pick(65536));
            return "volume";
        }
    }

    // What must hold after every step; empty when all does.
    std::string broken() {
        PlayerCore& core = form().core();
        if (core.inCdMode() && PlayerCoreTestAccess::discPollRunning(core) ==
                                   PlayerCoreTestAccess::retryRunning(core)) {
            return "CD mode with poll " +
                   std::to_string(PlayerCoreTestAccess::discPollRunning(core)) + " and retry " +
                   std::to_string(PlayerCoreTestAccess::retryRunning(core));
        }
        const QColor lamp = ui().lamp->brushColor();
        if (lamp != lampColour(LampColour::Stopped) && lamp != lampColour(LampColour::Playing) &&
            lamp != lampColour(LampColour::Paused)) {
            return "lamp colour " + lamp.name().toStdString();
        }
        if (core.display().bar < 0 || core.display().bar > 100 ||
            ui().positionBar->position() < 0 || ui().positionBar->position() > 100) {
            return "bar at " + std::to_string(core.display().bar);
        }
        return settingsBroken();
    }

    std::string settingsBroken() {
        if (!wrote) {
            return {};
        }
        // Read the file's text afresh: QSettings keeps a parsed copy while the file's size and
        // time stamp look unchanged, and two rewrites within one tick of the file system's clock
        // leave both equal, so it would report what the file held before.
        QFile file(settingsPath());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            return "settings file unreadable";
        }
        std::map<QString, QString> values;
        bool inSection = false;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QString entry = line.trimmed();
            if (entry.startsWith(QLatin1Char('['))) {
                inSection = entry == QStringLiteral("[Settings]");
            } else if (inSection && entry.contains(QLatin1Char('='))) {
                values[entry.section(QLatin1Char('='), 0, 0).trimmed()] =
                    entry.section(QLatin1Char('='), 1).trimmed();
            }
        }
        const auto expect = [&](const char* name, int value) -> std::string {
            const auto stored = values.find(QString::fromLatin1(name));
            const QString text = stored == values.end() ? QString() : stored->second;
            bool ok = false;
            if (text.toInt(&ok) != value || !ok) {
                return std::string("settings value ") + name + " is '" + text.toStdString() +
                       "', wrote " + std::to_string(value);
            }
            return {};
        };
        for (const std::string& fault :
             {expect("StopCD", wrote->stopCdOnExit), expect("StayOnTop", wrote->stayOnTop),
              expect("AutoPlay", wrote->autoPlay), expect("ShowInfo", wrote->showInfoInTitle),
              expect("ToolTips", wrote->toolTips), expect("Secunde", wrote->stepSeconds),
              expect("SoundSource", wrote->soundSource)}) {
            if (!fault.empty()) {
                return fault;
            }
        }
        return {};
    }

    std::uint64_t seed = 0;
    std::uint64_t steps = 0;
    std::mt19937_64 rng;
    std::shared_ptr<FakeDisc> goodFile;
    QString skinPath;
    std::optional<Preferences> wrote;
};

TEST_F(RandomRunTest, EveryInvariantHoldsThroughALongRandomRun) {
    // A skin file that is not a picture: loading it must fail through the error box.
    skinPath = settingsPath() + ".skin.bmp";
    {
        QFile skin(skinPath);
        ASSERT_TRUE(skin.open(QIODevice::WriteOnly));
        skin.write("BM not really a picture");
    }
    makeForm();
    PlayerCoreTestAccess::mediaPlayer(form().core()).setWait(true);

    std::deque<std::string> recent;
    std::uint64_t errorCount = 0;
    for (std::uint64_t n = 1; n <= steps; ++n) {
        std::string action;
        std::string fault;
        try {
            action = step();
            fault = broken();
        } catch (const std::exception& error) {
            fault = std::string("exception escaped: ") + error.what();
        } catch (...) {
            fault = "unknown exception escaped";
        }
        recent.push_back(action);
        if (recent.size() > 12) {
            recent.pop_front();
        }
        if (!fault.empty()) {
            std::ostringstream report;
            report << "seed " << seed << ", step " << n << ": " << fault << "\nlast actions:";
            for (const std::string& a : recent) {
                report << "\n  " << a;
            }
            FAIL() << report.str();
        }
        errorCount += static_cast<std::uint64_t>(errors.size());
        errors.clear();
        errorCaptions.clear();
        disc().clearCalls();
    }
    RecordProperty("errorBoxes", std::to_string(errorCount));
    std::printf("random run: seed %llu, %llu steps, %llu error boxes\n",
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(steps),
                static_cast<unsigned long long>(errorCount));
}

} // namespace
