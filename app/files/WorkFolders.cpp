/*
 * Decides where the open document's working files lie, clears them between documents and keeps the
 * user's own files out of those folders. The path checks rest on one chain: resolved brings a path
 * to a comparable form, isInside compares it with a folder brought to the same form, and
 * programFolderHolding names the folder that matched. The refusals turn that answer into a
 * message. Nothing is cached, so each answer reflects the disk at the moment of the call.
 */
#include "app/files/WorkFolders.h"

#include "platform/Dialogs.h"
#include "platform/FileMove.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace WorkFolders {

QList<Companion> companionsOf(DocKind kind) {
    if (kind == DocKind::Apply)
        return {Companion::ApplyAttachment};
    if (kind == DocKind::FinishReporting)
        return {Companion::TechReport, Companion::WorkReport};
    return {};
}

QString prepareEmptyDir(const QString& dir) {
    QDir folder(dir);
    if (!folder.exists())
        return QDir().mkpath(dir) ? dir : QString();
    // Hidden and System are needed: without them dot files and links whose target is gone would
    // not be listed and would stay behind.
    const QFileInfoList entries =
        folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // isDir follows links, so a link to a folder also reports true; the second test sends it
        // on to removal, which deletes the link and not its target.
        if (entry.isDir() && !entry.isSymLink())
            continue;  // subfolders are never removed
        QFile::remove(entry.absoluteFilePath());  // a failure leaves the file
    }
    // Returned even when a file could not be removed, so a non-empty result proves that the folder
    // exists, not that it is empty.
    return dir;
}

QString workingCopy(const Paths& paths, Companion companion, const QString& companionName) {
    // Indexed by the Companion value, so the order must match the enum.
    static const char* const stems[] = {"temp", "tempjsbg", "tempgzbg"};
    // Only the ending of the name counts: "a.DOC" for TechReport gives tempjsbg.doc, while
    // "a.docx" or no name gives tempjsbg.docx.
    const QString suffix = companionName.endsWith(QLatin1String(".doc"), Qt::CaseInsensitive) ? QStringLiteral(".doc")
                                                                                              : QStringLiteral(".docx");
    return QDir(paths.workTemplateDir()).filePath(QString::fromLatin1(stems[static_cast<int>(companion)]) + suffix);
}

QString blankFile(const Paths& paths, Companion companion) {
    static const char* const blanks[] = {"applyword.docx", "jsbg.docx", "gzbg.docx"};
    return paths.templateFile(QString::fromLatin1(blanks[static_cast<int>(companion)]));
}

namespace {

// A path with links resolved as far as it exists, so that another spelling of the same folder
// (a link, "..", a different case on Windows) compares equal.
QString resolved(const QString& path) {
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    // Climbs to the nearest existing ancestor, collecting the missing names: with only /a present,
    // /a/new/x.zip ends as existing "/a" and rest "new/x.zip".
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).absolutePath();
        // A root is its own parent; without this stop a missing drive would loop forever.
        if (parent == existing)
            break;
        rest = QFileInfo(existing).fileName() + (rest.isEmpty() ? QString() : QLatin1Char('/') + rest);
        existing = parent;
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    const QString base = canonical.isEmpty() ? existing : canonical;
    return rest.isEmpty() ? base : QDir(base).filePath(rest);
}

bool isInside(const QString& path, const QString& folder) {
    // The added slash keeps a sibling such as "tempfiles2" from counting as inside "tempfiles".
    return path.compare(folder, fileNameCase()) == 0 || path.startsWith(folder + QLatin1Char('/'), fileNameCase());
}

// The program's Template folder or the working copies' folder holding path, else "".
QString templateFolderHolding(const Paths& paths, const QString& path) {
    // Expects path already resolved; the folder is returned as Paths spells it.
    for (const QString& folder : {paths.templateDir(), paths.workTemplateDir()})
        if (isInside(path, resolved(folder)))
            return folder;
    return {};
}

}  // namespace

