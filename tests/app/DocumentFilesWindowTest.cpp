// Document files through the main window: new application, save, save as, open, and the
// failures that must leave the document shown as it was.
#include "PersonalWindow.h"
#include "CompleteApplication.h"
#include "app/SideBar.h"
#include "app/files/DocumentArchive.h"
#include "pages/DocumentPage.h"
#include "pages/PageFactory.h"
#include "pages/PlaceholderPage.h"
#include "support/Typing.h"
#include "platform/Clock.h"
#include "platform/FolderDisposal.h"
#include "platform/TextCodec.h"
#include "platform/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The new application's period starts in April of the next year: no "earlier year" warning
// on reopening it.
class FileCommands : public PersonalWindow {
protected:
    // The cast is unchecked: it relies on the window holding an ApplyPage under DocKind::Apply.
    ApplyPage& applyPage() const { return *static_cast<ApplyPage*>(window->page(DocKind::Apply)); }
    // A new application filled completely (so that a save passes its checks), and this
    // applicant typed.
    void newApplication(const QString& applicant) {
        start(QStringLiteral("personal"));
        action("A2")->trigger();
        // The fill comes before the applicant is typed, so that the name the test asks for is the
        // last one written into the field.
        completeapplication::fill(applyPage());
        auto* edit = qobject_cast<QLineEdit*>(child("EDapplyer"));
        // An ASSERT leaves only the function it stands in: on failure this helper returns and the
        // calling test runs on.
        ASSERT_NE(edit, nullptr);
        edit->clear();
        edit->setFocus();
        typeText(edit, applicant);
        // Set by hand, so the document counts as modified whatever the typing itself did to the
        // flag.
        window->state().docModified = true;
    }
    // Runs a save command with its file dialog answered in advance. The record is cleared first,
    // so dialogs->shown then holds only what this command showed. The path comes back as it was
    // given, not as the window reports it, so a test can compare the two.
    QString savedTo(const char* command, const QString& file) {
        dialogs->fileAnswers << file;
        dialogs->shown.clear();
        startNew(command);
        return file;
    }
    // Keeps the order of the archive. The tests rely on it: in a saved application entry 0 is the
    // XML and entry 1 the companion .docx.
    QStringList entries(const QString& zip) const {
        QStringList names;
        for (const auto& e : ZipArchive::list(zip))
            names << e.name;
        return names;
    }
    // A file that cannot be opened reads as empty, just like an empty one, so a before and after
    // comparison needs a file that was really written first.
    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void clickTool(const char* name) {
        QTest::mouseClick(window->commandSet().toolButton(QString::fromLatin1(name)), Qt::LeftButton);
    }
    QString applicantShown() const { return qobject_cast<QLineEdit*>(child("EDapplyer"))->text(); }
    QString titleShown() const { return qobject_cast<QLineEdit*>(child("EDtitle"))->text(); }
    // An archive holding one XML file.
    QString archive(const char* name, const char* xml) const {
        const QString zip = out.filePath(QString::fromUtf8(name));
        // Callers pass only the root element, as UTF-8. The declaration is put in front here and
        // the text is turned into GBK, so that the bytes agree with the encoding declared.
        ZipArchive::write(zip, {{QStringLiteral("doc.xml"), "<?xml version=\"1.0\" encoding=\"GB2312\"?>" +
                                                                TextCodec::toGbk(QString::fromUtf8(xml))}});
        return zip;
    }
    // A completion report with its two reports.
    QString report(const char* name) const {
        const QString zip = out.filePath(QString::fromUtf8(name));
        // The names inside jguidstr and gguidstr must match the two .docx entries added below;
        // change them together. The entries hold one byte each, as only their presence counts
        // here.
        ZipArchive::write(zip, {{QStringLiteral("doc.xml"),
                                 "<?xml version=\"1.0\" encoding=\"GB2312\"?>" +
                                     TextCodec::toGbk(QStringLiteral("<FinishReporting><sort>应用基础研究计划青年项目</sort><jgstr>"
                                                                     "<jguidstr>t.docx</jguidstr><gguidstr>w.docx</gguidstr></jgstr>"
                                                                     "</FinishReporting>"))},
                                {QStringLiteral("t.docx"), "t"},
                                {QStringLiteral("w.docx"), "w"}});
        return zip;
    }
    // Queues only the file name. If the shown document is modified, the save question comes first
    // and is recorded in dialogs->shown as well.
    void open(const QString& zip) {
        dialogs->fileAnswers << zip;
        dialogs->shown.clear();
        action("O1")->trigger();
    }
    int visiblePageButtons() const {
        int count = 0;
        // isHidden() tells whether the button itself was hidden. isVisible() would also be false
        // for each button when the bar or the window is not on screen, and the count would drop to
        // 0.
        for (int i = 0; i < SideBar::buttonCount; ++i)
            count += window->sideBar()->button(i)->isHidden() ? 0 : 1;
        return count;
    }
    // GoogleTest builds a new fixture for each test, so each one gets its own empty folder,
    // deleted with its files at the end.
    QTemporaryDir out;
};

