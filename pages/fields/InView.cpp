#include "pages/fields/InView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollArea>

namespace fields {

namespace {

// The room kept beside what is brought into view, so its frame shows.
constexpr int kMargin = 4;

}  // namespace

void bringIntoView(QWidget* shown) {
    QScrollArea* page = nullptr;
    for (QWidget* w = shown->parentWidget(); w && !page; w = w->parentWidget())
        page = qobject_cast<QScrollArea*>(w);
    if (!page || !page->widget())
        return;
    // Shown just now, it may not have its place yet: the layouts it changed settle first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QRect at(shown->mapTo(page->widget(), QPoint(0, 0)), shown->size());
    // Its bottom right corner first, then its top left one: a panel taller or wider than the
    // view keeps its top and its left edge in view.
    page->ensureVisible(at.right(), at.bottom(), kMargin, kMargin);
    page->ensureVisible(at.left(), at.top(), kMargin, kMargin);
}

}  // namespace fields
