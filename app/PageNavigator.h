#pragma once
#include "model/DocumentState.h"

#include <QObject>
#include <QPointer>
#include <functional>

class DocumentPage;
class QScrollArea;

// Moving through the panels of the shown page: the page buttons, previous and next page,
// and the mouse wheel over a page. CurPage remembers the page button last used, or the page
// the focus last went into (a clerk who goes down the form by Tab is on the page in view);
// scrolling never changes it.
class PageNavigator : public QObject {
    Q_OBJECT
public:
    PageNavigator(DocumentState& state, std::function<DocumentPage*(DocKind)> pageOf, QObject* parent = nullptr);

    // Page button n (0..10): brings panel n of the current kind to the top, when the kind
    // has one, and the focus into it; CurPage := n in every case. A move by the user leaves
    // the field the focus is in first: when that field's check puts the focus back at it, the
    // page does not move (the check's message says so).
    void pageButtonClicked(int n);
    void previousPage();
    void nextPage();
    // The first panel of a page just cleared or loaded: no field is left, none is checked.
    void showFirstPanel();

    // A page move takes the focus along, so no key goes to a field out of view, unless this
    // says the focus is better left where it is.
    void setFocusRule(std::function<bool()> mayTakeFocus) { mayTakeFocus_ = std::move(mayTakeFocus); }
    // Puts the focus into the first field of panel index of the page: the first control Tab
    // reaches in it, or the page's scroll box when nothing in it takes the focus. A page not
    // shown yet gets it once it is shown (placePendingFocus).
    void focusPanel(DocumentPage* page, int index);
    void placePendingFocus();

    // Scrolls the page so that the panel of page button index (found by its name) comes to
    // the top of the visible area, as far as the scroll range allows.
    static void scrollToPanel(DocumentPage* page, int index);
    // The wheel scrolls a page's scroll box as a text view scrolls: a notch moves the
    // desktop's number of wheel lines, a line being one line of the page's text.
    void watchWheel(QScrollArea* scrollBox);
    // The pixels one notch of the wheel moves a page.
    static int wheelStep(const QScrollArea* scrollBox);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // CurPage := the page whose panel holds the control that got the focus.
    void followFocus(QWidget* now);
    // The acceptance application's panels, without CurPage.
    void showFixedPanel(DocumentPage* page, int index);
    void moveTo(int n);
    // A move by the user, not made should the check of the field it leaves hold the focus.
    void moveLeaving(const std::function<void()>& move);

    DocumentState& state_;
    std::function<DocumentPage*(DocKind)> pageOf_;
    std::function<bool()> mayTakeFocus_;
    QPointer<DocumentPage> pendingPage_;  // moved to while it was not shown
    int pendingPanel_ = 0;
};
