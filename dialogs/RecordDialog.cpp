/*
 * Builds a record dialog from the tables of a RecordDialogSpec and moves values between its
 * controls and one grid row. start() fills the form and takes a snapshot of it; afterwards either
 * okClicked() checks the form and writes the row, or reject() compares it with the snapshot before
 * closing. showCells() and makeCells() are the two directions of the same mapping, so a subclass
 * that changes one usually has to change the other. Controls are found by the names in the tables.
 */
#include "dialogs/RecordDialog.h"

#include "pages/fields/ButtonEnter.h"
#include "pages/fields/DatePicker.h"
#include "pages/fields/FocusPlaces.h"
#include "pages/fields/KeyFilters.h"
#include "pages/records/RecordGrid.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/ui/WindowCaption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

namespace dialogs {

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

// Leaves out blanks and control characters (codes up to 32) at both ends.
QString trimmedLow(const QString& text) {
    // The text kept is the range from first up to, but not including, last. "  ab " gives first 2
    // and last 4, hence "ab"; a text of blanks alone ends with both equal and gives an empty
    // string.
    qsizetype first = 0, last = text.size();
    while (first < last && text.at(first).unicode() <= 32)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 32)
        --last;
    return text.mid(first, last - first);
}

// Compares the characters, since equal names in two tables may lie at different addresses.
bool contains(std::span<const char* const> names, const char* name) {
    return std::any_of(names.begin(), names.end(), [name](const char* n) { return std::strcmp(n, name) == 0; });
}

}  // namespace

// The spec is kept by reference and must outlive the dialog. Only the controls are made here; the
// virtual methods run from start(), when the subclass is complete.
RecordDialog::RecordDialog(const RecordDialogSpec& spec, DocumentState& state, QWidget* parent)
    : QDialog(parent), spec_(spec), state_(state), form_(spec.fields) {
    setObjectName(u(spec.name));
    setWindowTitle(u(spec.caption));
    build();
}

void RecordDialog::build() {
    // Must come first: the code below looks up the controls and the layout this call creates.
    form_.build(this, {}, [] {});
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QWidget* previous = nullptr;
    for (const fields::FieldRow& row : spec_.fields) {
        QWidget* control = row.control ? form_.control(u(row.control)) : nullptr;
        if (!control)
            continue;
        if (previous)
            setTabOrder(previous, control);  // the order of the table, whatever the layout
        previous = control;
    }
    // Each call continues the tab chain through previous, so the order of the two calls puts OK
    // after the last field and the cancel button after OK. The object name is prefix and suffix
    // joined: "patent" and "_ok" give "patent_ok".
    const auto button = [&](const char* suffix, const char* caption) {
        auto* b = new QPushButton(u(caption), this);
        b->setObjectName(u(spec_.prefix) + u(suffix));
        b->setAutoDefault(false);  // Enter in a field never presses a button
        fields::pressOnEnter(b);   // Enter on the button itself does
        buttons->addWidget(b);
        if (previous)
            setTabOrder(previous, b);
        previous = b;
        return b;
    };
    connect(button("_ok", "确定"), &QPushButton::clicked, this, &RecordDialog::okClicked);
    connect(button("_cancal", "取消"), &QPushButton::clicked, this, &RecordDialog::cancel);
    static_cast<QVBoxLayout*>(layout())->addLayout(buttons);
    // Keeps the dialog wide enough for its caption, which some dialogs set when shown.
    captionRoom_ = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    // Has no width until fitCaption() measures the caption in start().
    layout()->addItem(captionRoom_);
    if (!spec_.sizeable)
        layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Pick lists take only their items: no typing, Enter moves on; the listed edits move on
    // with Enter too.
    const std::span<const char* const> enterMoves = spec_.enterMoves;
    // The lambda copies the span, not the names it points to, so the table behind it must live as
    // long as the filter. The dialog is the filter's parent and deletes it.
    new fields::KeyFilters(
        form_,
        [enterMoves](const fields::FieldRow& row) -> std::optional<fields::KeyRule> {
            if (row.kind == fields::FieldKind::Combo)
                return fields::KeyRule::NothingTyped;
            if (contains(enterMoves, row.control))
                return fields::KeyRule::NextOnEnter;
            return std::nullopt;
        },
        this);
    for (const fields::FieldRow& row : spec_.fields)
        if (row.kind == fields::FieldKind::Combo)
            fields::completeListedText(form_.get<QComboBox>(u(row.control)));
    for (const fields::FieldRow& row : spec_.fields)
        if (row.kind == fields::FieldKind::Date)
            form_.get<fields::DatePicker>(u(row.control))->setMayHoldNoDate(true);  // a record's date may be left out
    for (const NumberField& number : spec_.numbers)
        fields::filterTyping(form_.get<QLineEdit>(u(number.control)), number.filter);
    // clicked comes from the user only. setTicked() does not emit it, so code that ticks a box
    // must call followBox() itself if the fields are to follow.
    for (const BoxOpens& opens : spec_.boxOpens)
        connect(form_.get<QCheckBox>(u(opens.box)), &QCheckBox::clicked, this,
                [this, box = opens.box] { followBox(box); });
    // Once the user edits a date its old cell text is forgotten, and makeCells() takes the
    // picker's date instead.
    for (const ColumnField& field : spec_.columns)
        if (auto* picker = form_.get<fields::DatePicker>(u(field.control)))
            connect(picker, &fields::DatePicker::userEdited, this,
                    [this, name = picker->objectName()] { untouchedDates_.remove(name); });
}

