#include "app/InstitutionList.h"

#include "app/MainWindow.h"

#include <QTreeWidget>

// The list document's commands come with the institution's list work.
void InstitutionList::newApplyList() {}
void InstitutionList::newTaskList() {}
void InstitutionList::firstItem() {}
void InstitutionList::previousItem() {}
void InstitutionList::nextItem() {}
void InstitutionList::lastItem() {}
void InstitutionList::treeClicked() {}
void InstitutionList::addPersonalDocument() {}
void InstitutionList::deletePersonalDocument() {}
void InstitutionList::exportPersonalDocument() {}

void InstitutionList::showList(DocKind kind, const QStringList& titles) {
    QTreeWidget* tree = window_.projectTree();
    tree->clear();
    auto* root = new QTreeWidgetItem(tree, {kind == DocKind::Apply ? QStringLiteral("申请书") : QStringLiteral("任务合同书")});
    for (const QString& title : titles)
        new QTreeWidgetItem(root, {title});
    root->setExpanded(true);
    if (!titles.isEmpty())
        tree->setCurrentItem(root);
}

void InstitutionList::toggleProjectTree() {
    QTreeWidget* tree = window_.projectTree();
    const bool show = tree->isHidden();
    tree->setVisible(show);
    window_.commandSet().setChecked(QStringLiteral("N11"), show);
    window_.resize(window_.width() + (show ? tree->width() : -tree->width()), window_.height());
}
