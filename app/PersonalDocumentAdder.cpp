#include "app/PersonalDocumentAdder.h"

#include "app/InstitutionList.h"
#include "app/ListItems.h"
#include "app/ListKind.h"
#include "app/MainWindow.h"
#include "app/files/DocumentArchive.h"
#include "app/files/FileNames.h"
#include "app/files/WorkFolders.h"
#include "model/DocumentList.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/ZipArchive.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

}  // namespace

PersonalDocumentAdder::PersonalDocumentAdder(MainWindow& window, InstitutionList& list)
    : window_(window), list_(list), kind_(*listKind(window.state().curDocType)) {}

void PersonalDocumentAdder::addFromArchive() {
    const QString zip = Dialogs::get().openFileName(u("打开"), FileNames::zipFilter());
    if (zip.isEmpty())
        return;
    // The folder holds the last handed-in document only: an earlier one's files, in
    // subfolders too, could otherwise stand in for files this one lacks.
    const QString folder = window_.paths().personFileDir();
    QDir(folder).removeRecursively();
    if (!QDir().mkpath(folder))
        throw AppError(u("无法创建文件夹“%1”").arg(folder));
    ZipArchive::unpack(zip, folder);
    QString entry;
    for (const ZipArchive::Entry& e : ZipArchive::list(zip)) {
        if (!e.isDirectory && DocumentArchive::hasXmlExtension(e.name)) {
            entry = QString(e.name).replace(QLatin1Char('\\'), QLatin1Char('/'));
            break;
        }
    }
    if (entry.isEmpty())
        throw AppError(u("文件“%1”中没有XML文档（扩展名为.xml的文件），无法添加。").arg(QFileInfo(zip).fileName()));
    addPersonalDocument(QDir(folder).filePath(entry), zip);
    // An empty list stays in its empty state after a refusal.
    if (list_.tree().projectCount() > 0)
        window_.enableListNavigation(1);
}

void PersonalDocumentAdder::addPersonalDocument(const QString& path, const QString& zip) {
    XmlDocument& handedIn = window_.xmlTemp();
    DocumentArchive::loadXml(handedIn, path, zip);
    const QString root = handedIn.rootName();
    if (root == u(kind_.otherListTag) || root == u(kind_.otherItemTag)) {
        Dialogs::inform(u(kind_.wrongKindMessage), u("文档格式不符"), Dialogs::Ok);
        return;
    }
    const bool single = root == u(kind_.itemTag);
    QList<model::Element> projects;
    if (single)
        projects << model::Element(handedIn.root());
    else if (root == u(kind_.listTag))
        projects = ListItems::itemsOf(handedIn.root(), kind_.itemTag);
    // Anything else adds nothing.

    sourceFolder_ = QFileInfo(path).absolutePath();
    titles_ = list_.tree().captions();
    namedFiles_ = ListItems::filesNamedByList(window_.xmlDoc().root(), kind_.itemTag);
    bool stopped = false;
    try {
        for (const model::Element& project : projects) {
            if (take(project, single) == Outcome::Stopped) {
                stopped = true;
                break;
            }
        }
    } catch (...) {
        finish(true);
        throw;
    }
    finish(stopped);
}

void PersonalDocumentAdder::finish(bool stopped) {
    // Projects added before a refusal stay added, shown and saveable: the page shows the
    // selected node's project, and the list counts as changed.
    if (lastAdded_) {
        list_.showNode(lastAdded_);
        window_.state().docModified = true;
    }
    if ((!stopped || lastAdded_) && list_.tree().projectCount() > 0)
        list_.showPages();
}

PersonalDocumentAdder::Outcome PersonalDocumentAdder::take(const model::Element& project, bool single) {
    if (project.textOf("kind") != u("青年项目")) {
        Dialogs::inform(u("该软件只能打开青年项目！"), u("提示"), Dialogs::IconInformation);
        return Outcome::Stopped;
    }
    const Outcome refused = single ? Outcome::Stopped : Outcome::Skipped;
    const QString title = project.textOf("title");
    if (titles_.contains(title)) {
        Dialogs::inform(single ? u("该项目已经存在！") : title + u(" 已经存在！"), u("项目重复"), Dialogs::Ok);
        return refused;
    }
    QString companion;
    if (kind_.hasCompanion) {
        companion = placeCompanion(project);
        if (companion.isEmpty()) {
            Dialogs::inform(single ? u("不能打开该文档，未找到三页word文件。") : u("不能打开") + title + u("文档的三页word文件。"),
                            u("文件丢失"), Dialogs::Ok);
            return refused;
        }
    }
    const model::Element added(model::appendCopy(window_.xmlDoc().root(), project.xml(), kind_.itemTag));
    if (kind_.hasCompanion && companion != project.textOf("GUIDstr"))
        added.setTextOf("GUIDstr", companion);
    titles_.insert(title);
    lastAdded_ = list_.tree().addProject(title, added);
    list_.tree().select(lastAdded_);
    return Outcome::Added;
}

QString PersonalDocumentAdder::placeCompanion(const model::Element& project) {
    const QString name = project.textOf("GUIDstr");
    const QString from = QDir(sourceFolder_).filePath(name);
    if (!FileNames::isBareFileName(name) || !QFileInfo(from).isFile())
        return {};
    // A file another item names, or any other file of the work folder, is never replaced.
    const QDir work = QFileInfo(window_.state().workXmlPath).dir();
    auto taken = [&](const QString& placed) {
        return namedFiles_.contains(placed.toLower()) || QFileInfo::exists(work.filePath(placed));
    };
    QString placed = name;
    if (taken(placed))
        placed = ListItems::freshFileName(name);
    if (taken(placed) || !WorkFolders::copyOver(from, work.filePath(placed)))
        return {};
    namedFiles_.insert(placed.toLower());
    return placed;
}
