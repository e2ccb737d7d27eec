/*
 * Checks how a document's zip file is taken into the work folder. The first two tests cover pure
 * decisions: which root name and mode make which kind of document, and which member names count as
 * XML. The StagedOpen tests go through the two steps in their order: stage reads and checks the
 * archive without touching the work folder, and commit then swaps the staged files in. Each test
 * seeds a shown document first, so that a failure of either step can be seen to leave or restore
 * it.
 */
#include "app/files/DocumentArchive.h"
#include "platform/FolderDisposal.h"
#include "platform/AppError.h"
#include "platform/ZipArchive.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Both names are compared with their case: "ApplySheet" and "midcheck" are refused though
// "applySheet" and "MidCheck" are known. The mode counts too: applySheet needs "Personal", while
// applySheetList needs "Unit".
TEST(DocumentArchive, RecognitionByRootAndMode) {
    const struct {
        const char* root;
        const char* mode;
        int kind;  // 0: refused
        bool list;
    } cases[] = {
        {"applySheet", "Personal", 1, false}, {"applySheet", "Unit", 0, false},
        {"tasksheet", "Personal", 2, false},  {"MidCheck", "Unit", 3, false},
        {"CheckApply", "Personal", 4, false}, {"FinishReporting", "", 5, false},
        {"applySheetList", "Unit", 1, true},  {"applySheetList", "Personal", 0, false},
        {"taskSheetList", "Unit", 2, true},   {"ApplySheet", "Personal", 0, false},
        {"midcheck", "Unit", 0, false},
    };
    for (const auto& c : cases) {
        const auto r = DocumentArchive::recognise(QString::fromLatin1(c.root), QString::fromLatin1(c.mode));
        // The result is empty for a refused pair, which is mapped to 0 to match the table; an
        // accepted row therefore has to expect a number other than 0.
        EXPECT_EQ(r ? static_cast<int>(r->kind) : 0, c.kind) << c.root << " " << c.mode;
        if (r) {
            EXPECT_EQ(r->isList, c.list) << c.root;
        }
    }
}

// Only the very end of the name decides. "x.y.xml" passes with two dots, "a.xml.doc" and "c:.xmlx"
// fail because more follows, and a bare "xml" fails for want of the dot.
TEST(DocumentArchive, XmlExtensionIsExactLowerCase) {
    for (const char* yes : {"a.xml", "申请书-张三.xml", "dir/a.xml", "x.y.xml"})
        EXPECT_TRUE(DocumentArchive::hasXmlExtension(QString::fromUtf8(yes))) << yes;
    for (const char* no : {"a.XML", "a.Xml", "a.xml.doc", "xml", "a\\.xml\\b", "c:.xmlx"})
        EXPECT_FALSE(DocumentArchive::hasXmlExtension(QString::fromUtf8(no))) << no;
}

class StagedOpen : public ::testing::Test {
protected:
    // Declared before paths, whose initialiser reads its path; the folder and all in it go when
    // the test ends.
    QTemporaryDir base;
    Paths paths = Paths::at(base.path());

