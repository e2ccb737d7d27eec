#include "app/FocusShown.h"

#include "pages/fields/SelectionLook.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QStyleOptionMenuItem>
#include <QStyleOptionViewItem>
#include <QToolBar>
#include <QToolButton>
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

// An editor laid over one of a view's items (a grid's cell): it stands in the view's viewport.
bool editsAnItem(const QWidget* widget) {
    const QWidget* viewport = widget ? widget->parentWidget() : nullptr;
    const auto* view = viewport ? qobject_cast<const QAbstractItemView*>(viewport->parentWidget()) : nullptr;
    return view && view->viewport() == viewport;
}

bool isToolBarButton(const QWidget* widget) {
    return qobject_cast<const QToolButton*>(widget) && qobject_cast<const QToolBar*>(widget->parentWidget());
}

class FocusMarkStyle : public QProxyStyle {
public:
    FocusMarkStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // Fusion frames a focused edit in the highlight's dark outline, a memo or a grid not.
        if (element == PE_Frame && qobject_cast<const QAbstractScrollArea*>(widget) && holdsFocus(widget))
            frame(painter, option->rect, outline(option->palette), 1);
        // A cell being edited is framed as a spreadsheet frames its current cell: its editor has
        // no frame of its own, and an empty one showed a caret alone.
        if (element == PE_PanelLineEdit && editsAnItem(widget) && widget->hasFocus())
            frame(painter, option->rect, outline(option->palette), 2);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        // Fusion marks a focused tool bar button with a faint square; it gets the edit's outline.
        if (control == CC_ToolButton && isToolBarButton(widget) && (option->state & State_HasFocus))
            frame(painter, option->rect, outline(option->palette), 2);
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
        // Fusion marks a menu bar's title only while its menu is open. The menu bar worked by the
        // keys (a lone Alt, Escape out of one of its menus) holds them with its menus closed: its
        // current title is drawn as chosen, as the desktop draws it, so that a glance tells where
        // the next key goes.
        const auto* menuItem = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && menuItem && qobject_cast<const QMenuBar*>(widget) && widget->hasFocus() &&
            (menuItem->state & State_Selected)) {
            QStyleOptionMenuItem chosen = *menuItem;
            chosen.state |= State_Sunken;
            QProxyStyle::drawControl(element, &chosen, painter, widget);
            return;
        }
        // A view the keys do not go to shows its selection muted (a code list open beside the
        // field it fills, a list of records): the full colour marks the one place of the keys.
        const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        if (element == CE_ItemViewItem && item && qobject_cast<const QAbstractItemView*>(widget) &&
            !fields::holdsFocus(widget)) {
            QStyleOptionViewItem muted = *item;
            fields::muteSelection(muted.palette);
            QProxyStyle::drawControl(element, &muted, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
        // Fusion frames the default button as it frames a focused one, and marks the focus on a
        // button only faintly besides: the button holding the focus gets a frame inside its edge,
        // so the default button shows whether the keys are on it.
        if (element == CE_PushButton && button && (button->state & State_HasFocus))
            frame(painter, subElementRect(SE_PushButtonFocusRect, button, widget), outline(option->palette), 1);
    }

private:
    // A frame of this width just inside the rectangle.
    static void frame(QPainter* painter, const QRect& rect, const QColor& colour, int width) {
        painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), width), colour);
        painter->fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), colour);
        painter->fillRect(QRect(rect.left(), rect.top(), width, rect.height()), colour);
        painter->fillRect(QRect(rect.right() - width + 1, rect.top(), width, rect.height()), colour);
    }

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
    // A text box the keys have left draws its selection in the inactive colours: muted, as the
    // views the keys have left show theirs.
    QPalette palette = QApplication::palette();
    QPalette muted = palette;
    fields::muteSelection(muted);
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, muted.color(QPalette::Active, role));
    QApplication::setPalette(palette);
    watch = new WindowWatch(qApp);
    qApp->installEventFilter(watch);
}

}  // namespace FocusShown
