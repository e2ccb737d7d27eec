#include "pages/fields/StringGrid.h"

#include "pages/fields/EditAtEnd.h"
#include "pages/fields/FocusRouter.h"
#include "pages/fields/GbkLineEdit.h"
#include "pages/fields/SelectionLook.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <utility>

namespace fields {

namespace {
constexpr int kHiddenRole = Qt::UserRole + 1;
constexpr int kHiddenKeyRole = Qt::UserRole + 2;
// The in-place editor's property: what its cell held when the editor opened.
constexpr const char* kOpenedWith = "openedWith";
}  // namespace

// The in-place editor: a byte-limited line edit whose text goes into the cell on every
// change, and the grid's check before a typed text is taken. Escape gives the cell the text
// it had when the editor opened; a finished edit whose text is refused does the same.
class StringGrid::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        auto* editor = new GbkLineEdit(parent);
        editor->setMaxBytes(grid_->editorMaxBytes_);
        editor->setFrame(false);
        switch (grid_->columnEditor(index.column())) {
        case StringGrid::Editor::Text: break;
        case StringGrid::Editor::WholeNumber:
            editor->takeOnly(Characters::WholeNumber);
            connect(editor, &QLineEdit::inputRejected, editor, [] { QApplication::beep(); });
            break;
        case StringGrid::Editor::Amount: editor->takeOnly(Characters::Amount); break;
        }
        editor->setProperty(kOpenedWith, index.data(Qt::EditRole).toString());
        grid_->steps_.editorOpened(index);
        grid_->visit_.begin(grid_->mark_);
        const QPersistentModelIndex at(index);
        connect(editor, &QLineEdit::textChanged, grid_, [grid = grid_, at](const QString& text) {
            if (at.isValid())
                grid->takeEditorText(at, text, false);
        });
        connect(editor, &QLineEdit::textEdited, grid_, [grid = grid_, at] {
            if (at.isValid())
                emit grid->cellTyped(at.row(), at.column());
        });
        return editor;
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<GbkLineEdit*>(object);
        // The menu bar holds the focus only while its menus are worked by the keys, and gives
        // it back to the editor: the edit goes on, and a command chosen there leaves the cell.
        if (editor && event->type() == QEvent::FocusOut && qobject_cast<QMenuBar*>(QApplication::focusWidget()))
            return false;
        if (editor && event->type() == QEvent::KeyPress) {
            const auto& pressed = *static_cast<QKeyEvent*>(event);
            const int key = pressed.key();
            if (isEditKey(pressed)) {
                editAtEnd(editor);  // an editor open on entry is opened to edit the same way
                return true;
            }
            // With nothing of its own to take back (or make again), the editor ends its edit
            // and the grid steps through the changes of its cells.
            if (grid_->steps_.stepInEditor(*this, editor, pressed))
                return true;
            if (key == Qt::Key_Escape) {
                const QString opened = editor->property(kOpenedWith).toString();
                const bool typed = editor->text() != opened;
                const QModelIndex at = grid_->currentIndex();
                // The cell gets back exactly what it held, a text its check would refuse (an
                // older version's date) included: the check judges the clerk's typing only.
                if (at.isValid())
                    grid_->writeEdited(at, opened);
                editor->setText(opened);
                if (typed && at.isValid()) {
                    grid_->visit_.givenBack();
                    emit grid_->cellGivenBack(at.row(), at.column());
                }
            }
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (grid_->enterMoves_) {
                    emit commitData(editor);
                    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                    grid_->moveOnFromCurrent();
                    grid_->openListAtCurrent();
                    return true;
                }
            }
            // The grid moves on, or leaves, as from a cell.
            if (grid_->tabs_.tabInEditor(*this, editor, *static_cast<QKeyEvent*>(event)))
                return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

