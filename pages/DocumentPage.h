#pragma once
#include "model/DocumentState.h"
#include "model/Element.h"
#include "output/checks/ValidityRules.h"

#include <QList>
#include <QString>
#include <QWidget>

class QScrollArea;

// One document kind's page in the main window's notebook. A page owns its controls and
// knows nothing of files: it clears, loads from and stores into a bound document; the main
// window moves documents between files and pages.
class DocumentPage : public QWidget {
    Q_OBJECT
public:
    DocumentPage(DocumentState& state, QWidget* parent = nullptr) : QWidget(parent), state_(state) {}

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
    // Writes the page into a root the save has just bound, in the page's fixed order.
    virtual void storeDocument(const model::Element& root) = 0;

    // Derived fields the save recomputes before it stores (counters, age from the identity number).
    virtual void prepareForSave() {}
    // Once a save has written the document: the page lets go of what it showed but did not save.
    virtual void showAsSaved() {}
    // The kind's validity rules, read against the controls: the first that fails shows its
    // message and focuses the control to be corrected; true when none fails.
    virtual bool checkDataValidity();
    // The kind's grid checks, every one of them run: each fault shows its message; true
    // when all passed.
    virtual bool checkGrids();
    // True when the kind has its checks: only then can a check pass.
    virtual bool hasValidityRules() const;
    // What a save, an upload, a conversion and a Word export run first: the validity rules,
    // and only when they pass the grid checks.
    bool passesChecks() { return checkDataValidity() && checkGrids(); }

    // False while the kind's page is a stand-in without its fields: its documents are then
    // neither saved, handed in nor exported, since the page would write them empty.
    virtual bool isBuilt() const { return true; }
    // True for a built page; otherwise tells the user that its documents cannot be saved,
    // handed in or exported yet.
    bool checkBuilt() const;
    // The institution's viewer: the fields of a listed project are read-only.
    virtual void setViewerMode(bool /*viewer*/) {}

signals:
    // A field changed by the user: the document counts as modified.
    void modified();
    // The page wants its first panel shown (the click of the first page button).
    void firstPanelRequested();

protected:
    // The check the page makes when the user leaves a control, run again by the grid checks,
    // which name it by that control: true when it passed. Pages with such checks override it.
    virtual bool runLeaveCheck(const QString& control);
    // Shows a failed check's message, then moves the focus to its control when that can take
    // it (it and its containers visible and enabled), scrolling it into view, ready for the
    // correction (a grid at the cell named, row and column -1 for none); with movesFocus false
    // the focus stays where it is.
    void report(const validity::Failure& failure, bool movesFocus = true);
    void focusControl(const QString& name, int row = -1, int column = -1);

    DocumentState& state_;
};
