#include "app/files/DocumentArchive.h"

#include "app/ListItems.h"
#include "app/ListKind.h"
#include "app/files/WorkFolders.h"

#include "platform/AppError.h"
#include "platform/FileMove.h"
#include "platform/FolderDisposal.h"
#include "platform/ZipArchive.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace DocumentArchive {

namespace {

struct Row {
    const char* root;
    const char* mode;  // nullptr: any mode
    DocKind kind;
    bool isList;
};

// Tested in this order; names and modes compare exactly.
const Row kRecognition[] = {
    {"applySheet", "Personal", DocKind::Apply, false},
    {"tasksheet", "Personal", DocKind::Task, false},
    {"MidCheck", nullptr, DocKind::MidCheck, false},
    {"CheckApply", nullptr, DocKind::CheckApply, false},
    {"FinishReporting", nullptr, DocKind::FinishReporting, false},
    {"applySheetList", "Unit", DocKind::Apply, true},
    {"taskSheetList", "Unit", DocKind::Task, true},
};

// The renames of a commit, undone in reverse order when a later one fails, so the work
// folder ends either with the new document's files or exactly as it was.
class MoveJournal {
public:
    // A commit that failed is told by its caller; a rename that cannot be undone leaves its file
    // whole under the new name, and a destructor has nobody to tell.
    ~MoveJournal() { static_cast<void>(undo()); }
    // Renames from to to (never over an existing file); false when it could not.
    bool tryMove(const QString& from, const QString& to) {
        if (!FileMove::move(from, to).done())
            return false;
        moves_.append({from, to});
        return true;
    }
    void move(const QString& from, const QString& to) {
        if (!tryMove(from, to))
            throw AppError(QStringLiteral("无法写入文件“%1”").arg(to));
    }
    void makeDir(const QString& dir) {
        if (QFileInfo(dir).isDir())
            return;
        if (!QDir().mkdir(dir))
            throw AppError(QStringLiteral("无法创建文件夹“%1”").arg(dir));
        madeDirs_.append(dir);
    }
    void keep() { done_ = true; }
    // Puts every file moved back under its old name, the last first, unless kept: the files that
    // could not go back, each whole where it lies.
    [[nodiscard]] QStringList undo() {
        if (done_)
            return {};
        done_ = true;
        QStringList stuck;
        for (auto it = moves_.crbegin(); it != moves_.crend(); ++it)
            if (!FileMove::move(it->second, it->first).done())
                stuck << QDir::toNativeSeparators(it->second);
        for (auto it = madeDirs_.crbegin(); it != madeDirs_.crend(); ++it)
            QDir().rmdir(*it);
        return stuck;
    }

private:
    QList<QPair<QString, QString>> moves_;
    QStringList madeDirs_;
    bool done_ = false;
};

QFileInfoList entriesOf(const QString& dir) {
    return QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Moves every entry of from into to, merging folders. A file of the same name, which an
// earlier document left in a subfolder the work folder keeps, goes aside first; a folder of
// the same name as a file is an error.
void moveContents(const QString& from, const QString& to, const QString& aside, MoveJournal& journal) {
    journal.makeDir(to);
    for (const QFileInfo& entry : entriesOf(from)) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir() && !entry.isSymLink()) {
            moveContents(entry.absoluteFilePath(), target, aside, journal);
            continue;
        }
        if (const QFileInfo there(target); there.isSymLink() || there.isFile())
            journal.move(target, QDir(aside).filePath(QUuid::createUuid().toString(QUuid::Id128)));
        journal.move(entry.absoluteFilePath(), target);
    }
}

// The entry name's extension from its last dot ("" for none).
QString extensionOf(const QString& entryName) {
    const qsizetype start = std::max(entryName.lastIndexOf(QLatin1Char('\\')), entryName.lastIndexOf(QLatin1Char(':')));
    const qsizetype dot = entryName.lastIndexOf(QLatin1Char('.'));
    return dot > start ? entryName.mid(dot) : QString();
}

std::function<bool(const QString&, const QString&)>& folderRenameHook() {
    static std::function<bool(const QString&, const QString&)> hook;
    return hook;
}

