#pragma once
#include "platform/IndentedTree.h"

#include <QFrame>
#include <vector>

class QPushButton;
class QTreeWidget;

namespace fields {

// Control names of one code panel: the panel, its tree and its two buttons.
struct CodePanelNames {
    const char* panel;
    const char* tree;
    const char* ok;
    const char* cancel;
};

// A floating panel with the read-only tree of one code list and the buttons "确定" and
// "取消". It knows nothing of fields: it tells which entry the user chose and how the
// panel is to close. Mouse: a click on an entry chooses it, a double click chooses and
// confirms. Keyboard: the arrows move without choosing, Enter chooses and confirms (on a
// button, presses it), Esc cancels; Tab and Shift+Tab go round the tree and the two buttons, or,
// from a tree that stands in its page's Tab order, leave the panel (leftByTab).
class CodePanel : public QFrame {
    Q_OBJECT
public:
    CodePanel(const CodePanelNames& names, QWidget* parent);

    QTreeWidget* tree() const { return tree_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

    // Replaces the tree by the list's nodes (all collapsed, the first one selected) and
    // shows the panel at `at` in its parent's coordinates, kept inside the parent.
    void showList(const QString& listName, const std::vector<IndentedTree::Node>& nodes, QPoint at);
    // Makes the entry with this text the current one, its branch opened; false when the list
    // has none.
    bool selectEntry(const QString& entryText);
    // Hides the panel and removes its nodes.
    void dismiss();
    // The list shown ("" while the panel is hidden): the caption the handlers go by.
    QString listName() const { return isHidden() ? QString() : listName_; }
    // True when the focus is on the panel or one of its controls.
    bool holdsFocus() const;
    // Tab and Shift+Tab in the tree leave the panel rather than going round it.
    void setTreeTabLeaves(bool leaves) { treeTabLeaves_ = leaves; }

signals:
    void entryChosen(const QString& entryText);
    void confirmed();
    void cancelled();
    // Tab (forward) or Shift+Tab in a tree whose Tab leaves the panel.
    void leftByTab(bool forward);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Tab from one of the panel's controls to the next, round them.
    void focusNeighbour(QWidget* from, bool next);

    QTreeWidget* tree_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QString listName_;
    bool treeTabLeaves_ = false;
};

}  // namespace fields