    // A cell the user may not edit looks like the fixed rows, whatever makes it so.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!grid_->isEditable(index.row(), index.column()))
            option->backgroundBrush = grid_->palette().button();
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // Also called for each change of the cell while the editor is open: an equal text is
        // not set again, which would move the user's cursor.
        auto* edit = static_cast<GbkLineEdit*>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        if (edit->text() != text)
            edit->setText(text);
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        const QString opened = editor->property(kOpenedWith).toString();
        QString text = static_cast<GbkLineEdit*>(editor)->text();
        // An editor passed through (opened by Tab, left by Tab) leaves the cell as the
        // document has it, in whatever form an older version wrote it.
        if (text == opened)
            return;
        if (grid_->cellForm_)
            text = grid_->cellForm_(index.row(), index.column(), text);
        if (!grid_->takeEditorText(index, text, true))
            grid_->writeEdited(index, opened);
        else if (index.data(Qt::EditRole).toString() != opened)
            emit grid_->cellEditFinished(index.row(), index.column());
    }

private:
    StringGrid* grid_;
};

bool StringGrid::takeEditorText(const QModelIndex& index, const QString& text, bool finished) {
    if (text == index.data(Qt::EditRole).toString())
        return true;
    if (cellCheck_) {
        const QString refusal = cellCheck_(index.row(), index.column(), text);
        if (!refusal.isEmpty()) {
            // Told once the editor has closed, never from inside its commit.
            if (finished) {
                refusal_ = refusal;
                QMetaObject::invokeMethod(this, &StringGrid::tellRefusal, Qt::QueuedConnection);
            }
            return false;
        }
    }
    writeEdited(index, text);
    return true;
}

void StringGrid::tellRefusal() {
    if (const QString refusal = std::exchange(refusal_, QString()); !refusal.isEmpty())
        Dialogs::inform(refusal);
}

std::optional<StringGrid::EditPlace> StringGrid::finishEditing() {
    QWidget* editor = QApplication::focusWidget();
    if (state() != EditingState || !editor || editor == this || !isAncestorOf(editor))
        return std::nullopt;
    std::optional<EditPlace> place;
    if (const auto* line = qobject_cast<QLineEdit*>(editor))
        place = EditPlace{.cell = currentIndex(),
                          .text = line->text(),
                          .cursor = line->cursorPosition(),
                          .selectionStart = line->selectionStart(),
                          .selectionLength = line->selectionLength(),
                          .openedWith = editor->property(kOpenedWith).toString(),
                          .visit = visit_};
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    tellRefusal();
    return place;
}

void StringGrid::resumeEditing(const EditPlace& place) {
    // The window's focus, not the application's: the window may be active again only later.
    if (!place.cell.isValid() || state() == EditingState || window()->focusWidget() != this ||
        currentIndex() != place.cell || place.cell.data(Qt::EditRole).toString() != place.text)
        return;
    if (!edit(place.cell, EditKeyPressed, nullptr))
        return;
    auto* line = qobject_cast<QLineEdit*>(window()->focusWidget());
    if (!line || !isAncestorOf(line) || line->text() != place.text)
        return;
    // The visit the edit began goes on.
    line->setProperty(kOpenedWith, place.openedWith);
    visit_ = place.visit;
    steps_.editorResumed(place.cell, place.openedWith);
    if (place.selectionStart < 0) {
        line->setCursorPosition(place.cursor);
        return;
    }
    // The cursor at the end of the selection it stood at.
    const int other = place.cursor == place.selectionStart ? place.selectionStart + place.selectionLength : place.selectionStart;
    line->setSelection(other, place.cursor - other);
}

void StringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Before the view goes on: a hint may open the next cell's editor.
    steps_.editorClosed();
    QTableWidget::closeEditor(editor, hint);
}

void StringGrid::writeEdited(const QModelIndex& index, const QString& text) {
    if (text == index.data(Qt::EditRole).toString())
        return;
    model()->setData(index, text, Qt::EditRole);
    visit_.own([&] { emit cellEdited(index.row(), index.column()); });
}

