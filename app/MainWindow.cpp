#include "app/MainWindow.h"

#include "app/AboutBox.h"
#include "app/CompanionEditing.h"
#include "app/ComboWheelFilter.h"
#include "app/Conversions.h"
#include "app/DesktopLauncher.h"
#include "app/DocumentLife.h"
#include "app/InstitutionList.h"
#include "app/OutputCommands.h"
#include "app/PageNavigator.h"
#include "app/PicturePanel.h"
#include "app/SideBar.h"
#include "app/StatisticsCommands.h"
#include "dialogs/RecordDialogs.h"
#include "pages/DocumentPage.h"
#include "pages/PageFactory.h"
#include "pages/apply/ApplyPage.h"
#include "pages/finish/FinishPage.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The notebook's pages in their design order.
const DocKind kNotebookOrder[] = {DocKind::Apply, DocKind::Task, DocKind::MidCheck, DocKind::FinishReporting,
                                  DocKind::CheckApply};

constexpr int kProjectTreeWidth = 112;

unsigned modeBit(UserMode mode) {
    switch (mode) {
    case UserMode::Personal: return commands::Personal;
    case UserMode::Unit: return commands::Unit;
    case UserMode::None: break;
    }
    return commands::NoMode;
}

}  // namespace

QString MainWindow::designCaption() { return QStringLiteral("Velmora市Sorvane计划项目信息录入系统"); }

QString MainWindow::unsavedCaption(const QString& pageCaption) {
    return QStringLiteral("Velmora市Sorvane计划青年项目-") + pageCaption + QStringLiteral("-未保存");
}

MainWindow::MainWindow(const Paths& paths, QWidget* parent) : QMainWindow(parent), paths_(paths) {
    state_.templateDir = paths_.templateDir();
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(designCaption());
    resize(724, 738);
    setMaximumSize(1366, 776);
    QPalette cream = palette();
    cream.setColor(QPalette::Window, QColor(0xfb, 0xf6, 0xe6));
    setPalette(cream);

    // Every wheel message of the program passes this filter first.
    wheelFilter_ = new ComboWheelFilter(this);
    qApp->installEventFilter(wheelFilter_);

    navigator_ = new PageNavigator(state_, [this](DocKind kind) { return page(kind); }, this);
    documentLife_ = std::make_unique<DocumentLife>(*this);
    conversions_ = std::make_unique<Conversions>(*this);
    statistics_ = std::make_unique<StatisticsCommands>(*this);
    output_ = std::make_unique<OutputCommands>(*this);

    menuBar()->setObjectName(QStringLiteral("MainMenu"));
    auto* toolBar = addToolBar(QStringLiteral("ToolBar1"));
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setIconSize(QSize(22, 22));
    toolBar->toggleViewAction()->setEnabled(false);  // the toolbar is always there
    commands_.build(menuBar(), toolBar, [this](const commands::Command& c) { runCommand(c); });
    commands_.toolButton(QStringLiteral("TBnew"))->setMenu(commands_.menu(QStringLiteral("N6")));

    buildWorkArea();
    new dialogs::RecordDialogs(state_, this);  // after the pages, whose record commands it serves
    institutionList_ = std::make_unique<InstitutionList>(*this);  // indexes the project tree
    showWorkArea(false);
    // File dialogs start in the folder of the document shown.
    Dialogs::setDocumentSource([this] { return state_.curFileName; });
}