TEST_F(FileCommands, SaveThenOpenGivesTheSamePage) {
    newApplication(QStringLiteral("张三"));
    const QString zip = savedTo("S1", out.filePath(QStringLiteral("申请书.zip")));
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("该文档已经保存成功！")});
    EXPECT_EQ(dialogs->shown[0].caption, QStringLiteral("申请书-张三"));  // the proposed name
    EXPECT_EQ(window->caption(), zip);
    EXPECT_FALSE(window->state().docModified);
    const QStringList names = entries(zip);
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names[0], QStringLiteral("申请书-张三.xml"));
    // The companion carries the same base name plus an identifier of 36 characters, upper-case
    // hexadecimal digits and hyphens: the length of a GUID without braces, 32 digits and 4
    // hyphens.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^申请书-张三-[0-9A-F-]{36}\\.docx$")).match(names[1]).hasMatch())
        << names[1].toStdString();
    const QByteArray xml = ZipArchive::readAll(zip).at(0).data;
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>"));
    // The entry is compared as raw bytes, so the expected text has to be turned into GBK first.
    EXPECT_TRUE(xml.contains(TextCodec::toGbk(QStringLiteral("<applyer>张三</applyer>"))));
    EXPECT_TRUE(xml.contains("<version>1</version>"));

    // A new document empties the page; opening the file brings it back.
    action("A2")->trigger();
    // Without this check the name found after opening could simply be the one typed before.
    EXPECT_EQ(applicantShown(), QString());
    dialogs->fileAnswers << zip;
    dialogs->shown.clear();
    action("O1")->trigger();
    // The save cleared the modified flag and the new document is untouched, so not even the save
    // question may appear.
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(applicantShown(), QStringLiteral("张三"));
    EXPECT_EQ(window->state().curDocType, DocKind::Apply);
    EXPECT_EQ(window->state().curFileName, zip);
    EXPECT_EQ(window->caption(), zip);
    EXPECT_TRUE(command("S1").enabled);
    EXPECT_TRUE(command("N31").enabled);
}

TEST_F(FileCommands, ClearKeepsTheFileNamesAndNewForgetsThem) {
    newApplication(QStringLiteral("张三"));
    const QString zip = savedTo("S1", out.filePath(QStringLiteral("doc.zip")));
    const QString companion = entries(zip).at(1);
    // Put straight into the state, not through the page, to show that emptying the page leaves it
    // alone and that the next save writes it out.
    window->state().planStr = QStringLiteral("plan.doc");
    action("E1")->trigger();  // the emptied page, filled anew, goes into the same file and companion
    completeapplication::fill(applyPage());
    // The first save cleared the flag, so it is set again for the second one.
    window->state().docModified = true;
    savedTo("S1", QString());
    EXPECT_EQ(entries(zip).at(0), QStringLiteral("申请书-张三.xml"));
    // The same name, identifier included: a second save into the same file must not make a new
    // companion.
    EXPECT_EQ(entries(zip).at(1), companion);
    EXPECT_TRUE(ZipArchive::readAll(zip).at(0).data.contains("<planstr>plan.doc</planstr>"));

    action("A2")->trigger();
    EXPECT_TRUE(window->state().attachFileName.isEmpty());
    EXPECT_TRUE(window->state().planStr.isEmpty());
}

