#include "app/MainWindow.h"

#include "app/AboutBox.h"
#include "app/ComboWheelFilter.h"
#include "app/CompanionEditing.h"
#include "app/ContextMenuKey.h"
#include "app/DesktopLauncher.h"
#include "app/FocusShown.h"
#include "app/MenuBarKeys.h"
#include "app/PageNavigator.h"
#include "app/PicturePanel.h"
#include "app/ProjectPane.h"
#include "app/ProjectTree.h"
#include "app/SaveQuestion.h"
#include "app/SideBar.h"
#include "app/files/StartNotices.h"
#include "dialogs/RecordDialogs.h"
#include "pages/DocumentPage.h"
#include "pages/PageFactory.h"
#include "pages/PageLayout.h"
#include "pages/apply/ApplyPage.h"
#include "pages/fields/FocusLeave.h"
#include "pages/fields/FocusPlaces.h"
#include "pages/fields/FocusRouter.h"
#include "pages/finish/FinishPage.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace {

constexpr int kProjectTreeWidth = 112;
// The widest the tree grows by itself to show its titles: some twenty characters of a title,
// enough to tell projects apart whose titles begin alike. The clerk may make it wider still.
constexpr int kProjectTreeWidestFit = 300;

unsigned modeBit(UserMode mode) {
    switch (mode) {
    case UserMode::Personal: return commands::Personal;
    case UserMode::Unit: return commands::Unit;
    case UserMode::None: break;
    }
    return commands::NoMode;
}

// The kinds whose page shows the side bar with the page buttons of its panels (the
// acceptance application has none).
bool hasSideBar(DocKind kind) { return kind != DocKind::CheckApply && kind != DocKind::None; }

}  // namespace

MainWindow::MainWindow(Workspace& workspace, QWidget* parent) : QMainWindow(parent), workspace_(workspace) {
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(workspace_.caption());
    resize(724, 738);
    setMaximumSize(1366, 776);
    QPalette cream = palette();
    cream.setColor(QPalette::Window, QColor(0xfb, 0xf6, 0xe6));
    setPalette(cream);

    FocusShown::install();  // in this window and every one it opens
    ContextMenuKey::install();
    // Every wheel message of the program passes this filter first.
    wheelFilter_ = new ComboWheelFilter(this);
    qApp->installEventFilter(wheelFilter_);

    navigator_ = new PageNavigator(workspace_.state(), [this](DocKind kind) { return page(kind); }, this);
    // The institution goes through its projects in the tree: showing one leaves the focus there.
    navigator_->setFocusRule([this] {
        const QWidget* focus = QApplication::focusWidget();
        return !focus || !(focus == projectTree_ || projectTree_->isAncestorOf(focus));
    });
    commands_ = std::make_unique<Commands>(workspace_, *this, *navigator_, static_cast<WindowCommands&>(*this));

    menuBar()->setObjectName(QStringLiteral("MainMenu"));
    MenuBarKeys::install(menuBar());
    auto* toolBar = addToolBar(QStringLiteral("ToolBar1"));
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setIconSize(QSize(22, 22));
    toolBar->toggleViewAction()->setEnabled(false);  // the toolbar is always there
    commandSet_.build(menuBar(), toolBar, [this](const commands::Command& c) { runCommand(c); });
    commandSet_.toolButton(QStringLiteral("TBnew"))->setMenu(commandSet_.menu(QStringLiteral("N6")));

    buildWorkArea();
    recordDialogs_ = new dialogs::RecordDialogs(workspace_.state(), this);
    workspace_.setPageSource(this);
    connect(&workspace_, &Workspace::changed, this, &MainWindow::refresh);
    refresh();
}

MainWindow::~MainWindow() {
    workspace_.disconnect(this);
    workspace_.setPageSource(nullptr);
}

