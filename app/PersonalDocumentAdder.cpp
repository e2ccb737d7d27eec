/*
 * Adds the projects of a handed-in zip, either a single project or a whole list, to the list
 * document open in the workspace. The zip is unpacked into a work folder and the root tag of its
 * XML tells which of the two it is; each project is then checked, its Word file copied beside the
 * list's XML where the kind has one, and a copy of its element appended. The titles and file names
 * in use grow along the way, so later projects are tested against earlier ones. What was appended
 * and placed is recorded, and the destructor takes it back unless the run reached its commit.
 */
#include "app/PersonalDocumentAdder.h"

#include "app/ListItems.h"
#include "app/ListKind.h"
#include "app/Workspace.h"
#include "app/files/DocumentArchive.h"
#include "app/files/DocumentTexts.h"
#include "app/files/FileNames.h"
#include "app/files/SaveLeftovers.h"
#include "app/files/WorkFolders.h"
#include "model/DocumentList.h"
#include "model/ListView.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/FileFailure.h"
#include "platform/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

// A handed-in file that cannot be read, or holds a project its page cannot show.
void tellDamaged(const QString& message) { Dialogs::inform(message, u("文件已损坏"), Dialogs::Ok); }

}  // namespace

// The kind is settled once, here. The shown document type must be one listKind knows, as its
// result is dereferenced untested.
PersonalDocumentAdder::PersonalDocumentAdder(Workspace& workspace)
    : workspace_(workspace), kind_(*listKind(workspace.state().curDocType)) {}

// Runs after a refusal as well as after an error; where nothing was added yet, both records are
// empty and rollBack changes nothing.
PersonalDocumentAdder::~PersonalDocumentAdder() {
    if (!committed_)
        rollBack();
}

void PersonalDocumentAdder::addFromArchive() {
    const QString chosen = Dialogs::get().openFileName(u("打开"), FileNames::zipFilter());
    if (chosen.isEmpty() || WorkFolders::refuseSource(workspace_.paths(), chosen))
        return;
    // Settled before the folder is emptied, so a choice that ends here leaves the last unpacked
    // document in place.
    const QString zip = SaveLeftovers::documentToRead(chosen);
    if (zip.isEmpty())
        return;
    // The folder holds the last handed-in document only: an earlier one's files, in
    // subfolders too, could otherwise stand in for files this one lacks.
    const QString folder = workspace_.paths().personFileDir();
    QDir(folder).removeRecursively();
    if (!QDir().mkpath(folder))
        throw AppError(u("无法创建文件夹“%1”").arg(folder));
    QString entry;
    // Only a damaged file ends in a message here; other errors go on to the caller.
    try {
        entry = DocumentArchive::xmlEntryName(ZipArchive::unpack(zip, folder), zip, u("添加"));
    } catch (const DamagedFile& e) {
        tellDamaged(e.message());
        return;
    }
    addPersonalDocument(QDir(folder).filePath(entry), zip);
}

