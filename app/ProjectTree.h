#pragma once
#include "model/Element.h"

#include <QSet>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

// The project tree of an institution's list: a root node ("申请书" or "任务合同书") and one
// node per list item, captioned with its title. Each project node holds its own item, so
// two projects of one title stay apart and nothing is ever looked up by title.
class ProjectTree {
public:
    explicit ProjectTree(QTreeWidget* view) : view_(view) {}

    // Empties the tree and gives it its root node.
    void reset(const QString& rootCaption);
    // Appends a project node below the root, for item; returns it.
    QTreeWidgetItem* addProject(const QString& title, const model::Element& item);
    void removeProject(QTreeWidgetItem* node);

    QTreeWidgetItem* root() const;
    // The selected node; nullptr when none.
    QTreeWidgetItem* selected() const;
    // Selects node (nullptr clears the selection); only a user's click counts as a click.
    void select(QTreeWidgetItem* node);
    bool isProject(const QTreeWidgetItem* node) const;
    // The list item of a project node; a null element for the root or no node.
    model::Element itemOf(const QTreeWidgetItem* node) const;

    int projectCount() const;
    // Nodes in tree order (the root, then the projects in list order); nullptr past either end.
    QTreeWidgetItem* firstProject() const;
    QTreeWidgetItem* lastNode() const;
    QTreeWidgetItem* nodeBefore(const QTreeWidgetItem* node) const;
    QTreeWidgetItem* nodeAfter(const QTreeWidgetItem* node) const;

    // The captions of every node, the root's included.
    QSet<QString> captions() const;

private:
    QTreeWidget* view_;
};
