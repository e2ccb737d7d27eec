#pragma once
// The active personal window as the keyboard tests use it: a new document (an application
// filled completely), grids found by name, a cell clicked as the mouse clicks it.
#include "CompleteApplication.h"
#include "PersonalWindow.h"
#include "pages/fields/StringGrid.h"
#include "support/Keyboard.h"

class KeyboardWindow : public PersonalWindow {
protected:
    ApplyPage& applyPage() const { return *static_cast<ApplyPage*>(window->page(DocKind::Apply)); }
    // A new document by its command; a new application gets every field of a complete one.
    void newDocument(const char* command) {
        startActive();
        startNew(command);
        if (std::string(command) == "A2")
            completeapplication::fill(applyPage());
        keyboard::settle();
    }
    void newApplication() { newDocument("A2"); }
    fields::StringGrid& grid(const char* name) const {
        auto* g = window->findChild<fields::StringGrid*>(QString::fromLatin1(name));
        EXPECT_NE(g, nullptr) << name;
        return *g;
    }
    // A click as the mouse gives it: the grid gets the focus and the cell becomes current.
    void clickCell(fields::StringGrid& g, int row, int column) {
        g.scrollToItem(g.item(row, column));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualItemRect(g.item(row, column)).center());
        keyboard::settle();
    }
    QTemporaryDir out;
};

// The fixture of the keyboard tours, one class for every tour's file (the suite is one).
class KeyboardTour : public KeyboardWindow {};