    // Each call writes to the same doc.zip, so the folder listings can name the archive whatever
    // its members are.
    QString archive(const QList<ZipArchive::MemberData>& members) {
        const QString zip = base.filePath(QStringLiteral("doc.zip"));
        ZipArchive::write(zip, members);
        return zip;
    }
    // Puts one file in the work folder to stand for the document on show. A failing ASSERT here
    // ends only this helper, not the test that called it.
    void seedWorkFolder() {
        QDir().mkpath(paths.tempFilesDir());
        QFile f(paths.tempFilesDir() + QStringLiteral("/shown.xml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<applySheet/>");
    }
    // Files only, without subfolders, and sorted by name as QDir does by default, so the expected
    // lists must be in that order.
    QStringList workFiles() const { return QDir(paths.tempFilesDir()).entryList(QDir::Files); }
    // The folders an open put aside are removed in the background: once that is done.
    QStringList baseEntries() const {
        // Without this wait a folder still being removed could show up in the listing and make the
        // test fail at random.
        FolderDisposal::waitForAll();
        return QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }
};

// "说明.XML" comes first but is passed over for its capitals; "second.xml" would qualify but comes
// later.
TEST_F(StagedOpen, TakesFirstXmlEntryAndCommitsIntoWorkFolder) {
    seedWorkFolder();
    const QString zip = archive({{QStringLiteral("说明.XML"), "<x/>"},
                                 {QStringLiteral("申请书-张三.xml"), "<applySheet><title>t</title></applySheet>"},
                                 {QStringLiteral("second.xml"), "<tasksheet/>"},
                                 {QStringLiteral("申请书-张三-G.docx"), "word"}});
    {
        // The inner block ends the staged object's life before the base folder is listed below.
        const auto staged = DocumentArchive::stage(zip, paths);
        EXPECT_EQ(staged.xmlEntryName, QStringLiteral("申请书-张三.xml"));
        EXPECT_EQ(staged.document->rootName(), QStringLiteral("applySheet"));
        EXPECT_EQ(workFiles(), QStringList{QStringLiteral("shown.xml")});  // untouched until commit
        const QString xml = DocumentArchive::commit(staged, paths);
        EXPECT_EQ(xml, paths.tempFilesDir() + QStringLiteral("/申请书-张三.xml"));
    }
    // All four members arrive, the passed-over XML files among them, and the file shown before is
    // gone.
    EXPECT_EQ(workFiles().size(), 4);
    EXPECT_FALSE(workFiles().contains(QStringLiteral("shown.xml")));
    EXPECT_EQ(baseEntries(), (QStringList{QStringLiteral("doc.zip"), QStringLiteral("tempfiles")}));  // staging folder gone
}

// A commit replaces the files of the work folder but not its folders: shown.xml goes, kept stays.
TEST_F(StagedOpen, CommitKeepsTheWorkFoldersSubfolders) {
    seedWorkFolder();
    QDir().mkpath(paths.tempFilesDir() + QStringLiteral("/kept"));
    const auto staged = DocumentArchive::stage(archive({{QStringLiteral("a.xml"), "<applySheet/>"}}), paths);
    DocumentArchive::commit(staged, paths);
    EXPECT_EQ(workFiles(), QStringList{QStringLiteral("a.xml")});
    EXPECT_TRUE(QFileInfo(paths.tempFilesDir() + QStringLiteral("/kept")).isDir());
}

TEST_F(StagedOpen, FailuresLeaveWorkFolderAsItWas) {
    seedWorkFolder();
    const QList<QList<ZipArchive::MemberData>> bad = {
        {{QStringLiteral("a.doc"), "w"}, {QStringLiteral("b.XML"), "<applySheet/>"}},  // no ".xml" entry
        {{QStringLiteral("a.xml"), "<applySheet><title>t</applySheet>"}},              // broken XML
        {{QStringLiteral("../evil.xml"), "<applySheet/>"}},                             // hostile name
    };
    for (const auto& members : bad) {
        const QString zip = archive(members);
        // The throw must also clean up: a failed stage leaves neither a changed work folder nor a
        // staging folder behind.
        EXPECT_THROW(DocumentArchive::stage(zip, paths), AppError) << members[0].name.toStdString();
        EXPECT_EQ(workFiles(), QStringList{QStringLiteral("shown.xml")});
        EXPECT_EQ(baseEntries(), (QStringList{QStringLiteral("doc.zip"), QStringLiteral("tempfiles")}));
    }
    // Bytes that are no zip at all fail in the same way, with an AppError. The base folder now
    // holds junk.zip as well, so only the work folder is compared.
    QFile junk(base.filePath(QStringLiteral("junk.zip")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a zip");
    junk.close();
    EXPECT_THROW(DocumentArchive::stage(junk.fileName(), paths), AppError);
    EXPECT_EQ(workFiles(), QStringList{QStringLiteral("shown.xml")});
}

TEST_F(StagedOpen, CommitFailingHalfwayPutsTheShownFilesBack) {
    seedWorkFolder();
    {
        // The block closes the file, and so writes its bytes out, before the commit has to move or
        // copy it.
        QFile companion(paths.tempFilesDir() + QStringLiteral("/shown.docx"));
        ASSERT_TRUE(companion.open(QIODevice::WriteOnly));
        companion.write("word");
    }
    // A folder of the work folder (never emptied) stands where the archive's second file goes.
    QDir().mkpath(paths.tempFilesDir() + QStringLiteral("/b.doc"));
    const QString zip = archive({{QStringLiteral("a.xml"), "<applySheet/>"},
                                 {QStringLiteral("b.doc"), "word"},
                                 {QStringLiteral("c.docx"), "word"}});
    const auto staged = DocumentArchive::stage(zip, paths);
    // Staging succeeds, as the archive itself is sound; the folder named b.doc stops only the
    // commit.
    EXPECT_THROW(DocumentArchive::commit(staged, paths), AppError);
    // Neither a.xml nor c.docx may be left among the files: the work folder is all old or all new,
    // never a mix.
    EXPECT_EQ(workFiles(), (QStringList{QStringLiteral("shown.docx"), QStringLiteral("shown.xml")}));
    EXPECT_TRUE(QFileInfo(paths.tempFilesDir() + QStringLiteral("/b.doc")).isDir());
    QFile shown(paths.tempFilesDir() + QStringLiteral("/shown.docx"));
    ASSERT_TRUE(shown.open(QIODevice::ReadOnly));
    // The content is read back too, since a file restored by name alone could be empty.
    EXPECT_EQ(shown.readAll(), QByteArray("word"));
}

}  // namespace
