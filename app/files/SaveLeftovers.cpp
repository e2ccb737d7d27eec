#include "app/files/SaveLeftovers.h"

#include "app/files/DocumentArchive.h"
#include "app/files/FileNames.h"
#include "app/files/StartNotices.h"
#include "platform/AppError.h"
#include "platform/AtomicFile.h"
#include "platform/Dialogs.h"
#include "platform/XmlDocument.h"
#include "platform/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace SaveLeftovers {

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }
QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// A whole leftover kept: where it lies now (its own path when it could not be renamed) and
// the name of the file its save was to replace.
struct Kept {
    QString leftover;
    QString keptAs;
    QString targetName;
    QString why = {};  // why it could not be renamed
};

// Renames the leftover beside itself under the first free name of its target's; "" with why
// when none could be taken. A rename never replaces a file. before is called with each name
// tried; when it throws, nothing is renamed and the exception propagates.
FileNames::Moved renameBeside(const QString& leftover, const QString& targetName,
                              const std::function<void(const QString&)>& before) {
    QString stem = targetName;
    if (stem.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
        stem.chop(4);
    return FileNames::moveUnderFreeName(
        leftover, QFileInfo(leftover).absolutePath(), stem,
        [](int n) { return n == 1 ? u("（保存中断时的副本）") : u("（保存中断时的副本%1）").arg(n); }, QStringLiteral(".zip"),
        before);
}

// What the box says of a leftover kept.
QString lineOf(const Kept& k) {
    if (k.keptAs != k.leftover)
        return u("“%1”（那次要保存为“%2”）").arg(shown(k.keptAs), k.targetName);
    return u("“%1”（那次要保存为“%2”；它没能改名：%3；它仍是隐藏的临时文件：请把它复制为扩展名是 .zip 的文件，再打开那个文件）")
        .arg(shown(k.keptAs), k.targetName, k.why);
}

// The box around the lines.
const QString kOpening = u("保存文档时程序曾被中断：那次保存的内容已经完整写出，但没有来得及放到要保存的文件名下，"
                           "它可能是这份文档最新的内容。程序把它保留为：\n");
const QString kClosing = u("\n请打开它核对，需要时将它另存为原来的文件名。");

// Sweeps folder, adding the whole leftovers kept to kept. At the start, each rename is recorded
// in notices before it is made, and made true after.
void sweepInto(const QString& folder, QList<Kept>& kept, StartNotices* notices = nullptr) {
    AtomicFile::removeLeftoversIn(folder, [&](const QString& leftover) {
        // A start killed between the leftover's new name and its old name's removal.
        if (notices && notices->completeInterruptedMove(leftover))
            return true;
        if (!isWholeDocument(leftover))
            return false;
        const QString targetName = AtomicFile::targetNameOf(QFileInfo(leftover).fileName());
        int move = 0;
        FileNames::Moved renamed;
        try {
            renamed = renameBeside(leftover, targetName, [&](const QString& target) {
                if (!notices)
                    return;
                if (move)
                    notices->notMoved(move);  // a name taken meanwhile: the next is tried
                move = 0;
                move = notices->beforeMove({target, lineOf({leftover, target, targetName}), kOpening, kClosing}, leftover);
            });
        } catch (const AppError& e) {
            // Nothing is renamed that the start could not record it tells, for a start killed
            // after the rename would leave the file told by nobody.
            renamed.reason = u("改名前程序要先记下它的新名称（以免改名后程序被中断时没有人告诉您它在哪里），但") + e.message();
        }
        if (move) {
            if (renamed.path.isEmpty())
                notices->notMoved(move);
            else
                notices->moved(move);
        }
        kept.append({leftover, renamed.path.isEmpty() ? leftover : renamed.path, targetName, renamed.reason});
        return true;
    });
}

// The leftovers that could not be renamed and have been told of in this run: each is told
// once, not at every sweep of its folder.
QSet<QString>& toldInPlace() {
    static QSet<QString> told;
    return told;
}

// What to say of the leftovers kept ("" for nothing): those renamed, and those left in place
// that have not been told of yet or that the clerk chose.
QString noticeOf(const QList<Kept>& kept, const QString& chosen = {}) {
    QStringList lines;
    for (const Kept& k : kept) {
        if (k.keptAs == k.leftover) {
            if (toldInPlace().contains(k.leftover) && k.leftover != chosen)
                continue;
            toldInPlace().insert(k.leftover);
        }
        lines << lineOf(k);
    }
    if (lines.isEmpty())
        return {};
    return kOpening + lines.join(u'\n') + kClosing;
}

void tell(const QString& notice) {
    if (!notice.isEmpty())
        Dialogs::inform(notice, u("提示"), Dialogs::IconInformation);
}

QHash<QString, QString> byLeftover(const QList<Kept>& kept) {
    QHash<QString, QString> result;
    for (const Kept& k : kept)
        result.insert(k.leftover, k.keptAs);
    return result;
}

}  // namespace

bool isWholeDocument(const QString& path) {
    try {
        // Every entry is read and its check sum compared: a file cut short or half written fails.
        for (const ZipArchive::MemberData& member : ZipArchive::readAll(path)) {
            if (!DocumentArchive::hasXmlExtension(member.name))
                continue;
            XmlDocument document;
            document.loadFromBytes(member.data);
            return DocumentArchive::firstShown(document).kind != DocKind::None;
        }
    } catch (const AppError&) {
        // Not a whole archive, or its XML does not load.
    }
    return false;
}

namespace {

QHash<QString, QString> sweepChosen(const QString& folder, const QString& chosen) {
    QList<Kept> kept;
    sweepInto(folder, kept);
    tell(noticeOf(kept, chosen));
    return byLeftover(kept);
}

}  // namespace

QHash<QString, QString> sweep(const QString& folder) { return sweepChosen(folder, {}); }

void sweepAtStart(const Paths& paths, StartNotices& notices) {
    QList<Kept> kept;
    for (const QString& folder : {paths.workBase, paths.tempFilesDir(), paths.personFileDir(), paths.workTemplateDir(),
                                  Dialogs::startFolder()})
        sweepInto(folder, kept, &notices);
    // Those renamed are recorded; one left in place is told once in a run of the program.
    for (const Kept& k : kept) {
        if (k.keptAs != k.leftover || toldInPlace().contains(k.leftover))
            continue;
        toldInPlace().insert(k.leftover);
        notices.add({k.leftover, lineOf(k), kOpening, kClosing});
    }
}

QString documentToRead(const QString& chosen) {
    const QFileInfo file(chosen);
    const QHash<QString, QString> kept = sweepChosen(file.absolutePath(), file.absoluteFilePath());
    if (!AtomicFile::isTemporaryName(file.fileName()))
        return chosen;
    // One kept under its own name has been told to be copied first.
    if (const QString keptAs = kept.value(file.absoluteFilePath()); !keptAs.isEmpty())
        return keptAs != file.absoluteFilePath() ? keptAs : QString();
    // Not a whole document: removed by the sweep, unless a running save still writes it.
    const QString what = u("文件“%1”是本程序保存文档时没有完成的临时文件，其中没有完整的文档，不能打开或添加。").arg(shown(chosen));
    Dialogs::inform(what + (QFileInfo::exists(chosen) ? u("它还在被写入，仍保留在文件夹“%1”中。").arg(shown(file.absolutePath()))
                                          : u("程序已将它删除。")),
                    u("提示"), Dialogs::IconWarning);
    return {};
}

}  // namespace SaveLeftovers
