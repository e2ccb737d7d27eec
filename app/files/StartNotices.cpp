#include "app/files/StartNotices.h"

#include "platform/AppError.h"
#include "platform/AtomicFile.h"
#include "platform/DiskFlush.h"
#include "platform/FileFailure.h"
#include "platform/FileMove.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

const QString kFileName = QStringLiteral("untold-notices.json");

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool exists(const QString& path) { return QFileInfo(path).exists() || QFileInfo(path).isSymLink(); }

}  // namespace

QList<StartNotices::Entry> StartNotices::readFrom(const QString& file, int& nextNumber) {
    QList<Entry> entries;
    const QJsonDocument json = QJsonDocument::fromJson(contentsOf(file));
    if (json.isArray()) {
        // Whole boxes, as an earlier version of the program kept them.
        for (const QJsonValue& box : json.array())
            if (!box.toString().isEmpty())
                entries.append({{{}, box.toString(), {}, {}}, {}, false, nextNumber++, {}});
    }
    // The words around the lines are kept once per box, each notice naming its box by number
    // (an earlier version kept them with each notice).
    const QJsonArray boxes = json.object().value(QStringLiteral("boxes")).toArray();
    for (const QJsonValue& value : json.object().value(QStringLiteral("notices")).toArray()) {
        const QJsonObject o = value.toObject();
        const QJsonObject words = o.contains(QStringLiteral("box")) ? boxes.at(o.value(QStringLiteral("box")).toInt()).toObject() : o;
        Entry entry{{o.value(QStringLiteral("file")).toString(), o.value(QStringLiteral("line")).toString(),
                     words.value(QStringLiteral("opening")).toString(), words.value(QStringLiteral("closing")).toString()},
                    o.value(QStringLiteral("from")).toString(),
                    o.value(QStringLiteral("pending")).toBool(),
                    nextNumber++,
                    o.value(QStringLiteral("takenFrom")).toString()};
        if (!entry.notice.line.isEmpty())
            entries.append(entry);
    }
    return entries;
}

StartNotices::StartNotices(const Paths& paths) : file_(QDir(paths.workBase).filePath(kFileName)) {
    entries_ = readFrom(file_, nextNumber_);
    // A takeover a kill or a power cut cut short: a notice its record there still holds is told
    // from there (the removal never happened, or was lost with a folder not flushed), any other
    // is this folder's now.
    bool settled = false;
    for (qsizetype i = entries_.size() - 1; i >= 0; --i) {
        if (entries_[i].takenFrom.isEmpty())
            continue;
        settled = true;
        int ignored = 0;
        const QList<Entry> there = readFrom(entries_[i].takenFrom, ignored);
        const StartNotice& notice = entries_[i].notice;
        if (std::any_of(there.begin(), there.end(), [&](const Entry& e) {
                return e.notice.file == notice.file && e.notice.line == notice.line;
            }))
            entries_.removeAt(i);
        else
            entries_[i].takenFrom.clear();
    }
    // Moves a killed start began: one whose file has its new name got through (its source may
    // still be there, whole, when the kill came before it went), and what was told of the file
    // at its old place is past; one whose file never got its name did not happen, and a copy it
    // cut short may lie hidden beside that name.
    for (qsizetype i = 0; i < entries_.size();) {
        Entry& entry = entries_[i];
        if (!entry.pending) {
            ++i;
            continue;
        }
        settled = true;
        if (!exists(entry.notice.file)) {
            AtomicFile::removeLeftoversOf(entry.notice.file);
            entries_.removeAt(i);
            continue;
        }
        entry.pending = false;
        const QString from = entry.from;
        for (qsizetype j = entries_.size() - 1; j >= 0; --j)
            if (j != i && entries_[j].notice.file == from) {
                entries_.removeAt(j);
                if (j < i)
                    --i;
            }
        ++i;
    }
    if (settled)
        keep();
}

void StartNotices::takeOverFrom(const QString& folder) {
    const StartNotices there(Paths::at(folder));
    if (there.file_ == file_ || there.entries_.isEmpty() || !QFileInfo(folder).isWritable())
        return;
    // Marked as taken from there until the record there is gone for good (its removal flushed
    // to the disk): a notice is told here or there, never in both.
    const QList<Entry> before = entries_;
    for (const Entry& entry : there.entries_) {
        entries_.append({entry.notice, {}, false, nextNumber_++, there.file_});
        placeOnce(entries_.size() - 1);
    }
    try {
        write();
    } catch (const AppError&) {
        entries_ = before;  // told from there, by a start whose work base takes the record
        return;
    }
    if (!QFile::remove(there.file_)) {
        entries_ = before;  // told from there, where the record stays
        keep();
        return;
    }
    // A removal not flushed may come back with a power cut: the mark stays for the next start,
    // which tells such a notice from there.
    if (DiskFlush::folder(folder) != 0)
        return;
    for (Entry& entry : entries_)
        entry.takenFrom.clear();
    keep();
}

QList<QList<qsizetype>> StartNotices::boxes() const {
    QList<QList<qsizetype>> result;
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        const StartNotice& notice = entries_[i].notice;
        bool joined = false;
        // A box of its own text stands alone.
        if (!notice.opening.isEmpty() || !notice.closing.isEmpty()) {
            for (QList<qsizetype>& box : result) {
                const StartNotice& first = entries_[box.first()].notice;
                if (first.opening == notice.opening && first.closing == notice.closing) {
                    box.append(i);
                    joined = true;
                    break;
                }
            }
        }
        if (!joined)
            result.append(QList<qsizetype>{i});
    }
    return result;
}