void MainWindow::buildWorkArea() {
    auto* central = new QWidget(this);
    auto* stack = new QVBoxLayout(central);
    stack->setContentsMargins(0, 0, 0, 0);

    auto* welcome = new PicturePanel(central);
    welcome->setObjectName(QStringLiteral("suiImagePanel5"));
    welcomeCaption_ = new QLabel(welcome);
    welcomeCaption_->setObjectName(QStringLiteral("LabelCaption"));
    welcomeCaption_->setFont(PicturePanel::titleFont(35, true));
    welcomeCaption_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    welcomeCaption_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);  // never widens the window
    welcomeCaption_->setStyleSheet(QStringLiteral("QLabel { color: #10305a; background: transparent; }"));
    auto* welcomeLayout = new QVBoxLayout(welcome);
    welcomeLayout->addWidget(welcomeCaption_);
    welcome_ = welcome;
    stack->addWidget(welcome_);

    workArea_ = new QWidget(central);
    workArea_->setObjectName(QStringLiteral("FlatPanel1"));
    auto* workRow = new QHBoxLayout(workArea_);
    workRow->setContentsMargins(0, 0, 0, 0);
    // The project tree beside the pages, at its width at start; it widens to show the titles of
    // a list, and the user drags its edge, or moves it by keys, to read longer ones.
    auto* splitter = new QSplitter(Qt::Horizontal, workArea_);
    splitter->setObjectName(QStringLiteral("SplitterProject"));
    splitter->setChildrenCollapsible(false);
    workRow->addWidget(splitter);
    auto* pagesArea = new QWidget(splitter);
    auto* row = new QHBoxLayout(pagesArea);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    // The tree with the whole title of the project shown under it; the pane goes with the tree.
    projectPane_ = new ProjectPane(splitter);
    projectTree_ = projectPane_->tree();
    projectTree_->setMinimumWidth(kProjectTreeWidth);
    projectPane_->resize(kProjectTreeWidth, projectPane_->height());
    splitter->insertWidget(0, projectPane_);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kProjectTreeWidth, width() - kProjectTreeWidth});
    projectTree_->hide();
    connect(projectTree_, &ProjectTree::nodeChosen, this,
            [this](int index) { runGuarded([this, index] { commands_->list.nodeChosen(index); }); });
    connect(projectTree_, &ProjectTree::widthStepAsked, this, &MainWindow::stepProjectTree);

    sideBar_ = new SideBar(pagesArea);
    connect(sideBar_, &SideBar::pageButtonClicked, this, &MainWindow::clickPageButton);
    row->addWidget(sideBar_);
    // Tab goes from the page buttons to the tree, and from the tree into the project's page.
    QWidget::setTabOrder(sideBar_->button(SideBar::buttonCount - 1), projectTree_);

    notebook_ = new QStackedWidget(pagesArea);
    notebook_->setObjectName(QStringLiteral("Notebook1"));
    row->addWidget(notebook_, 1);
    stack->addWidget(workArea_);
    setCentralWidget(central);
}

DocumentPage* MainWindow::page(DocKind kind) {
    if (DocumentPage* built = pages_.value(kind, nullptr))
        return built;
    if (kind == DocKind::None)
        return nullptr;
    DocumentPage* built = createDocumentPage(kind, workspace_.state(), notebook_);
    if (built)
        adoptPage(built);
    return built;
}

void MainWindow::adoptPage(DocumentPage* built) {
    pages_.insert(built->kind(), built);
    notebook_->addWidget(built);
    connect(built, &DocumentPage::modified, &workspace_, &Workspace::pageEdited);
    connect(built, &DocumentPage::unmodified, &workspace_, [this] { workspace_.setModified(false); });
    connect(built, &DocumentPage::firstPanelRequested, navigator_, &PageNavigator::showFirstPanel);
    navigator_->watchWheel(built->scrollBox());
    recordDialogs_->watch(built);
    // The institution looks at its applicants' documents but does not change them.
    if (mode() == UserMode::Unit)
        built->setViewerMode(true);
    using WorkFolders::Companion;
    const auto editor = [this](Companion companion) {
        return [this, companion] { runGuarded([this, companion] { CompanionEditing::edit(workspace_, *this, companion); }); };
    };
    // A page may stand as a placeholder while it is not built.
    if (auto* applyPage = qobject_cast<ApplyPage*>(built)) {
        connect(applyPage, &ApplyPage::editDocumentRequested, this, editor(Companion::ApplyAttachment));
        connect(applyPage, &ApplyPage::budgetBookRequested, this,
                [this] { runGuarded([this] { commands_->output.exportBudgetBook(); }); });
    }
    if (auto* finish = qobject_cast<FinishPage*>(built)) {
        connect(finish, &FinishPage::editTechReportRequested, this, editor(Companion::TechReport));
        connect(finish, &FinishPage::editWorkReportRequested, this, editor(Companion::WorkReport));
    }
    enableEditButton(built, workspace_.status().showsPage());
}

void MainWindow::enableEditButton(DocumentPage* page, bool enabled) {
    // "编辑文档" of the application page goes with the document commands.
    if (auto* edit = page ? page->findChild<QWidget*>(QStringLiteral("suiButton1")) : nullptr)
        edit->setEnabled(enabled);
}

std::unique_ptr<DocumentPage> MainWindow::scratchPage(DocKind kind, DocumentState& state) {
    return std::unique_ptr<DocumentPage>(createDocumentPage(kind, state, nullptr));
}

