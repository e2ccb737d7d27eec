#include "pages/apply/CurriculaEditor.h"

#include "pages/fields/FocusRouter.h"
#include "pages/fields/GbkMemo.h"
#include "pages/fields/InView.h"
#include "pages/fields/StringGrid.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

CurriculaEditor::CurriculaEditor(fields::StringGrid* grid) : QFrame(grid->viewport()), grid_(grid) {
    setObjectName(QStringLiteral("PanelContent"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    memo_ = new fields::GbkMemo(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setTabChangesFocus(true);  // a tab is never typed into a curriculum
    memo_->installEventFilter(this);
    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("PanelContentCaption"));
    columnNumber_ = new QLabel(this);  // holds the column being edited; the row's caption names it
    columnNumber_->setObjectName(QStringLiteral("LabelNumber"));
    columnNumber_->hide();
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("FlatButton1"));
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName(QStringLiteral("FlatButton2"));
    // Enter presses the button that has the focus, as in a dialog.
    ok->setAutoDefault(true);
    cancel->setAutoDefault(true);
    tabOrder_ = {memo_, ok, cancel};

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(caption_);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memo_, 1);
    layout->addLayout(buttons);

    connect(memo_, &fields::GbkMemo::userEdited, this, [this] {
        writeCell(withoutEmptyLinesAtEnd(memo_->text()));
        markEdited();  // typing marks the document modified, whatever the cell holds
    });
    connect(ok, &QPushButton::clicked, this, &CurriculaEditor::confirm);
    connect(cancel, &QPushButton::clicked, this, &CurriculaEditor::cancel);
    hide();
}

bool CurriculaEditor::focusNextPrevChild(bool next) {
    // Tab and Shift+Tab go round the memo and the buttons until one of them ends the edit; the
    // grid below would otherwise take them as moves between its cells.
    const int at = int(tabOrder_.indexOf(QApplication::focusWidget()));
    if (at < 0)
        return QFrame::focusNextPrevChild(next);
    const int count = int(tabOrder_.size());
    tabOrder_[(at + (next ? 1 : count - 1)) % count]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool CurriculaEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched != memo_ || event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // As from any cell's editor: the text kept, and the grid goes on.
        confirm();
        grid_->moveOnFromEdit(*key);
        return true;
    case Qt::Key_Escape:
        if (key->modifiers() != Qt::NoModifier)
            return false;
        cancel();
        return true;
    default:
        // With nothing typed here to take back, Ctrl+Z takes back the grid's last change, as in
        // any cell's editor: this edit ends as 取消 ends it.
        return row_ >= 0 && grid_->steps().stepFromEdit(*key, *memo_, grid_->cell(row_, column_) != opened_,
                                                         [this] { cancel(); });
    }
}

int CurriculaEditor::limitOf(int column) { return column == 3 ? 4000 : 1500; }

void CurriculaEditor::openAt(int row, int column, bool toEdit) {
    row_ = row;
    column_ = column;
    memo_->setMaxBytes(limitOf(column));
    opened_ = grid_->cell(row, column);
    memo_->setText(opened_);
    // Never the cursor in front of the text: what is typed would join it unseen.
    if (toEdit)
        memo_->moveCursor(QTextCursor::End);
    else
        memo_->selectAll();
    visit_.begin(grid_->modifiedMark());
    caption_->setText(QStringLiteral("第%1行  %2").arg(row).arg(grid_->cell(0, column)));
    columnNumber_->setText(QString::number(column));

    // Over the cell's column (the last column's panel ends at the grid's right edge), as near
    // the row as the grid's height lets it stand.
    QWidget* area = grid_->viewport();
    const QRect cell = grid_->visualItemRect(grid_->item(row, column));
    const int width = std::min(area->width(), 480);
    const int height = std::min(area->height(), 240);
    const int left = column == grid_->columnCount() - 1 ? area->width() - width : std::min(cell.left(), area->width() - width);
    const int top = std::clamp(cell.top(), 0, std::max(0, area->height() - height));
    setGeometry(std::max(0, left), top, width, height);
    show();
    raise();
    fields::bringIntoView(this);  // the text and its buttons are typed in view
    fields::FocusRouter::instance().programMoveTo(memo_);
}

void CurriculaEditor::close() {
    // Back to the cell first: a hidden memo with the focus would hand it on to the next cell.
    fields::FocusRouter::instance().programMoveTo(grid_);
    hide();
}

void CurriculaEditor::dismiss() {
    hide();
    row_ = column_ = -1;
}

QString CurriculaEditor::withoutEmptyLinesAtEnd(const QString& text) {
    // Lines of blanks alone count as empty: they show nothing either.
    static const QRegularExpression emptyLinesAtEnd(QStringLiteral("(\\r?\\n[ \\t\\x{3000}]*)+$"));
    return QString(text).remove(emptyLinesAtEnd);
}

bool CurriculaEditor::writeCell(const QString& text) {
    if (row_ < 0 || grid_->cell(row_, column_) == text)
        return false;
    grid_->setCell(row_, column_, text);
    return true;
}

void CurriculaEditor::markEdited() {
    visit_.own([this] { emit edited(); });
}

void CurriculaEditor::confirm() {
    const QString text = withoutEmptyLinesAtEnd(memo_->text());
    close();
    if (writeCell(text))
        markEdited();
    if (row_ >= 0)
        grid_->steps().noteChange(row_, column_, opened_);  // a step for the grid's Ctrl+Z
    row_ = column_ = -1;
}

void CurriculaEditor::cancel() {
    close();
    // The cell took what was typed, and may have been saved with it: its own text back is a
    // change, which leaves the document unmarked when nothing else changed it since.
    if (writeCell(opened_))
        markEdited();
    visit_.givenBack();
    row_ = column_ = -1;
}
