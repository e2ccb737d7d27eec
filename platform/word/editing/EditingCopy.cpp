#include "platform/word/editing/EditingCopy.h"

#include "platform/AppError.h"
#include "platform/AtomicFile.h"
#include "platform/FileFailure.h"
#include "platform/FileMove.h"
#include "platform/word/editing/DocumentText.h"
#include "platform/word/editing/EditFolders.h"
#include "platform/word/editing/EditMark.h"
#include "platform/word/LibreOffice.h"
#include "platform/word/editing/SavedElsewhere.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSet>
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

// Whole on the disk, or an AppError.
void writeFile(const QString& path, const QByteArray& data) { FileMove::writeWhole(path, data); }

AppError incomplete(const QString& original) {
    return AppError(QStringLiteral("编辑中的文档还不是完整的 Word 文档（文字处理程序可能还在保存它），修改没有写回“%1”。"
                                   "请在文字处理程序中按原格式保存文档，稍候再试。")
                        .arg(QDir::toNativeSeparators(original)));
}

bool isLegacyName(const QString& path) { return path.endsWith(QLatin1String(".doc"), Qt::CaseInsensitive); }

// How long a conversion of a file taken into the copy may take: the form waits for it.
constexpr int kConvertMs = 60000;

// The private folders of the edits, in the temporary folder, the lock an edit holds in its
// own while it runs, and the record of what the edit is of.
const QString kFolderPrefix = QStringLiteral("sorvane-edit-");
const QString kHeldName = QStringLiteral(".sorvane-edit.lock");
const QString kRecordName = QStringLiteral(".sorvane-edit.json");
const QString kPartName = QStringLiteral(".sorvane-edit.part");
const QString kToldName = QStringLiteral(".sorvane-edit.told");  // the clerk was told of a copy that stays

// Why no edit's folder could be made in folder, in the clerk's words: a file standing at its
// path (or at a folder of the path, named) is said to be one, a folder that is there says why
// it takes nothing.
QString whyNoFolderIn(const QString& folder) {
    const QFileInfo info(folder);
    if ((info.exists() || info.isSymLink()) && !info.isDir())
        return QStringLiteral("这是一个文件，不是文件夹");
    return FileFailure::writeReasonAt(QDir(folder).filePath(kFolderPrefix));
}

QByteArray checksum(const QByteArray& data) { return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex(); }

// True for the lock file a word processor leaves beside a file it has open: LibreOffice's and
// WPS's ".~lock.<name>#", Word's "~$" and the name (its first characters dropped for a long one).
bool isWordProcessorsLock(const QString& name) {
    return name.startsWith(QLatin1String(".~lock.")) || name.startsWith(QLatin1String("~$"));
}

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

#endif

#ifdef Q_OS_LINUX

QString linkTarget(const QString& link) {
    char target[4096];
    const ssize_t length = ::readlink(QFile::encodeName(link).constData(), target, sizeof target);
    return length > 0 && size_t(length) < sizeof target ? QFile::decodeName(QByteArray(target, int(length))) : QString();
}

// True while a live process other than this one has a file of folder open, or was started with
// copy as an argument: a word processor keeps the file it shows open (LibreOffice and WPS do), or
// names it in its command line (as every one started on the copy does).
bool usedByAnotherProcess(const QString& folder, const QString& copy) {
    const QString inside = QFileInfo(folder).canonicalFilePath() + QLatin1Char('/');
    QSet<QString> named = {copy, QFileInfo(copy).canonicalFilePath(), QFileInfo(copy).absoluteFilePath()};
    named.remove(QString());
    const QString self = QString::number(::getpid());
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : processes) {
        bool number = false;
        pid.toInt(&number);
        if (!number || pid == self)
            continue;
        const QString process = QStringLiteral("/proc/") + pid;
        QFile command(process + QStringLiteral("/cmdline"));
        if (command.open(QIODevice::ReadOnly)) {
            for (const QByteArray& argument : command.readAll().split('\0'))
                if (!argument.isEmpty() && named.contains(QFile::decodeName(argument)))
                    return true;
        }
        const QString fds = process + QStringLiteral("/fd");
        for (const QString& fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
            if (linkTarget(fds + QLatin1Char('/') + fd).startsWith(inside))
                return true;
    }
    return false;
}

// True while a word processor has the copy open without a lock of the file (WPS, AbiWord, and
// LibreOffice without file locking): a word processor's lock file beside the copy names no
// process, so its owner counts as living while a process uses the copy's folder or was
// started on the copy, and so does a word processor that leaves no lock file.
bool openInWordProcessor(const QString& folder, const QString& copy) { return usedByAnotherProcess(folder, copy); }

#else

