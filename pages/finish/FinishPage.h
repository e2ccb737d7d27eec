#pragma once
#include "pages/FormPage.h"

namespace records {
class RecordGrid;
}

namespace finishpage {
struct RowGroup;
}

// The completion report page "结题报告": nine panels in the scroll box SBFinishReporting,
// every control named as the documents' tables name it. Clears to a new report, loads a
// FinishReporting root (with the names of its two companion reports) and stores into a
// fresh one in the order every saved report keeps. Mirrors, copies, row counts and the
// summary counters keep the derived fields up to date while the user works.
class FinishPage : public FormPage {
    Q_OBJECT
public:
    explicit FinishPage(DocumentState& state, QWidget* parent = nullptr);

    DocKind kind() const override { return DocKind::FinishReporting; }
    QString caption() const override { return QStringLiteral("结题报告"); }
    QList<QWidget*> panels() const override { return form_.panels(); }

    void clearPage() override;
    // A completion date that is there but names no date refuses the document (AppError)
    // before anything on the page changes.
    void loadDocument(const model::Element& root) override;
    void storeDocument(const model::Element& root) override;
    // Every summary counter of the page. Fails (AppError) when the title files cannot be read.
    void prepareForSave() override;
    void setViewerMode(bool viewer) override;

    // The checks of the save (each shows its own message and says whether it passed):
    // the budget's amounts and the city's management fee (at most 5 per cent of its
    // allocation), which also copies the city's spending total into the summary table and
    // leaves its verdict in the spending grid's tag; and the leader's identity number (15 or
    // 18 bytes, or an officer's number behind "A").
    bool checkBudget();
    bool checkLeaderId();

    // Summary counters: recount the figures of a grid or row group into their fields
    // (never marks the document modified).
    void countPatents();
    void countPapers();  // citations that are no number are left out
    void countLiterature();
    void countMeetings();
    void countWrittenPapers();
    void countMemberTitles();  // AppError when the title lists cannot be read
    void countDegrees();
    void countAwards();

    records::RecordGrid* recordGrid(const QString& name) const;

signals:
    // The buttons of the technical report and the work report.
    void editTechReportRequested();
    void editWorkReportRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectHandlers();
    void connectMirrors();
    void connectCounts();
    void connectLists();
    void connectGrids();
    void leaderTitleChanged();
    void setDefaults();

    void loadElement(const model::Element& from, const char* element);
    void storeElement(const model::Element& into, const char* element);
    void loadGroup(const model::Element& root, const finishpage::RowGroup& group);
    void storeGroup(const model::Element& parent, const finishpage::RowGroup& group) const;
    bool groupFilled(const finishpage::RowGroup& group) const;
    void loadBudget(const model::Element& root);
    void storeBudget(const model::Element& root) const;
    void loadResearchPeople(const model::Element& root);
    void storeResearchPeople(const model::Element& root) const;
    void loadMaterials(const model::Element& root);
    void storeMaterials(const model::Element& root) const;
    void loadExperts(const model::Element& root);
    void storeExperts(const model::Element& root) const;

    // Recounts the named rows of a group into a figure ("0" when none).
    void countNames(const char* list, const char* figure);
    // Runs a counter from an event: a failure is shown, never thrown out of the event.
    void guarded(const std::function<void()>& act);
    void setNumber(const char* control, int value) const;
    QString text(const char* control) const;
    fields::StringGrid& editedGrid(const char* name) const;
    void makeRatingsUncheckable();

    bool viewer_ = false;
};
