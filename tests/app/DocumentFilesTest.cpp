// Saving and opening document files through the file engine, with a small page.
#include "app/files/DocumentFiles.h"
#include "app/files/WorkFolders.h"
#include "model/ValueRules.h"
#include "model/apply/ApplySheetList.h"
#include "pages/DocumentPage.h"
#include "platform/Clock.h"
#include "platform/TextCodec.h"
#include "platform/ZipArchive.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Makes the bytes of an XML file as the tests' archives hold it: the UTF-8 literal is converted to
// GBK, of which the declared GB2312 is a subset, so declaration and bytes agree for the characters
// used here.
QByteArray gbkXml(const char* body) {
    return "<?xml version=\"1.0\" encoding=\"GB2312\"?>" + TextCodec::toGbk(QString::fromUtf8(body));
}

// An application page reduced to the fields the file commands touch.
class SmallApplyPage : public DocumentPage {
public:
    // The three widgets already exist here, because the default member initialisers below run
    // before this body. The page is their parent and deletes them.
    explicit SmallApplyPage(DocumentState& state) : DocumentPage(state) {
        applicant->setObjectName(QStringLiteral("EDapplyer"));
        title->setObjectName(QStringLiteral("EDtitle"));
        version->setObjectName(QStringLiteral("LVersion1"));
    }
    DocKind kind() const override { return DocKind::Apply; }
    QString caption() const override { return QStringLiteral("申请书"); }
    QScrollArea* scrollBox() const override { return nullptr; }
    QList<QWidget*> panels() const override { return {}; }
    // Version "0" is the state of a document never saved; the first save of a modified page makes
    // it "1".
    void clearPage() override {
        applicant->clear();
        title->clear();
        version->setText(QStringLiteral("0"));
    }
    // Fills the page from the sheet and also writes the companion's name into the state. A trial
    // load must therefore run on a page with a state of its own, as tryLoad does, or a refused
    // document would change the shown one's name.
    void loadDocument(const model::Element& root) override {
        const apply::ApplySheet sheet(root.xml());
        // Gives a test a way to make the loader itself fail on XML that parses well: the title
        // "broken" leads to a read of the content element, which the test fills with CDATA.
        if (sheet.title() == QLatin1String("broken"))
            sheet.textOf("content");  // a loader error on a damaged element
        state_.attachFileName = sheet.GUIDstr();
        applicant->setText(sheet.applyer());
        title->setText(sheet.title());
        version->setText(model::shownVersion(sheet.version()));
    }
    // Writes the page back into the sheet. The companion's name comes from the state, not from a
    // widget, so it has to be set there before the page is stored.
    void storeDocument(const model::Element& root) override {
        const apply::ApplySheet sheet(root.xml());
        sheet.setGUIDstr(state_.attachFileName);
        // The programme that the open tests accept; a saved file with another kind could not be
        // opened again by them.
        sheet.setKind(QStringLiteral("青年项目"));
        sheet.setTitle(title->text());
        sheet.setApplyer(applicant->text());
        // April of next year, counted from the program's clock: a today in 2015 gives "2016-04".
        sheet.setBegindate(QStringLiteral("%1-04").arg(Clock::today().year() + 1));
        sheet.setVersion(version->text());
    }
    // Set valid to false to have a save stopped by the page's check.
    bool checkDataValidity() override { return valid; }
    bool checkGrids() override { return true; }  // the page has no grids

    QLineEdit* applicant = new QLineEdit(this);
    QLineEdit* title = new QLineEdit(this);
    QLabel* version = new QLabel(this);
    bool valid = true;
};

// The fixture is the host that the file engine calls back, so the engine works on the page, state
// and folders that the tests look at directly.
class FilesFixture : public ::testing::Test, public DocumentHost {
protected:
    QTemporaryDir base;
    Paths paths = Paths::at(base.path());
    // The order of these members matters: the page keeps a reference to state, and the engine is
    // built from paths, state and xmlDoc, so those come first and are destroyed last.
    DocumentState state;
    XmlDocument xmlDoc;
    SmallApplyPage applyPage{state};
    DocumentFiles files{paths, state, xmlDoc, *this};
    // Answers the dialogs in place of a user: tests queue file names in fileAnswers, an empty one
    // for a cancelled dialog, and read what was displayed from shown.
    ScriptedDialogs& dialogs = ScriptedDialogs::install();

