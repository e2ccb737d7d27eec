#include "platform/AtomicFile.h"

#include "platform/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

const QString kStem = QStringLiteral(".sorvane-save.");
const QString kSuffix = QStringLiteral(".tmp");
constexpr qsizetype kTagLength = 32;  // a UUID's hex digits

QString temporaryName(const QString& targetName) {
    return kStem + targetName + QLatin1Char('.') + QUuid::createUuid().toString(QUuid::Id128) + kSuffix;
}

bool isTemporaryOf(const QString& fileName, const QString& targetName) {
    const QString prefix = kStem + targetName + QLatin1Char('.');
    if (fileName.size() != prefix.size() + kTagLength + kSuffix.size() || !fileName.startsWith(prefix) ||
        !fileName.endsWith(kSuffix))
        return false;
    const QStringView tag = QStringView(fileName).mid(prefix.size(), kTagLength);
    return std::all_of(tag.begin(), tag.end(), [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); });
}

// Temporaries of the target that a killed save left behind. Only names of exactly our own
// pattern go: whatever else lies beside the target is the user's.
void removeLeftovers(const QDir& dir, const QString& targetName) {
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (isTemporaryOf(name, targetName))
            QFile::remove(dir.filePath(name));
}

}  // namespace

namespace AtomicFile {

void write(const QString& target, const std::function<void(const QString& tempPath)>& produce) {
    const QFileInfo info(target);
    const QDir dir = info.absoluteDir();
    if (!dir.exists())
        throw AppError(QStringLiteral("文件夹“%1”不存在").arg(info.absolutePath()));
    removeLeftovers(dir, info.fileName());
    const QString temp = dir.filePath(temporaryName(info.fileName()));
    try {
        produce(temp);
        std::error_code ec;
        // std::filesystem::rename replaces an existing target in one step.
        std::filesystem::rename(QFile::encodeName(temp).toStdString(), QFile::encodeName(info.absoluteFilePath()).toStdString(), ec);
        if (ec)
            throw AppError(QStringLiteral("无法写入文件“%1”：%2").arg(target, QString::fromLocal8Bit(ec.message().c_str())));
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
}

}  // namespace AtomicFile
