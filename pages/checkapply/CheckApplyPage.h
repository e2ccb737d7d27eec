#pragma once
#include "pages/FormPage.h"

namespace checkapplypage {
class InformationListGrid;
}

// The acceptance and closure application page "验收申请": the form in SIPcheck1 and the list
// of documents handed in (GridfinaInformationList) in SIPcheck2, in the scroll box
// SBCheckapply. Clears to a new application, loads a CheckApply root and stores into a fresh
// one; the subjects come from the subject-code panel only.
class CheckApplyPage : public FormPage {
    Q_OBJECT
public:
    explicit CheckApplyPage(DocumentState& state, QWidget* parent = nullptr);

    DocKind kind() const override { return DocKind::CheckApply; }
    QString caption() const override { return QStringLiteral("验收申请"); }
    QList<QWidget*> panels() const override { return form_.panels(); }

    // Empties every field and the list's cells (its rows stay), dates the application today.
    void clearPage() override;
    // An application date that is there but names no date refuses the document (AppError)
    // before anything on the page changes.
    void loadDocument(const model::Element& root) override;
    void storeDocument(const model::Element& root) override;
    void setViewerMode(bool viewer) override { form_.setViewerMode(viewer); }

    checkapplypage::InformationListGrid* informationList() const;
};