    // Only the application page exists here; the other kinds get nullptr.
    DocumentPage* page(DocKind kind) override { return kind == DocKind::Apply ? &applyPage : nullptr; }
    // Loads the document into a throwaway page with a copy of the state. If the loader throws, the
    // error reaches the engine while the page on show and its state are still untouched.
    void tryLoad(DocKind kind, const model::Element& root) override {
        if (kind != DocKind::Apply)
            return;
        DocumentState scratchState = state;
        SmallApplyPage scratch(scratchState);
        scratch.loadDocument(root);
    }

    // Sets up an unsaved personal application with a blank companion. The template is written
    // first because the working copy is made from it, and the page is cleared before its fields
    // are filled.
    void SetUp() override {
        // Counted identifiers make companion names predictable: the first call in a test gives
        // "00000001-AAAA-…", the second "00000002-AAAA-…".
        GuidSource::setGeneratorForTests([n = 0]() mutable {
            return QStringLiteral("0000000%1-AAAA-BBBB-CCCC-DDDDDDDDDDDD").arg(++n);
        });
        QDir().mkpath(paths.templateDir());
        write(paths.templateFile(QStringLiteral("applyword.docx")), "blank companion");
        state.userType = QStringLiteral("Personal");
        state.curDocType = DocKind::Apply;
        WorkFolders::clearWorkFiles(paths, state);
        WorkFolders::copyBlankToWorkingCopy(paths, WorkFolders::Companion::ApplyAttachment);
        applyPage.clearPage();
        applyPage.applicant->setText(QStringLiteral("张三"));
        applyPage.title->setText(QStringLiteral("课题"));
    }
    // The generator is set for the whole process, so it is taken out again lest tests of other
    // fixtures get counted identifiers.
    void TearDown() override { GuidSource::setGeneratorForTests({}); }

    // Creates the parent folder if need be; the file is closed when f goes out of scope.
    static void write(const QString& path, const QByteArray& data) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    // A file that cannot be opened reads as empty, so comparing with known content also proves
    // that the file is there.
    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString zip(const char* name) const { return base.filePath(QString::fromUtf8(name)); }
    // The names keep the order in which the archive lists them; tests rely on the XML being at 0
    // and the companion at 1.
    QStringList entryNames(const QString& zipPath) const {
        QStringList names;
        for (const auto& e : ZipArchive::list(zipPath))
            names << e.name;
        return names;
    }
    // Saves under a name given by the file dialog, which is asked for only while the document has
    // no file or is saved as another. The path returned is the answer as typed: for "doc" it lacks
    // the ".zip" that the engine adds.
    QString saveNew(const char* name) {
        dialogs.fileAnswers << zip(name);
        EXPECT_EQ(files.saveDocumentFile(), DocumentFiles::SaveResult::Saved);
        return zip(name);
    }
};

TEST_F(FilesFixture, FirstSavePacksXmlThenCompanionAndRaisesVersion) {
    state.docModified = true;
    const QString target = saveNew("doc");  // ".zip" is added
    EXPECT_EQ(state.curFileName, target + QStringLiteral(".zip"));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].caption, QStringLiteral("申请书-张三"));
    const QString companion = QStringLiteral("申请书-张三-00000001-AAAA-BBBB-CCCC-DDDDDDDDDDDD.docx");
    // The XML is named after the page's caption and the applicant; the companion's name adds the
    // identifier, here the first one of the counter.
    EXPECT_EQ(entryNames(state.curFileName), (QStringList{QStringLiteral("申请书-张三.xml"), companion}));
    EXPECT_EQ(applyPage.version->text(), QStringLiteral("1"));

    XmlDocument back;
    back.loadFromBytes(ZipArchive::readAll(state.curFileName).at(0).data);
    const apply::ApplySheet sheet(back.root());
    // The sheet must carry the very name of the packed companion, since that name is what ties the
    // two together when the file is opened.
    EXPECT_EQ(sheet.GUIDstr(), companion);
    EXPECT_EQ(sheet.version(), QStringLiteral("1"));
    EXPECT_EQ(ZipArchive::readAll(state.curFileName).at(1).data, QByteArray("blank companion"));

    // A second save of the unmodified document keeps the file, the names and the version.
    state.docModified = false;
    // No file answer is queued this time: the file is known, so the count of dialogs stays at one.
    EXPECT_EQ(files.saveDocumentFile(), DocumentFiles::SaveResult::Saved);
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(entryNames(state.curFileName).at(1), companion);
    EXPECT_EQ(applyPage.version->text(), QStringLiteral("1"));
}

