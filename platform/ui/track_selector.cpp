#include "platform/ui/track_selector.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

class TrackItemDelegate : public QStyledItemDelegate {
public:
    explicit TrackItemDelegate(TrackSelector* owner) : QStyledItemDelegate(owner), owner_(owner) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, selected ? option.palette.color(QPalette::Highlight)
                                                : owner_->brushColor());
        painter->setPen(selected ? option.palette.color(QPalette::HighlightedText)
                                 : option.palette.color(QPalette::Text));
        painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data().toString());
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), 13};
    }

private:
    TrackSelector* owner_;
};

} // namespace

TrackSelector::TrackSelector(QWidget* parent) : QComboBox(parent) {
    setItemDelegate(new TrackItemDelegate(this));
    setMaxVisibleItems(4);
    setFocusPolicy(Qt::StrongFocus);
    brush_ = palette().color(QPalette::Button);
    connect(this, &QComboBox::activated, this, [this](int) {
        if (OnChange) {
            OnChange();
        }
    });
}

void TrackSelector::setBrushColor(const QColor& color) {
    brush_ = color;
    update();
    view()->viewport()->update();
}

void TrackSelector::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(rect(), brush_);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame);
    // The drop-down arrow at the right edge.
    const int arrowLeft = width() - 12;
    painter.fillRect(QRect(arrowLeft, 1, 11, height() - 2), palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.setBrush(palette().color(QPalette::ButtonText));
    const int cy = height() / 2;
    const QPoint arrow[3] = {
        {arrowLeft + 2, cy - 2}, {arrowLeft + 8, cy - 2}, {arrowLeft + 5, cy + 1}};
    painter.drawPolygon(arrow, 3);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRect(2, 0, arrowLeft - 2, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     currentText());
}
