#pragma once
#include <QObject>
#include <QString>

class ApplyPage;
struct DocumentState;

// The application's counters: the team by title level and degree (with those back from study
// abroad) and the planned patents and papers. They follow the user's changes to their inputs;
// a load shows the counts stored in the document.
class ApplyCounters : public QObject {
    Q_OBJECT
public:
    // The title and level lists are read from the state's Template folder.
    ApplyCounters(ApplyPage& page, const DocumentState& state);

    // Titles need the list files: when one is missing its name is shown and the counts stay.
    void countTitles();
    void countDegrees();
    void sumPatents();
    void sumPapers();
    // Every count, as a save recomputes them; a missing title list throws AppError, which stops
    // the save before its checks read the file too; a missing level list is told as
    // countTitles() tells it, and the save goes on.
    void countAll();

private:
    void writeTitleCounts();

    ApplyPage& page_;
    const DocumentState& state_;
};
