#pragma once
#include <QWidget>

class ProjectTree;
class QLabel;
class QTreeWidgetItem;

// The project tree with the whole title of its current project under it ("LabelProjectTitle"),
// line by line: the tree cuts a title longer than itself, and its tooltip shows the title to the
// mouse alone. The pane shows and hides with its tree, and is as wide.
class ProjectPane : public QWidget {
public:
    explicit ProjectPane(QWidget* parent = nullptr);

    ProjectTree* tree() const { return tree_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showTitleOf(const QTreeWidgetItem* current);

    ProjectTree* tree_;
    QLabel* title_;
};
