/*
 * Builds a floating tree panel with two buttons and turns clicks and keys in it into signals,
 * leaving what they mean to whoever connects. The owner fills it with showList, may then move to
 * an entry with selectEntry, and empties it with dismiss; in CodePicker the signals lead back to
 * that last call. Keys of the tree and both buttons pass through one event filter first, which
 * decides between choosing, closing and moving the focus.
 */
#include "pages/fields/CodePanel.h"

#include "pages/fields/InView.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace fields {

namespace {

constexpr QSize kPanelSize(360, 260);

// Depth first, so entries keep the list's order; a null parent makes top-level items.
void addNodes(const std::vector<IndentedTree::Node>& nodes, QTreeWidgetItem* parent, QTreeWidget* tree) {
    for (const IndentedTree::Node& node : nodes) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        item->setText(0, node.text);
        addNodes(node.children, item, tree);
    }
}

}  // namespace

CodePanel::CodePanel(const CodePanelNames& names, QWidget* parent) : QFrame(parent) {
    setObjectName(QString::fromLatin1(names.panel));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    resize(kPanelSize);

    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QString::fromLatin1(names.tree));
    tree_->header()->hide();
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A double click confirms instead; its first click has already sent entryChosen.
    tree_->setExpandsOnDoubleClick(false);
    tree_->installEventFilter(this);
    ok_ = new QPushButton(QStringLiteral("确定"), this);
    ok_->setObjectName(QString::fromLatin1(names.ok));
    ok_->installEventFilter(this);
    cancel_ = new QPushButton(QStringLiteral("取消"), this);
    cancel_->setObjectName(QString::fromLatin1(names.cancel));
    cancel_->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(tree_, 1);
    layout->addLayout(buttons);

    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { emit entryChosen(item->text(0)); });
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, &CodePanel::confirmed);
    connect(ok_, &QPushButton::clicked, this, &CodePanel::confirmed);
    connect(cancel_, &QPushButton::clicked, this, &CodePanel::cancelled);
    // A child not hidden explicitly would appear together with its parent.
    hide();
}

void CodePanel::showList(const QString& listName, const std::vector<IndentedTree::Node>& nodes, QPoint at) {
    hide();
    tree_->clear();
    addNodes(nodes, nullptr, tree_);
    if (tree_->topLevelItemCount() > 0)
        tree_->setCurrentItem(tree_->topLevelItem(0));
    const QWidget* area = parentWidget();
    // For a parent 800 wide and the panel 360, x = 600 becomes 440. In a parent narrower than the
    // panel the inner max gives 0, since std::clamp needs its upper bound no lower than its lower
    // one.
    at.setX(std::clamp(at.x(), 0, std::max(0, area->width() - width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, area->height() - height())));
    move(at);
    listName_ = listName;
    show();
    raise();
    // Opened from a field near the bottom of the visible part of a page, the panel would
    // stand below it: the page scrolls until the panel and its buttons are in view.
    bringIntoView(this);
}

// The match is case-sensitive and the first of equal texts wins. On false the current entry stays,
// which after showList is the first one. No entryChosen is sent either way.
bool CodePanel::selectEntry(const QString& entryText) {
    const QList<QTreeWidgetItem*> found = tree_->findItems(entryText, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty())
        return false;
    for (QTreeWidgetItem* branch = found.first()->parent(); branch; branch = branch->parent())
        branch->setExpanded(true);
    tree_->setCurrentItem(found.first());
    tree_->scrollToItem(found.first());
    return true;
}

void CodePanel::dismiss() {
    hide();
    tree_->clear();
}

bool CodePanel::holdsFocus() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == this || isAncestorOf(focus));
}

// `from` must be one of the three. Going back adds size - 1 so that the index never turns
// negative: from the tree (0 + 2) % 3 gives 2, the cancel button.
void CodePanel::focusNeighbour(QWidget* from, bool next) {
    const QList<QWidget*> round = {tree_, ok_, cancel_};
    const qsizetype at = round.indexOf(from);
    round[(at + (next ? 1 : round.size() - 1)) % round.size()]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool CodePanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || (watched != tree_ && watched != ok_ && watched != cancel_))
        return QFrame::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (watched != tree_) {
            // Qt's push buttons answer Enter by themselves only as default or auto-default
            // buttons, so the click is made here.
            static_cast<QPushButton*>(watched)->click();
            return true;
        }
        if (QTreeWidgetItem* item = tree_->currentItem())
            emit entryChosen(item->text(0));
        // Sent last and even without a current entry: CodePicker's handler clears the tree, so the
        // item must not be used after it.
        emit confirmed();
        return true;
    case Qt::Key_Escape: emit cancelled(); return true;
    // The focus stays in the panel until it closes: a Tab never carries it to a field under it.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            break;
        // Shift+Tab may arrive as Backtab or as Tab with Shift; both count as backward. The
        // buttons go round even when the tree's Tab leaves.
        if (const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            watched == tree_ && treeTabLeaves_)
            emit leftByTab(forward);
        else
            focusNeighbour(static_cast<QWidget*>(watched), forward);
        return true;
    default: break;
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace fields
