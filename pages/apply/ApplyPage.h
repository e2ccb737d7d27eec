#pragma once
#include "pages/FormPage.h"

class ApplyBehaviour;
class ApplyCounters;
class ApplyGridEditing;
class ApplyIdentity;
class CurriculaNames;

// The application page "申请书": twelve panels in the scroll box SBApply, every control
// named as the documents' tables name it. Clears to a new application's defaults, loads an
// applySheet (a document root or an item of an institution's list) and stores into a fresh
// root or back into a list item.
class ApplyPage : public FormPage {
    Q_OBJECT
public:
    explicit ApplyPage(DocumentState& state, QWidget* parent = nullptr);

    DocKind kind() const override { return DocKind::Apply; }
    QString caption() const override { return QStringLiteral("申请书"); }
    QList<QWidget*> panels() const override { return form_.panels(); }

    // Keeps the companion and plan file names (a new document forgets them itself).
    void clearPage() override;
    void loadDocument(const model::Element& root) override;
    void storeDocument(const model::Element& root) override;
    // The birth month and age from the identity number, and every counter.
    void prepareForSave() override;
    void setViewerMode(bool viewer) override;
    bool isViewer() const { return viewer_; }

    // The budget checks made on leaving the two budget grids; each shows its first fault,
    // the focus at the cell it names, and leaves its verdict in its grid's tag.
    bool checkFundingGrid();
    bool checkExpenditureGrid();
    // The check made on leaving the identity number: a resident's number of the right length
    // holds digits where its birth month stands.
    bool checkIdentityNumber();

    // The co-operating country is typed only for a co-operation project.
    void followCorperate();

signals:
    // The button "编辑文档" of items four to six: open the companion Word file.
    void editDocumentRequested();
    // The hidden button "重点项目编辑预算书": write and edit the budget book.
    void budgetBookRequested();

private:
    void loadElement(const model::Element& from, const char* element);
    void storeElement(const model::Element& into, const char* element);
    void setDefaults();
    void showPlan(const QString& text);
    QString planText() const;
    // The members' byte limits, tested whenever the member grid loses the focus.
    bool checkMemberLengths();

    bool viewer_ = false;
    ApplyBehaviour* behaviour_ = nullptr;
    ApplyIdentity* identity_ = nullptr;
    ApplyCounters* counters_ = nullptr;
    ApplyGridEditing* gridEditing_ = nullptr;
    CurriculaNames* curriculaNames_ = nullptr;
};