// Goes through three ways for a save not to happen: the dialog is cancelled, the page's check
// fails, and the target cannot be written. Version, names and files must be as before after each.
TEST_F(FilesFixture, FailedOrCancelledSaveChangesNothing) {
    state.docModified = true;
    dialogs.fileAnswers << QString();  // cancelled
    EXPECT_EQ(files.saveDocumentFile(), DocumentFiles::SaveResult::Cancelled);
    EXPECT_EQ(applyPage.version->text(), QStringLiteral("0"));
    EXPECT_TRUE(state.curFileName.isEmpty());
    EXPECT_TRUE(state.attachFileName.isEmpty());

    applyPage.valid = false;  // a failing check: no dialog at all
    EXPECT_EQ(files.saveDocumentFile(), DocumentFiles::SaveResult::Stopped);
    // The one dialog counted is the cancelled one from above.
    EXPECT_EQ(dialogs.shown.size(), 1);
    applyPage.valid = true;

    const QString old = saveNew("old.zip");
    const QByteArray oldBytes = read(old);
    state.docModified = true;
    // The document has a file name, so the save goes to it without asking and fails for want of
    // the folder.
    state.curFileName = base.filePath(QStringLiteral("missing-folder/doc.zip"));  // cannot be written
    EXPECT_NE(files.saveDocumentFile(), DocumentFiles::SaveResult::Saved);
    // The successful save made it "1"; the modified document would have become "2", which a failed
    // write must not leave on the page.
    EXPECT_EQ(applyPage.version->text(), QStringLiteral("1"));
    EXPECT_EQ(read(old), oldBytes);
    EXPECT_EQ(dialogs.shown.last().caption, QStringLiteral("保存"));
}

TEST_F(FilesFixture, SaveAsMakesNewNamesAndLeavesOldFile) {
    const QString first = saveNew("first.zip");
    const QByteArray firstBytes = read(first);
    const QString firstCompanion = state.attachFileName;
    // The slash cannot stand in a file name; below it has become "_" in the name of the XML.
    applyPage.applicant->setText(QStringLiteral("李四/王"));

    dialogs.fileAnswers << QString();  // save as cancelled: still attached to the first file
    EXPECT_NE(files.saveDocumentFile(true), DocumentFiles::SaveResult::Saved);
    EXPECT_EQ(state.curFileName, first);
    EXPECT_EQ(state.attachFileName, firstCompanion);

    dialogs.fileAnswers << zip("second.ZIP");
    // An extension in capitals counts as one, so "second.ZIP" is kept and no ".zip" is added.
    EXPECT_EQ(files.saveDocumentFile(true), DocumentFiles::SaveResult::Saved);
    EXPECT_EQ(state.curFileName, zip("second.ZIP"));
    EXPECT_EQ(entryNames(state.curFileName).at(0), QStringLiteral("申请书-李四_王.xml"));
    // The saved copy gets a companion name of its own, so the two documents do not share one.
    EXPECT_NE(state.attachFileName, firstCompanion);
    EXPECT_EQ(read(first), firstBytes);
}

TEST_F(FilesFixture, OpenRoundTripCopiesCompanionToWorkingCopy) {
    const QString saved = saveNew("doc.zip");
    const QString companion = state.attachFileName;
    // Forgets all that the save left in memory. The user type has to be set again, as the mode
    // decides what may be opened.
    state = DocumentState{};
    state.userType = QStringLiteral("Personal");
    applyPage.clearPage();
    // With the working copy deleted, the content checked below can only have come out of the
    // archive.
    QFile::remove(WorkFolders::workingCopy(paths, WorkFolders::Companion::ApplyAttachment));

    const auto opened = files.openDocumentFile(saved);
    EXPECT_EQ(opened.result, DocumentFiles::OpenResult::Opened);
    EXPECT_EQ(state.curDocType, DocKind::Apply);
    EXPECT_EQ(state.curFileName, saved);
    EXPECT_EQ(state.workXmlFile, paths.tempFilesDir() + QStringLiteral("/申请书-张三.xml"));
    EXPECT_EQ(state.attachFileName, companion);
    EXPECT_EQ(applyPage.applicant->text(), QStringLiteral("张三"));
    EXPECT_EQ(read(WorkFolders::workingCopy(paths, WorkFolders::Companion::ApplyAttachment)), QByteArray("blank companion"));
    EXPECT_FALSE(state.curApplySheet.isNull());
    // The save's file dialog does not count here, only messages do: a good open says nothing.
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join(QLatin1Char('|')).toStdString();
}

