#pragma once
#include "model/DocumentState.h"

#include <QObject>
#include <functional>

class DocumentPage;
class QScrollArea;

// Moving through the panels of the shown page: the page buttons, previous and next page,
// and the mouse wheel over a page. CurPage remembers the page button last used; scrolling
// never changes it.
class PageNavigator : public QObject {
    Q_OBJECT
public:
    // A wheel notch moves a page by one line of its scroll bar.
    static constexpr int wheelStep = 8;

    PageNavigator(DocumentState& state, std::function<DocumentPage*(DocKind)> pageOf, QObject* parent = nullptr);

    // Page button n (0..10): brings panel n of the current kind to the top, when the kind
    // has one; CurPage := n in every case.
    void pageButtonClicked(int n);
    void previousPage();
    void nextPage();

    // Scrolls the page so that the panel of page button index (found by its name) comes to
    // the top of the visible area, as far as the scroll range allows.
    static void scrollToPanel(DocumentPage* page, int index);
    // Gives a page's scroll box the wheel step of the program.
    void watchWheel(QScrollArea* scrollBox);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DocumentState& state_;
    std::function<DocumentPage*(DocKind)> pageOf_;
};
