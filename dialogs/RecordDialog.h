#pragma once
#include "model/DocumentState.h"
#include "pages/fields/ChangeFilters.h"
#include "pages/fields/FieldForm.h"
#include "pages/records/RecordCommands.h"

#include <QDialog>
#include <QHash>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <span>

class QSpacerItem;

namespace dialogs {

// A control whose text a grid column holds as it is; a date picker's column holds its date.
struct ColumnField {
    const char* control;
    int column;
};

// A check box written into a column as one of two words; showing a row ticks it on the first.
struct BoxColumn {
    const char* box;
    int column;
    const char* ticked;
    const char* unticked;
};

// Fields a check box opens while it is ticked (and others it opens while it is not); a field
// that closes is emptied.
struct BoxOpens {
    const char* box;
    std::initializer_list<const char*> whenTicked;
    std::initializer_list<const char*> whenUnticked;
};

// A check of OK: the control's text must not be empty, once blanks and control characters
// at its ends are left out when trimmed; with a box, only while the box is ticked.
struct EntryCheck {
    const char* control;
    bool trimmed;
    const char* message;
    const char* whileTicked = nullptr;
};

// A number edit: what the user types or pastes is refused whole when it brings a character outside the set.
struct NumberField {
    const char* control;
    fields::Characters filter;
};

// One record dialog: its form in tab order and how the form becomes a grid row.
struct RecordDialogSpec {
    records::RecordKind kind;
    const char* name;     // the form's objectName
    const char* caption;  // "" when the dialog names itself when shown
    const char* prefix;   // of its buttons: prefix_ok "确定", prefix_cancal "取消"
    std::span<const fields::FieldRow> fields;
    std::span<const ColumnField> columns = {};
    std::span<const BoxColumn> boxColumns = {};
    std::span<const BoxOpens> boxOpens = {};
    std::span<const EntryCheck> checks = {};
    std::span<const char* const> enterMoves = {};  // edits where Enter moves to the next field
    std::span<const NumberField> numbers = {};
    bool sizeable = false;
};

// A modal dialog that adds a record to a record grid or changes its selected record. Add
// mode shows the empty form with today's dates; change mode shows the row, each control from
// its own cell. OK checks what was entered, its required fields and the months and days of
// the year-months typed (a failed check says so under "警告" and keeps the dialog open),
// marks the document modified, writes the row (add: into the blank last row, which gets its
// number and becomes the grid's current row, and a new blank row follows; change: in place),
// closes and runs the grid's counters. 取消 closes at once and writes nothing; Escape or the
// window's close over values typed into the form asks first whether to give them up (No, the
// default and Escape's answer, keeps the dialog as it was). Enter on either button presses it;
// the dialog has no default button.
class RecordDialog : public QDialog {
    Q_OBJECT
public:
    RecordDialog(const RecordDialogSpec& spec, DocumentState& state, QWidget* parent);

    records::RecordKind kind() const { return spec_.kind; }
    const fields::FieldForm& form() const { return form_; }

    // Shows the dialog over its window for the target grid and returns at once.
    void start(const records::RecordTarget& target);

    // Escape and the window's close: values typed into the form are given up only when the
    // clerk says so.
    void reject() override;

protected:
    // Change mode: the row's cells (by column) into the controls. The base shows the plain
    // columns and the boxes' words.
    virtual void showCells(const QStringList& cells);
    // The cells of the row (by column, column 0 aside) from the controls.
    virtual void makeCells(QStringList& cells) const;
    // Runs first whenever the dialog is started.
    virtual void starting() {}

    const records::RecordTarget& target() const { return target_; }
    QString text(const char* control) const;
    // As a document stores it: a masked edit's typed text alone.
    QString typedText(const char* control) const;
    void setText(const char* control, const QString& text) const;
    bool isTicked(const char* box) const;
    void setTicked(const char* box, bool ticked) const;
    // Opens and closes the fields of a box as its click does.
    void followBox(const char* box) const;

private:
    void build();
    bool isAdding() const;
    // The first control Tab reaches in the form, null when none can take the focus.
    QWidget* firstField() const;
    // A failed check: its message and the control it names.
    struct Failure {
        QString message;
        const char* control;
    };
    std::optional<Failure> failedCheck() const;
    void okClicked();
    // The row the form would write now, by column, then every control's value.
    QStringList formNow() const;
    // 取消: closes, writing nothing.
    void cancel() { QDialog::reject(); }
    void tellUnreadableDates() const;
    // Opens wide enough for the caption shown.
    void fitCaption();

    const RecordDialogSpec& spec_;
    DocumentState& state_;
    fields::FieldForm form_;
    records::RecordTarget target_;
    int row_ = -1;
    QSpacerItem* captionRoom_ = nullptr;
    // Change mode: the cells of the date pickers the user has not touched, written back as
    // they were; and the ones no date could be read from, to be told.
    QHash<QString, QString> untouchedDates_;
    QStringList unreadableDates_;
    // The form as it opened: what Escape may give up without a question.
    QStringList shownForm_;
};

}  // namespace dialogs