// Where the system does not show which process uses a file, a word processor's lock file beside
// the copy counts as its owner's while it lies there: the edit waits rather than risk one open.
bool openInWordProcessor(const QString& folder, const QString&) {
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    return std::any_of(names.begin(), names.end(), isWordProcessorsLock);
}

#endif

#ifndef Q_OS_UNIX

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

// What an edit's folder records of it.
struct Record {
    QString copyName;     // "" when the folder holds no record
    QByteArray checksum;  // of the bytes the copy was made from
    EditOrigin origin;
};

Record readRecord(const QString& folder) {
    QFile file(QDir(folder).filePath(kRecordName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
    return {o.value(QLatin1String("copy")).toString(), o.value(QLatin1String("sha256")).toString().toLatin1(),
            {o.value(QLatin1String("document")).toString(), o.value(QLatin1String("what")).toString(),
             o.value(QLatin1String("project")).toString(), o.value(QLatin1String("owner")).toString()}};
}

// True for the marks an edit keeps in its folder (its lock and the lock's own helpers, its record,
// a copy being made, the mark of a copy told of).
bool isOwnMark(const QString& name) {
    return name.startsWith(kHeldName) || name == kRecordName || name == kPartName || name == kToldName;
}

// The files of folder other than the edit's marks, the word processors' lock files and the copy.
QStringList filesBesideCopy(const QString& folder, const QString& copyName) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        const bool top = file.absolutePath() == QFileInfo(folder).absoluteFilePath();
        if (top && (isOwnMark(file.fileName()) || file.fileName() == copyName))
            continue;
        // A take into the copy killed halfway may leave its temporary: none of the clerk's files.
        if (!isWordProcessorsLock(file.fileName()) && !(top && AtomicFile::isTemporaryName(file.fileName())))
            files << file.absoluteFilePath();
    }
    files.sort();
    return files;
}

// The files of folder's edit that nobody wrote back: its copy when it differs from what it was
// made from, and every file the word processor saved beside it. A folder of an earlier version
// records nothing: each file in it counts.
QList<AbandonedEdit> unwrittenFilesIn(const QString& folder) {
    const Record record = readRecord(folder);
    QList<AbandonedEdit> edits;
    if (!record.copyName.isEmpty()) {
        QFile copy(QDir(folder).filePath(record.copyName));
        // No copy (the word processor moved it) leaves only what lies beside it.
        if (copy.open(QIODevice::ReadOnly) &&
            (checksum(copy.readAll()) != record.checksum || copy.error() != QFileDevice::NoError))
            edits.append({copy.fileName(), record.origin, false, record.copyName});
    }
    for (const QString& file : filesBesideCopy(folder, record.copyName))
        edits.append({file, record.origin, false, record.copyName});
    return edits;
}

}  // namespace

EditingCopy::EditingCopy(QString original, EditOrigin origin) : original_(std::move(original)), origin_(std::move(origin)) {}

EditingCopy::~EditingCopy() = default;

bool EditingCopy::exists() const { return dir_ != nullptr; }

QString EditingCopy::path() const { return dir_ ? dir_->filePath(QFileInfo(original_).fileName()) : QString(); }

bool EditingCopy::isHeldOpen() const {
    if (!dir_)
        return false;
    // The copy's folder is its own: any lock file in it is one of the copy.
    const QStringList names = QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    return std::any_of(names.begin(), names.end(), isWordProcessorsLock);
}

void EditingCopy::make() {
    const QString shown = QDir::toNativeSeparators(original_);
    if (!QFileInfo(original_).isFile())
        throw AppError(QStringLiteral("找不到要编辑的文档“%1”").arg(shown));
    QByteArray bytes;
    try {
        bytes = readFile(original_);
    } catch (const AppError&) {
        throw AppError(QStringLiteral("无法复制要编辑的文档“%1”").arg(shown));
    }
    // The copy carries the edit's mark, which every file the word processor saves from it keeps:
    // what it saved elsewhere is told from what other programs saved there. A Word 97 file takes
    // none here, nor does a package that does not read as one.
    QString mark;
    if (!isLegacyName(original_)) {
        QTemporaryDir staging;
        const QString marked = staging.filePath(QStringLiteral("marked.docx"));
        try {
            writeFile(marked, bytes);
            mark = EditMark::make();
            EditMark::put(marked, mark);
            bytes = readFile(marked);
        } catch (const AppError&) {
            mark.clear();
        }
    }
    // Where every later start looks for it: a folder that takes no whole copy gives way to the
    // next.
    const QDateTime madeAt = QDateTime::currentDateTime();
    QStringList failures;
    for (const QString& folder : EditFolders::forNewEdit()) {
        if (folder != EditFolders::forNewEdit().constFirst())
            QDir().mkpath(folder);
        const QString where = QDir::toNativeSeparators(folder);
        auto dir = std::make_unique<QTemporaryDir>(QDir(folder).filePath(kFolderPrefix + QStringLiteral("XXXXXX")));
        if (!dir->isValid()) {
            failures << QStringLiteral("“%1”：%2").arg(where, whyNoFolderIn(folder));
            continue;
        }
        // Taken before the copy is there: a start of another instance leaves the folder alone.
        // An edit whose lock cannot be taken goes on; its folder is then never taken for
        // abandoned.
        auto held = lockIn(dir->path());
        if (!held->tryLock(0))
            held.reset();
        try {
            writeCopy(dir->path(), bytes);
        } catch (const AppError& e) {
            failures << QStringLiteral("“%1”：%2").arg(where, e.message());
            continue;  // the lock, then the folder, go
        }
        held_ = std::move(held);
        dir_ = std::move(dir);
        madeFrom_ = checksum(bytes);
        madeAt_ = madeAt;
        mark_ = mark;
        firstText_.clear();
        if (!isLegacyName(original_)) {
            try {
                firstText_ = documentText(path());
            } catch (const AppError&) {
            }
        }
        return;
    }
    throw AppError(QStringLiteral("无法复制要编辑的文档“%1”：编辑所需的临时文件夹不能在以下文件夹中创建，文档没有打开编辑。\n")
                       .arg(shown) +
                   failures.join(u'\n'));
}

