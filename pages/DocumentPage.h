#pragma once
#include "model/DocumentState.h"
#include "model/Element.h"
#include "output/checks/ValidityRules.h"
#include "pages/fields/ModifiedMark.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QScrollArea;

// One document kind's page in the main window's notebook. A page owns its controls and
// knows nothing of files: it clears, loads from and stores into a bound document; the main
// window moves documents between files and pages.
class DocumentPage : public QWidget, public fields::ModifiedMark {
    Q_OBJECT
public:
    DocumentPage(DocumentState& state, QWidget* parent = nullptr);

    virtual DocKind kind() const = 0;
    // The notebook caption that selects the page ("申请书", "任务合同书", ...).
    virtual QString caption() const = 0;
    // The page's scroll box (SBApply, SBTask, ...) and its panels in navigation order.
    virtual QScrollArea* scrollBox() const = 0;
    virtual QList<QWidget*> panels() const = 0;

    // Empties the page, gives it the defaults of a new document, and asks for its first
    // panel (firstPanelRequested).
    virtual void clearPage() = 0;
    // Shows a bound root (or a list item of the same type).
    virtual void loadDocument(const model::Element& root) = 0;
    // loadDocument on a page in view, its painting held back until it has loaded: every
    // field and cell set asks for a repaint of its own, and gathering those for a page of
    // thousands of records took longer than the load.
    void showDocument(const model::Element& root);
    // Writes the page into a root the save has just bound, in the page's fixed order.
    virtual void storeDocument(const model::Element& root) = 0;

    // Derived fields the save recomputes before it stores (counters, age from the identity number).
    virtual void prepareForSave() {}
    // The kind's validity rules, read against the controls: the first that fails shows its
    // message and focuses the control to be corrected; true when none fails.
    virtual bool checkDataValidity();
    // The kind's grid checks, in their order until one finds a fault, which shows its message;
    // true when all passed.
    virtual bool checkGrids();
    // True when the kind has its checks: only then can a check pass.
    virtual bool hasValidityRules() const;
    // What a save, an upload, a conversion and a Word export run first: the field being typed
    // in left as the clerk's leave leaves it (once within a command), then the validity rules,
    // and only when they pass the grid checks. One box at most names the first fault found,
    // and the focus goes into its field.
    [[nodiscard]] bool passesChecks();

    // False while the kind's page is a stand-in without its fields: its documents are then
    // neither saved, handed in nor exported, since the page would write them empty.
    virtual bool isBuilt() const { return true; }
    // True for a built page; otherwise tells the user that its documents cannot be saved,
    // handed in or exported yet.
    bool checkBuilt() const;
    // The institution's viewer: the fields of a listed project are read-only.
    virtual void setViewerMode(bool /*viewer*/) {}

    // A check the page makes when the user leaves a control: run when the focus leaves it and
    // again by the grid checks, which name it by the control. It shows its fault through
    // reportFault and returns true when it passed.
    void addLeaveCheck(QWidget* control, std::function<bool()> check);
    // Shows a check's fault, when there is one, and puts the focus where it points (with
    // movesFocus false it stays where it is); true when there was none.
    bool reportFault(const std::optional<validity::Failure>& failure, bool movesFocus = true);

    // Before a page move: the field the focus is in is left as the clerk's leave leaves it, its
    // checks run. False when a check put the focus back into its field: the move is not made,
    // and the check's message says so.
    [[nodiscard]] bool settleBeforePageMove();
    // True while the checks before a page move run: a grid's check may then also run the
    // checks of what its cells add up to with another grid's (a budget's sources and spending).
    bool pageMoving() const { return pageMoving_; }

    // The document's modified mark, for a field Escape gives back what it held.
    Note note() const override { return {state_.docModified, state_.changes}; }
    void markUnmodified() override { emit unmodified(); }

signals:
    // A field changed by the user: the document counts as modified.
    void modified();
    // A field was given back what it held when the document was unmodified, and nothing else
    // changed since: the document counts as unmodified again.
    void unmodified();
    // The page wants its first panel shown (the click of the first page button).
    void firstPanelRequested();

protected:
    // Runs the leave check of the named control; true when it passed.
    bool runLeaveCheck(const QString& control);
    // Shows a failed check's message, then moves the focus to its control when that can take
    // it (it and its containers visible and enabled) and the focus router lets the check hold
    // the clerk there, scrolling it into view, ready for the correction (a grid at the cell
    // named, row and column -1 for none); with movesFocus false the focus stays where it is.
    // The router notes the fault, so the control's leave checks keep quiet of it.
    void report(const validity::Failure& failure, bool movesFocus = true);
    void focusControl(const QString& name, int row = -1, int column = -1);
    // Brings the current cell of a grid a check named into the page's view, read with the
    // grid's headings above it.
    virtual void showNamedCell(QWidget* /*grid*/) {}
    // The named control when it can take the focus; null otherwise.
    QWidget* focusable(const QString& name) const;

    DocumentState& state_;

private:
    struct LeaveCheck {
        QPointer<QWidget> control;
        std::function<bool()> check;
    };
    std::vector<LeaveCheck> leaveChecks_;
    bool pageMoving_ = false;  // the checks run before a page move
};