MainWindow::~MainWindow() { Dialogs::setDocumentSource({}); }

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
    // The project tree beside the pages, at its width at start; the user drags it wider to
    // read long titles.
    auto* splitter = new QSplitter(Qt::Horizontal, workArea_);
    splitter->setObjectName(QStringLiteral("SplitterProject"));
    splitter->setChildrenCollapsible(false);
    workRow->addWidget(splitter);
    auto* pagesArea = new QWidget(splitter);
    auto* row = new QHBoxLayout(pagesArea);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    projectTree_ = new QTreeWidget(splitter);
    projectTree_->setObjectName(QStringLiteral("TVproject"));
    projectTree_->setMinimumWidth(kProjectTreeWidth);
    projectTree_->resize(kProjectTreeWidth, projectTree_->height());
    splitter->insertWidget(0, projectTree_);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kProjectTreeWidth, width() - kProjectTreeWidth});
    projectTree_->header()->hide();
    projectTree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    projectTree_->hide();
    connect(projectTree_, &QTreeWidget::itemClicked, this,
            [this] { runGuarded([this] { institutionList_->treeClicked(); }); });

    sideBar_ = new SideBar(pagesArea);
    connect(sideBar_, &SideBar::pageButtonClicked, this, &MainWindow::clickPageButton);
    row->addWidget(sideBar_);

    notebook_ = new QStackedWidget(pagesArea);
    notebook_->setObjectName(QStringLiteral("Notebook1"));
    for (DocKind kind : kNotebookOrder) {
        DocumentPage* p = createDocumentPage(kind, state_, notebook_);
        connect(p, &DocumentPage::modified, this, [this] { state_.docModified = true; });
        connect(p, &DocumentPage::firstPanelRequested, this, [this] { clickPageButton(0); });
        navigator_->watchWheel(p->scrollBox());
        notebook_->addWidget(p);
        pages_.insert(kind, p);
    }
    // The application page may stand as a placeholder while it is not built.
    if (auto* applyPage = qobject_cast<ApplyPage*>(pages_.value(DocKind::Apply)))
        connect(applyPage, &ApplyPage::budgetBookRequested, this, [this] { runGuarded([this] { output_->exportBudgetBook(); }); });
    connectCompanionEditing();
    row->addWidget(notebook_, 1);
    stack->addWidget(workArea_);
    setCentralWidget(central);
}

void MainWindow::connectCompanionEditing() {
    using WorkFolders::Companion;
    const auto editor = [this](Companion companion) {
        return [this, companion] { runGuarded([this, companion] { CompanionEditing::edit(*this, companion); }); };
    };
    // A page may stand as a placeholder while it is not built.
    if (auto* applyPage = qobject_cast<ApplyPage*>(pages_.value(DocKind::Apply)))
        connect(applyPage, &ApplyPage::editDocumentRequested, this, editor(Companion::ApplyAttachment));
    if (auto* finish = qobject_cast<FinishPage*>(pages_.value(DocKind::FinishReporting))) {
        connect(finish, &FinishPage::editTechReportRequested, this, editor(Companion::TechReport));
        connect(finish, &FinishPage::editWorkReportRequested, this, editor(Companion::WorkReport));
    }
}

DocumentPage* MainWindow::page(DocKind kind) const { return pages_.value(kind, nullptr); }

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
    // the user's input method, so there is nothing to clear.
    state_.docModified = false;
    page(DocKind::Apply)->clearPage();
    state_.curPage = 0;
    disableDocCommands();
    helpFile_ = paths_.templateFile(QStringLiteral("help/NorvikHhelp.html"));
    applyMode(UserType::modeOf(UserType::readStored()));
    state_.codeHelpFile = paths_.templateFile(QStringLiteral("help/code_hlp.html"));
    documentLife_->clearWorkFiles();
}

void MainWindow::applyMode(UserMode mode) {
    commands_.applyStartState(modeBit(mode));
    switch (mode) {
    case UserMode::Unit: setUnitMode(); break;
    case UserMode::Personal: setPersonalMode(); break;
    case UserMode::None:
        Dialogs::get().message(QStringLiteral("用户类型未选择，请重新启动本程序！"), QStringLiteral("错误"), Dialogs::Ok);
        break;
    }
    refreshConversionCommands();
}

void MainWindow::setUnitMode() {
    setCaption(QStringLiteral("Velmora市Sorvane计划青年项目信息录入系统2014年版-单位版"));
    mode_ = UserMode::Unit;
    state_.userType = UserType::stateText(mode_);
    commands_.setChecked(QStringLiteral("N11"), true);
    commands_.toolButton(QStringLiteral("TBnew"))->setMenu(commands_.menu(QStringLiteral("N18")));
    projectTree_->show();
    resize(width() + projectTree_->width(), height());
    // The institution looks at its applicants' documents but does not change them.
    for (DocumentPage* p : std::as_const(pages_))
        p->setViewerMode(true);
}

