#pragma once
// A main window whose program folder is its own, with a copy of the built templates: a test
// may damage them, or a fault may, without touching the build's templates other tests read.
#include "AppFixture.h"
#include "CompleteApplication.h"
#include "pages/apply/ApplyPage.h"

#include <QDirIterator>
#include <QFile>

namespace ownprogram {

inline QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class OwnProgramFolder : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        const QDir from(QStringLiteral(SORVANE_BIN_DIR "/Template"));
        QDirIterator it(from.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString to = QDir(program.filePath(QStringLiteral("Template"))).filePath(from.relativeFilePath(file));
            QDir().mkpath(QFileInfo(to).absolutePath());
            ASSERT_TRUE(QFile::copy(file, to));
        }
    }

    QString templateFile(const char* name) const {
        return QDir(program.filePath(QStringLiteral("Template"))).filePath(QString::fromUtf8(name));
    }

    // A complete application saved as "申请书.zip" in out, the dialogs' log cleared.
    void saveCompleteApplication() {
        startIn(program.path(), QStringLiteral("personal"));
        action("A2")->trigger();
        completeapplication::fill(*static_cast<ApplyPage*>(window->page(DocKind::Apply)));
        window->state().docModified = true;
        dialogs->fileAnswers << out.filePath(QStringLiteral("申请书.zip"));
        action("S1")->trigger();
        ASSERT_FALSE(window->state().docModified);
        dialogs->shown.clear();
    }

    QTemporaryDir program;
    QTemporaryDir out;
};

}  // namespace ownprogram
