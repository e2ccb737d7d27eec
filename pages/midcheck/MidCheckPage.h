#pragma once
#include "pages/FormPage.h"

namespace records {
class RecordGrid;
}

// The annual execution report page "年度执行情况表": four panels in the scroll box SBMidCheck,
// every control named as the documents' tables name it. Clears to a new report, loads a
// MidCheck root and stores into a fresh one; the five record grids hold the results, and
// the change boxes open the fields of their change.
class MidCheckPage : public FormPage {
    Q_OBJECT
public:
    explicit MidCheckPage(DocumentState& state, QWidget* parent = nullptr);

    DocKind kind() const override { return DocKind::MidCheck; }
    QString caption() const override { return QStringLiteral("年度执行情况表"); }
    QList<QWidget*> panels() const override { return form_.panels(); }

    // Keeps the texts of the two year boxes.
    void clearPage() override;
    // A filling date that is there but names no date refuses the document (AppError)
    // before anything on the page changes.
    void loadDocument(const model::Element& root) override;
    void storeDocument(const model::Element& root) override;
    // The counts of patents, papers and meeting talks.
    void prepareForSave() override;
    void setViewerMode(bool viewer) override;

    // Summary counters: recount a grid into its count fields (never marks the document
    // modified). The papers' fields stay as they are while a paper's citations by others
    // cannot be counted: checkPapers names it.
    void countPatents();
    void countPapers();
    void countMeetings();
    // A paper whose citations by others cannot be counted is named, and its row made current;
    // true when there is none. Run when the papers' grid is left and as a grid check.
    bool checkPapers();

    records::RecordGrid* recordGrid(const QString& name) const;

signals:
    // The book grid was left: it shares the completion report's exit handler, which counts
    // the books of the completion page.
    void booksLeft();

private:
    void connectHandlers();
    // Leaving a counted grid for another control of the window recounts it.
    void recountWhenLeft();
    void fillYears();
    void loadElement(const model::Element& from, const char* element);
    void storeElement(const model::Element& into, const char* element);
    void loadMembers(const model::Element& from);
    void storeMembers(const model::Element& into) const;

    // Change boxes: ticking opens their fields (and ticks the adjustment box), unticking
    // closes and empties them.
    void peopleChangeClicked();
    void bankChangeClicked();
    void importantReportClicked();
    void adjustClicked();
    bool isTicked(const char* box) const;
    void openFields(const QStringList& controls, bool open, bool emptyWhenClosed);
    // Each change block open exactly while its box is ticked.
    void followChangeBoxes();

    bool viewer_ = false;
};
