// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible_windows.h"

#include "ui/up_down.h"

#include <QAccessibleWidget>

namespace {

class UpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit UpDownAccessible(UpDown* arrows) : QAccessibleWidget(arrows, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Value) {
            return QString::number(arrows()->position());
        }
        return QAccessibleWidget::text(which);
    }

    QVariant currentValue() const override { return arrows()->position(); }
    // As if the arrows had been pressed until the number was reached.
    void setCurrentValue(const QVariant& value) override { arrows()->stepTo(value.toInt()); }
    QVariant maximumValue() const override { return arrows()->maximum(); }
    QVariant minimumValue() const override { return arrows()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
    }
    void doAction(const QString& action) override {
        if (action == increaseAction()) {
            arrows()->step(1);
        } else if (action == decreaseAction()) {
            arrows()->step(-1);
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    UpDown* arrows() const { return static_cast<UpDown*>(widget()); }
};

QAccessibleInterface* describe(const QString& className, QObject* object) {
    if (className == QLatin1String("UpDown")) {
        return new UpDownAccessible(static_cast<UpDown*>(object));
    }
    if (className == QLatin1String("MainWindow")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    if (className == QLatin1String("OptionsDialog") || className == QLatin1String("AboutBox")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
    }
    return nullptr;
}

} // namespace

namespace accessible_windows {

void install() {
    static const bool installed = [] {
        QAccessible::installFactory(describe);
        return true;
    }();
    (void)installed;
}

} // namespace accessible_windows
