#pragma once
// Typing into a grid cell as a user does: through the grid's own in-place editor, committed
// with Enter.
#include "pages/fields/GbkLineEdit.h"
#include "pages/fields/StringGrid.h"
#include "support/Typing.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

inline void typeIntoCell(fields::StringGrid& grid, int row, int column, const QString& text) {
    grid.setCurrentCell(row, column);
    if (!grid.findChild<fields::GbkLineEdit*>())  // a grid may open its editor on entering the cell
        grid.editItem(grid.item(row, column));
    auto* editor = grid.findChild<fields::GbkLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    typeText(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the delegate commits
    QCoreApplication::processEvents();  // a refusal is shown
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed editor
}
