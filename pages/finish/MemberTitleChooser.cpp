/*
 * Edits the title column through a single combo box that moves to the clicked cell. showOver
 * records the row and copies the cell's text into the box; losing the focus runs leave, which
 * writes the text back to the recorded row. A key press in the grid hides the box without a write.
 */
#include "pages/finish/MemberTitleChooser.h"

#include "pages/fields/ChangeFilters.h"
#include "pages/fields/ChoiceLists.h"
#include "pages/fields/StringGrid.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

namespace finishpage {

MemberTitleChooser::MemberTitleChooser(fields::StringGrid& grid, int column, std::function<void()> onUserEdit)
    : QObject(&grid), grid_(grid), column_(column), onUserEdit_(std::move(onUserEdit)) {
    chooser_ = new QComboBox(grid.viewport());
    chooser_->setObjectName(QStringLiteral("CBoxfinmemberards"));
    chooser_->setEditable(true);
    chooser_->setInsertPolicy(QComboBox::NoInsert);
    for (const char* title : fields::kArds)
        chooser_->addItem(QString::fromUtf8(title));
    chooser_->setCurrentIndex(-1);
    chooser_->hide();
    fields::keepListedText(chooser_);
    chooser_->installEventFilter(this);
    grid.installEventFilter(this);
    connect(&grid, &QTableWidget::cellClicked, this, &MemberTitleChooser::showOver);
}

void MemberTitleChooser::showOver(int row, int column) {
    if (column != column_ || row < grid_.fixedRows())
        return;
    row_ = row;
    chooser_->setGeometry(grid_.visualItemRect(grid_.item(row, column)));
    // Its item too, or leaving it would take the text for a choice of the user's.
    const QString shown = grid_.cell(row, column);
    // findText gives -1 for text outside the list; the box then has no current item and
    // setEditText alone shows the text.
    chooser_->setCurrentIndex(chooser_->findText(shown, Qt::MatchExactly));
    chooser_->setEditText(shown);
    chooser_->show();
    chooser_->raise();
    chooser_->setFocus(Qt::MouseFocusReason);
}

void MemberTitleChooser::leave() {
    chooser_->hide();
    const QString chosen = chooser_->currentText();
    // The row may have gone while the box was open, and unchanged text must not count as a user's
    // edit.
    if (row_ < 0 || row_ >= grid_.rowCount() || grid_.cell(row_, column_) == chosen)
        return;
    grid_.setCell(row_, column_, chosen);
    if (onUserEdit_)
        onUserEdit_();
}

bool MemberTitleChooser::eventFilter(QObject* watched, QEvent* event) {
    // Opening the drop-down list also takes the focus, with the popup reason, and must not end the
    // edit. leave hides the box first, so the focus lost by hiding finds it invisible and does not
    // run leave again.
    if (watched == chooser_ && event->type() == QEvent::FocusOut && chooser_->isVisible() &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        leave();
    } else if (watched == &grid_ && event->type() == QEvent::KeyPress) {
        chooser_->hide();  // the cell keeps its text
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace finishpage
