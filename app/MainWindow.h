#pragma once
#include "app/CommandSet.h"
#include "app/Commands.h"
#include "app/Workspace.h"

#include <QMainWindow>
#include <QMap>
#include <functional>
#include <memory>

class ComboWheelFilter;
class PageNavigator;
class ProjectPane;
class ProjectTree;
class QLabel;
class QStackedWidget;
class QTreeWidget;
class SideBar;
class StartNotices;
namespace dialogs {
class RecordDialogs;
}

// The main window, the view of the workspace: the pages of the five document kinds (each
// built when first needed), the menu and toolbar built from the command table, the page
// side bar and the project tree of the unit mode. It shows what the workspace holds and
// follows its changes; the commands work on the workspace. It lives from start to exit.
class MainWindow : public QMainWindow, private PageSource, private WindowCommands {
    Q_OBJECT
public:
    explicit MainWindow(Workspace& workspace, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up of the window, run when it is first shown (only once; tests may call it
    // before showing the window).
    void startUp();

    Workspace& workspace() { return workspace_; }
    DocumentState& state() { return workspace_.state(); }
    UserMode mode() const { return workspace_.mode(); }
    const Paths& paths() const { return workspace_.paths(); }
    // The page of a kind, built on first use.
    DocumentPage* page(DocKind kind) override;
    DocumentPage* shownPage() const;  // the notebook's current page
    QTreeWidget* projectTree() const;
    // Caption of the selected node of the project tree, "" when none is selected.
    QString selectedProjectTitle() const;
    SideBar* sideBar() const { return sideBar_; }
    QString helpFile() const { return helpFile_; }

    Commands& commands() { return *commands_; }
    DocumentLife& documentLife() { return commands_->life; }
    StatisticsCommands& statistics() { return commands_->statistics; }
    OutputCommands& output() { return commands_->output; }
    PageNavigator& navigator() { return *navigator_; }
    CommandSet& commandSet() { return commandSet_; }
    QMap<QString, CommandState> commandSnapshot() const { return commandSet_.snapshot(); }

    QString caption() const { return windowTitle(); }
    bool isWorkAreaShown() const;
    void clickPageButton(int index);  // a page button's click, also from code

    static QString designCaption() { return Workspace::designCaption(); }

    // Boxes that tell what the start found (leftovers kept): shown over the window once it is
    // shown, whether or not the window manager makes it active, so that no key meant for
    // another window answers them unread. What is not told stays for the next start.
    void tellOnceShown(std::unique_ptr<StartNotices> notices);

signals:
    // The start's boxes over the shown window have been told: what the start offers next comes now.
    void startTold();

protected:
    void showEvent(QShowEvent* event) override;
    // Tab and Shift+Tab between the window's controls; where the control entered takes the keys
    // (a grid's cell) is FocusPlaces' to decide.
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<DocumentPage> scratchPage(DocKind kind, DocumentState& state) override;
    void exitCommand() override;
    void showHelp() override;
    void showCodeHelp() override;
    void showAbout() override;
    void toggleProjectTree() override;
    void focusProjectTree() override;
    // The project tree beside the pages is widened (never narrowed) to show its titles whole, up
    // to a limit, the window growing by as much as the tree; the clerk's keys move its edge a
    // step, as a drag of the edge does.
    void fitProjectTree();
    void stepProjectTree(bool wider);
    void setProjectTreeWidth(int width);

    void buildWorkArea();
    // Connects a page just built to the window and the workspace.
    void adoptPage(DocumentPage* page);
    // Shows the workspace as it stands: caption, work area, page, side bar, tree, commands.
    void refresh();
    void showSideBarOf(DocKind kind, bool show);
    static void enableEditButton(DocumentPage* page, bool enabled);
    void runCommand(const commands::Command& command);
    // Runs a command's work, shows its failure; false when it failed.
    bool runGuarded(const std::function<void()>& work);
    void applyMode(UserMode mode);
    void setUnitMode();
    // Shows the notices waiting, once the window is active.
    void tellStartNotices();

    Workspace& workspace_;
    QString helpFile_;
    bool started_ = false;
    int shownListRevision_ = -1;
    std::unique_ptr<StartNotices> startNotices_;  // to be told once the window is shown

    CommandSet commandSet_;
    QWidget* welcome_ = nullptr;
    QLabel* welcomeCaption_ = nullptr;
    QWidget* workArea_ = nullptr;
    ProjectPane* projectPane_ = nullptr;
    ProjectTree* projectTree_ = nullptr;
    int treeWidth_ = 0;  // the project tree's width when it was hidden last
    SideBar* sideBar_ = nullptr;
    QStackedWidget* notebook_ = nullptr;
    QMap<DocKind, DocumentPage*> pages_;

    ComboWheelFilter* wheelFilter_ = nullptr;
    PageNavigator* navigator_ = nullptr;
    dialogs::RecordDialogs* recordDialogs_ = nullptr;
    std::unique_ptr<Commands> commands_;
};
