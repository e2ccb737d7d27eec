// The acceptance and closure application through the main window: new, a list of twelve
// documents typed in, save, reopen, save as, hand in and close; an unreadable application
// date refusing the open; the institution's read-only view.
#include "AppFixture.h"
#include "app/SideBar.h"
#include "pages/CheckApplyPageSupport.h"
#include "platform/TextCodec.h"
#include "platform/ZipArchive.h"

#include <QLineEdit>
#include <QToolButton>

namespace {

// Runs the closure application through the main window's commands and reads the result back from
// the page, the window's state and the saved zip. The dialogs are scripted: a test queues the file
// name a command will ask for and then looks at what was shown. A test has to start the program
// for a user type before it uses the page or a command.
class AcceptanceApplication : public AppFixture {
protected:
    CheckApplyPage& page() const { return *qobject_cast<CheckApplyPage*>(window->page(DocKind::CheckApply)); }
    QString shown(const char* control) const { return page().fieldText(QString::fromLatin1(control)); }

    // Types the leader's name by keyboard instead of setting the field, so the document has had
    // real input before a test goes on. The edit needs the focus first to take the keys.
    void newApplication(const QString& leader) {
        start(QStringLiteral("personal"));
        action("N33")->trigger();
        auto* edit = qobject_cast<QLineEdit*>(child("EDfinaapplyer"));
        edit->setFocus();
        typeText(edit, leader);
    }
    // The answer is queued before the command runs, because the file dialog asks for it while the
    // command is at work. The record of shown boxes is emptied first, so what a test reads
    // afterwards belongs to this command alone. Without an answer nothing is queued, as a leftover
    // would go to a later file dialog.
    void run(const char* command, const QString& answer = {}) {
        if (!answer.isEmpty())
            dialogs->fileAnswers << answer;
        dialogs->shown.clear();
        startNew(command);
    }
    // Builds a document by hand, for contents the page would not save. The children go in as raw
    // XML and must be well formed; they are turned into GBK bytes to match the encoding the header
    // declares.
    QString documentFile(const char* name, const QString& children) {
        const QString zip = out.filePath(QString::fromLatin1(name));
        ZipArchive::write(zip, {{QStringLiteral("结题申请表-甲.xml"),
                                 "<?xml version=\"1.0\" encoding=\"GB2312\"?>" +
                                     TextCodec::toGbk(QStringLiteral("<CheckApply>") + children +
                                                      QStringLiteral("</CheckApply>"))}});
        return zip;
    }
    QTemporaryDir out;
};

// One long run in which each step starts from the state the step before left, so the order
// matters.
TEST_F(AcceptanceApplication, NewApplicationWithTwelveDocumentsIsSavedReopenedAndHandedIn) {
    newApplication(QStringLiteral("李四"));
    EXPECT_EQ(window->state().curDocType, DocKind::CheckApply);
    EXPECT_EQ(window->shownPage(), &page());
    EXPECT_TRUE(window->sideBar()->isHidden());
    EXPECT_TRUE(window->state().docModified);
    fillEveryField(page());
    // Filling every field also overwrote the leader typed above, and the names expected below are
    // built from the leader.
    page().setFieldText(QStringLiteral("EDfinaapplyer"), QStringLiteral("李四"));
    // Twelve documents typed in as a user does: name, Enter, pages, Enter; the list grows.
    auto& list = *page().informationList();
    list.setCurrentCell(1, 1);
    for (int i = 1; i <= 12; ++i) {
        typeAndEnter(list, QStringLiteral("doc%1").arg(i));
        typeAndEnter(list, QString::number(i + 20));
    }
    // Row 0, the twelve typed rows and one empty row make 14.
    EXPECT_EQ(list.rowCount(), 14);  // the last Enter added an empty row
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(list.cell(i, 0), QString::number(i));

    const QString zip = out.filePath(QStringLiteral("验收.zip"));
    run("S1", zip);
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("该文档已经保存成功！")});
    EXPECT_EQ(dialogs->shown[0].caption, QStringLiteral("结题申请表-李四"));
    EXPECT_FALSE(window->state().docModified);
    EXPECT_EQ(window->caption(), zip);
    const QList<ZipArchive::MemberData> files = ZipArchive::readAll(zip);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].name, QStringLiteral("结题申请表-李四.xml"));
    EXPECT_TRUE(files[0].data.startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>"));
    XmlDocument saved;
    saved.loadFromBytes(files[0].data);
    const model::Element root(saved.root());
    EXPECT_EQ(savedNames(root), kSavedOrder);
    const QStringList items = listItems(root);
    // The empty last row of the list is not written.
    ASSERT_EQ(items.size(), 12);
    // The twelfth document was given 12 + 20 = 32 pages.
    EXPECT_EQ(items[11], QStringLiteral("sequencenumber=12|informationname=doc12|pagenumber=32"));

    // Taken before the new document empties the page, so that the values compared after the
    // reopening can only have come from the file.
    const QMap<QString, QString> before = checkApplySnapshot(page());
    run("N33");
    EXPECT_EQ(shown("EDfinaapplyer"), QString());
    EXPECT_EQ(list.cell(12, 1), QString());
    run("O1", zip);
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    EXPECT_EQ(checkApplySnapshot(page()), before);
    EXPECT_EQ(window->state().curFileName, zip);
    EXPECT_EQ(window->caption(), zip);
    EXPECT_FALSE(window->state().docModified);
    EXPECT_TRUE(window->sideBar()->isHidden());
    EXPECT_TRUE(command("S1").enabled);
    for (const char* off : {"N31", "N36", "TBtransfer"})
        EXPECT_FALSE(command(off).enabled) << off;

    // The button is clicked directly, not through run, so the record is emptied here.
    dialogs->shown.clear();
    QTest::mouseClick(window->commandSet().toolButton(QStringLiteral("TBcompress")), Qt::LeftButton);
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("已经保存在") + zip + QStringLiteral("中")});

    // Save as: a new file named after the leader shown now; the first file stays as it was.
    const QByteArray first = ZipArchive::readAll(zip).at(0).data;
    page().setFieldText(QStringLiteral("EDfinaapplyer"), QStringLiteral("王五"));
    const QString copy = out.filePath(QStringLiteral("副本.zip"));
    run("N7", copy);
    EXPECT_EQ(dialogs->shown[0].caption, QStringLiteral("结题申请表-王五"));
    EXPECT_EQ(ZipArchive::list(copy).at(0).name, QStringLiteral("结题申请表-王五.xml"));
    EXPECT_EQ(ZipArchive::readAll(zip).at(0).data, first);
    EXPECT_EQ(window->state().curFileName, copy);

    // The changes went into the copy just saved, so the close has nothing to ask.
    run("N15");
    EXPECT_TRUE(dialogs->shown.isEmpty());
    EXPECT_EQ(window->caption(), QStringLiteral("Velmora市Sorvane计划信息录入系统"));
    EXPECT_FALSE(command("S1").enabled);
}