// Each case fails at a different point, from the choice of the XML member to the loading of the
// page, and the expected text shows that it failed for that reason. The result is the same for
// all: shown file name, work files and page stay.
TEST_F(FilesFixture, FailedOpensLeaveTheShownDocument) {
    const QString saved = saveNew("shown.zip");
    const QStringList workBefore = QDir(paths.tempFilesDir()).entryList(QDir::Files);
    auto xml = [](const char* body) { return gbkXml(body); };
    const struct {
        const char* name;
        QList<ZipArchive::MemberData> members;
        const char* message;
    } cases[] = {
        {"noxml.zip", {{QStringLiteral("a.doc"), "w"}}, "没有XML文档"},
        {"capitals.zip", {{QStringLiteral("a.XML"), xml("<applySheet/>")}}, "XML文档“a.XML”的扩展名"},
        {"broken.zip", {{QStringLiteral("a.xml"), xml("<applySheet><title></applySheet>")}}, "第1行"},
        {"hostile.zip", {{QStringLiteral("../../evil.xml"), xml("<applySheet/>")}}, "不安全"},
        {"list.zip", {{QStringLiteral("a.xml"), xml("<applySheetList/>")}}, "打开文档失败。"},
        {"loader.zip", {{QStringLiteral("a.xml"), xml(
             "<applySheet><kind>青年项目</kind><title>broken</title><content><![CDATA[x]]></content></applySheet>")}},
         "元素“content”"},
    };
    for (const auto& c : cases) {
        ZipArchive::write(zip(c.name), c.members);
        // Emptied for each case, so that the last message cannot be one left by the case before.
        dialogs.shown.clear();
        const auto opened = files.openDocumentFile(zip(c.name));
        EXPECT_EQ(opened.result, DocumentFiles::OpenResult::Unchanged) << c.name;
        ASSERT_FALSE(dialogs.messageTexts().isEmpty()) << c.name;
        EXPECT_TRUE(dialogs.messageTexts().last().contains(QString::fromUtf8(c.message)))
            << c.name << ": " << dialogs.messageTexts().last().toStdString();
        EXPECT_EQ(state.curFileName, saved) << c.name;
        EXPECT_EQ(QDir(paths.tempFilesDir()).entryList(QDir::Files), workBefore) << c.name;
        EXPECT_EQ(applyPage.applicant->text(), QStringLiteral("张三")) << c.name;
        EXPECT_FALSE(QFile::exists(base.filePath(QStringLiteral("evil.xml"))));
    }
}

// The file is readable and of a known kind of document, but its kind element names another
// programme. The result still tells the document kind, although nothing was opened.
TEST_F(FilesFixture, OtherProgrammeIsRefusedWithoutTakingAnythingIn) {
    const QString shown = saveNew("shown.zip");
    const QStringList workBefore = QDir(paths.tempFilesDir()).entryList(QDir::Files);
    ZipArchive::write(zip("other.zip"), {{QStringLiteral("a.xml"), gbkXml("<applySheet><kind>重点项目</kind></applySheet>")},
                                         {QStringLiteral("b.docx"), "w"}});
    // Marked as modified to show that a refusal does not drop the mark and with it the user's
    // unsaved changes.
    state.docModified = true;
    const auto opened = files.openDocumentFile(zip("other.zip"));
    EXPECT_EQ(opened.result, DocumentFiles::OpenResult::Unchanged);
    EXPECT_EQ(opened.kind, DocKind::Apply);
    EXPECT_TRUE(dialogs.messageTexts().last().endsWith(QStringLiteral("该软件只能打开青年项目！")));
    EXPECT_EQ(state.curFileName, shown);
    EXPECT_TRUE(state.docModified);
    EXPECT_EQ(applyPage.applicant->text(), QStringLiteral("张三"));
    EXPECT_EQ(QDir(paths.tempFilesDir()).entryList(QDir::Files), workBefore);
}

