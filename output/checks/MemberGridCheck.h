#pragma once
#include "output/checks/ValidityRules.h"

#include <QList>
#include <QStringList>

// The check of a member grid: each member's identity number, title and degree (against the
// program's list files) and the completeness of the row, then no identity number twice.
// Row 0 holds the headers; a row is a member when its column 0 is not blank.
namespace validity {

struct MemberGrid {
    const char* grid;
    int titleColumn;
    int degreeColumn;  // -1: the degree is not tested (and its list not read)
    std::span<const int> completeColumns;
};

// The first fault of a row (which ends the reading of rows) and the duplicate message after
// the rows: at most two messages; none when the grid is sound. Each focuses the grid at the
// cell it names: the member's number, title, degree or first empty column, and for the
// duplicate the number of the later member.
QList<Failure> checkMembers(const MemberGrid& members, const PageValues& page, const QStringList& titles,
                            const QStringList& degrees);
// The same with the title and degree lists read afresh from the Template folder; a missing
// list file throws AppError.
QList<Failure> checkMembers(const MemberGrid& members, const PageValues& page, const QString& templateDir);

}  // namespace validity