QTreeWidget* MainWindow::projectTree() const { return projectTree_; }

QString MainWindow::selectedProjectTitle() const {
    const QList<QTreeWidgetItem*> selected = projectTree_->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text(0);
}

DocumentPage* MainWindow::shownPage() const { return qobject_cast<DocumentPage*>(notebook_->currentWidget()); }

void MainWindow::startUp() {
    if (started_)
        return;
    started_ = true;
    // Five line breaks, the title, two, the programme, two, the system's name.
    welcomeCaption_->setText(QStringLiteral("\n\n\n\n\nVelmora市Sorvane计划\n\n（青年项目）\n\n项目信息录入系统"));
    // Qt's fields carry no input-method names of their own: focusing a field never switches
    // the user's input method, so there is nothing to clear. The pages are built cleared,
    // each when first needed.
    helpFile_ = workspace_.paths().templateFile(QStringLiteral("help/NorvikHhelp.html"));
    applyMode(UserType::modeOf(UserType::readStored()));
}

void MainWindow::applyMode(UserMode mode) {
    commandSet_.applyVisibility(modeBit(mode));
    if (mode == UserMode::Unit)
        setUnitMode();
    commandSet_.toolButton(QStringLiteral("TBnew"))
        ->setMenu(commandSet_.menu(mode == UserMode::Unit ? QStringLiteral("N18") : QStringLiteral("N6")));
    // Once the show is through, as the start's other boxes: a box shown inside the window's show
    // comes before the desktop shows the window, and stands alone.
    if (mode == UserMode::None)
        QTimer::singleShot(0, this, [] {
            Dialogs::get().message(QStringLiteral("用户类型未选择，请重新启动本程序！"), QStringLiteral("错误"), Dialogs::Ok);
        });
    workspace_.startUp(mode);
}

void MainWindow::setUnitMode() {
    commandSet_.setChecked(QStringLiteral("N11"), true);
    projectTree_->show();
    resize(width() + projectTree_->width(), height());
    // The institution looks at its applicants' documents but does not change them.
    for (DocumentPage* p : std::as_const(pages_))
        p->setViewerMode(true);
}

void MainWindow::refresh() {
    const WorkspaceStatus s = workspace_.status();
    setWindowTitle(workspace_.caption());
    const bool open = s.open != WorkspaceStatus::Open::Nothing;
    workArea_->setVisible(open);
    welcome_->setVisible(!open);
    // A list shows its pages once it has a project.
    const bool pageShown = s.open == WorkspaceStatus::Open::Document || (s.isList() && s.projects > 0);
    if (open)
        if (DocumentPage* p = page(s.kind))
            notebook_->setCurrentWidget(p);
    notebook_->setVisible(pageShown);
    if (open)
        showSideBarOf(s.kind, pageShown);

    // The tree shows exactly the list that is open, or nothing.
    if (workspace_.listRevision() != shownListRevision_) {
        shownListRevision_ = workspace_.listRevision();
        QStringList titles;
        for (int i = 0; i < workspace_.projectCount(); ++i)
            titles << workspace_.projectTitle(i);
        const ListKind* list = workspace_.openList();
        projectTree_->showList(list ? QString::fromUtf8(list->rootCaption) : QString(), titles);
        fitProjectTree();
    }
    projectTree_->selectNode(s.selected);
    projectPane_->showTitle(workspace_.projectTitle(workspace_.shownProject()));

    commandSet_.applyRules(s);
    enableEditButton(pages_.value(DocKind::Apply, nullptr), s.showsPage());
    // A new document or an open moved to the first panel of a page not shown then.
    navigator_->placePendingFocus();
}

void MainWindow::showSideBarOf(DocKind kind, bool show) {
    // The buttons are the kind's own, whatever kind was shown before.
    const PageLayout* layout = pageLayout(kind);
    const bool shown = show && hasSideBar(kind) && layout;
    sideBar_->setVisible(shown);
    if (shown)
        sideBar_->showButtons(layout->panelCount);
}

bool MainWindow::runGuarded(const std::function<void()>& work) {
    // The boundary of every command: its failure is shown, never thrown into Qt.
    bool done = false;
    try {
        work();
        done = true;
    } catch (const AppError& e) {
        Dialogs::get().message(e.message(), QStringLiteral("错误"), Dialogs::Ok | Dialogs::IconError);
    } catch (const std::exception& e) {
        Dialogs::get().message(QString::fromUtf8(e.what()), QStringLiteral("错误"), Dialogs::Ok | Dialogs::IconError);
    }
    refresh();
    return done;
}

