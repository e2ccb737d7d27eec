#include "app/files/WorkFolders.h"

#include "platform/Dialogs.h"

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
    const QFileInfoList entries =
        folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir() && !entry.isSymLink())
            continue;  // subfolders are never removed
        QFile::remove(entry.absoluteFilePath());  // a failure leaves the file
    }
    return dir;
}

QString workingCopy(const Paths& paths, Companion companion, const QString& companionName) {
    static const char* const stems[] = {"temp", "tempjsbg", "tempgzbg"};
    const QString suffix = companionName.endsWith(QLatin1String(".doc"), Qt::CaseInsensitive) ? QStringLiteral(".doc")
                                                                                              : QStringLiteral(".docx");
    return QDir(paths.workTemplateDir()).filePath(QString::fromLatin1(stems[static_cast<int>(companion)]) + suffix);
}

QString blankFile(const Paths& paths, Companion companion) {
    static const char* const blanks[] = {"applyword.docx", "jsbg.docx", "gzbg.docx"};
    return paths.templateFile(QString::fromLatin1(blanks[static_cast<int>(companion)]));
}

namespace {

bool isInside(const QString& path, const QString& folder) {
    const QString f = QDir::cleanPath(QDir(folder).absolutePath());
    return path == f || path.startsWith(f + QLatin1Char('/'));
}

}  // namespace

bool isProgramFolder(const Paths& paths, const QString& path) {
    if (path.isEmpty())
        return false;
    const QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString base = QDir::cleanPath(QDir(paths.workBase).absolutePath());
    for (const QString& folder : {paths.tempFilesDir(), paths.personFileDir(), paths.workTemplateDir(), paths.templateDir()})
        if (isInside(p, folder))
            return true;
    // An open stages its files in folders of the work base that it removes afterwards.
    const QString inBase = p.startsWith(base + QLatin1Char('/')) ? p.mid(base.size() + 1) : QString();
    return inBase.startsWith(QLatin1String("opening-")) || inBase.startsWith(QLatin1String("previous-"));
}

bool refuseTarget(const Paths& paths, const QString& file) {
    if (!isProgramFolder(paths, QFileInfo(file).absolutePath()))
        return false;
    Dialogs::inform(QStringLiteral("“%1”位于本程序的工作文件夹中，那里的文件会被程序清除，请选择其他位置。")
                        .arg(QDir::toNativeSeparators(file)),
                    QStringLiteral("提示"), Dialogs::IconWarning);
    return true;
}

bool copyOver(const QString& from, const QString& to) {
    if (!QFileInfo(from).isFile())
        return false;
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::remove(to);
    return QFile::copy(from, to);
}

bool copyBlankToWorkingCopy(const Paths& paths, Companion companion) {
    return copyOver(blankFile(paths, companion), workingCopy(paths, companion));
}

void clearWorkFiles(const Paths& paths, DocumentState& state) {
    for (Companion c : {Companion::ApplyAttachment, Companion::TechReport, Companion::WorkReport})
        for (const char* ext : {".docx", ".doc"})
            QFile::remove(workingCopy(paths, c, QString::fromLatin1(ext)));
    prepareEmptyDir(paths.tempFilesDir());
    prepareEmptyDir(paths.personFileDir());
    state.workXmlPath = QDir(paths.tempFilesDir()).filePath(QStringLiteral("temp.xml"));
}

}  // namespace WorkFolders