QString programFolderHolding(const Paths& paths, const QString& path) {
    if (path.isEmpty())
        return {};
    const QString p = resolved(path);
    if (const QString folder = templateFolderHolding(paths, p); !folder.isEmpty())
        return folder;
    for (const QString& folder : {paths.tempFilesDir(), paths.personFileDir()})
        if (isInside(p, resolved(folder)))
            return folder;
    // An open stages its files in folders of the work base that it removes afterwards.
    const QString base = resolved(paths.workBase);
    // With base "/w", "/w/opening-1/a.xml" becomes "opening-1/a.xml", whose first section names
    // the folder "/w/opening-1". The base itself gives "" and matches no prefix.
    const QString inBase = isInside(p, base) ? p.mid(base.size() + 1) : QString();
    if (inBase.startsWith(kOpeningPrefix) || inBase.startsWith(kPreviousPrefix))
        return QDir(paths.workBase).filePath(inBase.section(QLatin1Char('/'), 0, 0));
    return {};
}

bool isProgramFolder(const Paths& paths, const QString& path) { return !programFolderHolding(paths, path).isEmpty(); }

QString targetRefusal(const Paths& paths, const QString& file) {
    // A file written there would replace a template or a working file the program relies on.
    if (const QString folder = templateFolderHolding(paths, resolved(file)); !folder.isEmpty())
        return QStringLiteral("不能保存到程序的模板文件夹“%1”中，请选择其他位置！")
            .arg(QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(folder).absoluteFilePath())));
    // Comes after the template test because isProgramFolder is true for template folders too, and
    // this message about clearing would be wrong for them.
    if (!isProgramFolder(paths, QFileInfo(file).absolutePath()))
        return {};
    return QStringLiteral("“%1”位于本程序的工作文件夹中，那里的文件会被程序清除，请选择其他位置。").arg(QDir::toNativeSeparators(file));
}

bool refuseTarget(const Paths& paths, const QString& file) {
    const QString refusal = targetRefusal(paths, file);
    if (refusal.isEmpty())
        return false;
    Dialogs::inform(refusal, QStringLiteral("提示"), Dialogs::IconWarning);
    return true;
}

bool refuseSource(const Paths& paths, const QString& file) {
    const QString folder = programFolderHolding(paths, QFileInfo(file).absolutePath());
    if (folder.isEmpty())
        return false;
    const QString shown = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    // The Template folder is never emptied: the program keeps its templates and its working
    // copies of the Word files there, and replaces those copies.
    const bool templates = !templateFolderHolding(paths, resolved(QFileInfo(file).absolutePath())).isEmpty();
    const QString why = templates ? QStringLiteral("位于本程序的模板文件夹“%2”中，那里存放程序的模板和它的word工作文件，不能从那里打开或添加文档。")
                                  : QStringLiteral("位于本程序的工作文件夹“%2”中，程序会清除那里的文件，不能从那里打开。");
    // Both values go into one arg call, so a "%2" within the file name is not taken for a
    // placeholder.
    Dialogs::inform((QStringLiteral("文件“%1”") + why + QStringLiteral("请先将它复制到其他位置。")).arg(QDir::toNativeSeparators(file), shown),
                    QStringLiteral("提示"), Dialogs::IconWarning);
    return true;
}

bool copyOver(const QString& from, const QString& to) {
    // Tested before mkpath, so a missing source leaves no new folder behind.
    if (!QFileInfo(from).isFile())
        return false;
    QDir().mkpath(QFileInfo(to).absolutePath());
    return FileMove::copyOver(from, to).done();
}

bool copyBlankToWorkingCopy(const Paths& paths, Companion companion) {
    return copyOver(blankFile(paths, companion), workingCopy(paths, companion));
}

void clearWorkFiles(const Paths& paths, DocumentState& state) {
    // The last document may have left either extension; workingCopy reads only the ending, so the
    // bare extension serves as a name.
    for (Companion c : {Companion::ApplyAttachment, Companion::TechReport, Companion::WorkReport})
        for (const char* ext : {".docx", ".doc"})
            QFile::remove(workingCopy(paths, c, QString::fromLatin1(ext)));
    prepareEmptyDir(paths.tempFilesDir());
    prepareEmptyDir(paths.personFileDir());
    state.workXmlPath = QDir(paths.tempFilesDir()).filePath(QStringLiteral("temp.xml"));
}

}  // namespace WorkFolders
