#include "app/DocumentLife.h"

#include "app/Conversions.h"
#include "app/InstitutionList.h"
#include "app/MainWindow.h"
#include "app/files/FileNames.h"
#include "app/files/WorkFolders.h"
#include "pages/DocumentPage.h"
#include "pages/PageFactory.h"
#include "pages/PageLayout.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QApplication>

namespace {

// How a new document of each kind is shown: record dialogs' grids (-1 unchanged) and
// whether the side bar shows; it shows the page buttons of the kind's panels.
struct NewDocumentRow {
    DocKind kind;
    int midCheckMode;
    bool sideBar;
};

const NewDocumentRow kNewDocuments[] = {
    {DocKind::Apply, -1, true},
    {DocKind::Task, -1, true},
    {DocKind::MidCheck, 1, true},
    {DocKind::CheckApply, -1, false},
    {DocKind::FinishReporting, 0, true},
};

const NewDocumentRow* newDocumentRow(DocKind kind) {
    for (const NewDocumentRow& r : kNewDocuments)
        if (r.kind == kind)
            return &r;
    return nullptr;
}

// The enterprise part of the application page, which the page's own handlers switch off
// with the project kind; a new application starts with it on.
const char* const kEnterpriseControls[] = {
    "CBoxStyle",     "CBoxSize",          "CHBIf_Institu",     "CHBIf_stavrel",
    "EDEnrollFund",  "EDTotalFund",       "EDFundPercent",     "EDLastyearEarning",
    "EDLastyearGain", "EDResearchInstitution", "EDResearchPercent",
};

const QString kNoUserType = QStringLiteral("用户类型未选择，请重新启动本程序！");
const QString kSaveFailed = QStringLiteral("保存失败！");

// The hour-glass while a file is written or read.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

DocumentLife::DocumentLife(MainWindow& window)
    : window_(window), files_(window.paths(), window.state(), window.xmlDoc(), *this) {}

DocumentPage* DocumentLife::page(DocKind kind) { return window_.page(kind); }

model::Element DocumentLife::shownListItem() const { return window_.institutionList().shownItem(); }

std::unique_ptr<DocumentPage> DocumentLife::scratchPage(DocKind kind, DocumentState& state) {
    return std::unique_ptr<DocumentPage>(createDocumentPage(kind, state, nullptr));
}

bool DocumentLife::refuseWithoutUserMode() const {
    // Without a user type nothing could save the document: no document is started.
    if (window_.mode() != UserMode::None)
        return false;
    Dialogs::get().message(kNoUserType, QStringLiteral("错误"), Dialogs::Ok);
    return true;
}

bool DocumentLife::querySaveChanges() {
    if (!window_.state().docModified)
        return true;
    if (Dialogs::get().message(QStringLiteral("当前文档是否保存？"), QStringLiteral("提示"),
                               Dialogs::YesNo | Dialogs::IconQuestion) != Dialogs::IdYes)
        return true;  // the changes are given up
    if (saveDocumentFile())
        return true;
    Dialogs::get().message(kSaveFailed, QStringLiteral("保存"), Dialogs::Ok);
    return false;
}

void DocumentLife::newDocumentCommand(DocKind kind) {
    if (refuseWithoutUserMode() || !querySaveChanges())
        return;
    showNewDocument(kind);
}

void DocumentLife::newTaskContractCommand() {
    if (refuseWithoutUserMode() || !querySaveChanges())
        return;
    if (Dialogs::askYesNo(QStringLiteral(
            "如果您有申请书的压缩包文件，请打开申请书的压缩包，系统会自动给您转化成任务书！请问是否打开申请书的压缩包？"))) {
        // Open the application, then convert what is shown: the conversion takes only an
        // application on screen, and says so when there is none (the open was cancelled or
        // brought another kind).
        window_.commandSet().action(QStringLiteral("U1"))->trigger();
        window_.conversions().applicationToTask();
        return;
    }
    showNewDocument(DocKind::Task);
}

void DocumentLife::showSideBarOf(DocKind kind, bool show) {
    // The buttons are the kind's own, whatever kind was shown before.
    const NewDocumentRow* row = newDocumentRow(kind);
    const PageLayout* layout = pageLayout(kind);
    const bool shown = show && row && row->sideBar && layout;
    window_.showSideBar(shown);
    if (shown)
        window_.showPageButtons(layout->panelCount);
}

void DocumentLife::showNewDocument(DocKind kind) {
    const NewDocumentRow* row = newDocumentRow(kind);
    DocumentPage* page = window_.page(kind);
    if (!row || !page)
        return;
    DocumentState& state = window_.state();
    state.curDocType = kind;
    if (row->midCheckMode >= 0)
        state.midCheckMode = row->midCheckMode;
    window_.showWorkArea(true);
    window_.showNotebook(true);
    window_.selectPage(kind);
    showSideBarOf(kind, true);
    newDocument(kind);
    window_.setCaption(MainWindow::unsavedCaption(page->caption()));
    window_.enableDocCommands();
}

void DocumentLife::newDocument(DocKind kind) {
    DocumentState& state = window_.state();
    state.curFileName.clear();  // the first save asks for a file and makes new names
    state.wordFileName.clear();
    state.docModified = false;
    // A new document never carries the file names of the document shown before it: its
    // first save makes names of its own.
    if (kind == DocKind::Apply) {
        state.attachFileName.clear();
        state.planStr.clear();
    }
    if (kind == DocKind::FinishReporting) {
        state.techReportFile.clear();
        state.workReportFile.clear();
    }
    clearWorkFiles();
    if (DocumentPage* page = window_.page(kind))
        page->clearPage();
    // A missing blank is not reported here: the first save finds the working copy missing.
    for (WorkFolders::Companion slot : WorkFolders::companionsOf(kind))
        WorkFolders::copyBlankToWorkingCopy(window_.paths(), slot);
    if (kind == DocKind::Apply)
        if (DocumentPage* page = window_.page(kind))
            for (const char* name : kEnterpriseControls)
                if (auto* control = page->findChild<QWidget*>(QString::fromLatin1(name)))
                    control->setEnabled(true);
}

void DocumentLife::close() {
    if (!querySaveChanges())
        return;
    window_.setCaption(QStringLiteral("Velmora市Sorvane计划信息录入系统"));
    // The document trees go; the file name, the kind, the roots and the work folders stay
    // until the next new or open.
    window_.xmlDoc() = XmlDocument();
    window_.xmlTemp() = XmlDocument();
    window_.state().docModified = false;
    window_.showWorkArea(false);
    window_.showNotebook(false);
    window_.disableDocCommands();
}

void DocumentLife::clearPage() {
    if (DocumentPage* page = window_.page(window_.state().curDocType))
        page->clearPage();
}

void DocumentLife::clearWorkFiles() { WorkFolders::clearWorkFiles(window_.paths(), window_.state()); }

bool DocumentLife::saveDocumentFile() {
    WaitCursor wait;
    if (!files_.saveDocumentFile())
        return false;
    window_.setCaption(window_.state().curFileName);
    return true;
}

void DocumentLife::saveWithMessage(bool asNew) {
    bool saved = false;
    {
        WaitCursor wait;
        saved = files_.saveDocumentFile(asNew);
    }
    if (!saved) {
        Dialogs::get().message(kSaveFailed, QStringLiteral("保存"), Dialogs::Ok);
        return;
    }
    window_.state().docModified = false;
    window_.setCaption(window_.state().curFileName);
    Dialogs::get().message(QStringLiteral("该文档已经保存成功！"), QStringLiteral("提示"), Dialogs::IconInformation);
}

void DocumentLife::save() { saveWithMessage(false); }

void DocumentLife::saveAs() { saveWithMessage(true); }

void DocumentLife::open() { openCommand(); }

void DocumentLife::openUploadFile() { openCommand(); }

void DocumentLife::openCommand() {
    if (refuseWithoutUserMode() || !querySaveChanges())
        return;
    const QString zip = Dialogs::get().openFileName(QStringLiteral("打开"), FileNames::zipFilter());
    if (zip.isEmpty())
        return;
    DocumentFiles::Opened opened;
    {
        WaitCursor wait;
        opened = files_.openDocumentFile(zip);
    }
    if (opened.result != DocumentFiles::OpenResult::Unchanged)
        showOpened(opened);
}

void DocumentLife::showOpened(const DocumentFiles::Opened& opened) {
    DocumentState& state = window_.state();
    const bool refused = opened.result == DocumentFiles::OpenResult::Refused;
    window_.selectPage(opened.kind);
    if (opened.isList) {
        // The project tree indexes the list; the page shows its first item, if any. A list of
        // another programme shows nothing.
        window_.showWorkArea(!refused);
        if (!refused)
            window_.institutionList().showList(opened.kind);
        const bool items = !refused && !opened.listTitles.isEmpty();
        window_.showNotebook(items);
        showSideBarOf(opened.kind, items);
    } else {
        window_.showWorkArea(true);
        window_.showNotebook(true);
        showSideBarOf(opened.kind, true);
    }
    window_.setCaption(state.curFileName);
    if (opened.result == DocumentFiles::OpenResult::Opened) {
        window_.enableDocCommands();
        window_.enableListNavigation(1);
        state.docModified = false;
    } else {
        // Shown (a companion file was missing) or refused: neither saved nor exported.
        window_.disableDocCommands();
        window_.disableListNavigation(1);
    }
}

void DocumentLife::makeUploadFile() {
    DocumentState& state = window_.state();
    if (state.curFileName.isEmpty() || state.docModified) {
        Dialogs::get().message(QStringLiteral("该文档尚未保存，请先保存！"), QStringLiteral("提示"), Dialogs::IconWarning);
        return;
    }
    if (!state.isPersonal())
        return;
    // The document file is the upload file: it is written again (after the checks the save
    // runs), with its companion files, so the file handed in always holds the document's XML.
    if (saveDocumentFile())
        Dialogs::get().message(QStringLiteral("已经保存在") + state.curFileName + QStringLiteral("中"), QStringLiteral("保存"),
                               Dialogs::Ok);
}
