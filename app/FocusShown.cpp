#include "app/FocusShown.h"

#include "pages/fields/SelectionLook.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionButton>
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

// True when the keys go to the box: to itself or, for a view, to an editor laid over one of its
// items. The panels of a page's scroll box are not the box.
bool holdsFocus(const QWidget* area) {
    return qobject_cast<const QAbstractItemView*>(area) ? fields::holdsFocus(area) : area->hasFocus();
}

class FocusMarkStyle : public QProxyStyle {
public:
    FocusMarkStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // Fusion frames a focused edit in the highlight's dark outline, a memo or a grid not.
        if (element == PE_Frame && qobject_cast<const QAbstractScrollArea*>(widget) && holdsFocus(widget)) {
            painter->save();
            painter->setPen(outline(option->palette));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            painter->restore();
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        // A flat button holding the focus shows itself as the focused button it is.
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element == CE_PushButtonBevel && button && (button->features & QStyleOptionButton::Flat) &&
            (button->state & State_HasFocus)) {
            QStyleOptionButton raised = *button;
            raised.features &= ~QStyleOptionButton::Flat;
            raised.state |= State_KeyboardFocusChange;
            QProxyStyle::drawControl(element, &raised, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    // Fusion's outline of a focused edit.
    static QColor outline(const QPalette& palette) {
        QColor dark = palette.color(QPalette::Highlight).darker(125);
        if (dark.value() > 160)
            dark.setHsl(dark.hue(), dark.saturation(), 160);
        return dark;
    }
};

}  // namespace

void install() {
    static QPointer<WindowWatch> watch;
    if (watch || !qApp)
        return;
    QApplication::setStyle(new FocusMarkStyle);
    watch = new WindowWatch(qApp);
    qApp->installEventFilter(watch);
}

}  // namespace FocusShown
