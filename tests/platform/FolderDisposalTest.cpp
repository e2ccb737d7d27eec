/*
 * Hands several folders with nested files to FolderDisposal and checks that they no longer exist
 * after waitForAll, while the folder around them stays.
 */
#include "platform/FolderDisposal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(FolderDisposal, FoldersHandedOverAreGoneWithTheirFilesOnceWaitedFor) {
    QTemporaryDir base;
    QStringList folders;
    for (int f = 0; f < 3; ++f) {
        const QString folder = base.filePath(QStringLiteral("aside-%1").arg(f));
        QDir().mkpath(folder + QStringLiteral("/sub"));
        for (int i = 0; i < 50; ++i) {
            QFile file(folder + QStringLiteral("/sub/%1.docx").arg(i));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
        folders << folder;
        FolderDisposal::dispose(folder);
    }
    // The checks below depend on this wait; dispose returning is not taken as a sign that a folder
    // is gone.
    FolderDisposal::waitForAll();
    for (const QString& folder : folders)
        EXPECT_FALSE(QDir(folder).exists()) << folder.toStdString();
    EXPECT_TRUE(QDir(base.path()).exists());  // only what was handed over goes
}

}  // namespace
