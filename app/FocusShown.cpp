#include "app/FocusShown.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace FocusShown {

namespace {

class WindowWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow())
                widget->setAttribute(Qt::WA_KeyboardFocusChange);
        }
        return false;
    }
};

}  // namespace

void install() {
    static QPointer<WindowWatch> watch;
    if (watch || !qApp)
        return;
    watch = new WindowWatch(qApp);
    qApp->installEventFilter(watch);
}

}  // namespace FocusShown