QString StartNotices::textOf(const QList<Entry>& entries, const QList<qsizetype>& box) {
    QStringList lines;
    for (qsizetype i : box)
        lines << entries[i].notice.line;
    const StartNotice& first = entries[box.first()].notice;
    return first.opening + lines.join(u'\n') + first.closing;
}

QStringList StartNotices::untold() const {
    QStringList result;
    for (const QList<qsizetype>& box : boxes())
        result << textOf(entries_, box);
    return result;
}

void StartNotices::told(const QString& box) {
    for (const QList<qsizetype>& entries : boxes()) {
        if (textOf(entries_, entries) != box)
            continue;
        for (auto it = entries.crbegin(); it != entries.crend(); ++it)
            entries_.removeAt(*it);
        keep();
        return;
    }
}

qsizetype StartNotices::indexOf(int number) const {
    for (qsizetype i = 0; i < entries_.size(); ++i)
        if (entries_[i].number == number)
            return i;
    return -1;
}

void StartNotices::placeOnce(qsizetype i) {
    const Entry& entry = entries_[i];
    for (qsizetype j = 0; j < entries_.size(); ++j) {
        if (j == i)
            continue;
        const StartNotice& other = entries_[j].notice;
        const bool same = entry.notice.file.isEmpty() ? other.file.isEmpty() && other.line == entry.notice.line
                                                      : other.file == entry.notice.file;
        if (same) {
            entries_[j] = entry;
            entries_.removeAt(i);
            return;
        }
    }
}

void StartNotices::add(const StartNotice& notice) {
    if (notice.line.isEmpty())
        return;
    entries_.append({notice, {}, false, nextNumber_++, {}});
    placeOnce(entries_.size() - 1);
    keep();
}

int StartNotices::beforeMove(const StartNotice& notice, const QString& from) {
    const QList<Entry> before = entries_;
    const int number = nextNumber_++;
    entries_.append({notice, from, true, number, {}});
    placeOnce(entries_.size() - 1);
    try {
        write();
    } catch (const AppError&) {
        entries_ = before;
        throw;
    }
    return number;
}

void StartNotices::moved(int move) {
    const qsizetype i = indexOf(move);
    if (i < 0)
        return;
    const QString from = entries_[i].from;
    entries_[i].pending = false;
    entries_[i].from.clear();
    // What was said of the file at its old place is past.
    for (qsizetype j = entries_.size() - 1; j >= 0; --j)
        if (entries_[j].notice.file == from)
            entries_.removeAt(j);
    keep();
}

void StartNotices::notMoved(int move) {
    const qsizetype i = indexOf(move);
    if (i < 0)
        return;
    entries_.removeAt(i);
    keep();
}

bool StartNotices::completeInterruptedMove(const QString& from) {
    for (const Entry& entry : entries_) {
        if (entry.pending || entry.from.isEmpty() || entry.from != from)
            continue;
        const QByteArray moved = contentsOf(entry.notice.file);
        if (moved.isEmpty() || moved != contentsOf(from))
            return false;
        return QFile::remove(from);
    }
    return false;
}

void StartNotices::write() const {
    try {
        if (entries_.isEmpty()) {
            QFile::remove(file_);
            return;
        }
        // The words around the lines once per box, so that a record of many notices stays small.
        QList<std::pair<QString, QString>> around;  // of each box
        QJsonArray boxes;
        QJsonArray notices;
        for (const Entry& entry : entries_) {
            const std::pair<QString, QString> words{entry.notice.opening, entry.notice.closing};
            qsizetype box = around.indexOf(words);
            if (box < 0) {
                box = around.size();
                around.append(words);
                boxes.append(QJsonObject{{QStringLiteral("opening"), words.first}, {QStringLiteral("closing"), words.second}});
            }
            QJsonObject o{{QStringLiteral("file"), entry.notice.file},
                          {QStringLiteral("line"), entry.notice.line},
                          {QStringLiteral("box"), int(box)}};
            if (!entry.from.isEmpty())
                o.insert(QStringLiteral("from"), entry.from);
            if (entry.pending)
                o.insert(QStringLiteral("pending"), true);
            if (!entry.takenFrom.isEmpty())
                o.insert(QStringLiteral("takenFrom"), entry.takenFrom);
            notices.append(o);
        }
        const QByteArray text =
            QJsonDocument(QJsonObject{{QStringLiteral("boxes"), boxes}, {QStringLiteral("notices"), notices}}).toJson(QJsonDocument::Compact);
        AtomicFile::write(file_, [&](const QString& temp) { FileMove::writeWhole(temp, text); });
    } catch (const AppError& e) {
        // Named by the notices' own file, not by the temporary the write went to.
        const auto* failure = dynamic_cast<const FileFailure::WriteFailure*>(&e);
        throw FileFailure::WriteFailure(file_, failure ? failure->reason() : e.message());
    }
}

void StartNotices::keep() const {
    try {
        write();
    } catch (const AppError&) {
    }
}