void PersonalDocumentAdder::addPersonalDocument(const QString& path, const QString& zip) {
    XmlDocument& handedIn = workspace_.xmlTemp();
    try {
        DocumentArchive::loadXml(handedIn, path, zip);
    } catch (const DamagedFile& e) {
        tellDamaged(e.message());
        return;
    }
    const QString root = handedIn.rootName();
    const QString file = DocumentTexts::fileName(zip);
    const bool single = root == u(kind_.itemTag);
    if (!single && root != u(kind_.listTag)) {
        refuseOtherKind(handedIn, zip);
        return;
    }
    // A single document is its own root element; wrapped in a list, it goes through the same loop
    // as the projects of a handed-in list.
    const QList<model::Element> projects =
        single ? QList<model::Element>{model::Element(handedIn.root())} : ListItems::itemsOf(handedIn.root(), kind_.itemTag);
    if (projects.isEmpty()) {
        Dialogs::inform(u("文件“%1”中没有项目，没有添加任何项目。").arg(file), u("提示"), Dialogs::Ok);
        return;
    }
    // A handed-in list is taken whole or not at all as to the programme: a project of another
    // one stops the add before anything is added, naming each such project.
    if (!single) {
        QStringList others;
        for (const model::Element& project : std::as_const(projects))
            if (const QString kind = ListItems::textIn(project, "kind"); kind != u("青年项目"))
                others << u("“%1”（项目类别“%2”）").arg(ListItems::textIn(project, "title"), kind);
        if (!others.isEmpty()) {
            Dialogs::inform(u("文件“%1”中的以下项目不是青年项目，该软件只能添加青年项目：\n%2\n文件中的项目都没有添加。")
                                .arg(file, others.join(QLatin1Char('\n'))),
                            u("提示"), Dialogs::IconInformation);
            return;
        }
    }
    zip_ = zip;

    // The Word files are looked for beside the XML, which need not stand at the top of the
    // unpacked folder.
    sourceFolder_ = QFileInfo(path).absolutePath();
    // The caption of the list's root counts as a title in use, so a project of that name is
    // refused as a duplicate.
    titles_ = {u(kind_.rootCaption)};
    for (int i = 0; i < workspace_.projectCount(); ++i)
        titles_.insert(workspace_.projectTitle(i));
    namedFiles_ = ListItems::filesNamedByList(workspace_.xmlDoc().root(), kind_.itemTag);
    // A list's project skipped (a duplicate, a missing Word file, one the page cannot show)
    // leaves the others added, shown and saveable; an error throws out and takes every one of
    // them back (the destructor).
    for (const model::Element& project : projects)
        if (take(project, single) == Outcome::Stopped)
            break;
    // A stop in the loop arrives here too: projects added before it are kept, and from now on the
    // destructor leaves them in place.
    committed_ = true;
    workspace_.commitAddedProjects(added_, addedTitles_);
}

// Tries the document for damage first, then words the refusal by its root tag; a tag that has no
// name to be called by is reported as no document of the program.
void PersonalDocumentAdder::refuseOtherKind(const XmlDocument& handedIn, const QString& zip) {
    // A document of the program its page cannot show is damaged, whatever its kind.
    const QString damage = DocumentArchive::damage(
        handedIn, zip, [this](DocKind kind, const model::Element& shown) { workspace_.tryLoad(kind, shown); });
    if (!damage.isEmpty()) {
        tellDamaged(damage);
        return;
    }
    const QString called = DocumentTexts::called(handedIn.rootName());
    const QString holds = called.isEmpty() ? DocumentTexts::notADocument(zip, handedIn.rootName())
                                           : u("文件“%1”中是%2").arg(DocumentTexts::fileName(zip), called);
    Dialogs::inform(holds + u("，不能添加到%1的单位文档中。").arg(u(kind_.rootCaption)) + u(kind_.wrongKindMessage), u("文档格式不符"),
                    Dialogs::Ok);
}

// Words the message by where the title was met first: in addedTitles_ it came from this same file,
// otherwise it was in use before the add began. With projects A, B, A in a file and neither in the
// list, the third gets the message about several in one file.
QString PersonalDocumentAdder::duplicate(const model::Element& project, const QString& title, bool single) const {
    const QString file = DocumentTexts::fileName(zip_);
    const QString name = DocumentTexts::projectName(kind_.kind, project);
    if (single)
        return u("文件“%1”中的项目%2已经在单位文档中。该项目已经存在！").arg(file, name);
    if (addedTitles_.contains(title))
        return u("文件“%1”中有多个项目%2，只添加了其中的第一个。").arg(file, name);
    return u("文件“%1”中的项目%2已经在单位文档中，没有添加该项目。").arg(file, name);
}

