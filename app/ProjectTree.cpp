#include "app/ProjectTree.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>

ProjectTree::ProjectTree(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("TVproject"));
    header()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A title longer than the tree is cut in its middle: titles that begin alike for longer than
    // the tree is wide still read apart by their ends.
    setTextElideMode(Qt::ElideMiddle);
    // A key or a press that moves the current node chooses it; a click on the current node
    // chooses it again (the click also checks the project's Word file).
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (syncing_ || !current)
            return;
        chose_ = true;
        emit nodeChosen(indexOf(current));
    });
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (!pressChose_ && item)
            emit nodeChosen(indexOf(item));
    });
}

template <typename Handle>
void ProjectTree::userEvent(Handle handle) {
    inUserEvent_ = true;
    pendingSelection_ = -3;
    handle();
    inUserEvent_ = false;
    // An event that chose nothing (a click beside the nodes, Ctrl+click or Ctrl+Space on the
    // selected node) leaves the node of the project shown selected: delete and export act on it.
    applySelection(pendingSelection_ != -3 ? pendingSelection_ : shown_);
}

void ProjectTree::mousePressEvent(QMouseEvent* event) {
    chose_ = false;
    userEvent([&] { QTreeWidget::mousePressEvent(event); });
    pressChose_ = chose_;
}

void ProjectTree::mouseReleaseEvent(QMouseEvent* event) {
    userEvent([&] { QTreeWidget::mouseReleaseEvent(event); });
}

void ProjectTree::keyPressEvent(QKeyEvent* event) {
    const bool ctrlOnly = (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    if (ctrlOnly && (event->key() == Qt::Key_Right || event->key() == Qt::Key_Left)) {
        emit widthStepAsked(event->key() == Qt::Key_Right);
        return;
    }
    userEvent([&] { QTreeWidget::keyPressEvent(event); });
}

int ProjectTree::titlesWidth() const {
    // The widest node with its indentation, the frame, and a vertical scroll bar's room.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return std::max(sizeHintForColumn(0), 0) + 2 * frameWidth() + scrollBar;
}

void ProjectTree::focusInEvent(QFocusEvent* event) {
    QTreeWidget::focusInEvent(event);
    viewport()->update();
}

void ProjectTree::focusOutEvent(QFocusEvent* event) {
    QTreeWidget::focusOutEvent(event);
    viewport()->update();
}

int ProjectTree::indexOf(const QTreeWidgetItem* node) const {
    if (!node)
        return -2;
    const QTreeWidgetItem* parent = node->parent();
    return parent ? parent->indexOfChild(const_cast<QTreeWidgetItem*>(node)) : -1;
}

void ProjectTree::showList(const QString& rootCaption, const QStringList& titles) {
    syncing_ = true;
    clear();
    shown_ = -2;
    if (!rootCaption.isEmpty()) {
        auto* root = new QTreeWidgetItem(this, QStringList{rootCaption});
        QList<QTreeWidgetItem*> nodes;
        nodes.reserve(titles.size());
        for (const QString& title : titles) {
            auto* node = new QTreeWidgetItem(QStringList{title});
            node->setToolTip(0, title);  // a long title is cut by the tree's width
            nodes << node;
        }
        root->addChildren(nodes);
        root->setExpanded(true);
    }
    syncing_ = false;
}

void ProjectTree::selectNode(int index) {
    if (inUserEvent_)
        pendingSelection_ = index;
    else
        applySelection(index);
}

void ProjectTree::applySelection(int index) {
    shown_ = index;
    QTreeWidgetItem* root = topLevelItem(0);
    QTreeWidgetItem* node = !root ? nullptr : index == -1 ? root : index >= 0 ? root->child(index) : nullptr;
    if (node == currentItem() && (!node || node->isSelected()))
        return;
    syncing_ = true;
    if (node) {
        setCurrentItem(node);
        scrollToItem(node);
    } else {
        clearSelection();
        setCurrentItem(nullptr);
    }
    syncing_ = false;
}