void MainWindow::setPersonalMode() {
    setCaption(QStringLiteral("Velmora市Sorvane计划青年项目信息录入系统2014年版-个人版"));
    mode_ = UserMode::Personal;
    state_.userType = UserType::stateText(mode_);
    commands_.toolButton(QStringLiteral("TBnew"))->setMenu(commands_.menu(QStringLiteral("N6")));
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
    refreshConversionCommands();
    return done;
}

void MainWindow::runCommand(const commands::Command& command) {
    runGuarded([&] { command.handler(*this); });
}

void MainWindow::showWorkArea(bool show) {
    workArea_->setVisible(show);
    welcome_->setVisible(!show);
}

bool MainWindow::isWorkAreaShown() const { return !workArea_->isHidden(); }

void MainWindow::showNotebook(bool show) { notebook_->setVisible(show); }

bool MainWindow::selectPage(const QString& caption) {
    for (DocumentPage* p : std::as_const(pages_)) {
        if (p->caption() == caption) {
            notebook_->setCurrentWidget(p);
            return true;
        }
    }
    return false;
}

void MainWindow::selectPage(DocKind kind) {
    if (DocumentPage* p = page(kind))
        notebook_->setCurrentWidget(p);
}

void MainWindow::showSideBar(bool show) { sideBar_->setVisible(show); }

void MainWindow::showPageButtons(int count) { sideBar_->showButtons(count); }

void MainWindow::clickPageButton(int index) { navigator_->pageButtonClicked(index); }

void MainWindow::setDocumentButtonsEnabled(bool enabled) {
    // "编辑文档" of the application page goes with the document commands.
    if (DocumentPage* p = page(DocKind::Apply))
        if (auto* edit = p->findChild<QWidget*>(QStringLiteral("suiButton1")))
            edit->setEnabled(enabled);
}

void MainWindow::enableDocCommands() {
    docCommandsOn_ = true;
    commands_.setGroupEnabled(commands::Group::Document, true);
    commands_.setEnabled(QStringLiteral("N27"), true);
    setDocumentButtonsEnabled(true);
    refreshConversionCommands();
}

void MainWindow::disableDocCommands() {
    docCommandsOn_ = false;
    commands_.setGroupEnabled(commands::Group::Document, false);
    setDocumentButtonsEnabled(false);
    refreshConversionCommands();
}

void MainWindow::setListNavigation(int mode, bool enable) {
    if (mode < 1 || mode > 3)
        return;
    for (const commands::ListNavigationRow& row : commands::listNavigationTable()) {
        const signed char value = (enable ? row.enable : row.disable)[mode - 1];
        if (value < 0)
            continue;
        for (const char* name : row.names)
            if (name)
                commands_.setEnabled(QString::fromLatin1(name), value == 1);
    }
    refreshConversionCommands();
}

void MainWindow::enableListNavigation(int mode) { setListNavigation(mode, true); }

void MainWindow::disableListNavigation(int mode) { setListNavigation(mode, false); }

bool MainWindow::showsConvertible(DocKind kind) const {
    return docCommandsOn_ && mode_ == UserMode::Personal && state_.curDocType == kind;
}

void MainWindow::refreshConversionCommands() {
    // A conversion reads the document of its source kind; for any other kind shown it would
    // convert a stale document, so it is off.
    const bool application = showsConvertible(DocKind::Apply);
    commands_.setEnabled(QStringLiteral("N31"), application);
    commands_.setEnabled(QStringLiteral("TBtransfer"), application);
    commands_.setEnabled(QStringLiteral("N36"), showsConvertible(DocKind::Task));
}

void MainWindow::exitCommand() {
    if (Dialogs::get().message(QStringLiteral("确定退出？"), QStringLiteral("提示"), Dialogs::YesNo | Dialogs::IconQuestion) ==
        Dialogs::IdYes)
        close();
}

void MainWindow::showHelp() { DesktopLauncher::openHelp(helpFile_); }

void MainWindow::showCodeHelp() { DesktopLauncher::openHelp(state_.codeHelpFile); }

void MainWindow::showAbout() {
    auto* box = new AboutBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);  // every "关于..." shows a new one
    box->exec();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    startUp();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A modified document is offered for saving; when the user wants it saved and the save
    // fails, the window stays open so the changes are not lost.
    bool goOn = false;
    if (runGuarded([&] { goOn = documentLife_->querySaveChanges(); }) && goOn)
        event->accept();
    else
        event->ignore();
}