void EditingCopy::writeCopy(const QString& folder, const QByteArray& bytes) const {
    const QDir dir(folder);
    const QString name = QFileInfo(original_).fileName();
    // The record before the copy, which is written whole under another name and then renamed: a
    // copy is never there without its record, nor in part. The original's path is for a reader
    // of the folder.
    const QJsonObject record{{QLatin1String("copy"), name},
                             {QLatin1String("original"), QFileInfo(original_).absoluteFilePath()},
                             {QLatin1String("sha256"), QString::fromLatin1(checksum(bytes))},
                             {QLatin1String("document"), origin_.document},
                             {QLatin1String("what"), origin_.what},
                             {QLatin1String("project"), origin_.project},
                             {QLatin1String("owner"), origin_.owner}};
    writeFile(dir.filePath(kRecordName), QJsonDocument(record).toJson());
    // A new file of its own: the word processor can save over it, whatever the original's
    // permissions.
    writeFile(dir.filePath(kPartName), bytes);
    if (const FileMove::Result moved = FileMove::move(dir.filePath(kPartName), dir.filePath(name)); !moved.done())
        throw AppError(moved.why);
}

QByteArray EditingCopy::inCopysFormat(const QString& file, const std::atomic<bool>* stop) const {
    const bool legacy = isLegacyName(original_);
    const QString format = legacy ? QStringLiteral("doc") : QStringLiteral("docx");
    const QString suffix = QFileInfo(file).suffix().toLower();
    // Staged apart from the copy's folder, whose files are all the clerk's. The converter reads a
    // copy under a plain name, never the file's own.
    QTemporaryDir staging;
    if (!staging.isValid())
        throw AppError(QStringLiteral("无法创建所需的临时文件夹：%1").arg(staging.errorString()));
    const QString plain = staging.filePath(QStringLiteral("taken.") + suffix);
    writeFile(plain, readFile(file));
    // The converter would read any other file as plain text.
    if (!SavedElsewhere::holdsWhatItsNameSays(plain))
        throw AppError(QStringLiteral("它不是完整的 .%1 文件（文字处理程序可能还在保存它，或者它已经损坏，或者它不是文字处理程序保存的文档）")
                           .arg(suffix));
    QString staged = plain;
    if (suffix != format) {
        try {
            staged = LibreOffice::convert({plain}, format, staging.filePath(QStringLiteral("converted")), kConvertMs, {},
                                          {}, stop)
                         .constFirst();
        } catch (const LibreOffice::Stopped&) {
            throw;
        } catch (const AppError& e) {
            throw AppError(QStringLiteral("它没能转换为 Word 格式（.%1）：%2").arg(format, e.message()));
        }
    }
    const QByteArray taken = readFile(staged);
    if (legacy ? !taken.startsWith(kWord97Signature) : !isCompletePackage(staged))
        throw AppError(staged == plain ? QStringLiteral("它不是完整的 Word 文档（文字处理程序可能还在保存它，或者它已经损坏）")
                                       : QStringLiteral("转换得到的不是完整的 Word 文档"));
    return taken;
}

void EditingCopy::take(const QString& file) { take(file, staged(file)); }