TEST_F(FileCommands, SaveAsWritesNewNamesAndKeepsTheOldFile) {
    newApplication(QStringLiteral("张三"));
    const QString first = savedTo("S1", out.filePath(QStringLiteral("first.zip")));
    const QByteArray before = read(first);
    const QString second = savedTo("N7", out.filePath(QStringLiteral("second.zip")));
    // Compared byte for byte, so even rewriting the first file with slightly different contents
    // would fail.
    EXPECT_EQ(read(first), before);
    EXPECT_EQ(window->state().curFileName, second);
    EXPECT_NE(entries(first).at(1), entries(second).at(1));  // a new companion GUID

    dialogs->shown.clear();
    action("N7")->trigger();  // save as, cancelled: still attached to the second file, nothing said
    EXPECT_TRUE(dialogs->messageTexts().isEmpty());
    EXPECT_EQ(window->state().curFileName, second);
}

TEST_F(FileCommands, FailedSaveKeepsTheOldFile) {
    newApplication(QStringLiteral("张三"));
    const QString zip = savedTo("S1", out.filePath(QStringLiteral("doc.zip")));
    // Taken after the good save, so the comparison below shows that the failed one did not touch
    // the earlier archive.
    const QByteArray before = read(zip);
    // The document file's folder is gone: nothing can be written there.
    window->state().curFileName = out.filePath(QStringLiteral("gone/doc.zip"));
    // The path set above points into a folder that was never created inside the temporary one.
    window->state().docModified = true;
    dialogs->shown.clear();
    action("S1")->trigger();
    ASSERT_EQ(dialogs->messageTexts().size(), 1);  // the cause and "保存失败！" in one box
    EXPECT_TRUE(dialogs->messageTexts().last().endsWith(QStringLiteral("保存失败！")));
    EXPECT_EQ(read(zip), before);
    // The flag has to survive the failure: an unmodified document is replaced without a save
    // question, and the unsaved changes would go with it.
    EXPECT_TRUE(window->state().docModified);
}

TEST_F(FileCommands, RefusedOpenLeavesTheShownDocument) {
    newApplication(QStringLiteral("张三"));
    const QString zip = savedTo("S1", out.filePath(QStringLiteral("doc.zip")));
    const QString hostile = out.filePath(QStringLiteral("hostile.zip"));
    // The entry name climbs two folders up. The second archive below has a plain entry name and is
    // refused for its root element instead.
    ZipArchive::write(hostile, {{QStringLiteral("../../evil.xml"), "<applySheet/>"}});
    const QString tasklist = out.filePath(QStringLiteral("list.zip"));
    ZipArchive::write(tasklist, {{QStringLiteral("temp.xml"), "<taskSheetList/>"}});
    for (const QString& bad : {hostile, tasklist}) {
        dialogs->fileAnswers << bad;
        dialogs->shown.clear();
        action("O1")->trigger();
        // Just the refusal: the document was saved a moment ago, so no save question comes before
        // it.
        EXPECT_EQ(dialogs->messageTexts().size(), 1) << bad.toStdString();
        EXPECT_EQ(window->state().curFileName, zip);
        EXPECT_EQ(applicantShown(), QStringLiteral("张三"));
        EXPECT_TRUE(command("S1").enabled);
    }
    // Unpacked from a folder directly inside the work folder, "../../evil.xml" would land beside
    // the work folder, which is the path looked at here.
    EXPECT_FALSE(QFile::exists(QDir(work.path()).absoluteFilePath(QStringLiteral("../evil.xml"))));
}