// Whatever can refuse a project comes before appendCopy, so a refused one leaves no element in the
// list.
PersonalDocumentAdder::Outcome PersonalDocumentAdder::take(const model::Element& project, bool single) {
    if (const QString refusal = DocumentTexts::notOfTheProgramme(zip_, kind_.kind, false, project); !refusal.isEmpty()) {
        Dialogs::inform(refusal, u("提示"), Dialogs::IconInformation);
        return Outcome::Stopped;
    }
    // The programme test above stops a list as well; the refusals below stop a single document but
    // only skip the one project of a list.
    const Outcome refused = single ? Outcome::Stopped : Outcome::Skipped;
    QString title;
    try {
        title = project.textOf("title");
    } catch (const AppError& e) {
        tellDamaged(DocumentArchive::damaged(zip_, e.message()));  // a title that cannot be read is not quoted
        return refused;
    }
    if (titles_.contains(title)) {
        Dialogs::inform(duplicate(project, title, single), u("项目重复"), Dialogs::Ok);
        return refused;
    }
    // A project the page cannot show would be in the list without ever being seen.
    try {
        workspace_.tryLoad(kind_.kind, project);
    } catch (const AppError& e) {
        tellDamaged(DocumentArchive::damaged(zip_, (title.isEmpty() ? QString() : u("项目“%1”：").arg(title)) + e.message()));
        return refused;
    }
    QString companion;
    if (kind_.hasCompanion) {
        QString why;
        companion = placeCompanion(project, &why);
        if (companion.isEmpty()) {
            Dialogs::inform(single ? why + u("不能打开该文档，未找到三页word文件。") : u("不能打开") + title + u("文档的三页word文件。"),
                            u("文件丢失"), Dialogs::Ok);
            return refused;
        }
    }
    const model::Element added(model::appendCopy(workspace_.xmlDoc().root(), project.xml(), kind_.itemTag));
    // Recorded before the file name is written, so an error from setTextOf still finds the new
    // element among those rollBack removes.
    added_ << added;
    addedTitles_ << title;
    // The copied element still names the handed-in file; it is rewritten only when the file had to
    // be placed under another name.
    if (kind_.hasCompanion && companion != project.textOf("GUIDstr"))
        added.setTextOf("GUIDstr", companion);
    // An empty title is entered like any other, so a second untitled project in the file counts as
    // a duplicate.
    titles_.insert(title);
    return Outcome::Added;
}

// Returns the name the Word file got in the list's work folder, or an empty string with the reason
// in why, which must not be null.
QString PersonalDocumentAdder::placeCompanion(const model::Element& project, QString* why) {
    const QString name = project.textOf("GUIDstr");
    const QString from = QDir(sourceFolder_).filePath(name);
    const QString file = DocumentTexts::fileName(zip_);
    const QString title = DocumentTexts::projectName(kind_.kind, project);
    if (name.isEmpty()) {
        *why = u("文件“%1”中的项目%2没有写明它的三页word文件。").arg(file, title);
        return {};
    }
    if (!FileNames::isBareFileName(name)) {
        *why = u("文件“%1”中的项目%2把三页word文件的文件名写成了“%3”，这不是一个文件名。").arg(file, title, name);
        return {};
    }
    if (!QFileInfo(from).isFile()) {
        *why = u("文件“%1”中没有项目%2的三页word文件“%3”。").arg(file, title, name);
        return {};
    }
    // A file another item names, or any other file of the work folder, is never replaced.
    const QDir work = QFileInfo(workspace_.state().workXmlPath).dir();
    // Names are compared in lower case, so A.docx and a.docx count as one. The disk is asked as
    // well, since the work folder can hold files no item names.
    auto taken = [&](const QString& placed) {
        return namedFiles_.contains(placed.toLower()) || QFileInfo::exists(work.filePath(placed));
    };
    QString placed = name;
    if (taken(placed))
        placed = ListItems::freshFileName(name);
    // The fresh name is tested like the first one, and the copy is tried only when the name is
    // free.
    if (taken(placed) || !WorkFolders::copyOver(from, work.filePath(placed))) {
        *why = FileFailure::cannotWrite(work.filePath(placed), FileFailure::writeReasonAt(work.filePath(placed))) + u("。");
        return {};
    }
    namedFiles_.insert(placed.toLower());
    // Recorded only after a copy to a free name succeeded, so rollBack deletes no file that stood
    // there before.
    placedFiles_ << work.filePath(placed);
    return placed;
}

// Elements and files have separate records because an error can strike when a file is placed and
// its element not yet appended.
void PersonalDocumentAdder::rollBack() {
    const model::ListView list(workspace_.xmlDoc().root(), kind_.itemTag);
    for (const model::Element& item : std::as_const(added_))
        list.remove(item);
    for (const QString& file : std::as_const(placedFiles_))
        QFile::remove(file);
}
