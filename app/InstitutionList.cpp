#include "app/InstitutionList.h"

#include "app/DocumentLife.h"
#include "app/ListItems.h"
#include "app/ListKind.h"
#include "app/MainWindow.h"
#include "app/OutputCommands.h"
#include "app/PersonalDocumentAdder.h"
#include "app/Program.h"
#include "app/files/FileNames.h"
#include "app/files/WorkFolders.h"
#include "model/Binding.h"
#include "model/ListView.h"
#include "pages/DocumentPage.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTreeWidget>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

model::Element& listRootRef(DocumentState& state, DocKind kind) {
    return kind == DocKind::Apply ? state.curApplySheetList : state.curTaskSheetList;
}

}  // namespace

InstitutionList::InstitutionList(MainWindow& window) : window_(window), tree_(window.projectTree()) {}

void InstitutionList::newApplyList() { newList(DocKind::Apply); }

void InstitutionList::newTaskList() { newList(DocKind::Task); }

void InstitutionList::newList(DocKind kind) {
    if (window_.mode() != UserMode::Unit || !window_.documentLife().querySaveChanges())
        return;
    const ListKind& list = *listKind(kind);
    DocumentState& state = window_.state();
    state.curDocType = kind;
    state.docModified = false;
    state.curFileName.clear();  // the first save asks for the list's file
    state.attachFileName.clear();
    state.planStr.clear();
    window_.documentLife().clearWorkFiles();
    tree_.reset(u(list.rootCaption));
    shown_ = {};
    window_.page(kind)->clearPage();
    XmlDocument& doc = window_.xmlDoc();
    doc.reset();
    model::requireRoot(doc, list.listTag);
    listRootRef(state, kind) = model::Element(doc.root());
    doc.save(state.workXmlPath);  // the work folder holds the empty list at once
    window_.setCaption(u("Velmora市Sorvane计划青年项目-未保存"));
    showEmptyList();
    window_.commandSet().setEnabled(QStringLiteral("N32"), kind == DocKind::Apply);
}

void InstitutionList::showEmptyList() {
    const DocKind kind = window_.state().curDocType;
    window_.disableListNavigation(1);
    window_.showWorkArea(true);
    window_.selectPage(kind);
    window_.showNotebook(false);  // the pages wait for the first project
    window_.documentLife().showSideBarOf(kind, false);
}

void InstitutionList::showPages() {
    const DocKind kind = window_.state().curDocType;
    window_.showWorkArea(true);
    window_.selectPage(kind);
    window_.showNotebook(true);
    window_.documentLife().showSideBarOf(kind, true);
    window_.enableDocCommands();
}

void InstitutionList::showList(DocKind kind) {
    const ListKind* list = listKind(kind);
    if (!list)
        return;
    tree_.reset(u(list->rootCaption));
    shown_ = {};
    const QList<model::Element> items = ListItems::itemsOf(window_.xmlDoc().root(), list->itemTag);
    for (const model::Element& item : items)
        tree_.addProject(item.textOf("title"), item);
    if (!items.isEmpty()) {
        // The open has shown the first item.
        tree_.select(tree_.root());
        shown_ = items.first();
    }
}

bool InstitutionList::isListOpen() const {
    const ListKind* list = listKind(window_.state().curDocType);
    return list && tree_.root() && window_.xmlDoc().rootName() == QLatin1String(list->listTag);
}

model::Element InstitutionList::shownItem() const {
    // An item of a list no longer open is never written into the document open now.
    if (!isListOpen() || shown_.isNull() || shown_.xml().tree != window_.xmlDoc().tree())
        return {};
    return shown_;
}

void InstitutionList::showNode(const QTreeWidgetItem* node) {
    const model::Element item = tree_.itemOf(node);
    DocumentPage* page = window_.page(window_.state().curDocType);
    if (item.isNull() || !page)
        return;
    page->loadDocument(item);
    shown_ = item;
}

void InstitutionList::moveTo(QTreeWidgetItem* node) {
    tree_.select(node);
    showNode(node);
}

void InstitutionList::treeClicked() {
    if (!isListOpen())
        return;
    QTreeWidgetItem* node = tree_.selected();
    if (!tree_.isProject(node))
        return;
    showNode(node);
    // The click also tells the user when the shown application's Word file is missing.
    if (listKind(window_.state().curDocType)->hasCompanion && !placeShownCompanion())
        Dialogs::inform(u("该个人文档中的三页word文件丢失！"), Program::title(), Dialogs::Ok);
}