TEST_F(FileCommands, UnitModeOpensAListIntoTheProjectTree) {
    start(QStringLiteral("unit"));
    const QString zip = out.filePath(QStringLiteral("list.zip"));
    // Only the first of the two applications names an applicant, so the name checked at the end
    // can come from no other entry.
    ZipArchive::write(zip, {{QStringLiteral("temp.xml"),
                             "<?xml version=\"1.0\" encoding=\"GB2312\"?>" +
                                 TextCodec::toGbk(QStringLiteral("<applySheetList><applySheet><kind>青年项目</kind><title>甲</title>"
                                                                 "<applyer>张三</applyer></applySheet><applySheet><title>乙</title>"
                                                                 "</applySheet></applySheetList>"))}});
    dialogs->fileAnswers << zip;
    action("O1")->trigger();
    QTreeWidget* tree = window->projectTree();
    // One root item for the kind, with the applications below it in the order of the file: 甲 is
    // child 0 and 乙 is child 1.
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("申请书"));
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(1)->text(0), QStringLiteral("乙"));
    EXPECT_EQ(window->selectedProjectTitle(), QStringLiteral("甲"));  // the project shown
    EXPECT_EQ(applicantShown(), QStringLiteral("张三"));
    EXPECT_EQ(window->caption(), zip);
    EXPECT_TRUE(command("S1").enabled);
}

TEST_F(FileCommands, UploadFileIsTheSavedDocumentFile) {
    newApplication(QStringLiteral("张三"));
    dialogs->shown.clear();
    // There is no document file yet, so the button can only ask for a save.
    clickTool("TBcompress");
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("该文档尚未保存，请先保存！")});
    // The upper-case extension must be kept as typed: the message below repeats this exact path,
    // and the archive is read from it.
    const QString zip = savedTo("S1", out.filePath(QStringLiteral("doc.ZIP")));
    dialogs->shown.clear();
    clickTool("TBcompress");
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("已经保存在") + zip + QStringLiteral("中")});
    EXPECT_EQ(entries(zip).at(0), QStringLiteral("申请书-张三.xml"));
}

TEST_F(FileCommands, FailedOpenLeavesTheUnsavedDocumentExactlyAsShown) {
    newApplication(QStringLiteral("张三"));
    // Leaves an earlier document with a file name and another applicant. Should a failed open
    // bring back the last saved document instead of the one shown, 张三 or saved.zip would turn up
    // in the checks.
    savedTo("S1", out.filePath(QStringLiteral("saved.zip")));  // the document last saved
    action("A2")->trigger();
    auto* applicant = qobject_cast<QLineEdit*>(child("EDapplyer"));
    typeText(applicant, QStringLiteral("李四"));
    window->state().docModified = true;
    const QString caption = window->caption();
    // Each archive fails at a later or earlier stage: an element where the applicant's text
    // belongs, XML that is not well formed, an unknown root element, and a file that is no
    // archive. In the first one the title stands before the bad element, so a load that stops
    // halfway would already have changed the title.
    const struct {
        const char* name;
        const char* xml;  // nullptr: not an archive at all
    } failures[] = {
        {"loader.zip", "<applySheet><kind>青年项目</kind><begindate>2015-04</begindate><title>新标题</title>"
                       "<applyer><b>x</b></applyer></applySheet>"},
        {"parse.zip", "<applySheet><title>新标题</applySheet>"},
        {"root.zip", "<其它/>"},
        {"junk.zip", nullptr},
    };
    for (const auto& f : failures) {
        QString zip = out.filePath(QString::fromUtf8(f.name));
        if (f.xml) {
            archive(f.name, f.xml);
        } else {
            QFile junk(zip);
            ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
            junk.write("not a zip");
        }
        open(zip);  // the save question is answered No
        EXPECT_EQ(dialogs->messageTexts().size(), 2) << f.name;  // the question and the failure
        EXPECT_EQ(applicantShown(), QStringLiteral("李四")) << f.name;
        // The new document has no title, so 新标题 here would mean that part of the refused file
        // reached the page.
        EXPECT_EQ(titleShown(), QString()) << f.name;
        const DocumentState& s = window->state();
        EXPECT_EQ(s.curDocType, DocKind::Apply) << f.name;
        EXPECT_TRUE(s.curFileName.isEmpty()) << f.name;
        EXPECT_TRUE(s.docModified) << f.name;
        EXPECT_EQ(window->caption(), caption) << f.name;
        EXPECT_TRUE(command("S1").enabled) << f.name;
    }
}

