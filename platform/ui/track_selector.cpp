// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/track_selector.h"

#include "platform/ui/accessible_controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include <algorithm>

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
                          listText(index));
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {option.fontMetrics.horizontalAdvance(listText(index)) + 6, 13};
    }

    static QString listText(const QModelIndex& index) {
        const QVariant longer = index.data(TrackSelector::kListTextRole);
        return longer.isValid() ? longer.toString() : index.data().toString();
    }

private:
    TrackSelector* owner_;
};

// The application's style, except that a combo box drops down a plain list below itself. Styles
// that open the list as a menu over the control (Fusion among them) ignore the row limit and
// show every item.
class DropDownListStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// One such style serves every selector; the application owns it, so it outlives them all.
QStyle* dropDownListStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new DropDownListStyle(QApplication::style()->name());
        style->setParent(qApp);
    }
    return style;
}

} // namespace

TrackSelector::TrackSelector(QWidget* parent) : QComboBox(parent) {
    accessible_controls::install();
    setStyle(dropDownListStyle());
    setItemDelegate(new TrackItemDelegate(this));
    setMaxVisibleItems(4);
    setFocusPolicy(Qt::StrongFocus);
    brush_ = palette().color(QPalette::Button);
    connect(this, &QComboBox::activated, this, &TrackSelector::trackChosen);
    // The list marks the current track as selected even while closed, for a screen reader.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) {
            view()->selectionModel()->clearSelection();
            return;
        }
        view()->selectionModel()->setCurrentIndex(model()->index(index, modelColumn()),
                                                  QItemSelectionModel::ClearAndSelect);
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

// The list is as wide as the box, or as its widest item when that is wider (titles).
void TrackSelector::showPopup() {
    QAbstractItemView* list = view();
    int widest = 0;
    for (int row = 0; row < count(); ++row) {
        widest = std::max(widest, list->sizeHintForIndex(model()->index(row, 0)).width());
    }
    const int scrollBar =
        count() > maxVisibleItems()
            ? list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list)
            : 0;
    const int needed = widest + scrollBar + 2 * list->frameWidth();
    list->setMinimumWidth(needed > width() ? needed : 0);
    QComboBox::showPopup();
}

void TrackSelector::contextMenuEvent(QContextMenuEvent* event) {
    // The list has no menu of its own: the request goes on to the window, whose menu every
    // control shows.
    event->ignore();
}

void TrackSelector::wheelEvent(QWheelEvent* event) {
    // A wheel turned over the selector while another control has the focus is not a choice.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}
