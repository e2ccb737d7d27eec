#include "app/Workspace.h"

#include "app/ListItems.h"
#include "app/files/FileNames.h"
#include "app/files/WorkFolders.h"
#include "model/Binding.h"
#include "model/ListView.h"
#include "pages/DocumentPage.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/ProgramTitle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

model::Element& listRootRef(DocumentState& state, DocKind kind) {
    return kind == DocKind::Apply ? state.curApplySheetList : state.curTaskSheetList;
}

QString modeCaption(UserMode mode) {
    switch (mode) {
    case UserMode::Unit: return u("Velmora市Sorvane计划青年项目信息录入系统2014年版-单位版");
    case UserMode::Personal: return u("Velmora市Sorvane计划青年项目信息录入系统2014年版-个人版");
    case UserMode::None: break;
    }
    return Workspace::designCaption();
}

}  // namespace

QString Workspace::designCaption() { return u("Velmora市Sorvane计划项目信息录入系统"); }

QString Workspace::unsavedCaption(const QString& pageCaption) {
    return u("Velmora市Sorvane计划青年项目-") + pageCaption + u("-未保存");
}

Workspace::Workspace(const Paths& paths, QObject* parent)
    : QObject(parent), paths_(paths), files_(paths_, state_, xmlDoc_, *this), caption_(designCaption()) {
    state_.templateDir = paths_.templateDir();
    // File dialogs start in the folder of the document open, never in the program's own folders.
    Dialogs::setDocumentSource([this] { return state_.curFileName; });
    Dialogs::setAvoidedFolders([this](const QString& folder) {
        return WorkFolders::isProgramFolder(paths_, folder) ||
               QDir::cleanPath(QDir(folder).absolutePath()) == QDir::cleanPath(QDir(paths_.workBase).absolutePath());
    });
}

Workspace::~Workspace() {
    Dialogs::setDocumentSource({});
    Dialogs::setAvoidedFolders({});
}

DocumentPage* Workspace::page(DocKind kind) { return pages_ ? pages_->page(kind) : nullptr; }

std::unique_ptr<DocumentPage> Workspace::scratchPage(DocKind kind, DocumentState& state) {
    return pages_ ? pages_->scratchPage(kind, state) : nullptr;
}

DocumentPage* Workspace::freshScratchPage(DocKind kind) {
    // A kind's scratch page is made once: building a page costs more than loading a document.
    scratchState_ = state_;
    std::unique_ptr<DocumentPage>& scratch = scratchPages_[kind];
    if (!scratch)
        scratch = scratchPage(kind, scratchState_);
    if (scratch)
        scratch->clearPage();
    return scratch.get();
}

void Workspace::tryLoad(DocKind kind, const model::Element& root) {
    if (DocumentPage* scratch = freshScratchPage(kind))
        scratch->loadDocument(root.detachedCopy());  // a trial leaves the document as it is
}

bool Workspace::shownPageHoldsEntries() {
    DocumentPage* shown = page(state_.curDocType);
    if (!shown)
        return false;
    DocumentPage* cleared = freshScratchPage(state_.curDocType);
    // Without a page to compare with, anything may be there.
    return !cleared || DocumentFiles::storedBytes(*shown) != DocumentFiles::storedBytes(*cleared);
}

WorkspaceStatus Workspace::status() const {
    WorkspaceStatus s;
    s.mode = mode_;
    s.open = open_;
    s.kind = state_.curDocType;
    s.usable = open_ != WorkspaceStatus::Open::Nothing;
    s.modified = state_.docModified;
    s.named = !state_.curFileName.isEmpty();
    s.projects = projectCount();
    s.selected = selected_;
    return s;
}

const ListKind* Workspace::openList() const {
    return open_ == WorkspaceStatus::Open::List ? listKind(state_.curDocType) : nullptr;
}

void Workspace::setCaption(const QString& caption) { caption_ = caption; }

void Workspace::startUp(UserMode mode) {
    mode_ = mode;
    state_.userType = UserType::stateText(mode);
    state_.markModified(false);
    state_.curPage = 0;
    state_.codeHelpFile = paths_.templateFile(QStringLiteral("help/code_hlp.html"));
    setCaption(modeCaption(mode));
    WorkFolders::clearWorkFiles(paths_, state_);
    emit changed();
}

void Workspace::resetList() {
    if (projects_.isEmpty() && selected_ == -2 && shown_.isNull())
        return;
    projects_.clear();
    selected_ = -2;
    shown_ = {};
    ++listRevision_;
}

