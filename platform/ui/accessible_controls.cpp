// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/accessible_controls.h"

#include "platform/ui/auto_label.h"
#include "platform/ui/bevel_line.h"
#include "platform/ui/caption_bar.h"
#include "platform/ui/lamp.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/position_bar.h"
#include "platform/ui/track_selector.h"
#include "platform/ui/volume_slider.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

#include <cmath>

namespace {

// The text a control shows, for a screen reader to read but not to edit or select.
class ShownText : public QAccessibleTextInterface {
public:
    virtual QString shownText() const = 0;

    QString text(int startOffset, int endOffset) const override {
        return shownText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shownText().size()); }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
};

// The position bar: a progress bar from 0 to 100. It only shows the player's place (a press on
// it seeks), so its value cannot be set from outside.
class PositionBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit PositionBarAccessible(PositionBar* bar)
        : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Value) {
            return QString::number(bar()->position()) + QLatin1Char('%');
        }
        return QAccessibleWidget::text(which);
    }
    QVariant currentValue() const override { return bar()->position(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 0; }

private:
    PositionBar* bar() const { return static_cast<PositionBar*>(widget()); }
};

// The volume slider: a slider from 0 to 65535 in steps of 150, which a reader may move as the
// user's hand does; its value reads as a percentage, as a listener thinks of a volume.
class VolumeSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit VolumeSliderAccessible(VolumeSlider* slider)
        : QAccessibleWidget(slider, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Value) {
            const int range = slider()->maximum() - slider()->minimum();
            const int percent =
                range > 0
                    ? int(std::lround(100.0 * (slider()->value() - slider()->minimum()) / range))
                    : 0;
            return QString::number(percent) + QLatin1Char('%');
        }
        return QAccessibleWidget::text(which);
    }
    QVariant currentValue() const override { return slider()->value(); }
    void setCurrentValue(const QVariant& value) override { slider()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }

private:
    VolumeSlider* slider() const { return static_cast<VolumeSlider*>(widget()); }
};

// The lamp: a status whose text is its state in words ("playing"), told by the player.
class LampAccessible : public QAccessibleWidget, public ShownText {
public:
    explicit LampAccessible(Lamp* lamp) : QAccessibleWidget(lamp, QAccessible::StatusBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Value) {
            return shownText();
        }
        return QAccessibleWidget::text(which);
    }
    QString text(int startOffset, int endOffset) const override {
        return ShownText::text(startOffset, endOffset);
    }
    QString shownText() const override { return static_cast<Lamp*>(widget())->stateText(); }
};

// A label: named by what it shows (the window gives it a fixed name such as "Time"), its value
// and text what it shows now. One that reacts to a click offers that as its press action.
class LabelAccessible : public QAccessibleWidget, public ShownText {
public:
    explicit LabelAccessible(AutoLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Value) {
            const QVariant spoken = label()->property(accessible_controls::kSpokenValue);
            return spoken.isValid() ? spoken.toString() : shownText();
        }
        if (which == QAccessible::Name && !hasFixedName()) {
            return shownText();
        }
        return QAccessibleWidget::text(which);
    }
    QString text(int startOffset, int endOffset) const override {
        return ShownText::text(startOffset, endOffset);
    }
    QString shownText() const override { return label()->text(); }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (label()->isClickable()) {
            names << pressAction();
        }
        return names;
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && label()->isClickable()) {
            label()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    AutoLabel* label() const { return static_cast<AutoLabel*>(widget()); }
    bool hasFixedName() const { return !label()->accessibleName().isEmpty(); }
};

// The track selector: a drop-down list named by what it picks ("Track"), its value the track it
// shows, its one child the list of tracks. Qt's own description of a drop-down list takes the
// current item as its name on this platform, which leaves a reader guessing what "3" is.
class TrackSelectorAccessible : public QAccessibleWidget {
public:
    explicit TrackSelectorAccessible(TrackSelector* selector)
        : QAccessibleWidget(selector, QAccessible::ComboBox) {}

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(selector()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == selector()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Value ||
            (which == QAccessible::Name && selector()->accessibleName().isEmpty())) {
            return selector()->currentText();
        }
        return QAccessibleWidget::text(which);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = selector()->view()->isVisible();
        return state;
    }
    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            if (selector()->view()->isVisible()) {
                selector()->hidePopup();
            } else {
                selector()->showPopup();
            }
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    TrackSelector* selector() const { return static_cast<TrackSelector*>(widget()); }
};

// The caption bar: a title bar named by its caption.
class CaptionBarAccessible : public QAccessibleWidget {
public:
    explicit CaptionBarAccessible(CaptionBar* bar)
        : QAccessibleWidget(bar, QAccessible::TitleBar) {}

    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<CaptionBar*>(widget())->caption();
        }
        return QAccessibleWidget::text(which);
    }
};

QAccessibleInterface* describe(const QString& className, QObject* object) {
    if (className == QLatin1String("PositionBar")) {
        return new PositionBarAccessible(static_cast<PositionBar*>(object));
    }
    if (className == QLatin1String("Lamp")) {
        return new LampAccessible(static_cast<Lamp*>(object));
    }
    if (className == QLatin1String("AutoLabel")) {
        return new LabelAccessible(static_cast<AutoLabel*>(object));
    }
    if (className == QLatin1String("TrackSelector")) {
        return new TrackSelectorAccessible(static_cast<TrackSelector*>(object));
    }
    if (className == QLatin1String("VolumeSlider")) {
        return new VolumeSliderAccessible(static_cast<VolumeSlider*>(object));
    }
    if (className == QLatin1String("CaptionBar")) {
        return new CaptionBarAccessible(static_cast<CaptionBar*>(object));
    }
    if (className == QLatin1String("BevelLine")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Separator);
    }
    if (className == QLatin1String("PictureBox")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    return nullptr;
}

} // namespace

namespace accessible_controls {

void install() {
    static const bool installed = [] {
        QAccessible::installFactory(describe);
        return true;
    }();
    (void)installed;
}

} // namespace accessible_controls
