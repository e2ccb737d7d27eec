#pragma once
#include "pages/FormPage.h"
#include "pages/finish/ClosingMaterials.h"

#include <optional>

namespace records {
class RecordGrid;
}

namespace finishpage {
struct RowGroup;
class FinishBehaviour;
}  // namespace finishpage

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
    // Every summary counter of the page. Fails (AppError) when the title lists cannot be read.
    void prepareForSave() override;
    void setViewerMode(bool viewer) override;

    // The checks of the save and of leaving their controls (each shows its own message, the
    // focus at the field or cell it names, and says whether it passed):
    // the budget's amounts and the city's management fee (at most 5 per cent of its
    // allocation), which also copies the city's spending total into the summary table and
    // leaves its verdict in the spending grid's tag; and the leader's identity number (15 or
    // 18 bytes, or an officer's number behind "A").
    bool checkBudget();
    bool checkLeaderId();

    records::RecordGrid* recordGrid(const QString& name) const;

    // The books' count (into the summary table and the achieved books), which leaving the
    // annual report's book grid also runs.
    void countBooks() const;

signals:
    // The buttons of the technical report and the work report.
    void editTechReportRequested();
    void editWorkReportRequested();

private:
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

    QString text(const char* control) const;
    fields::StringGrid& editedGrid(const char* name) const;

    finishpage::FinishBehaviour* behaviour_ = nullptr;
    // The closing materials as the document shown was loaded: stored again with no box and no
    // other text changed, the list is written as it came.
    struct LoadedMaterials {
        std::optional<QString> filelist;  // none: the document had no list
        QString other;
        finishpage::StoredMaterials read;
    };
    std::optional<LoadedMaterials> loadedMaterials_;
};
