#pragma once
// The track selector: a drop-down list whose items are drawn as plain text 2 pixels from the
// left on the control's brush colour, 13 pixels high, four visible when dropped down.
// OnChange runs for the user's choice only, never when code selects an item.

#include <QColor>
#include <QComboBox>

#include <functional>

class TrackSelector : public QComboBox {
    Q_OBJECT
public:
    explicit TrackSelector(QWidget* parent = nullptr);
    std::function<void()> OnChange;
    void setBrushColor(const QColor& color);
    QColor brushColor() const { return brush_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor brush_;
};
