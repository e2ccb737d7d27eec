#pragma once
#include "pages/FormPage.h"

// The task contract page "任务合同书": six panels in the scroll box SBTask, every control
// named as the documents' tables name it. Nearly every field shows what the application
// gave and is read-only. Clears to a new contract's defaults, loads a tasksheet (a document
// root or an item of an institution's list) and stores into a fresh root or back into a
// list item.
class TaskPage : public FormPage {
    Q_OBJECT
public:
    explicit TaskPage(DocumentState& state, QWidget* parent = nullptr);

    DocKind kind() const override { return DocKind::Task; }
    QString caption() const override { return QStringLiteral("任务合同书"); }
    // The panels of the page buttons "首页" to "第4页".
    QList<QWidget*> panels() const override;

    void clearPage() override;
    void loadDocument(const model::Element& root) override;
    void storeDocument(const model::Element& root) override;
    void setViewerMode(bool viewer) override;

    // The budget checks of the contract's two budget grids (no limit on the basis texts):
    // each shows its first fault and leaves its verdict in its grid's tag.
    bool checkFundingGrid();
    bool checkExpenditureGrid();

private:
    void loadElement(const model::Element& from, const char* element);
    void storeElement(const model::Element& into, const char* element);
};
