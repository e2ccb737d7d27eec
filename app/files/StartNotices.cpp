#include "app/files/StartNotices.h"

#include "platform/AppError.h"
#include "platform/AtomicFile.h"
#include "platform/FileMove.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

const QString kFileName = QStringLiteral("untold-notices.json");

}  // namespace

StartNotices::StartNotices(const Paths& paths) : file_(QDir(paths.workBase).filePath(kFileName)) {
    QFile file(file_);
    if (!file.open(QIODevice::ReadOnly))
        return;
    for (const QJsonValue& notice : QJsonDocument::fromJson(file.readAll()).array())
        if (!notice.toString().isEmpty())
            untold_ << notice.toString();
}

void StartNotices::add(const QStringList& notices) {
    // A leftover that could not be moved is found again by this start's sweep: told once.
    for (const QString& notice : notices)
        if (!notice.isEmpty() && !untold_.contains(notice))
            untold_ << notice;
    if (!notices.isEmpty())
        keep();
}

void StartNotices::told(const QString& notice) {
    if (untold_.removeOne(notice))
        keep();
}

void StartNotices::keep() const {
    // A work base that takes no file loses only the telling at a later start, never the
    // telling now: the boxes come all the same.
    try {
        if (untold_.isEmpty()) {
            QFile::remove(file_);
            return;
        }
        const QByteArray text = QJsonDocument(QJsonArray::fromStringList(untold_)).toJson();
        AtomicFile::write(file_, [&](const QString& temp) { FileMove::writeWhole(temp, text); });
    } catch (const AppError&) {
    }
}