// Read from the shared state at each call, by start() and again by okClicked(), so the mode must
// not change while the dialog is open.
bool RecordDialog::isAdding() const { return records::editModeOf(state_, spec_.kind) == 0; }

// The order matters: starting() may already use target(), and the date lists must be empty before
// showCells() fills them.
void RecordDialog::start(const records::RecordTarget& target) {
    target_ = target;
    starting();
    untouchedDates_.clear();
    unreadableDates_.clear();
    if (isAdding()) {
        row_ = -1;
        for (const fields::FieldRow& row : spec_.fields)
            if (row.kind == fields::FieldKind::Date)
                form_.get<fields::DatePicker>(u(row.control))->setPickedDate(Clock::today());
    } else {
        // Remembered for OK, which writes to this row even if the grid's selection has moved
        // since.
        row_ = target_.grid->selectedRecord();
        QStringList cells;
        for (int c = 0; c < target_.grid->columnCount(); ++c)
            cells << target_.grid->cell(row_, c);
        showCells(cells);
        tellUnreadableDates();
    }
    // Taken after the form is filled, so today's dates or the record's own values do not count as
    // typed.
    shownForm_ = formNow();
    fitCaption();
    fields::giveFocusBackOnClose(this);  // to the button that opened it
    // The dialog opens in its first field as Tab leaves it: a record's text selected, so a key or
    // a paste replaces it rather than joining it.
    if (QWidget* first = firstField()) {
        first->setFocus(Qt::TabFocusReason);
        fields::selectAtEntry(first);
    }
    open();
}

// Tests isHidden() and not isVisible(), because start() calls this before the dialog is shown,
// when no child is visible yet.
QWidget* RecordDialog::firstField() const {
    for (const fields::FieldRow& row : spec_.fields) {
        QWidget* control = row.control ? form_.control(u(row.control)) : nullptr;
        if (control && !control->isHidden() && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus))
            return control;
    }
    return nullptr;
}

