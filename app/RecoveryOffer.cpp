#include "app/RecoveryOffer.h"

#include "app/DocumentRecorder.h"
#include "app/SaveQuestion.h"
#include "app/Workspace.h"
#include "app/files/FileNames.h"
#include "app/files/RecoveryRecords.h"
#include "app/files/StartNotices.h"
#include "platform/AtomicFile.h"
#include "platform/Dialogs.h"
#include "platform/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace RecoveryOffer {

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }
QString shown(const QString& path) { return QDir::toNativeSeparators(path); }
QString when(const QDateTime& time) { return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// A record no running program holds, its lock held by this start while it is offered.
struct Offer {
    RecoveryRecords::Found record;
    std::unique_ptr<SingleInstance> lock;
};

// The folder a record is kept in on 否, and the name it takes there (before a number, should
// that be taken).
QString keepFolder(const RecoveryRecords::Origin& origin) {
    const QString beside = origin.document.isEmpty() ? QString() : QFileInfo(origin.document).absolutePath();
    return !beside.isEmpty() && QFileInfo(beside).isDir() ? beside : Dialogs::startFolder();
}

QString keptStem(const RecoveryRecords::Origin& origin) {
    const QString name = FileNames::sanitized(origin.name);
    return name.isEmpty() ? u("未保存的文档") : name;
}

QString keptMark(const RecoveryRecords::Found& record, int n) {
    const QString stamp = record.written.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH时mm分ss秒"));
    return n == 1 ? u("（未保存的修改，%1）").arg(stamp) : u("（未保存的修改，%1，%2）").arg(stamp).arg(n);
}

QString question(const RecoveryRecords::Found& record) {
    const RecoveryRecords::Origin& origin = record.origin;
    QString text = u("上次本程序没有正常结束（例如被强行关闭、出错或断电），文档“%1”有没有保存的修改，程序保留了它们的记录。\n\n")
                       .arg(origin.name);
    text += origin.document.isEmpty() ? u("文档：还没有保存过的新文档\n") : u("文档的文件：%1\n").arg(shown(origin.document));
    text += u("记录时间：%1\n").arg(when(record.written));
    const QStringList newer = RecoveryRecords::newerThanFile(record);
    if (!origin.document.isEmpty())
        text += newer.isEmpty() ? u("记录中的内容与文件中的相同。\n") : u("比文件中新的内容：%1\n").arg(newer.join(u("；")));
    if (RecoveryRecords::fileChangedSince(origin)) {
        const QFileInfo file(origin.document);
        text += file.isFile()
                    ? u("\n注意：文件“%1”在这份记录的文档打开或上次保存之后又被改动过（现在的修改时间是%2），可能是另一个程序或在另一台"
                        "电脑上保存的。选“是”后如果保存，将以这里恢复的内容替换它；要两者都保留，请选“否”。\n")
                          .arg(shown(origin.document), when(file.lastModified()))
                    : u("\n注意：文件“%1”已不在原处。\n").arg(shown(origin.document));
    }
    const QString kept = QDir(keepFolder(origin)).filePath(keptStem(origin) + keptMark(record, 1) + QStringLiteral(".zip"));
    text += u("\n是：打开这些修改，作为没有保存的文档显示，只有在您保存时才写入%1；\n"
              "否：不打开，把记录保存为文件“%2”，以后可以用“打开”打开它；\n"
              "按Esc键：暂不处理，下次启动本程序时再问。")
                .arg(origin.document.isEmpty() ? u("您选择的文件") : u("原来的文件"), shown(kept));
    return text;
}

// 否: the record goes beside its document under a name of its own, told where. What the box will
// say is recorded before the move, so that a start killed after it still tells it.
void keepBeside(Offer& offer, StartNotices& notices) {
    const RecoveryRecords::Found& record = offer.record;
    const QString folder = keepFolder(record.origin);
    const StartNotice frame{{}, {}, u("上次没有保存的修改已另存为以下文件，可以用“打开”打开它：\n"), {}};
    int move = 0;
    FileNames::Moved moved;
    try {
        moved = FileNames::moveUnderFreeName(
            record.path, folder, keptStem(record.origin), [&](int n) { return keptMark(record, n); }, QStringLiteral(".zip"),
            [&](const QString& target) {
                if (move)
                    notices.notMoved(move);
                move = notices.beforeMove({target, u("“%1”").arg(shown(target)), frame.opening, frame.closing}, record.path);
            });
    } catch (const AppError& e) {
        moved.reason = e.message();
    }
    if (moved.path.isEmpty()) {
        if (move)
            notices.notMoved(move);
        Dialogs::inform(u("没能把没有保存的修改另存到文件夹“%1”中：%2。\n记录仍保留在“%3”中，下次启动本程序时会再问。")
                            .arg(shown(folder), moved.reason, shown(record.path)),
                        u("提示"), Dialogs::IconWarning);
        return;
    }
    notices.moved(move);
    for (const QString& box : notices.untold()) {
        Dialogs::inform(box, u("提示"), Dialogs::IconInformation);
        notices.told(box);
    }
}

// The records no running program holds, oldest first, each locked for this start.
std::vector<Offer> recordsLeft(const Paths& paths, StartNotices& notices) {
    QStringList folders;
    for (const QString& base : {paths.workBase, paths.programDir, Paths::perUserFolder()}) {
        const QString folder = base.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(RecoveryRecords::folderIn(base)).absoluteFilePath());
        if (!folder.isEmpty() && !folders.contains(folder, fileNameCase()) && QFileInfo(folder).isDir())
            folders << folder;
    }
    std::vector<Offer> offers;
    for (const QString& folder : std::as_const(folders)) {
        // What a write cut short by a kill left; one a running program writes stays.
        AtomicFile::removeLeftoversIn(folder);
        for (const QFileInfo& file : QDir(folder).entryInfoList({QStringLiteral("*.zip")}, QDir::Files)) {
            auto lock = std::make_unique<SingleInstance>(file.completeBaseName(), folder);
            // A running program's record. One whose folder takes no lock (a full disk) is offered
            // all the same: its folder may still take its removal or its move.
            if (lock->acquire().held == SingleInstance::Held::ByAnother)
                continue;
            // Kept beside its document by a start killed before its source went: told already.
            if (notices.completeInterruptedMove(file.absoluteFilePath()))
                continue;
            try {
                offers.push_back({RecoveryRecords::read(file.absoluteFilePath()), std::move(lock)});
            } catch (const AppError&) {
                // Not a record of this program: left as it is.
            }
        }
    }
    std::sort(offers.begin(), offers.end(), [](const Offer& a, const Offer& b) { return a.record.written < b.record.written; });
    return offers;
}

}  // namespace

void offerAtStart(Workspace& workspace, DocumentRecorder& recorder) {
    StartNotices notices(workspace.paths());
    for (Offer& offer : recordsLeft(workspace.paths(), notices)) {
        switch (Dialogs::get().message(question(offer.record), u("恢复没有保存的修改"),
                                       Dialogs::YesNo | Dialogs::IconQuestion | Dialogs::EscapeBacksOut)) {
        case Dialogs::IdYes:
            // A document given back before this one is asked about first, as any open asks.
            if (querySaveChanges(workspace) && workspace.openRecovered(offer.record.path, offer.record.origin.document))
                recorder.adopt(offer.record, std::move(offer.lock));
            break;
        case Dialogs::IdNo:
            keepBeside(offer, notices);
            break;
        default:
            break;  // asked again at the next start
        }
    }
}

}  // namespace RecoveryOffer