TEST_F(FileCommands, KindsWithoutTheirPageAreNeverSavedEmpty) {
    // The acceptance application's page as a stand-in without its fields.
    const struct StandIn {
        // Installed before start(), so that it is in place before the window can ask for a page.
        StandIn() {
            setPageMakerForTests([](DocKind kind, DocumentState& state, QWidget* parent) -> DocumentPage* {
                return kind == DocKind::CheckApply ? new PlaceholderPage(kind, state, parent) : nullptr;
            });
        }
        ~StandIn() { setPageMakerForTests({}); }
    } standIn;
    start(QStringLiteral("personal"));
    const QString contract = archive("check.zip", "<CheckApply><finatitle>课题</finatitle></CheckApply>");
    const QByteArray before = read(contract);
    open(contract);
    // Opening such a file works and sets its kind; it is the saving that must be refused.
    ASSERT_EQ(window->state().curDocType, DocKind::CheckApply);
    for (const char* command : {"S1", "N7", "W1"}) {
        // A name is ready for the file dialog, so a save that wrongly went ahead would really
        // write copy.zip and be noticed below.
        dialogs->fileAnswers << out.filePath(QStringLiteral("copy.zip"));
        dialogs->shown.clear();
        startNew(command);
        // An ASSERT, because first() must not be called on an empty list.
        ASSERT_FALSE(dialogs->messageTexts().isEmpty()) << command;
        EXPECT_TRUE(dialogs->messageTexts().first().contains(QStringLiteral("验收申请"))) << command;
        EXPECT_TRUE(dialogs->messageTexts().first().contains(QStringLiteral("尚未"))) << command;
        EXPECT_FALSE(dialogs->messageTexts().contains(QStringLiteral("该文档已经保存成功！"))) << command;
        // A refused command may leave its answer unused, and it would then go to the dialog of the
        // next command.
        dialogs->fileAnswers.clear();
    }
    clickTool("TBcompress");
    EXPECT_TRUE(dialogs->messageTexts().last().contains(QStringLiteral("尚未")));
    EXPECT_EQ(read(contract), before);
    EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("copy.zip"))));

    action("N33")->trigger();  // a new one is refused alike
    // The same trap as above: report.zip would appear if the save got as far as asking for a name.
    dialogs->fileAnswers << out.filePath(QStringLiteral("report.zip"));
    action("S1")->trigger();
    EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("report.zip"))));
}

TEST_F(FileCommands, OpenShowsThePageButtonsOfTheKindOpened) {
    newApplication(QStringLiteral("张三"));
    const QString application = savedTo("S1", out.filePath(QStringLiteral("apply.zip")));
    // The number of page buttons each kind must show, from 4 for the annual check to 11 for the
    // application. Opening has to give the same counts as a new document of that kind.
    const struct {
        QString zip;
        int buttons;
    } opens[] = {
        {application, 11},
        {archive("mid.zip", "<MidCheck><kind>应用基础研究计划青年项目</kind></MidCheck>"), 4},
        {report("fin.zip"), 9},
        {archive("task.zip", "<tasksheet><kind>青年项目</kind></tasksheet>"), 5},
    };
    for (const auto& o : opens) {
        startNew("T1");  // a new task contract leaves FB0 .. FB4
        action("N33")->trigger();  // the acceptance application hides the side bar
        open(o.zip);
        // Needed beside the count, which looks at the buttons alone and would come out right even
        // with the whole bar hidden.
        EXPECT_FALSE(window->sideBar()->isHidden()) << o.zip.toStdString();
        EXPECT_EQ(visiblePageButtons(), o.buttons) << o.zip.toStdString();
    }
}

TEST_F(FileCommands, TypedCharactersOutsideGbkBecomeUnderscoresInFileNamesOnly) {
    newApplication(QStringLiteral("玛丽•安"));
    const QString zip = savedTo("S1", out.filePath(QStringLiteral("m.zip")));
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("该文档已经保存成功！")});
    const QStringList names = entries(zip);
    ASSERT_EQ(names.size(), 2);
    // Only the bullet is replaced, one character for one: 玛丽•安 gives 玛丽_安.
    EXPECT_EQ(names[0], QStringLiteral("申请书-玛丽_安.xml"));
    EXPECT_TRUE(names[1].startsWith(QStringLiteral("申请书-玛丽_安-")));
    const QByteArray xml = ZipArchive::readAll(zip).at(0).data;
    // In the XML nothing is lost: the bullet, U+2022, is written as the character reference
    // &#x2022; between the GBK bytes of the text around it.
    EXPECT_TRUE(xml.contains(TextCodec::toGbk(QStringLiteral("<applyer>玛丽")) + "&#x2022;" + TextCodec::toGbk(QStringLiteral("安</applyer>"))))
        << xml.toStdString();
}

