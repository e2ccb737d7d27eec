#include "platform/word/EditingCopy.h"

#include "platform/AppError.h"
#include "platform/AtomicFile.h"
#include "platform/word/DocumentText.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace word {

namespace {

const QByteArray kWord97Signature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("无法读取文件“%1”：%2").arg(QDir::toNativeSeparators(path), f.errorString()));
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.flush())
        throw AppError(QStringLiteral("无法写入文件“%1”：%2").arg(QDir::toNativeSeparators(path), f.errorString()));
}

AppError incomplete(const QString& original) {
    return AppError(QStringLiteral("编辑中的文档还不是完整的 Word 文档（文字处理程序可能还在保存它），修改没有写回“%1”。"
                                   "请在文字处理程序中按原格式保存文档，稍候再试。")
                        .arg(QDir::toNativeSeparators(original)));
}

bool isLegacyName(const QString& path) { return path.endsWith(QLatin1String(".doc"), Qt::CaseInsensitive); }

// The private folders of the edits, in the temporary folder, and the lock an edit holds in its
// own while it runs.
const QString kFolderPrefix = QStringLiteral("sorvane-edit-");
const QString kHeldName = QStringLiteral(".sorvane-edit.lock");

std::unique_ptr<QLockFile> lockIn(const QString& folder) {
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(kHeldName));
    lock->setStaleLockTime(0);  // held while its process lives, however long the edit takes
    return lock;
}

#ifdef Q_OS_UNIX

// True while another live process holds a lock on the file, as a word processor does on a
// document it has open (LibreOffice a record lock; others a lock of the whole file). The
// system lets such a lock go when its holder ends.
bool lockedElsewhere(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    bool locked = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    if (!locked) {
        // A shared lock is refused only by a holder's exclusive one, never by another
        // program's probe like this one.
        if (::flock(fd, LOCK_SH | LOCK_NB) == 0)
            ::flock(fd, LOCK_UN);
        else
            locked = errno == EWOULDBLOCK;
    }
    ::close(fd);
    return locked;
}

bool isOwn(const QFileInfo& folder) { return folder.ownerId() == ::getuid(); }

#else

// A file a word processor has open cannot be removed here: the removal leaves it.
bool lockedElsewhere(const QString&) { return false; }
bool isOwn(const QFileInfo&) { return true; }  // the temporary folder is the user's own

#endif

bool heldByWordProcessor(const QString& folder) {
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        if (QFileInfo(file).fileName() != kHeldName && lockedElsewhere(file))
            return true;
    }
    return false;
}

}  // namespace

EditingCopy::EditingCopy(QString original) : original_(std::move(original)) {}

EditingCopy::~EditingCopy() = default;

bool EditingCopy::exists() const { return dir_ != nullptr; }

QString EditingCopy::path() const { return dir_ ? dir_->filePath(QFileInfo(original_).fileName()) : QString(); }

bool EditingCopy::isHeldOpen() const {
    if (!dir_)
        return false;
    // The copy's folder is its own: any lock file in it is one of the copy.
    const QStringList names = QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    return std::any_of(names.begin(), names.end(), [](const QString& name) {
        return name.startsWith(QLatin1String(".~lock.")) || name.startsWith(QLatin1String("~$"));
    });
}

void EditingCopy::make() {
    const QString shown = QDir::toNativeSeparators(original_);
    if (!QFileInfo(original_).isFile())
        throw AppError(QStringLiteral("找不到要编辑的文档“%1”").arg(shown));
    auto dir = std::make_unique<QTemporaryDir>(QDir::temp().filePath(kFolderPrefix + QStringLiteral("XXXXXX")));
    if (!dir->isValid())
        throw AppError(QStringLiteral("无法创建编辑文档所需的临时文件夹：%1").arg(dir->errorString()));
    // Taken before the copy is there: a start of another instance leaves the folder alone. An
    // edit whose lock cannot be taken goes on; its folder is then never taken for abandoned.
    auto held = lockIn(dir->path());
    if (!held->tryLock(0))
        held.reset();
    const QString copy = dir->filePath(QFileInfo(original_).fileName());
    if (!QFile::copy(original_, copy))
        throw AppError(QStringLiteral("无法复制要编辑的文档“%1”").arg(shown));
    // The word processor must be able to save over it, whatever the original's permissions.
    QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    held_ = std::move(held);
    dir_ = std::move(dir);
}

void EditingCopy::drop() {
    held_.reset();
    dir_.reset();
}

void EditingCopy::removeAbandoned() {
    const QFileInfoList folders =
        QDir::temp().entryInfoList({kFolderPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& folder : folders) {
        // Only a folder an edit of this program has held, and no longer holds.
        if (folder.isSymLink() || !isOwn(folder) || !QFileInfo::exists(QDir(folder.filePath()).filePath(kHeldName)))
            continue;
        // The word processor first: a lock taken over and let go again would take the folder's
        // mark with it.
        if (heldByWordProcessor(folder.filePath()))
            continue;
        const auto held = lockIn(folder.filePath());
        if (!held->tryLock(0))
            continue;
        held->unlock();  // no edit comes back to a folder it let go
        QDir(folder.filePath()).removeRecursively();
    }
}

QByteArray EditingCopy::completeCopy() const {
    const QString copy = path();
    if (!isLegacyName(original_))
        return readFile(copy);  // its package is checked where it is written
    // A binary file has no end mark: it counts as written once its size stays put.
    const QFileInfo before(copy);
    const qint64 size = before.size();
    const QDateTime modified = before.lastModified();
    QThread::msleep(static_cast<unsigned long>(settleMs_));
    const QByteArray data = readFile(copy);
    const QFileInfo after(copy);
    if (after.size() != size || after.lastModified() != modified || data.size() != size ||
        !data.startsWith(kWord97Signature))
        throw incomplete(original_);
    return data;
}

bool EditingCopy::writeBack() {
    if (!exists())
        return false;
    const QByteArray data = completeCopy();
    if (data == readFile(original_))
        return false;
    const bool package = !isLegacyName(original_);
    AtomicFile::write(original_, [&](const QString& temp) {
        writeFile(temp, data);
        if (package && !isCompletePackage(temp))
            throw incomplete(original_);
    });
    return true;
}

}  // namespace word
