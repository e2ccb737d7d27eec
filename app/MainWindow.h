#pragma once
#include "app/CommandSet.h"
#include "app/UserType.h"
#include "model/DocumentState.h"
#include "platform/Paths.h"
#include "platform/XmlDocument.h"

#include <QMainWindow>
#include <QMap>
#include <functional>
#include <memory>

class ComboWheelFilter;
class Conversions;
class DocumentLife;
class DocumentPage;
class InstitutionList;
class OutputCommands;
class PageNavigator;
class QLabel;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class SideBar;
class StatisticsCommands;

// The main window: the pages of the five document kinds, the menu and toolbar built from
// the command table, the page side bar, the project tree of the unit mode, and the state
// of the open document. It lives from start to exit.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const Paths& paths, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up of the window, run when it is first shown (only once; tests may call it
    // before showing the window).
    void startUp();

    // State and parts.
    DocumentState& state() { return state_; }
    UserMode mode() const { return mode_; }
    const Paths& paths() const { return paths_; }
    XmlDocument& xmlDoc() { return xmlDoc_; }    // the open document or list
    XmlDocument& xmlTemp() { return xmlTemp_; }  // a personal document being merged into a list
    DocumentPage* page(DocKind kind) const;
    DocumentPage* shownPage() const;  // the notebook's current page
    QTreeWidget* projectTree() const { return projectTree_; }
    // Caption of the selected node of the project tree, "" when none is selected.
    QString selectedProjectTitle() const;
    SideBar* sideBar() const { return sideBar_; }
    QString helpFile() const { return helpFile_; }

    DocumentLife& documentLife() { return *documentLife_; }
    Conversions& conversions() { return *conversions_; }
    InstitutionList& institutionList() { return *institutionList_; }
    StatisticsCommands& statistics() { return *statistics_; }
    OutputCommands& output() { return *output_; }
    PageNavigator& navigator() { return *navigator_; }

    // The parts of the window that the document commands show and hide.
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    QString caption() const { return windowTitle(); }
    void showWorkArea(bool show);  // FlatPanel1; the welcome panel shows while it is hidden
    bool isWorkAreaShown() const;
    void showNotebook(bool show);
    bool selectPage(const QString& caption);  // Notebook1's page with this caption
    void selectPage(DocKind kind);
    void showSideBar(bool show);
    void showPageButtons(int count);  // FB0 .. FB(count-1) shown, the rest hidden
    void clickPageButton(int index);  // a page button's click, also from code

    // Commands, by their component names ("S1", "TBsave", ...).
    void enableDocCommands();
    void disableDocCommands();
    void enableListNavigation(int mode);   // 1 all list commands, 2 at the last item, 3 at the first
    void disableListNavigation(int mode);  // 1 empty list, 2 at the last item, 3 at the first
    // The conversions follow the document shown: on only for a shown, personal document of
    // their source kind while the document commands are on. Runs after every command.
    void refreshConversionCommands();
    // True while such a document of kind is shown: what a conversion from kind may read.
    bool showsConvertible(DocKind kind) const;
    CommandSet& commandSet() { return commands_; }
    QMap<QString, CommandState> commandSnapshot() const { return commands_.snapshot(); }

    // The small commands.
    void exitCommand();   // "退出(&E)": asks "确定退出？", then closes the window
    void showHelp();      // "帮助主题(&C)"
    void showCodeHelp();  // "代码查询"
    void showAbout();     // "关于..."

    // The window caption before a user mode sets its own.
    static QString designCaption();
    // The caption of a shown document that was never saved.
    static QString unsavedCaption(const QString& pageCaption);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWorkArea();
    // "编辑文档" of the application page and of the completion report's two reports.
    void connectCompanionEditing();
    void runCommand(const commands::Command& command);
    // Runs a command's work, shows its failure; false when it failed.
    bool runGuarded(const std::function<void()>& work);
    void applyMode(UserMode mode);
    void setUnitMode();
    void setPersonalMode();
    void setDocumentButtonsEnabled(bool enabled);
    void setListNavigation(int mode, bool enable);

    Paths paths_;
    DocumentState state_;
    UserMode mode_ = UserMode::None;
    XmlDocument xmlDoc_;
    XmlDocument xmlTemp_;
    QString helpFile_;
    bool started_ = false;
    bool docCommandsOn_ = false;

    CommandSet commands_;
    QWidget* welcome_ = nullptr;
    QLabel* welcomeCaption_ = nullptr;
    QWidget* workArea_ = nullptr;
    QTreeWidget* projectTree_ = nullptr;
    SideBar* sideBar_ = nullptr;
    QStackedWidget* notebook_ = nullptr;
    QMap<DocKind, DocumentPage*> pages_;

    ComboWheelFilter* wheelFilter_ = nullptr;
    PageNavigator* navigator_ = nullptr;
    std::unique_ptr<DocumentLife> documentLife_;
    std::unique_ptr<Conversions> conversions_;
    std::unique_ptr<InstitutionList> institutionList_;
    std::unique_ptr<StatisticsCommands> statistics_;
    std::unique_ptr<OutputCommands> output_;
};