void MainWindow::runCommand(const commands::Command& command) {
    // A command takes no focus: for a command that reads the document, what the field being
    // typed in would show once left is settled first (the save question settles it too). A
    // check that speaks there stops the command: its box is the command's one box.
    const fields::CommandRun run;
    runGuarded([&] {
        if (commands::readsDocument(command) && !fields::settleForReading())
            return;
        command.handler(*commands_);
    });
}

bool MainWindow::isWorkAreaShown() const { return !workArea_->isHidden(); }

void MainWindow::clickPageButton(int index) { navigator_->pageButtonClicked(index); }

void MainWindow::exitCommand() {
    if (Dialogs::get().message(QStringLiteral("确定退出？"), QStringLiteral("提示"), Dialogs::YesNo | Dialogs::IconQuestion) ==
        Dialogs::IdYes)
        close();
}

void MainWindow::showHelp() { DesktopLauncher::openHelp(helpFile_); }

void MainWindow::showCodeHelp() { DesktopLauncher::openHelp(workspace_.state().codeHelpFile); }

void MainWindow::showAbout() {
    auto* box = new AboutBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);  // every "关于..." shows a new one
    box->exec();
}

void MainWindow::toggleProjectTree() {
    // The menu item has toggled its own check mark already: the tree says what to do.
    const bool show = projectTree_->isHidden();
    // The tree comes back as wide as the user dragged it, the window grows or shrinks by that
    // width; a maximised or full-screen window keeps its size and place, and the pages take
    // or give the room.
    if (!show)
        treeWidth_ = projectTree_->width();
    projectTree_->setVisible(show);
    commandSet_.setChecked(QStringLiteral("N11"), show);
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        resize(width() + (show ? treeWidth_ : -treeWidth_), height());
    if (show)
        setProjectTreeWidth(treeWidth_);
}

void MainWindow::setProjectTreeWidth(int width) {
    auto* splitter = findChild<QSplitter*>(QStringLiteral("SplitterProject"));
    splitter->setSizes({width, std::max(splitter->width() - splitter->handleWidth() - width, 0)});
}

void MainWindow::fitProjectTree() {
    const int wanted = std::min(projectTree_->titlesWidth(), kProjectTreeWidestFit);
    if (projectTree_->isHidden()) {
        treeWidth_ = std::max(treeWidth_, wanted);  // it comes back wide enough
        return;
    }
    const int grow = wanted - projectTree_->width();
    if (grow <= 0)
        return;
    // The pages keep their width, as when the tree is shown; a maximised or full-screen window
    // keeps its size, and the pages give the room.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        resize(width() + grow, height());
    setProjectTreeWidth(wanted);
}

void MainWindow::stepProjectTree(bool wider) {
    // Two characters of a title at a time; the splitter keeps the tree and the pages at least
    // as wide as they must be.
    const int step = 2 * projectTree_->fontMetrics().horizontalAdvance(QChar(0x4E2D));
    setProjectTreeWidth(std::max(projectTree_->width() + (wider ? step : -step), kProjectTreeWidth));
}

bool MainWindow::focusNextPrevChild(bool next) {
    return fields::FocusRouter::instance().tabMove(next, [this, next] { return QMainWindow::focusNextPrevChild(next); });
}

void MainWindow::focusProjectTree() {
    if (projectTree_->isHidden())
        return;
    fields::FocusRouter::instance().programMoveTo(projectTree_);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    startUp();
    tellStartNotices();
}

void MainWindow::tellOnceShown(std::unique_ptr<StartNotices> notices) {
    startNotices_ = std::move(notices);
    tellStartNotices();
}

void MainWindow::tellStartNotices() {
    if (!startNotices_ || !isVisible())
        return;
    // After the show is through, so that the box comes over the window on the screen.
    QTimer::singleShot(0, this, [this] {
        if (!startNotices_ || !isVisible())
            return;  // hidden again: told at the next show
        const std::unique_ptr<StartNotices> notices = std::move(startNotices_);
        for (const QString& notice : notices->untold()) {
            Dialogs::inform(notice, QStringLiteral("提示"), Dialogs::IconInformation);
            notices->told(notice);
        }
        emit startTold();
    });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A modified document is offered for saving; when the user wants it saved and the save
    // fails, the window stays open so the changes are not lost.
    bool goOn = false;
    const fields::CommandRun run;  // one settle for the close, whether the exit command or the window's own button closes
    if (runGuarded([&] { goOn = querySaveChanges(workspace_); }) && goOn)
        event->accept();
    else
        event->ignore();
}