bool InstitutionList::placeShownCompanion() const {
    using WorkFolders::Companion;
    const QString name = window_.state().attachFileName;
    if (!FileNames::isBareFileName(name))
        return false;
    const QString from = QFileInfo(window_.state().workXmlPath).dir().filePath(name);
    const QString to = WorkFolders::workingCopy(window_.paths(), Companion::ApplyAttachment, name);
    if (!WorkFolders::copyOver(from, to))
        return false;
    // A working copy of the other format would be taken for this one.
    for (const char* ext : {".docx", ".doc"})
        if (const QString other = WorkFolders::workingCopy(window_.paths(), Companion::ApplyAttachment, u(ext)); other != to)
            QFile::remove(other);
    return true;
}

// Navigation: the end tests compare nodes, so a project titled like the root, or two
// projects of one title, are steps of their own.
void InstitutionList::firstItem() {
    if (!isListOpen())
        return;
    if (QTreeWidgetItem* first = tree_.firstProject(); first && tree_.selected() != tree_.root())
        moveTo(first);
    else
        window_.disableListNavigation(3);
    window_.enableListNavigation(2);
}

void InstitutionList::previousItem() {
    if (!isListOpen())
        return;
    // From the first project this selects the root, and the page keeps that project.
    if (QTreeWidgetItem* selected = tree_.selected(); tree_.isProject(selected))
        moveTo(tree_.nodeBefore(selected));
    else
        window_.disableListNavigation(3);
    window_.enableListNavigation(2);
}

void InstitutionList::nextItem() {
    if (!isListOpen())
        return;
    if (QTreeWidgetItem* after = tree_.nodeAfter(tree_.selected()))
        moveTo(after);
    else
        window_.disableListNavigation(2);
    window_.enableListNavigation(3);
}

void InstitutionList::lastItem() {
    if (!isListOpen())
        return;
    moveTo(tree_.lastNode());
    window_.disableListNavigation(2);
    window_.enableListNavigation(3);
}

void InstitutionList::addPersonalDocument() {
    if (isListOpen())
        PersonalDocumentAdder(window_, *this).addFromArchive();
}

QTreeWidgetItem* InstitutionList::selectedProjectOrTell() const {
    QTreeWidgetItem* node = tree_.selected();
    if (tree_.isProject(node))
        return node;
    Dialogs::inform(u("请选择一个项目。"), u("信息"), Dialogs::Ok);
    return nullptr;
}

void InstitutionList::deletePersonalDocument() {
    if (!isListOpen())
        return;
    QTreeWidgetItem* node = selectedProjectOrTell();
    if (!node || Dialogs::get().message(u("确认删除该个人项目？"), u("删除"), Dialogs::YesNo | Dialogs::IconWarning) !=
                     Dialogs::IdYes)
        return;
    DocumentState& state = window_.state();
    const ListKind& list = *listKind(state.curDocType);
    const model::Element item = tree_.itemOf(node);
    const QStringList files = list.hasCompanion ? ListItems::filesNamedBy(item) : QStringList();
    QTreeWidgetItem* neighbour = tree_.nodeBefore(node) != tree_.root() ? tree_.nodeBefore(node) : tree_.nodeAfter(node);
    if (item == shown_)
        shown_ = {};
    model::ListView(window_.xmlDoc().root(), list.itemTag).remove(item);
    tree_.removeProject(node);
    deleteFilesNoItemNames(files);
    state.docModified = true;
    if (tree_.projectCount() > 0) {
        // The page shows the project beside the deleted one, never the deleted one.
        moveTo(neighbour);
        window_.enableListNavigation(2);
    } else {
        window_.page(state.curDocType)->clearPage();
        showEmptyList();
    }
}

void InstitutionList::deleteFilesNoItemNames(const QStringList& files) const {
    const ListKind& list = *listKind(window_.state().curDocType);
    const QSet<QString> stillNamed = ListItems::filesNamedByList(window_.xmlDoc().root(), list.itemTag);
    const QDir work = QFileInfo(window_.state().workXmlPath).dir();
    for (const QString& name : files)
        if (FileNames::isBareFileName(name) && !stillNamed.contains(name.toLower()))
            QFile::remove(work.filePath(name));
}

void InstitutionList::exportPersonalDocument() {
    if (!isListOpen())
        return;
    QTreeWidgetItem* node = selectedProjectOrTell();
    if (!node)
        return;
    if (!(tree_.itemOf(node) == shown_))
        showNode(node);  // the export writes what the page shows
    window_.output().exportWord();
}

void InstitutionList::toggleProjectTree() {
    QTreeWidget* tree = window_.projectTree();
    // The menu item has toggled its own check mark already: the tree says what to do.
    const bool show = tree->isHidden();
    tree->setVisible(show);
    window_.commandSet().setChecked(QStringLiteral("N11"), show);
    window_.resize(window_.width() + (show ? tree->width() : -tree->width()), window_.height());
}
