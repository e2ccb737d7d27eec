/*
 * Turns a failed read or write into a sentence for the user. A write with an error number goes
 * through writeReason(), which maps the numbers it knows and otherwise falls back on
 * writeReasonAt(), which inspects the target itself. The reasons are bare phrases; cannotWrite()
 * and cannotRead() put the path in front of them. The inspection sees the disk as it is now, after
 * the failure.
 */
#include "platform/FileFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>

namespace FileFailure {

namespace {

constexpr qsizetype kMaxNameBytes = 255;  // of one file name, on every file system the program meets

const QString kNameTooLong = QStringLiteral("文件名太长");
const QString kNoFolder = QStringLiteral("文件夹不存在");
const QString kFolderThere = QStringLiteral("那里已有同名的文件夹");
const QString kNoPermission = QStringLiteral("没有在该文件夹中写入文件的权限");
const QString kReadOnlyDisk = QStringLiteral("该磁盘只能读取，不能写入");
const QString kDiskFull = QStringLiteral("磁盘已满");
const QString kInUse = QStringLiteral("文件正被其他程序使用");
const QString kTooManyOpen = QStringLiteral("同时打开的文件太多，请关闭一些程序后再试");
const QString kTooLarge = QStringLiteral("文件超过了系统允许本程序写入的大小");

// A folder of the path that is a file stands in the way; else the folder is missing.
QString missingFolder(const QString& folder) {
    // Climbs from the folder towards the root until something exists: for "/a/b/c" with a file at
    // "/a/b", "c" is not found and "/a/b" is named. The root is its own parent, which ends the
    // loop.
    for (QString dir = QDir::cleanPath(folder);;) {
        const QFileInfo info(dir);
        // exists() follows links and is false for a broken one, so isSymLink() stops the climb
        // there too.
        if (info.exists() || info.isSymLink())
            return info.isDir() ? kNoFolder : QStringLiteral("“%1”是一个文件，不是文件夹").arg(QDir::toNativeSeparators(dir));
        const QString parent = info.absolutePath();
        if (parent == dir)
            return kNoFolder;
        dir = parent;
    }
}

}  // namespace

// The limit counts encoded bytes, not characters: in UTF-8, 85 Chinese characters of three bytes
// make 255 and fit, 86 make 258 and do not.
bool isNameTooLong(const QString& fileName) { return QFile::encodeName(fileName).size() > kMaxNameBytes; }

QString writeReason(int errorNumber, const QString& target) {
    switch (errorNumber) {
    case EACCES:
    case EPERM: return kNoPermission;
    case EROFS: return kReadOnlyDisk;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return kDiskFull;
    case ENAMETOOLONG: return kNameTooLong;
    case ENOENT:
    // These numbers do not say which part of the path is at fault, so the path is searched for it.
    case ENOTDIR: return missingFolder(QFileInfo(target).absolutePath());
    case EISDIR: return kFolderThere;
    case EBUSY:
    case ETXTBSY: return kInUse;
    case EMFILE:
    case ENFILE: return kTooManyOpen;
    case EFBIG: return kTooLarge;
    // Takes in EIO, for one, which the rename in AtomicFile reports for an error it cannot map.
    default: return writeReasonAt(target);
    }
}

// The first match wins, so the order matters: a missing folder must be found before the permission
// test, which would otherwise blame permissions for it.
QString writeReasonAt(const QString& target) {
    const QFileInfo file(target);
    if (isNameTooLong(file.fileName()))
        return kNameTooLong;
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return missingFolder(folder.absoluteFilePath());
    if (file.isDir())
        return kFolderThere;
    if (!folder.isWritable() || (file.exists() && !file.isWritable()))
        return kNoPermission;
    const QStorageInfo disk(folder.absoluteFilePath());
    // An invalid QStorageInfo tells nothing about the disk, hence isValid() before each test.
    if (disk.isValid() && disk.isReadOnly())
        return kReadOnlyDisk;
    if (disk.isValid() && disk.bytesAvailable() == 0)
        return kDiskFull;
    return QStringLiteral("写入时出错");
}

QString readReasonAt(const QString& path) {
    const QFileInfo file(path);
    // A missing file is not readable either, so this test comes before the one for permission.
    if (!file.exists())
        return QStringLiteral("文件不存在");
    if (file.isDir())
        return QStringLiteral("这是一个文件夹");
    if (!file.isReadable())
        return QStringLiteral("没有读取该文件的权限");
    return QStringLiteral("读取时出错");
}

QString folderInPlaceOf(const QString& what, const QString& path) {
    if (!QFileInfo(path).isDir())
        return {};
    // Both values go into a single arg() call, so a "%1" or "%2" inside a path is not taken for a
    // placeholder, as it could be with chained calls.
    return QStringLiteral("%1“%2”是一个文件夹，不是文件").arg(what, QDir::toNativeSeparators(path));
}

QString notFound(const QString& what, const QString& path) {
    const QString folder = folderInPlaceOf(what, path);
    return !folder.isEmpty() ? folder : QStringLiteral("找不到%1“%2”").arg(what, QDir::toNativeSeparators(path));
}

QString cannotWrite(const QString& target, const QString& reason) {
    return QStringLiteral("无法写入文件“%1”：%2").arg(QDir::toNativeSeparators(target), reason);
}

QString cannotRead(const QString& path, const QString& reason) {
    return QStringLiteral("无法读取文件“%1”：%2").arg(QDir::toNativeSeparators(path), reason);
}

}  // namespace FileFailure