// The refused file has a good title ahead of a date with the right form but no such day, 30
// February. The old title must still be shown afterwards, which proves that nothing is taken over
// before the whole file has been read.
TEST_F(AcceptanceApplication, AnUnreadableDateRefusesTheOpenAndKeepsTheDocumentShown) {
    newApplication(QStringLiteral("李四"));
    fillEveryField(page());
    page().setFieldText(QStringLiteral("EDfinaapplyer"), QStringLiteral("李四"));
    const QString title = shown("EDfinatitle");
    const QString zip = out.filePath(QStringLiteral("a.zip"));
    run("S1", zip);
    ASSERT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("该文档已经保存成功！")});
    const QString bad = documentFile("bad.zip", QStringLiteral("<finatitle>新</finatitle><finadate>2014-02-30</finadate>"));
    run("O1", bad);
    ASSERT_EQ(dialogs->messageTexts().size(), 1);
    EXPECT_TRUE(dialogs->messageTexts()[0].contains(QStringLiteral("申请验收日期")));
    EXPECT_TRUE(dialogs->messageTexts()[0].contains(QStringLiteral("2014-02-30")));
    EXPECT_EQ(dialogs->shown.last().caption, QStringLiteral("打开文档失败"));
    EXPECT_EQ(window->state().curFileName, zip);
    EXPECT_EQ(window->caption(), zip);
    EXPECT_EQ(shown("EDfinaapplyer"), QStringLiteral("李四"));
    EXPECT_EQ(shown("EDfinatitle"), title);
    EXPECT_TRUE(command("S1").enabled);
}

// The file holds just two elements, so this also shows that a document lacking the other fields
// opens without a message, and that a telephone number as short as (022)1 is shown unchanged.
TEST_F(AcceptanceApplication, AnInstitutionSeesTheApplicationReadOnly) {
    start(QStringLiteral("unit"));
    run("O1", documentFile("c.zip", QStringLiteral("<finatitle>课题</finatitle><finatelephone>(022)1</finatelephone>")));
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    EXPECT_EQ(window->state().curDocType, DocKind::CheckApply);
    EXPECT_EQ(window->shownPage(), &page());
    EXPECT_EQ(shown("EDfinatitle"), QStringLiteral("课题"));
    EXPECT_EQ(shown("EDfinatelephone"), QStringLiteral("(022)1"));
    EXPECT_TRUE(qobject_cast<QLineEdit*>(child("EDfinatitle"))->isReadOnly());
    EXPECT_FALSE(page().informationList()->isEnabled());
}

}  // namespace