bool renameFolder(const QString& from, const QString& to) {
    return folderRenameHook() ? folderRenameHook()(from, to) : FileMove::moveFolder(from, to);
}

// Puts the files set aside back into a new work folder one by one, when the folder itself
// could not go back; throws when they cannot, naming where they are.
void restoreAside(const QString& aside, const QString& work) {
    bool restored = QDir().mkpath(work);
    for (const QFileInfo& entry : entriesOf(aside))
        restored = restored && FileMove::move(entry.absoluteFilePath(), QDir(work).filePath(entry.fileName())).done();
    if (!restored)
        throw AppError(QStringLiteral("无法写入文件夹“%1”，原有的文件在“%2”中").arg(work, aside));
    QDir().rmdir(aside);
}

// The work folder and the staged folder swapped whole, two renames in place of one per file:
// for a work folder without subfolders, which a swap would take away. False when it cannot be
// done, with the work folder as it was. The shown document's files wait in aside.
bool swapFolders(const QString& work, const QString& staged, const QString& aside) {
    if (QDirIterator(work, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).hasNext())
        return false;
    if (!renameFolder(work, aside))
        return false;
    if (renameFolder(staged, work))
        return true;
    if (!renameFolder(aside, work))
        restoreAside(aside, work);
    return false;
}

// Undoes a swap: the opened files go, the shown document's come back from aside.
void unswapFolders(const QString& work, const QString& aside, const Paths& paths) {
    const QString opened = QDir(paths.workBase).filePath(WorkFolders::kOpeningPrefix + QUuid::createUuid().toString(QUuid::Id128));
    if (renameFolder(work, opened))
        FolderDisposal::dispose(opened);
    else
        QDir(work).removeRecursively();
    if (!renameFolder(aside, work))
        restoreAside(aside, work);
}

}  // namespace

std::optional<Recognised> recognise(const QString& rootName, const QString& userType) {
    for (const Row& row : kRecognition)
        if (rootName == QLatin1String(row.root) && (!row.mode || userType == QLatin1String(row.mode)))
            return Recognised{row.kind, row.isList};
    return std::nullopt;
}

bool hasXmlExtension(const QString& entryName) { return extensionOf(entryName) == QLatin1String(".xml"); }