// Neither "•" nor U+20000 exists in GBK. In file names each becomes one "_", even U+20000 with its
// two UTF-16 units, so "玛丽•安\U00020000" gives "玛丽_安_"; the XML keeps the characters as typed.
TEST_F(FilesFixture, TypedCharactersOutsideGbkMakeNoSaveFail) {
    applyPage.applicant->setText(QStringLiteral("玛丽•安\U00020000"));
    const QString saved = saveNew("m.zip");
    const QString companion = entryNames(saved).at(1);
    EXPECT_EQ(entryNames(saved).at(0), QStringLiteral("申请书-玛丽_安_.xml"));
    EXPECT_TRUE(companion.startsWith(QStringLiteral("申请书-玛丽_安_-"))) << companion.toStdString();
    XmlDocument back;
    back.loadFromBytes(ZipArchive::readAll(saved).at(0).data);
    EXPECT_EQ(apply::ApplySheet(back.root()).applyer(), QStringLiteral("玛丽•安\U00020000"));
}

// The name in GUIDstr comes from the file and must not lead out of the work folder. The archive
// does hold "x.docx", the last part of the path, so the refusal is due to the path and not to a
// missing member.
TEST_F(FilesFixture, CompanionNameMustBeBare) {
    ZipArchive::write(zip("sneaky.zip"),
                      {{QStringLiteral("a.xml"),
                        gbkXml("<applySheet><kind>青年项目</kind><GUIDstr>../../x.docx</GUIDstr></applySheet>")},
                       {QStringLiteral("x.docx"), "w"}});
    const auto opened = files.openDocumentFile(zip("sneaky.zip"));
    EXPECT_EQ(opened.result, DocumentFiles::OpenResult::Unchanged);
    EXPECT_TRUE(dialogs.messageTexts().last().contains(QStringLiteral("“../../x.docx”，这不是一个文件名")));
    // The refused open keeps the working copy of the document shown.
    EXPECT_EQ(read(WorkFolders::workingCopy(paths, WorkFolders::Companion::ApplyAttachment)), QByteArray("blank companion"));
}

// The second item has another kind and no companion, yet the list opens; the programme is no
// reason to refuse it here.
TEST_F(FilesFixture, UnitListKeepsTheShownItemAndPacksExactlyItsCompanions) {
    state.userType = QStringLiteral("Unit");
    ZipArchive::write(zip("list.zip"),
                      {{QStringLiteral("temp.xml"),
                        gbkXml("<applySheetList><applySheet><kind>青年项目</kind><title>甲</title><GUIDstr>a.docx</GUIDstr>"
                               "</applySheet><applySheet><kind>其它</kind><title>乙</title><GUIDstr></GUIDstr>"
                               "</applySheet></applySheetList>")},
                       {QStringLiteral("a.docx"), "a"},
                       {QStringLiteral("stray.doc"), "not named by any item"}});
    const auto opened = files.openDocumentFile(zip("list.zip"));
    EXPECT_EQ(opened.result, DocumentFiles::OpenResult::Opened);
    EXPECT_TRUE(opened.isList);
    EXPECT_EQ(applyPage.title->text(), QStringLiteral("甲"));  // the first item is shown

    applyPage.applicant->setText(QStringLiteral("改过"));
    ASSERT_EQ(files.saveDocumentFile(), DocumentFiles::SaveResult::Saved);
    // The companions are chosen by the items' GUIDstr, not by what the archive held: a.docx is
    // packed again, stray.doc is dropped, and the empty name of the second item adds nothing.
    EXPECT_EQ(entryNames(zip("list.zip")), (QStringList{QStringLiteral("temp.xml"), QStringLiteral("a.docx")}));
    XmlDocument back;
    back.loadFromBytes(ZipArchive::readAll(zip("list.zip")).at(0).data);
    const auto list = apply::ApplySheetList(back.root());
    ASSERT_EQ(list.count(), 2);
    // The applicant typed above was not stored, so the item has none, as when it was opened.
    EXPECT_EQ(list.item(0).applyer(), QString());  // the page only shows the item
    EXPECT_EQ(list.item(1).title(), QStringLiteral("乙"));

    // A personal document is refused in the unit mode, a list in the personal mode.
    state.userType = QStringLiteral("Personal");
    EXPECT_EQ(files.openDocumentFile(zip("list.zip")).result, DocumentFiles::OpenResult::Unchanged);
    EXPECT_TRUE(dialogs.messageTexts().last().endsWith(QStringLiteral("打开文档失败。")));
}

TEST_F(FilesFixture, NoUserModeWritesNothing) {
    state.userType.clear();
    // With an answer waiting, the refusal cannot be put down to a cancelled dialog.
    dialogs.fileAnswers << zip("x.zip");
    EXPECT_NE(files.saveDocumentFile(), DocumentFiles::SaveResult::Saved);
    EXPECT_FALSE(QFile::exists(zip("x.zip")));
}

}  // namespace
