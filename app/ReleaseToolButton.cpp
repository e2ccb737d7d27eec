#include "app/ReleaseToolButton.h"

#include <QMouseEvent>

void ReleaseToolButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        QToolButton::mousePressEvent(event);  // the pressed look
    event->accept();  // keep the release of every button for this widget
}

void ReleaseToolButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool over = rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        QToolButton::mouseReleaseEvent(event);
    event->accept();
    if (over && isEnabled())
        emit activated();
}
