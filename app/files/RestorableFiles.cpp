#include "app/files/RestorableFiles.h"

#include "platform/FileMove.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

RestorableFiles::~RestorableFiles() {
    if (kept_)
        return;
    for (auto it = files_.crbegin(); it != files_.crend(); ++it) {
        QFile::remove(it->path);
        if (it->aside.isEmpty())
            continue;
        // A file that cannot go back keeps its name aside, whole: nothing removes it, and a
        // destructor has nobody to tell.
        [[maybe_unused]] const FileMove::Result back = FileMove::move(it->aside, it->path);
    }
}

void RestorableFiles::remember(const QString& path) {
    for (const Before& b : files_)
        if (b.path == path)
            return;
    Before before{path, {}};
    if (QFileInfo(path).isFile()) {
        // A short name of its own: the file's name may already be as long as a name can be.
        before.aside = QFileInfo(path).dir().filePath(QStringLiteral(".restore-") + QUuid::createUuid().toString(QUuid::Id128));
        if (!FileMove::move(path, before.aside).done())
            return;  // not to be put back: the write replaces it, as without a stage
    }
    files_.append(before);
}

void RestorableFiles::keep() {
    kept_ = true;
    for (const Before& b : files_)
        if (!b.aside.isEmpty())
            QFile::remove(b.aside);
}
