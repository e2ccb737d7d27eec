#pragma once
#include <QStringList>
#include <QTreeWidget>

// The project tree of an institution's list (TVproject): a root node ("申请书" or
// "任务合同书") and one node per project of the list, captioned with its title. It shows
// the workspace's list and selection; a node the user chooses, by a click or a key, is
// reported as nodeChosen and shown only once the workspace has shown it. Each node's tooltip is
// its whole title; Ctrl+Right and Ctrl+Left ask for the tree wider or narrower (widthStepAsked),
// as a drag of the edge beside it makes it.
class ProjectTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit ProjectTree(QWidget* parent = nullptr);

    // The list's nodes; an empty root caption shows nothing.
    void showList(const QString& rootCaption, const QStringList& titles);
    // Selects the root (-1), project index, or no node (-2); no choice of the user.
    void selectNode(int index);
    // The width that shows every caption whole, with room for a scroll bar.
    int titlesWidth() const;

signals:
    void nodeChosen(int index);
    // Ctrl+Right (wider) or Ctrl+Left.
    void widthStepAsked(bool wider);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int indexOf(const QTreeWidgetItem* node) const;
    // Runs the view's own handling of a user's event; a selection the workspace asks for
    // meanwhile is applied once the view has finished its own.
    template <typename Handle>
    void userEvent(Handle handle);
    void applySelection(int index);

    bool syncing_ = false;
    bool inUserEvent_ = false;
    int pendingSelection_ = -3;        // -3: none asked for during a user's event
    int shown_ = -2;                   // the node the workspace selected last
    bool chose_ = false;       // a node was chosen since the flag was cleared
    bool pressChose_ = false;  // the last press chose its node already
};
