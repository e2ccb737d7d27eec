#include "platform/AtomicFile.h"

#include "platform/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <filesystem>
#include <system_error>

namespace AtomicFile {

void write(const QString& target, const std::function<void(const QString& tempPath)>& produce) {
    const QFileInfo info(target);
    if (!info.absoluteDir().exists())
        throw AppError(QStringLiteral("文件夹“%1”不存在").arg(info.absolutePath()));
    const QString temp = info.absoluteDir().filePath(
        QStringLiteral(".%1.%2.tmp").arg(info.fileName(), QUuid::createUuid().toString(QUuid::Id128)));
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
