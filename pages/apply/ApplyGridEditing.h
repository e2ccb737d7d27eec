#pragma once
#include "output/checks/ValidityRules.h"

#include <QList>
#include <QObject>
#include <optional>

class ApplyCounters;
class ApplyPage;
class CurriculaEditor;

namespace fields {
class CellChoice;
class StringGrid;
}

// How the application's grids take the user's edits: the editor of each column, the cells
// that cannot be edited, Enter moving on (and adding rows), the totals, the lists laid over
// chosen cells, the curricula's larger editor, the checks and warnings made when a grid is
// left.
class ApplyGridEditing : public QObject {
    Q_OBJECT
public:
    ApplyGridEditing(ApplyPage& page, ApplyCounters& counters);

    // The budget checks, also run before a save: each shows its first fault, the focus at the
    // cell it names, and leaves its verdict in its grid's tag.
    bool checkFunding();
    bool checkExpenditure();

private:
    fields::StringGrid* grid(const char* name) const;
    void setUpGrids();
    void setUpChoices();
    void hideChoices(const QList<fields::CellChoice*>& choices);
    // The check of a grid of other projects on leaving it: the first row whose first column is
    // longer than limit bytes is named, its cell made current. The save's byte limits refuse
    // the same rows.
    bool checkProjectCodes(const char* gridName, int limit, const QString& text, const QString& caption);
    // The equipment's running total, written into the grid when asked (on leaving it), and the
    // fault of a cell that is no number, which leaves the total as it was.
    std::optional<validity::Failure> equipmentTotal(bool written);

    ApplyPage& page_;
    ApplyCounters& counters_;
    CurriculaEditor* curricula_ = nullptr;
    QList<fields::CellChoice*> choices_;
};
