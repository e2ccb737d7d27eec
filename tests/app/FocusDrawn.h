#pragma once
// Whether a widget shows where the focus is, as it asks the style to draw itself: a focus
// frame (around a check or radio button's text, a tool button, a list's current item) or a
// push button drawn as holding the keyboard's focus. Qt's styles draw neither unless the
// option says the focus is shown to the keyboard.
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace focusdrawn {

class Recorder : public QProxyStyle {
public:
    Recorder() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    bool drewFocus = false;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const bool shown = option && (option->state & State_KeyboardFocusChange);
        if (shown && (element == PE_FrameFocusRect ||
                      (element == PE_PanelButtonCommand && (option->state & State_HasFocus))))
            const_cast<Recorder*>(this)->drewFocus = true;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

// Draws the widget once with a recording style and tells whether it showed its focus.
inline bool drawsFocus(QWidget* widget) {
    if (!widget)
        return false;
    Recorder recorder;
    QStyle* before = widget->style();
    const bool own = widget->testAttribute(Qt::WA_SetStyle);
    widget->setStyle(&recorder);
    widget->grab();
    widget->setStyle(own ? before : nullptr);
    return recorder.drewFocus;
}

}  // namespace focusdrawn