QString xmlEntryName(const QList<ZipArchive::Entry>& entries, const QString& zipPath, const QString& verb) {
    const QString file = QDir::toNativeSeparators(zipPath);
    for (const ZipArchive::Entry& entry : entries)
        if (!entry.isDirectory && hasXmlExtension(entry.name))
            return QString(entry.name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Only ".xml" in lower case is read, as it always was: an entry that differs only by its
    // case is named, so that the user sees why it is not taken.
    for (const ZipArchive::Entry& entry : entries) {
        const QString extension = extensionOf(entry.name);
        if (!entry.isDirectory && extension.compare(QLatin1String(".xml"), Qt::CaseInsensitive) == 0)
            throw AppError(QStringLiteral("文件“%1”中的XML文档“%2”的扩展名“%3”不是小写的“.xml”，本程序只读取扩展名为小写“.xml”的"
                                          "XML文档，无法%4。")
                               .arg(file, entry.name, extension, verb));
    }
    throw AppError(QStringLiteral("文件“%1”中没有XML文档（扩展名为.xml的文件），无法%2。").arg(file, verb));
}

Shown firstShown(const XmlDocument& document) {
    const QString root = document.rootName();
    auto recognised = recognise(root, QStringLiteral("Personal"));
    if (!recognised)
        recognised = recognise(root, QStringLiteral("Unit"));
    if (!recognised)
        return {};
    const model::Element element(document.root());
    if (!recognised->isList)
        return {recognised->kind, element};
    return {recognised->kind, ListItems::itemsOf(element.xml(), listKind(recognised->kind)->itemTag).value(0)};
}

QString damage(const XmlDocument& document, const QString& zipPath,
               const std::function<void(DocKind, const model::Element&)>& tryLoad) {
    const Shown shown = firstShown(document);
    if (shown.root.isNull())
        return {};
    try {
        tryLoad(shown.kind, shown.root);
    } catch (const AppError& e) {
        return damaged(zipPath, e.message());
    }
    return {};
}

void loadXml(XmlDocument& document, const QString& xmlPath, const QString& zipPath) {
    try {
        document.load(xmlPath);
    } catch (const XmlParseError& e) {
        // Where the text stops being XML, without the parser's sentence or the text itself.
        throw DamagedFile(damaged(zipPath, QStringLiteral("其中的XML文档“%1”不是格式正确的XML（第%2行第%3个字符处有错误），无法读取。")
                                            .arg(QFileInfo(xmlPath).fileName())
                                            .arg(e.line())
                                            .arg(e.column())));
    } catch (const AppError& e) {
        // The detail may quote a name of the XML, which may be long.
        constexpr qsizetype kDetailLength = 300;
        QString detail = e.message();
        if (detail.size() > kDetailLength)
            detail = detail.left(kDetailLength) + QStringLiteral("…");
        throw DamagedFile(damaged(zipPath, QStringLiteral("其中的XML文档无法读取：") + detail));
    }
}

QString damaged(const QString& zipPath, const QString& what) {
    return QStringLiteral("文件“%1”已损坏：").arg(QDir::toNativeSeparators(zipPath)) + what;
}

QString Staged::xmlPath() const { return QDir(*folder).filePath(xmlEntryName); }

Staged stage(const QString& zipPath, const Paths& paths) {
    const QString dir = QDir(paths.workBase).filePath(WorkFolders::kOpeningPrefix + QUuid::createUuid().toString(QUuid::Id128));
    Staged staged;
    staged.folder = std::shared_ptr<QString>(new QString(dir), [](QString* path) {
        FolderDisposal::dispose(*path);
        delete path;
    });
    staged.xmlEntryName = xmlEntryName(ZipArchive::unpack(zipPath, dir), zipPath, QStringLiteral("打开"));
    staged.document = std::make_shared<XmlDocument>();
    loadXml(*staged.document, staged.xmlPath(), zipPath);
    return staged;
}

void setFolderRenameForTests(std::function<bool(const QString& from, const QString& to)> rename) {
    folderRenameHook() = std::move(rename);
}

QString commit(const Staged& staged, const Paths& paths, const std::function<void()>& whilePlaced) {
    const QString work = paths.tempFilesDir();
    if (!QDir().mkpath(work))
        throw AppError(QStringLiteral("无法创建文件夹“%1”").arg(work));
    const QString aside = QDir(paths.workBase).filePath(WorkFolders::kPreviousPrefix + QUuid::createUuid().toString(QUuid::Id128));
    if (swapFolders(work, *staged.folder, aside)) {
        try {
            if (whilePlaced)
                whilePlaced();
        } catch (...) {
            unswapFolders(work, aside, paths);
            throw;
        }
        // The shown document's files go on their own time: nothing refers to them any more.
        FolderDisposal::dispose(aside);
        return QDir(work).filePath(staged.xmlEntryName);
    }
    // The shown document's files go aside first; they come back when any move fails, or when
    // what follows the moves does.
    MoveJournal journal;
    try {
        journal.makeDir(aside);
        for (const QFileInfo& entry : entriesOf(work)) {
            // As the emptying of the folder: subfolders stay, a file that cannot go stays too.
            if (!entry.isDir() || entry.isSymLink())
                journal.tryMove(entry.absoluteFilePath(), QDir(aside).filePath(entry.fileName()));
        }
        moveContents(*staged.folder, work, aside, journal);
        if (whilePlaced)
            whilePlaced();
    } catch (const AppError& e) {
        // The failure says where the files are that could not go back.
        const QStringList stuck = journal.undo();
        if (stuck.isEmpty())
            throw;
        throw AppError(e.message() + QStringLiteral("\n以下文件没能放回原处，仍在：\n") + stuck.join(u'\n'));
    }
    journal.keep();
    FolderDisposal::dispose(aside);
    return QDir(work).filePath(staged.xmlEntryName);
}

}  // namespace DocumentArchive
