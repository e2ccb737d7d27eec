#include "pages/PageScrollBox.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

PageScrollBox::PageScrollBox(const QString& name, QWidget* parent) : QScrollArea(parent) {
    setObjectName(name);
    setWidgetResizable(true);
    setFocusPolicy(Qt::ClickFocus);
}

bool PageScrollBox::event(QEvent* event) {
    const bool handled = QScrollArea::event(event);
    // Over the box's own frame, around the panels.
    if (event->type() == QEvent::Paint && hasFocus()) {
        QPainter painter(this);
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.state |= QStyle::State_KeyboardFocusChange;
        frame.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
    return handled;
}