TEST_F(FileCommands, FileDialogsStartInTheDocumentsFolderTheDocumentsOwnOrTheLastOne) {
    // The folder is remembered through the class and not through the window, so one used by an
    // earlier test could otherwise still count.
    Dialogs::rememberFolderOf(QString());  // nothing used yet
    newApplication(QStringLiteral("张三"));
    // Made beforehand, since a save into a missing folder fails.
    QDir().mkpath(out.filePath(QStringLiteral("a")));
    // The user's documents folder, or the home folder where there is none.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(documents).exists())
        documents = QDir::homePath();
    savedTo("S1", out.filePath(QStringLiteral("a/first.zip")));
    ASSERT_EQ(dialogs->shown.first().kind, QStringLiteral("save"));
    EXPECT_EQ(dialogs->shown.first().folder, documents);

    QDir().mkpath(out.filePath(QStringLiteral("b")));
    savedTo("N7", out.filePath(QStringLiteral("b/second.zip")));  // save as: the document's folder
    // The dialog starts where the current document lies, a/first.zip, and not where the new file
    // is going.
    EXPECT_EQ(dialogs->shown.first().folder, out.filePath(QStringLiteral("a")));

    action("A2")->trigger();  // no document file: the folder last used
    dialogs->shown.clear();
    action("O1")->trigger();
    ASSERT_EQ(dialogs->shown.first().kind, QStringLiteral("open"));
    // Folder b is where the last save went. The new document has no file of its own to lead there.
    EXPECT_EQ(dialogs->shown.first().folder, out.filePath(QStringLiteral("b")));
    EXPECT_NE(dialogs->shown.first().folder, QDir::currentPath());
}

}  // namespace

namespace {

TEST_F(FileCommands, AWorkFolderThatCannotBeSwappedWholeIsNeverLeftAside) {
    newApplication(QStringLiteral("张三"));
    const QString first = savedTo("S1", out.filePath(QStringLiteral("first.zip")));
    newApplication(QStringLiteral("李四"));
    window->state().docModified = true;
    savedTo("S1", out.filePath(QStringLiteral("second.zip")));
    // Nothing can be renamed into the work folder's place: neither the opened files nor
    // the shown document's files going back.
    const QString workFolder = window->paths().tempFilesDir();
    // Refuses a rename only when its target is the work folder; the others are really carried out,
    // so the shown files can still be moved away. Both paths are cleaned first, so that a trailing
    // or doubled slash does not hide a match.
    DocumentArchive::setFolderRenameForTests([&](const QString& from, const QString& to) {
        return QDir::cleanPath(to) != QDir::cleanPath(workFolder) && QDir().rename(from, to);
    });
    open(first);
    // Taken back right after the open: the function refers to a local variable of this test and
    // must not outlive it.
    DocumentArchive::setFolderRenameForTests({});
    // The open has to succeed in spite of the refused renames, and without a word to the user.
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    EXPECT_EQ(window->state().curFileName, first);
    EXPECT_EQ(applicantShown(), QStringLiteral("张三"));
    EXPECT_TRUE(QFile::exists(QDir(workFolder).filePath(QStringLiteral("申请书-张三.xml"))));
    // The work folder must hold the opened document's files only, with nothing left of the one
    // shown before.
    EXPECT_FALSE(QFile::exists(QDir(workFolder).filePath(QStringLiteral("申请书-李四.xml"))));
    // No folder of the work base holds the shown document's files aside (once the folders
    // handed over for removal are gone).
    FolderDisposal::waitForAll();
    EXPECT_EQ(QDir(window->paths().workBase).entryList({QStringLiteral("previous-*")}, QDir::Dirs), QStringList());
}

}  // namespace