StringGrid::StringGrid(int columns, int rows, int fixedRows, int fixedColumns, QWidget* parent)
    : QTableWidget(0, columns, parent),
      fixedRows_(fixedRows),
      fixedColumns_(fixedColumns),
      tabs_(
          *this, [this](int row, int column) { return isTabStop(row, column); },
          [this](bool forward) { QAbstractScrollArea::focusNextPrevChild(forward); },
          [this](const QModelIndex& next, bool fromEditor) {
              if (editTriggers() & CurrentChanged)
                  return;  // the view opened the cell's edit as it became current
              if (fromEditor)
                  edit(next);  // as the view does after Tab in an editor (a list, the larger editor)
              else
                  openListAtCurrent();  // a listed column's list opens whatever cell Tab came from
          }),
      steps_(
          *this, [this](int row, int column) { return isEditable(row, column); },
          [this](int row, int column) {
              emit cellEdited(row, column);
              emit cellEditFinished(row, column);
          }) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setItemDelegate(new Delegate(this));
    // The look of the focus follows it into and out of the grid and the editors over its cells.
    // Only the grid the keys go to shows its current cell selected; a grid of records shows the
    // record its buttons act on, muted (initViewItemOption).
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const bool holds = liesIn(now, this);
        if (liesIn(old, this) == holds)
            return;
        update();
        viewport()->update();
        if (selectionBehavior() != SelectItems)
            return;
        if (!holds)
            selectionModel()->clearSelection();
        else if (currentIndex().isValid())
            selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
    });
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    growTo(rows);
}

void StringGrid::initViewItemOption(QStyleOptionViewItem* option) const {
    QTableWidget::initViewItemOption(option);
    if (selectionBehavior() != SelectItems && !holdsFocus(this))
        muteSelection(option->palette);
}

// The focus leaves a widget as it is destroyed, when the grid is a grid no more.
StringGrid::~StringGrid() { disconnect(focusWatch_); }

bool StringGrid::isEditable(int row, int column) const {
    if (row < fixedRows_ || column < fixedColumns_)
        return false;
    return !editableCheck_ || editableCheck_(row, column);
}

bool StringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // A press only asks whether the cell reacts to it: no editing yet. The view also asks on
    // every move of the current cell: only the grid's own triggers start an edit.
    const bool starts = trigger == AllEditTriggers || (editTriggers() & trigger);
    if (trigger != NoEditTriggers && !starts)
        return false;
    // F2 opens the text to be edited at its end, in the cell's editor or a list over the cell.
    const auto f2OpensAtEnd = [trigger, this] {
        if (QWidget* opened = QApplication::focusWidget(); trigger == EditKeyPressed && opened != this)
            editAtEnd(opened);
    };
    if (trigger != NoEditTriggers && index.isValid()) {
        if (!isEditable(index.row(), index.column()))
            return false;
        // A key handed over and left unused by the taker comes back up to the grid: there it ends.
        if (handingOver_)
            return false;
        const bool toEdit = trigger == EditKeyPressed || trigger == DoubleClicked;
        if (editHandover_ && editHandover_(index.row(), index.column(), toEdit)) {
            // The key typed to edit goes into what took it over, as it would into an editor;
            // F2 only opens it.
            QWidget* taker = QApplication::focusWidget();
            const bool typed = trigger == AnyKeyPressed && event &&
                               (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod);
            if (typed && taker && taker != this) {
                const QScopedValueRollback<bool> handing(handingOver_, true);
                QCoreApplication::sendEvent(taker, event);
            }
            f2OpensAtEnd();
            return typed || trigger == EditKeyPressed || trigger == AllEditTriggers;
        }
    }
    if (!QTableWidget::edit(index, trigger, event))
        return false;
    f2OpensAtEnd();
    // The view hands the key that opened the editor on to it, but not a word an input method
    // commits without composing it first.
    if (event && event->type() == QEvent::InputMethod) {
        const auto* input = static_cast<QInputMethodEvent*>(event);
        QWidget* editor = QApplication::focusWidget();
        if (!input->commitString().isEmpty() && input->preeditString().isEmpty() && editor && editor != this)
            QCoreApplication::sendEvent(editor, event);
    }
    return true;
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    emit keyPressed();
    if (tabs_.tabKey(*event, false))
        return;
    if (state() != EditingState && steps_.stepKey(*event))
        return;
    // A paste on a cell not being edited goes into it, as typing does; Delete or Backspace
    // empties it, as in a spreadsheet, its edit open so that Ctrl+Z or Escape bring the text back.
    const bool rubsOut = (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) &&
                         (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if ((event->matches(QKeySequence::Paste) || rubsOut) && state() != EditingState && currentIndex().isValid() &&
        edit(currentIndex(), AnyKeyPressed, event))
        return;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier && openLargerEditorAtCurrent())
        return;
    if (enterMoves_ && enter) {
        moveOnFromCurrent();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

QModelIndex StringGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex to = QTableWidget::moveCursor(action, modifiers);
    if (!to.isValid() || (to.row() >= fixedRows_ && to.column() >= fixedColumns_))
        return to;
    const int row = std::max(to.row(), std::min(fixedRows_, rowCount() - 1));
    const int column = std::max(to.column(), std::min(fixedColumns_, columnCount() - 1));
    return model()->index(row, column, rootIndex());
}

