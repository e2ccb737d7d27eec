#pragma once
#include "pages/finish/FinishCounters.h"

#include <QObject>
#include <QString>
#include <functional>

class FinishPage;
class QRadioButton;

namespace fields {
class FieldForm;
class StringGrid;
}  // namespace fields

namespace finishpage {

// What the completion report page's fields do while the user works: number filters, key
// rules, mirrors and copies, listed combo boxes that recount, budget totals, the list of
// titles over the member grid, ratings that may be left unchosen, the other materials' edit,
// the counters run on leaving a grid, and the checks of the budget and the leader's number.
class FinishBehaviour : public QObject {
    Q_OBJECT
public:
    // Lives as long as the page's controls (a child made after them), and so do its counters.
    FinishBehaviour(FinishPage& page, const DocumentState& state);

    const FinishCounters& counters() const { return counters_; }

    // The budget's amounts and the city's management fee (at most 5 per cent of its
    // allocation); copies the city's spending total into the summary table first and leaves
    // the verdict in the spending grid's tag. Shows the first fault; true when none.
    bool checkBudget();
    // The leader's identity number: 15 or 18 bytes, or an officer's number behind "A".
    bool checkLeaderId();

    void setViewer(bool viewer) { viewer_ = viewer; }

protected:
    // Every key released in a budget grid totals it; in the member grid it recounts the titles.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectMirrors();
    void connectCounts();
    void connectLists();
    void connectGrids();
    void leaderTitleChanged();
    void makeRatingsUncheckable();
    // Left/Up or Right/Down on a rating's button: true when the key was the group's.
    bool moveAlongRating(QRadioButton* radio, int key);
    // Runs a counter from an event: a failure is shown, never thrown out of the event.
    void guarded(const std::function<void()>& act);
    fields::StringGrid& editedGrid(const char* name) const;
    QString text(const char* control) const;

    FinishPage& page_;
    const fields::FieldForm& form_;
    FinishCounters counters_;
    bool viewer_ = false;
};

}  // namespace finishpage