void Workspace::newDocument(DocKind kind) {
    DocumentPage* shown = page(kind);
    if (!shown)
        return;
    state_.curDocType = kind;
    if (kind == DocKind::MidCheck)
        state_.midCheckMode = 1;
    if (kind == DocKind::FinishReporting)
        state_.midCheckMode = 0;
    state_.curFileName.clear();  // the first save asks for a file and makes new names
    state_.wordFileName.clear();
    state_.markModified(false);
    // A new document never carries the file names of the document shown before it.
    if (kind == DocKind::Apply) {
        state_.attachFileName.clear();
        state_.planStr.clear();
    }
    if (kind == DocKind::FinishReporting) {
        state_.techReportFile.clear();
        state_.workReportFile.clear();
    }
    WorkFolders::clearWorkFiles(paths_, state_);
    shown->clearPage();
    // A missing blank is not reported here: the first save finds the working copy missing.
    for (WorkFolders::Companion slot : WorkFolders::companionsOf(kind))
        WorkFolders::copyBlankToWorkingCopy(paths_, slot);
    resetList();
    open_ = WorkspaceStatus::Open::Document;
    setCaption(unsavedCaption(shown->caption()));
    emit changed();
}

void Workspace::newList(DocKind kind) {
    const ListKind* list = listKind(kind);
    DocumentPage* shown = page(kind);
    if (!list || !shown)
        return;
    XmlDocument doc;
    model::requireRoot(doc, list->listTag);
    state_.curDocType = kind;
    state_.markModified(false);
    state_.curFileName.clear();  // the first save asks for the list's file
    state_.attachFileName.clear();
    state_.planStr.clear();
    WorkFolders::clearWorkFiles(paths_, state_);
    shown->clearPage();
    xmlDoc_ = doc;
    listRootRef(state_, kind) = model::Element(xmlDoc_.root());
    try {
        xmlDoc_.save(state_.workXmlPath);  // the work folder holds the empty list at once
    } catch (const AppError&) {
        // Only a convenience: every save of the list writes it again and reports its failure.
    }
    projects_.clear();
    selected_ = -2;
    shown_ = {};
    ++listRevision_;
    open_ = WorkspaceStatus::Open::List;
    setCaption(u("Velmora市Sorvane计划青年项目-未保存"));
    emit changed();
}

void Workspace::close() {
    // The document trees go; the file name, the kind, the roots and the work folders stay
    // until the next new or open.
    xmlDoc_ = XmlDocument();
    xmlTemp_ = XmlDocument();
    state_.markModified(false);
    resetList();
    open_ = WorkspaceStatus::Open::Nothing;
    setCaption(programTitle());
    emit changed();
}

void Workspace::open(const QString& zipPath) {
    // A refusal or a failure has told the user and changed nothing of what is open.
    const DocumentFiles::Opened opened = files_.openDocumentFile(zipPath);
    if (opened.result != DocumentFiles::OpenResult::Opened)
        return;
    if (opened.isList)
        buildList(opened.kind);
    else
        resetList();
    open_ = opened.isList ? WorkspaceStatus::Open::List : WorkspaceStatus::Open::Document;
    setCaption(state_.curFileName);
    emit changed();
}

void Workspace::buildList(DocKind kind) {
    projects_.clear();
    for (const model::Element& item : ListItems::itemsOf(xmlDoc_.root(), listKind(kind)->itemTag))
        projects_.append({item.textOf("title"), item});
    // The open has shown the first project, and the tree shows which.
    selected_ = projects_.isEmpty() ? -2 : 0;
    shown_ = projects_.isEmpty() ? model::Element() : projects_.first().item;
    ++listRevision_;
}

DocumentFiles::SaveResult Workspace::save(bool asNew) {
    if (const DocumentFiles::SaveResult result = files_.saveDocumentFile(asNew); result != DocumentFiles::SaveResult::Saved)
        return result;
    state_.markModified(false);
    setCaption(state_.curFileName);
    emit changed();
    return DocumentFiles::SaveResult::Saved;
}

bool Workspace::openRecovered(const QString& record, const QString& document) {
    const DocumentFiles::Opened opened = files_.openRecord(record);
    if (opened.result != DocumentFiles::OpenResult::Opened)
        return false;
    if (opened.isList)
        buildList(opened.kind);
    else
        resetList();
    open_ = opened.isList ? WorkspaceStatus::Open::List : WorkspaceStatus::Open::Document;
    // The document's own file, never the record, takes its save.
    state_.curFileName = document;
    state_.markModified(true);
    if (!document.isEmpty())
        setCaption(document);
    else if (opened.isList)
        setCaption(u("Velmora市Sorvane计划青年项目-未保存"));
    else if (DocumentPage* shown = page(opened.kind))
        setCaption(unsavedCaption(shown->caption()));
    emit changed();
    return true;
}