void StringGrid::moveOnFromCurrent() {
    if (!enterMoves_)
        return;
    int row = std::max(currentRow(), fixedRows_);
    int column = currentColumn() + 1;
    if (column >= columnCount()) {
        column = fixedColumns_;
        ++row;
    }
    column = std::max(column, fixedColumns_);
    if (row >= rowCount()) {
        if (!enterAppends_)
            return;
        growTo(row + 1);
    }
    setCurrentCell(row, column);
}

void StringGrid::moveOnFromEdit(const QKeyEvent& key) {
    if (!tabs_.tabKey(key, true) && enterMoves_) {
        moveOnFromCurrent();
        openListAtCurrent();
    }
}

void StringGrid::openListAtCurrent() {
    const int row = currentRow();
    const int column = currentColumn();
    if (handsOverToLists_ && editHandover_ && row >= 0 && column >= 0 && isTabStop(row, column))
        editHandover_(row, column, false);
}

bool StringGrid::openLargerEditorAtCurrent() {
    const int row = currentRow();
    const int column = currentColumn();
    return !handsOverToLists_ && editHandover_ && state() != EditingState && row >= 0 && column >= 0 &&
           isTabStop(row, column) && editHandover_(row, column, true);
}

bool StringGrid::isTabStop(int row, int column) const {
    return editTriggers() != NoEditTriggers && !isRowHidden(row) && !isColumnHidden(column) && isEditable(row, column);
}

QModelIndex StringGrid::entryCell(bool forward) const {
    const bool last = !forward && tabKeyNavigation();
    const QModelIndex stop = last ? tabs_.nextStop(rowCount() - 1, columnCount(), false) : tabs_.nextStop(0, -1, true);
    if (stop.isValid())
        return stop;
    // A grid nothing is typed into (records are chosen whole) keeps the row chosen in it, or
    // starts at its first row below the headings.
    if (currentRow() >= fixedRows_ && currentColumn() >= fixedColumns_)
        return currentIndex();
    if (fixedRows_ < rowCount() && fixedColumns_ < columnCount())
        return model()->index(fixedRows_, fixedColumns_);
    return {};
}

bool StringGrid::focusNextPrevChild(bool next) {
    // Tab and Shift+Tab reach the grid here (not as key presses) while it has the focus.
    if (hasFocus()) {
        tabs_.tab(next, false, false);
        return true;
    }
    return QAbstractScrollArea::focusNextPrevChild(next);
}

