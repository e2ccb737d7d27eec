#include "app/ProjectTree.h"

#include <QTreeWidget>

namespace {

// A project node and the list item it stands for.
class ProjectNode : public QTreeWidgetItem {
public:
    static constexpr int nodeType = QTreeWidgetItem::UserType + 1;

    ProjectNode(QTreeWidgetItem* root, const QString& title, model::Element item)
        : QTreeWidgetItem(root, QStringList{title}, nodeType), item_(std::move(item)) {
        setToolTip(0, title);  // a long title is cut by the tree's width
    }
    const model::Element& item() const { return item_; }

private:
    model::Element item_;
};

}  // namespace

void ProjectTree::reset(const QString& rootCaption) {
    select(nullptr);
    view_->clear();
    auto* root = new QTreeWidgetItem(view_, QStringList{rootCaption});
    root->setExpanded(true);
}

QTreeWidgetItem* ProjectTree::addProject(const QString& title, const model::Element& item) {
    QTreeWidgetItem* parent = root();
    auto* node = new ProjectNode(parent, title, item);
    if (!parent->isExpanded())
        parent->setExpanded(true);
    return node;
}

void ProjectTree::removeProject(QTreeWidgetItem* node) {
    if (!isProject(node))
        return;
    if (node == selected())
        select(nullptr);
    delete node;
}

QTreeWidgetItem* ProjectTree::root() const { return view_->topLevelItem(0); }

QTreeWidgetItem* ProjectTree::selected() const {
    const QList<QTreeWidgetItem*> nodes = view_->selectedItems();
    return nodes.isEmpty() ? nullptr : nodes.first();
}

void ProjectTree::select(QTreeWidgetItem* node) {
    if (node) {
        view_->setCurrentItem(node);
        view_->scrollToItem(node);
    } else {
        view_->clearSelection();
        view_->setCurrentItem(nullptr);
    }
}

bool ProjectTree::isProject(const QTreeWidgetItem* node) const { return node && node->type() == ProjectNode::nodeType; }

model::Element ProjectTree::itemOf(const QTreeWidgetItem* node) const {
    return isProject(node) ? static_cast<const ProjectNode*>(node)->item() : model::Element();
}

int ProjectTree::projectCount() const { return root() ? root()->childCount() : 0; }

QTreeWidgetItem* ProjectTree::firstProject() const { return projectCount() > 0 ? root()->child(0) : nullptr; }

QTreeWidgetItem* ProjectTree::lastNode() const {
    const int count = projectCount();
    return count > 0 ? root()->child(count - 1) : root();
}

QTreeWidgetItem* ProjectTree::nodeBefore(const QTreeWidgetItem* node) const {
    if (!isProject(node))
        return nullptr;
    const int at = root()->indexOfChild(const_cast<QTreeWidgetItem*>(node));
    return at > 0 ? root()->child(at - 1) : root();
}

QTreeWidgetItem* ProjectTree::nodeAfter(const QTreeWidgetItem* node) const {
    if (!node || node == root())
        return firstProject();
    const int at = root()->indexOfChild(const_cast<QTreeWidgetItem*>(node));
    return at >= 0 && at + 1 < projectCount() ? root()->child(at + 1) : nullptr;
}

QSet<QString> ProjectTree::captions() const {
    QSet<QString> all;
    if (QTreeWidgetItem* top = root()) {
        all.insert(top->text(0));
        for (int i = 0, n = top->childCount(); i < n; ++i)
            all.insert(top->child(i)->text(0));
    }
    return all;
}