void Workspace::setModified(bool modified) {
    const bool was = state_.docModified;
    state_.markModified(modified);  // counted even when the mark stays: the document changed
    if (was != modified)
        emit changed();
    emit edited();
}

void Workspace::pageEdited() {
    if (mode_ != UserMode::Unit)
        setModified(true);
}

QString Workspace::projectTitle(int index) const { return index >= 0 && index < projectCount() ? projects_[index].title : QString(); }

model::Element Workspace::project(int index) const {
    return index >= 0 && index < projectCount() ? projects_[index].item : model::Element();
}

int Workspace::shownProject() const {
    for (int i = 0; i < projectCount(); ++i)
        if (!shown_.isNull() && projects_[i].item == shown_)
            return i;
    return -1;
}

bool Workspace::showProject(int index, bool checkCompanion) {
    const ListKind* list = openList();
    DocumentPage* shown = list ? page(list->kind) : nullptr;
    if (!shown || index < 0 || index >= projectCount())
        return false;
    const Project& chosen = projects_[index];
    try {
        tryLoad(list->kind, chosen.item);
    } catch (const AppError& e) {
        Dialogs::inform(u("无法显示项目“%1”：%2").arg(chosen.title, e.message()), u("提示"), Dialogs::IconWarning);
        emit changed();  // the tree goes back to the project shown
        return false;
    }
    shown->showDocument(chosen.item.detachedCopy());  // the page shows it, the list keeps it as it is
    shown_ = chosen.item;
    selected_ = index;
    emit changed();
    // A click also tells the user when the shown application's Word file is missing.
    if (checkCompanion && list->hasCompanion && !placeShownCompanion())
        Dialogs::inform(u("该个人文档中的三页word文件丢失！"), programTitle(), Dialogs::Ok);
    return true;
}

void Workspace::selectRoot() {
    if (!openList())
        return;
    selected_ = -1;
    emit changed();
}

bool Workspace::placeShownCompanion() const {
    using WorkFolders::Companion;
    const QString name = state_.attachFileName;
    if (!FileNames::isBareFileName(name))
        return false;
    const QString from = QFileInfo(state_.workXmlPath).dir().filePath(name);
    const QString to = WorkFolders::workingCopy(paths_, Companion::ApplyAttachment, name);
    if (!WorkFolders::copyOver(from, to))
        return false;
    // A working copy of the other format would be taken for this one.
    for (const char* ext : {".docx", ".doc"})
        if (const QString other = WorkFolders::workingCopy(paths_, Companion::ApplyAttachment, u(ext)); other != to)
            QFile::remove(other);
    return true;
}

void Workspace::deleteProject(int index) {
    const ListKind* list = openList();
    if (!list || index < 0 || index >= projectCount())
        return;
    const model::Element item = projects_[index].item;
    const QStringList files = list->hasCompanion ? ListItems::filesNamedBy(item) : QStringList();
    model::ListView(xmlDoc_.root(), list->itemTag).remove(item);
    projects_.removeAt(index);
    ++listRevision_;
    deleteFilesNoItemNames(files);
    state_.markModified(true);
    if (shown_ == item)
        shown_ = {};
    // The page shows the project beside the deleted one, never the deleted one.
    if (!projects_.isEmpty() && showProject(index > 0 ? index - 1 : 0, false))
        return;
    if (DocumentPage* shown = page(list->kind))
        shown->clearPage();
    shown_ = {};
    selected_ = projects_.isEmpty() ? -2 : -1;
    emit changed();
}

void Workspace::deleteFilesNoItemNames(const QStringList& files) const {
    const ListKind& list = *listKind(state_.curDocType);
    const QSet<QString> stillNamed = ListItems::filesNamedByList(xmlDoc_.root(), list.itemTag);
    const QDir work = QFileInfo(state_.workXmlPath).dir();
    for (const QString& name : files)
        if (FileNames::isBareFileName(name) && !stillNamed.contains(name.toLower()))
            QFile::remove(work.filePath(name));
}

void Workspace::commitAddedProjects(const QList<model::Element>& items, const QStringList& titles) {
    if (items.isEmpty() || !openList())
        return;
    for (qsizetype i = 0; i < items.size(); ++i)
        projects_.append({titles.value(i), items[i]});
    ++listRevision_;
    state_.markModified(true);
    // Each was loaded on a page of its own before it was taken in.
    showProject(projectCount() - 1, false);
}