void StringGrid::makeEntryCellCurrent(bool forward) {
    if (const QModelIndex at = entryCell(forward); at.isValid())
        setCurrentIndex(at);
}

QTableWidgetItem* StringGrid::itemAt(int row, int column) const { return item(row, column); }

void StringGrid::prepareRows(int from) {
    const QBrush fixedBrush = palette().button();
    for (int r = from; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            auto* cellItem = new QTableWidgetItem;
            cellItem->setTextAlignment(Qt::AlignCenter);
            if (r < fixedRows_ || c < fixedColumns_) {
                cellItem->setFlags(Qt::ItemIsEnabled);
                cellItem->setBackground(fixedBrush);
            }
            setItem(r, c, cellItem);
        }
}

QString StringGrid::cell(int row, int column) const {
    const QTableWidgetItem* cellItem = itemAt(row, column);
    return cellItem ? cellItem->text() : QString();
}

void StringGrid::setCell(int row, int column, const QString& text) {
    if (QTableWidgetItem* cellItem = itemAt(row, column))
        cellItem->setText(text);
}

void StringGrid::growTo(int rows) {
    const int old = rowCount();
    if (rows <= old)
        return;
    setRowCount(rows);
    prepareRows(old);
    updateGeometry();
}

void StringGrid::clearCells(int fromRow, int fromColumn) {
    // What the grid shows now is another document's, or none: no step of the last one's is kept.
    steps_.clear();
    for (int r = fromRow; r < rowCount(); ++r) {
        for (int c = fromColumn; c < columnCount(); ++c)
            setCell(r, c, QString());
        if (QTableWidgetItem* first = itemAt(r, 0)) {
            first->setData(kHiddenRole, QVariant());
            first->setData(kHiddenKeyRole, QVariant());
        }
    }
}

QString StringGrid::hiddenValue(int row, const QString& name) const {
    const QTableWidgetItem* first = itemAt(row, 0);
    if (!first || first->text() != first->data(kHiddenKeyRole).toString())
        return {};
    return first->data(kHiddenRole).toMap().value(name).toString();
}

void StringGrid::setHiddenValue(int row, const QString& name, const QString& value) {
    QTableWidgetItem* first = itemAt(row, 0);
    if (!first)
        return;
    QVariantMap values = first->data(kHiddenKeyRole).toString() == first->text() ? first->data(kHiddenRole).toMap()
                                                                                  : QVariantMap();
    values.insert(name, value);
    first->setData(kHiddenRole, values);
    first->setData(kHiddenKeyRole, first->text());
}

int StringGrid::contentHeight() const {
    int height = 2 * frameWidth();
    if (!horizontalHeader()->isHidden())
        height += horizontalHeader()->sizeHint().height();
    for (int r = 0; r < rowCount(); ++r)
        height += rowHeight(r);
    if (needsScrollBar())
        height += horizontalScrollBar()->sizeHint().height();
    return height;
}

bool StringGrid::needsScrollBar() const { return naturalWidth_ > viewport()->width(); }

void StringGrid::resizeEvent(QResizeEvent* event) {
    const bool before = needsScrollBar();
    QTableWidget::resizeEvent(event);
    if (needsScrollBar() != before)
        updateGeometry();
}

void StringGrid::fitColumns(int minWidth, bool evenly) {
    resizeColumnsToContents();
    naturalWidth_ = 0;
    for (int c = 0; c < columnCount(); ++c) {
        setColumnWidth(c, std::max(columnWidth(c) + 16, minWidth));
        naturalWidth_ += columnWidth(c);
    }
    if (evenly)
        horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    else
        horizontalHeader()->setStretchLastSection(true);
    updateGeometry();
}

// The grid shows all its rows: the page scrolls, not the grid.
QSize StringGrid::sizeHint() const { return {QTableWidget::sizeHint().width(), contentHeight()}; }

QSize StringGrid::minimumSizeHint() const { return {QTableWidget::minimumSizeHint().width(), contentHeight()}; }

}  // namespace fields
