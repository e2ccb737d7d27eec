#pragma once
#include <QWidget>

class ProjectTree;
class QLabel;

// The project tree with the whole title of the project the page shows under it
// ("LabelProjectTitle"), line by line: the tree cuts a title longer than itself, and its tooltip
// shows the title to the mouse alone. The pane shows and hides with its tree, and is as wide.
class ProjectPane : public QWidget {
public:
    explicit ProjectPane(QWidget* parent = nullptr);

    ProjectTree* tree() const { return tree_; }
    // The title of the project the page shows, also while the root's node is chosen; "" for none.
    void showTitle(const QString& title);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ProjectTree* tree_;
    QLabel* title_;
};