void RecordDialog::fitCaption() {
    captionRoom_->changeSize(WindowCaption::widthFor(windowTitle()), 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    // A spacer's new size takes effect only once the layout is invalidated.
    layout()->invalidate();
    // A dialog shown before keeps its size unless the caption needs more.
    if (testAttribute(Qt::WA_Resized))
        resize(size().expandedTo(sizeHint()));
}

void RecordDialog::showCells(const QStringList& cells) {
    for (const ColumnField& field : spec_.columns) {
        // value() gives an empty string for a column the row does not have.
        const QString cell = cells.value(field.column);
        auto* picker = form_.get<fields::DatePicker>(u(field.control));
        if (!picker) {
            setText(field.control, cell);
            continue;
        }
        // A date that cannot be read leaves the picker empty; untouched, the cell stays as it was.
        const QDate date = Clock::parseDate(cell.trimmed());
        picker->setPickedDate(date);
        untouchedDates_.insert(picker->objectName(), cell);
        // A blank cell is simply no date and is not reported. Both texts go into one arg() call,
        // so a "%1" inside the cell is not taken for a placeholder.
        if (!date.isValid() && !cell.trimmed().isEmpty())
            unreadableDates_ << QStringLiteral("%1“%2”").arg(u(form_.rowOf(picker->objectName())->caption), cell);
    }
    // Any word other than the ticked one, an empty cell included, shows as unticked.
    for (const BoxColumn& box : spec_.boxColumns)
        setTicked(box.box, cells.value(box.column) == u(box.ticked));
}

void RecordDialog::tellUnreadableDates() const {
    if (unreadableDates_.isEmpty())
        return;
    Dialogs::inform(unreadableDates_.join(QStringLiteral("、")) +
                        QStringLiteral("不是有效的日期，未能显示；不重新选择日期时，保留原来的内容。"),
                    QStringLiteral("提示"), Dialogs::Ok | Dialogs::IconWarning);
}

QStringList RecordDialog::formNow() const {
    // Sized beforehand because makeCells() assigns by index.
    QStringList shown(target_.grid ? target_.grid->columnCount() : 0);
    makeCells(shown);
    // A value the row takes only once a box is ticked (the proceedings' name) was typed too, and
    // so is a date half typed, which names no date yet.
    for (const fields::FieldRow& row : spec_.fields) {
        if (!row.control)
            continue;
        shown << form_.text(u(row.control));
        if (row.kind == fields::FieldKind::Date)
            shown << form_.get<fields::DatePicker>(u(row.control))->text();
    }
    return shown;
}

// Compares values, not keystrokes: a text changed and then typed back closes without a question.
// OK and the cancel button do not pass through here.
void RecordDialog::reject() {
    if (formNow() != shownForm_ &&
        Dialogs::get().message(QStringLiteral("放弃在本窗口中填写的内容吗？"), QStringLiteral("提示"),
                               Dialogs::YesNo | Dialogs::IconQuestion | Dialogs::DefaultButton2) != Dialogs::IdYes)
        return;
    QDialog::reject();
}

// The list must already have a place for each column. Columns that no table names stay as passed,
// blank in okClicked(), so an override has to fill them or the row loses their text.
void RecordDialog::makeCells(QStringList& cells) const {
    for (const ColumnField& field : spec_.columns) {
        const QString name = u(field.control);
        cells[field.column] = untouchedDates_.contains(name) ? untouchedDates_.value(name) : form_.text(name);
    }
    for (const BoxColumn& box : spec_.boxColumns)
        cells[box.column] = u(isTicked(box.box) ? box.ticked : box.unticked);
}

// Returns the first failure only, in the order of the table. The masked fields come after, so a
// missing required value is told before an impossible date.
std::optional<RecordDialog::Failure> RecordDialog::failedCheck() const {
    for (const EntryCheck& check : spec_.checks) {
        if (check.whileTicked && !isTicked(check.whileTicked))
            continue;
        const QString value = text(check.control);
        // "  " fails when trimmed is set and passes when it is not.
        if ((check.trimmed ? trimmedLow(value) : value).isEmpty())
            return Failure{u(check.message), check.control};
    }
    for (const fields::FieldRow& row : spec_.fields)
        if (row.kind == fields::FieldKind::Masked && Clock::namesNoSuchDate(text(row.control)))
            return Failure{fields::noSuchDateMessage(), row.control};
    return std::nullopt;
}

void RecordDialog::okClicked() {
    if (const std::optional<Failure> failure = failedCheck()) {
        Dialogs::get().message(failure->message, QStringLiteral("警告"), Dialogs::Ok);
        // What is typed next corrects the field the message names.
        if (QWidget* control = form_.control(u(failure->control)); control && control->isEnabled())
            fields::focusForCorrection(control);
        return;
    }
    records::RecordGrid& grid = *target_.grid;
    const bool adding = isAdding();
    // Adding uses the blank last row: with rowCount() 4 that is row 3, and the record gets number
    // 3. Changing uses the row start() remembered.
    const int row = adding ? grid.rowCount() - 1 : row_;
    if (row < 1) {  // nothing selected to change: the command refuses that before
        cancel();
        return;
    }
    QStringList cells(grid.columnCount());
    makeCells(cells);
    // Reached only after the checks have passed and a row is known, so a refused OK does not mark
    // the document.
    target_.markModified();
    if (adding)
        grid.setCell(row, 0, QString::number(row));
    // Starts at 1 because column 0 holds the record's number, which a change leaves alone.
    for (int c = 1; c < grid.columnCount(); ++c)
        grid.setCell(row, c, cells[c]);
    if (adding) {
        // From here on the last row is the new blank one, while row still means the record just
        // written. The column is at least 1, so the number column does not become current.
        grid.appendBlankRow();
        // The new record is the one 修改 and 删除 act on next.
        grid.setCurrentCell(row, std::max(grid.currentColumn(), 1));
    }
    accept();
    // Still uses this object after accept(), so nothing told of the closing may delete the dialog
    // on the spot.
    target_.recount();
}

QString RecordDialog::text(const char* control) const { return form_.text(u(control)); }

QString RecordDialog::typedText(const char* control) const { return form_.storedText(u(control)); }

void RecordDialog::setText(const char* control, const QString& text) const { form_.setText(u(control), text); }

bool RecordDialog::isTicked(const char* box) const { return form_.get<QCheckBox>(u(box))->isChecked(); }

void RecordDialog::setTicked(const char* box, bool ticked) const { form_.get<QCheckBox>(u(box))->setChecked(ticked); }

void RecordDialog::followBox(const char* box) const {
    const auto it = std::find_if(spec_.boxOpens.begin(), spec_.boxOpens.end(),
                                 [box](const BoxOpens& o) { return std::strcmp(o.box, box) == 0; });
    // A box without an entry in the table opens and closes nothing.
    if (it == spec_.boxOpens.end())
        return;
    const bool ticked = isTicked(box);
    // Closing empties the field for good: ticking the box off and on again does not bring its text
    // back.
    const auto open = [this](const char* control, bool opened) {
        form_.control(u(control))->setEnabled(opened);
        if (!opened)
            setText(control, QString());
    };
    // A control should be in one of the two lists only; if it were in both, the second loop would
    // decide.
    for (const char* control : it->whenTicked)
        open(control, ticked);
    for (const char* control : it->whenUnticked)
        open(control, !ticked);
}

}  // namespace dialogs
