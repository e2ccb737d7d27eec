#pragma once
#include "pages/DocumentPage.h"

#include <QStringList>

// The page of a document kind whose fields are not built yet: its scroll box and its
// empty panels, named as the real page names them, so the window can show, clear and
// page through it.
class PlaceholderPage : public DocumentPage {
    Q_OBJECT
public:
    PlaceholderPage(DocKind kind, DocumentState& state, QWidget* parent = nullptr);

    DocKind kind() const override { return kind_; }
    QString caption() const override { return caption_; }
    QScrollArea* scrollBox() const override { return scrollBox_; }
    QList<QWidget*> panels() const override { return panels_; }

    bool isBuilt() const override { return false; }

    void clearPage() override;
    void loadDocument(const model::Element& root) override;
    void storeDocument(const model::Element& root) override;

    // Height of one panel: one printed page of the document.
    static constexpr int panelHeight = 960;

private:
    DocKind kind_;
    QString caption_;
    QScrollArea* scrollBox_ = nullptr;
    QList<QWidget*> panels_;
};