QByteArray EditingCopy::staged(const QString& file, const std::atomic<bool>* stop) const {
    try {
        return inCopysFormat(file, stop);
    } catch (const LibreOffice::Stopped& e) {
        throw LibreOffice::Stopped(QStringLiteral("“%1”没有写回文档：%2").arg(QDir::toNativeSeparators(file), e.message()));
    } catch (const AppError& e) {
        throw AppError(QStringLiteral("“%1”没有写回文档：%2").arg(QDir::toNativeSeparators(file), e.message()));
    }
}

void EditingCopy::take(const QString& file, const QByteArray& bytes) {
    const QString shown = QDir::toNativeSeparators(file);
    if (!dir_)
        throw AppError(QStringLiteral("“%1”没有写回文档：文档不在编辑中").arg(shown));
    try {
        QByteArray before = readFile(path());
        AtomicFile::write(path(), [&](const QString& temp) { writeFile(temp, bytes); });
        beforeTake_ = std::move(before);
    } catch (const AppError& e) {
        throw AppError(QStringLiteral("“%1”没有写回文档：%2").arg(shown, e.message()));
    }
}

void EditingCopy::untake() {
    if (!dir_ || !beforeTake_)
        return;
    AtomicFile::write(path(), [&](const QString& temp) { writeFile(temp, *beforeTake_); });
    beforeTake_.reset();
}

void EditingCopy::drop() {
    held_.reset();
    dir_.reset();
}

bool EditingCopy::isChanged() const {
    if (!dir_)
        return false;
    QFile copy(path());
    return !copy.open(QIODevice::ReadOnly) || checksum(copy.readAll()) != madeFrom_ || copy.error() != QFileDevice::NoError;
}

bool EditingCopy::holdsItsFirstText() const {
    if (!dir_ || firstText_.isEmpty() || isLegacyName(original_))
        return false;
    try {
        return documentText(path()) == firstText_;
    } catch (const AppError&) {
        return false;
    }
}

QStringList EditingCopy::otherFiles() const {
    return dir_ ? filesBesideCopy(dir_->path(), QFileInfo(original_).fileName()) : QStringList();
}

void EditingCopy::sweepAbandoned(const Keep& keep) {
    QFileInfoList folders;
    for (const QString& place : EditFolders::all())
        folders << QDir(place).entryInfoList({kFolderPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& folder : folders) {
        // Only a folder an edit of this program has held, and no longer holds. One whose copy
        // could not be kept has let its lock go and keeps its record.
        QDir dir(folder.filePath());
        if (folder.isSymLink() || !isOwn(folder) ||
            (!dir.exists(kHeldName) && !dir.exists(kRecordName) && !dir.exists(kToldName)))
            continue;
        // The word processor first: a lock taken over and let go again would take the folder's
        // mark with it.
        const QString copyName = readRecord(folder.filePath()).copyName;
        if (heldByWordProcessor(folder.filePath()) ||
            openInWordProcessor(folder.filePath(), copyName.isEmpty() ? QString() : dir.filePath(copyName)))
            continue;
        const auto held = lockIn(folder.filePath());
        if (!held->tryLock(0))
            continue;
        // No edit comes back to a folder it let go. An edit nobody wrote back is never removed
        // unkept: its folder waits for the next start, marked as told of.
        QList<AbandonedEdit> edits = unwrittenFilesIn(folder.filePath());
        const bool told = dir.exists(kToldName);
        bool kept = true;
        for (AbandonedEdit& edit : edits) {
            edit.toldBefore = told;
            kept = keep(edit) && kept;
        }
        held->unlock();
        if (kept) {
            dir.removeRecursively();
        } else {
            // A mark that cannot be made has the next start tell the folder again, as not yet told:
            // nothing is lost by it.
            QFile mark(dir.filePath(kToldName));
            [[maybe_unused]] const bool marked = mark.open(QIODevice::WriteOnly);
        }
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
    QByteArray data = completeCopy();
    if (checksum(data) == madeFrom_ && !beforeTake_)
        return false;  // the copy as it was made: the original and the edit's mark
    const bool package = !isLegacyName(original_);
    if (package && !isCompletePackage(path()))
        throw incomplete(original_);
    // The edit's mark stays with the edit: the document's file is written without it.
    if (package && !mark_.isEmpty()) {
        QTemporaryDir staging;
        const QString unmarked = staging.filePath(QStringLiteral("unmarked.docx"));
        writeFile(unmarked, data);
        EditMark::remove(unmarked);
        data = readFile(unmarked);
    }
    if (data == readFile(original_))
        return false;
    try {
        AtomicFile::write(original_, [&](const QString& temp) {
            writeFile(temp, data);
            if (package && !isCompletePackage(temp))
                throw incomplete(original_);
        });
    } catch (const FileFailure::WriteFailure& e) {
        // Named by the file written back, not by the temporary the write went to.
        throw FileFailure::WriteFailure(original_, e.reason());
    }
    return true;
}

}  // namespace word
