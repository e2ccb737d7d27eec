/*
 * Checks how the work folders are emptied, cleared and refilled with blank companions, and how
 * typed text is turned into file names. Each folder test builds its own tree under a temporary
 * folder, plants files with touch, calls one WorkFolders function and then looks at what is left
 * on disk. Paths::at places the program's folders under that tree, so no real work folder is
 * touched. The file name tests are plain tables of input and expected result and need no disk.
 */
#include "app/files/FileNames.h"
#include "app/files/WorkFolders.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Missing parent folders are created first, so a test can name a file deep in a tree that does not
// exist yet.
void touch(const QString& path, const QByteArray& data = "x") {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

TEST(WorkFolders, EmptyingKeepsSubfoldersAndNeverFollowsLinks) {
    QTemporaryDir base, outside;
    const QString dir = base.filePath(QStringLiteral("tempfiles"));
    touch(dir + QStringLiteral("/a.xml"));
    touch(dir + QStringLiteral("/.hidden"));
    touch(dir + QStringLiteral("/sub/kept.doc"));
    touch(outside.filePath(QStringLiteral("precious.txt")));
    QFile::link(outside.path(), dir + QStringLiteral("/linkdir"));
    QFile::link(outside.filePath(QStringLiteral("precious.txt")), dir + QStringLiteral("/linkfile"));

    EXPECT_EQ(WorkFolders::prepareEmptyDir(dir), dir);
    // Hidden and System make the listing complete: without them a leftover .hidden, or a link
    // whose target is gone, would not be seen.
    EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("sub")});
    EXPECT_TRUE(QFile::exists(dir + QStringLiteral("/sub/kept.doc")));
    // The links themselves are gone from the listing above, while the file they led to is still
    // there: they were removed as links.
    EXPECT_TRUE(QFile::exists(outside.filePath(QStringLiteral("precious.txt"))));

    const QString fresh = base.filePath(QStringLiteral("personfile"));
    EXPECT_EQ(WorkFolders::prepareEmptyDir(fresh), fresh);
    EXPECT_TRUE(QDir(fresh).exists());
}

// A plain file where a folder of the path must be: the folder cannot be created.
TEST(WorkFolders, FolderThatCannotBeCreatedGivesNoPath) {
    QTemporaryDir base;
    touch(base.filePath(QStringLiteral("blocker")));
    const QString under = base.filePath(QStringLiteral("blocker/x/y"));
    EXPECT_EQ(WorkFolders::prepareEmptyDir(under), QString());
    EXPECT_TRUE(QFileInfo(base.filePath(QStringLiteral("blocker"))).isFile());
    EXPECT_FALSE(QFileInfo::exists(under));
}

TEST(WorkFolders, ClearWorkFilesRemovesWorkingCopiesAndSetsWorkXmlPath) {
    QTemporaryDir base;
    const Paths paths = Paths::at(base.path());
    touch(WorkFolders::workingCopy(paths, WorkFolders::Companion::ApplyAttachment));
    // A working copy under a name of its own, not the default one, must be cleared as well.
    touch(WorkFolders::workingCopy(paths, WorkFolders::Companion::TechReport, QStringLiteral("old.doc")));
    touch(paths.tempFilesDir() + QStringLiteral("/x.xml"));
    touch(paths.personFileDir() + QStringLiteral("/y.zip"));
    DocumentState state;
    WorkFolders::clearWorkFiles(paths, state);
    EXPECT_TRUE(QDir(paths.workTemplateDir()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(paths.tempFilesDir()).isEmpty());
    EXPECT_TRUE(QDir(paths.personFileDir()).isEmpty());
    // The path is only set, and the file need not exist: the folder it points into was just found
    // empty.
    EXPECT_EQ(state.workXmlPath, paths.tempFilesDir() + QStringLiteral("/temp.xml"));
}

TEST(WorkFolders, BlankCopiedOntoWorkingCopy) {
    QTemporaryDir base;
    const Paths paths = Paths::at(base.path());
    // With no blank in the template folder the call reports false. The blank is added next, so the
    // second call differs only by that and by the old copy in its way.
    EXPECT_FALSE(WorkFolders::copyBlankToWorkingCopy(paths, WorkFolders::Companion::TechReport));
    touch(paths.templateFile(QStringLiteral("jsbg.docx")), "blank");
    touch(WorkFolders::workingCopy(paths, WorkFolders::Companion::TechReport), "old");
    EXPECT_TRUE(WorkFolders::copyBlankToWorkingCopy(paths, WorkFolders::Companion::TechReport));
    QFile f(WorkFolders::workingCopy(paths, WorkFolders::Companion::TechReport));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("blank"));
}

TEST(FileNames, TypedTextNeverLeavesTheFolder) {
    const struct {
        const char* typed;
        const char* name;
    } cases[] = {
        {"张三", "张三"}, {"../../etc/x", ".._.._etc_x"}, {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"}, {"tab\tx", "tab_x"},
        // GBK cannot hold these: each character, a surrogate pair too, becomes one "_".
        {"玛丽•安", "玛丽_安"}, {"x\U00020000y", "x_y"}, {"玛丽·安", "玛丽·安"}, {"한글", "__"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileNames::sanitized(QString::fromUtf8(c.typed)), QString::fromUtf8(c.name)) << c.typed;
    for (const char* bare : {"申请书-张三-X.docx", "a.doc"})
        EXPECT_TRUE(FileNames::isBareFileName(QString::fromUtf8(bare))) << bare;
    // A drive prefix and a backslash are refused as well as a slash, and so are the empty name and
    // the two dot names.
    for (const char* bad : {"", ".", "..", "../a.doc", "sub/a.doc", "c:a.doc", "a\\b.doc"})
        EXPECT_FALSE(FileNames::isBareFileName(QString::fromUtf8(bad))) << bad;
    // The ending is compared without regard to case, and a full path is accepted, unlike in
    // isBareFileName.
    EXPECT_TRUE(FileNames::isZipDocumentName(QStringLiteral("/p/申请书.ZiP")));
    EXPECT_FALSE(FileNames::isZipDocumentName(QStringLiteral("/p/申请书.rar")));
}

}  // namespace
