#pragma once
#include "model/DocumentState.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class FormPage;

namespace records {

class RecordGrid;
struct GridCommandRow;  // a record grid's row of the commands' table

// The kinds of record that a dialog adds or changes, in the order the program makes the
// dialogs at start.
enum class RecordKind { Patent, Literature, Equipment, Meeting, Paper, Funding, Unpublished };
inline constexpr int kRecordKinds = 7;

// The dialog of a kind adds a row (0) or changes the selected row (1), as the last add or
// change command of the kind left its flag.
int& editModeOf(DocumentState& state, RecordKind kind);

// The summary counters that follow a record grid.
enum class Counter { Patents, Papers, Literature, Meetings, WrittenPapers };

// The grid a record dialog writes, and what follows a write.
struct RecordTarget {
    RecordGrid* grid = nullptr;
    bool annual = false;  // a grid of the annual report (else of the completion report)
    std::function<void()> recount;       // the grid's counters in order; shows its own failure
    std::function<void()> markModified;  // the document now differs from its file
};

// The add, change and delete buttons under the record grids of a report page. One table
// gives, for every record grid of both report pages, its buttons, the dialog kind, the
// words of its messages and the counters that follow it. Add and change set the kind's
// edit mode and ask for its dialog (dialogRequested); delete removes the selected record
// itself. Nothing here touches the document: the grids hold the records until a save.
class RecordCommands : public QObject {
    Q_OBJECT
public:
    // The page's counters, run by the grid's table; the commands live as long as the page.
    using RunCounter = std::function<void(Counter)>;
    RecordCommands(FormPage& page, bool annual, DocumentState& state, RunCounter runCounter);

    bool annual() const { return annual_; }
    // The page's grid of the kind and what follows a write into it; none when the page has no
    // grid of the kind.
    std::optional<RecordTarget> target(RecordKind kind) const;

    // The commands of a grid of the page, as its buttons run them.
    void add(const QString& grid);
    void change(const QString& grid);
    void remove(const QString& grid);

signals:
    // An add or change command wants the dialog of the kind shown, its edit mode set.
    void dialogRequested(records::RecordKind kind);

protected:
    // A disabled grid (the institution's viewer) disables its buttons.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const GridCommandRow* rowOf(const QString& grid) const;
    RecordGrid* gridOf(const GridCommandRow& row) const;
    void recount(const GridCommandRow& row) const;
    void followGrid(const GridCommandRow& row) const;

    FormPage& page_;
    bool annual_;
    DocumentState& state_;
    RunCounter runCounter_;
};

}  // namespace records
