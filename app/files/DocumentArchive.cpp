#include "app/files/DocumentArchive.h"

#include "app/files/WorkFolders.h"
#include "platform/AppError.h"
#include "platform/ZipArchive.h"

#include <QDir>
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

// Moves every entry of from into to, replacing files of the same name.
void moveContents(const QString& from, const QString& to) {
    QDir source(from);
    QDir().mkpath(to);
    for (const QFileInfo& entry : source.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir() && !entry.isSymLink()) {
            moveContents(entry.absoluteFilePath(), target);
            continue;
        }
        QFile::remove(target);
        if (!QFile::rename(entry.absoluteFilePath(), target))
            throw AppError(QStringLiteral("无法写入文件“%1”").arg(target));
    }
}

}  // namespace

std::optional<Recognised> recognise(const QString& rootName, const QString& userType) {
    for (const Row& row : kRecognition)
        if (rootName == QLatin1String(row.root) && (!row.mode || userType == QLatin1String(row.mode)))
            return Recognised{row.kind, row.isList};
    return std::nullopt;
}

bool hasXmlExtension(const QString& entryName) {
    const qsizetype start = std::max(entryName.lastIndexOf(QLatin1Char('\\')), entryName.lastIndexOf(QLatin1Char(':')));
    const qsizetype dot = entryName.lastIndexOf(QLatin1Char('.'));
    return dot > start && entryName.mid(dot) == QLatin1String(".xml");
}

QString Staged::xmlPath() const { return QDir(*folder).filePath(xmlEntryName); }

Staged stage(const QString& zipPath, const Paths& paths) {
    const QString dir = QDir(paths.workBase).filePath(QStringLiteral("opening-") + QUuid::createUuid().toString(QUuid::Id128));
    Staged staged;
    staged.folder = std::shared_ptr<QString>(new QString(dir), [](QString* path) {
        QDir(*path).removeRecursively();
        delete path;
    });
    ZipArchive::unpack(zipPath, dir);
    for (const ZipArchive::Entry& entry : ZipArchive::list(zipPath)) {
        if (!entry.isDirectory && hasXmlExtension(entry.name)) {
            staged.xmlEntryName = QString(entry.name).replace(QLatin1Char('\\'), QLatin1Char('/'));
            break;
        }
    }
    if (staged.xmlEntryName.isEmpty())
        throw AppError(QStringLiteral("文件“%1”中没有XML文档（扩展名为.xml的文件），无法打开。").arg(QFileInfo(zipPath).fileName()));
    staged.document = std::make_shared<XmlDocument>();
    staged.document->load(staged.xmlPath());
    return staged;
}

QString commit(const Staged& staged, const Paths& paths) {
    WorkFolders::prepareEmptyDir(paths.tempFilesDir());
    moveContents(*staged.folder, paths.tempFilesDir());
    return QDir(paths.tempFilesDir()).filePath(staged.xmlEntryName);
}

}  // namespace DocumentArchive
