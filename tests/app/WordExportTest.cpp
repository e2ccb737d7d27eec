// The Word export command through the main window: a saved, complete application is written
// into the form of its project kind, and every refusal leaves the chosen file as it was.
#include "support/ReaderText.h"
#include "AppFixture.h"
#include "CompleteApplication.h"
#include "app/files/WorkFolders.h"
#include "pages/apply/ApplyPage.h"
#include "platform/Clock.h"
#include "platform/ZipArchive.h"
#include "platform/word/LibreOffice.h"
#include "support/Typing.h"

#include <QFile>
#include <QLineEdit>

namespace {

// SOURCE_DIR must expand to a string literal, because it is joined to the path at compile time.
// The file is then found whatever folder the tests are run from.
QString richCompanion() { return QStringLiteral(SOURCE_DIR "/tests/output/data/companion-rich.docx"); }

// A file that cannot be opened reads as empty bytes, so a missing target never compares equal to
// the older export's bytes.
QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly truncates what was there, and the QFile destructor flushes and closes. A failed
// ASSERT_TRUE leaves only this helper: the calling test goes on with its failure recorded.
void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class WordExport : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The day is fixed so that nothing the program takes from the current date can vary
        // between runs. TearDown passes a null date, so the fixed day does not last into the next
        // test.
        Clock::setTodayForTests(QDate(2014, 9, 30));
    }
    void TearDown() override {
        Clock::setTodayForTests(QDate());
        AppFixture::TearDown();
    }
    // The cast is unchecked and relies on the page of DocKind::Apply being an ApplyPage. It needs
    // a live window, so it cannot be used between window.reset() and the next start().
    ApplyPage& page() const { return *static_cast<ApplyPage*>(window->page(DocKind::Apply)); }

    // A new application filled completely, its title typed by the user, the companion file
    // edited into the rich one, and saved under the given zip name.
    void saveCompleteApplication(const QString& zipName = QStringLiteral("申请书.zip")) {
        start(QStringLiteral("personal"));
        action("A2")->trigger();
        completeapplication::fill(page());
        auto* title = qobject_cast<QLineEdit*>(child("EDtitle"));
        title->setFocus();
        // end(false) moves the cursor to the end without selecting, so the typed text is appended
        // instead of replacing a selection. The export test later looks for the title with this
        // ending.
        title->end(false);
        typeText(title, QStringLiteral("及示范"));
        ASSERT_TRUE(window->state().docModified);
        // QFile::copy refuses to overwrite, so the present working copy has to go first.
        QFile::remove(WorkFolders::workingCopy(window->paths(), WorkFolders::Companion::ApplyAttachment));
        ASSERT_TRUE(QFile::copy(richCompanion(),
                                WorkFolders::workingCopy(window->paths(), WorkFolders::Companion::ApplyAttachment)));
        // The answer is queued before the trigger because the save dialog is answered while the
        // command runs.
        dialogs->fileAnswers << out.filePath(zipName);
        action("S1")->trigger();
        ASSERT_FALSE(window->state().docModified);
        // The save's own dialogs are dropped, so the tests can count and index the export's
        // dialogs from zero.
        dialogs->shown.clear();
    }
    // Runs the command; the file dialog answers name (nothing queued when empty).
    void exportAs(const QString& name, QList<int> answers = {}) {
        if (!name.isEmpty())
            dialogs->fileAnswers << name;
        // The list is replaced, not appended to, so an answer left over from an earlier command
        // cannot reach this one.
        dialogs->answers = answers;
        action("W1")->trigger();
    }
    QStringList fileDialogs() const {
        QStringList titles;
        for (const auto& s : dialogs->shown)
            if (s.kind == QLatin1String("save"))
                titles << s.text;
        return titles;
    }

    QTemporaryDir out;
};

const QString kDone = QStringLiteral("文档已经成功导出！");

TEST_F(WordExport, CompleteApplicationsOfBothProjectKindsReadAsTheirForms) {
    // Only this test turns the exported files into text, which needs the real converter. It is
    // skipped before any of the slow work starts.
    if (!word::LibreOffice::isInstalled())
        GTEST_SKIP() << "LibreOffice is not installed";
    saveCompleteApplication(QStringLiteral("李明申请书.ZIP"));

    // The name is given without an ending: the export adds it, and the file is looked for as
    // 青年.docx below.
    exportAs(out.filePath(QStringLiteral("青年")));
    ASSERT_EQ(dialogs->messageTexts(), QStringList{kDone});
    // The two dialogs are the file dialog and the closing message. An overwrite question would
    // make three, and none is due because the target is new.
    ASSERT_EQ(dialogs->shown.size(), 2);
    EXPECT_EQ(dialogs->shown[0].text, QStringLiteral("保存DOC文档"));
    EXPECT_EQ(dialogs->shown[0].caption, QStringLiteral("李明-申请书"));
    EXPECT_EQ(dialogs->shown[1].flags, Dialogs::Ok | Dialogs::IconInformation);
    const QString youth = out.filePath(QStringLiteral("青年.docx"));
    EXPECT_EQ(window->state().wordFileName, youth);

    // The key project's form, reached as an institution's list shows such an item.
    completeapplication::makeKeyProject(page());
    // Changing the project kind must not leave the document marked as changed, or the command
    // would stop at the request to save first and never reach the form.
    window->state().docModified = false;
    dialogs->shown.clear();
    exportAs(out.filePath(QStringLiteral("重点.docx")));
    ASSERT_EQ(dialogs->messageTexts(), QStringList{kDone});
    const QString key = out.filePath(QStringLiteral("重点.docx"));

    // A picture leaves nothing to find in the text conversion, so it is looked for in the package
    // itself: a docx is a zip archive that keeps its pictures under word/media/.
    bool hasImage = false;
    for (const auto& entry : ZipArchive::readAll(youth))
        hasImage = hasImage || entry.name.startsWith(QLatin1String("word/media/"));
    EXPECT_TRUE(hasImage);

    // The results are read in the order of the inputs: texts[0] is the youth form and texts[1] the
    // key project's.
    const QStringList texts = word::LibreOffice::convert({youth, key}, QStringLiteral("txt:Text"), out.filePath(QStringLiteral("txt")));
    const QString youthText = readerText(read(texts[0]));
    const QString keyText = readerText(read(texts[1]));
    const char* const both[] = {
        "城市供水管网水质异常的早期预警方法研究及示范", "Velmora理工大学", "2015-04至2018-03",
        "国家自然科学基金 Velmora市应用基础研究计划", "在线监测仪器两台、流速仪一台", "多参数水质在线监测仪",
        "2015.04--2015.09：文献调研，示范区监测方案设计", "2017.10--2018.03: 总结，撰写论文与结题报告",
        // the companion's headings, list items and table
        "四、立项依据", "第三项研究基础", "数据采集", "机器学习预测",
        // the team tables
        "姓名：", "主要学历：", "研究工作简历：", "2010-2011 德国访问学者", "科研成果及获奖情况：",
        "城市管网水力模型，《水利学报》，2014", "12JCQNJC05600", "申请人博士学位证书复印件"};
    for (const char* expected : both) {
        EXPECT_TRUE(youthText.contains(QString::fromUtf8(expected))) << "youth: " << expected;
        EXPECT_TRUE(keyText.contains(QString::fromUtf8(expected))) << "key: " << expected;
    }
    // These are checked in the youth form alone, but need not be missing from the other: 荷兰 stands
    // in both lists.
    const char* const youthOnly[] = {"青年项目", "有回避的专家", "供水管网  水质预警  多源数据",
                                     "在线仪器安装与运行维护", "荷兰", "2012-03-01", "合作研究",
                                     "形成管网水质早期预警方法及软件原型；预警提前量"};
    for (const char* expected : youthOnly)
        EXPECT_TRUE(youthText.contains(QString::fromUtf8(expected))) << "youth: " << expected;
    const char* const keyOnly[] = {"重点项目", "荷兰", "2012-06-30", "示范区数据与现场试验", "kjc@vut.edu.cn"};
    for (const char* expected : keyOnly)
        EXPECT_TRUE(keyText.contains(QString::fromUtf8(expected))) << "key: " << expected;
    // The key project's form has rows for two co-operating units: the third gets a row of its own.
    EXPECT_TRUE(keyText.contains(QStringLiteral("Velmora市供水集团\n在线仪器安装与运行维护")));
    // Both stays abroad, in order, on either form.
    for (const QString& text : {youthText, keyText})
        EXPECT_LT(text.indexOf(QStringLiteral("德国")), text.indexOf(QStringLiteral("荷兰")));
    EXPECT_LT(youthText.indexOf(QStringLiteral("李明\n")), youthText.indexOf(QStringLiteral("王芳\n")));
}

TEST_F(WordExport, UnsavedOrChangedDocumentsAreRefusedBeforeAnyDialog) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    // The empty name queues no file answer, as the refusal has to come before a path is asked for.
    exportAs({});
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("该文档尚未保存，请先保存！")});
    // value(0) gives a default record when nothing was shown, so a missing message fails the
    // comparison instead of indexing past the end.
    EXPECT_EQ(dialogs->shown.value(0).flags, Dialogs::Ok | Dialogs::IconWarning);
    window.reset();

    saveCompleteApplication();
    auto* applicant = qobject_cast<QLineEdit*>(child("EDapplyer"));
    applicant->setFocus();
    // One typed letter is enough to make a saved document count as changed, and the refusal is the
    // same as for one never saved.
    typeText(applicant, QStringLiteral("a"));
    exportAs({});
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("该文档尚未保存，请先保存！")});
    EXPECT_TRUE(fileDialogs().isEmpty());
}

TEST_F(WordExport, AnExistingFileIsReplacedOnlyByACompleteExport) {
    saveCompleteApplication();
    const QString target = out.filePath(QStringLiteral("李明-申请书.docx"));
    write(target, "an older export");

    exportAs(target, {Dialogs::IdNo});  // the overwrite question answered No
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("该文档已经存在，是否覆盖？")});
    // The question is the last dialog shown: after No the command ends without a further message.
    EXPECT_EQ(dialogs->shown.last().flags, Dialogs::YesNo | Dialogs::IconQuestion);
    EXPECT_EQ(read(target), QByteArray("an older export"));
    // The path is recorded only by an export that succeeds, as the first test sees it set.
    EXPECT_TRUE(window->state().wordFileName.isEmpty());

    exportAs({});  // the file dialog cancelled
    EXPECT_EQ(read(target), QByteArray("an older export"));

    // The companion's working copy gone: the export fails, the old file stays.
    const QString companion = WorkFolders::workingCopy(window->paths(), WorkFolders::Companion::ApplyAttachment,
                                                       window->state().attachFileName);
    // The bytes are kept so that the same export can be repeated with the companion back in place,
    // which shows that its absence alone caused the failure.
    const QByteArray companionBytes = read(companion);
    ASSERT_TRUE(QFile::remove(companion));
    dialogs->shown.clear();
    exportAs(target, {Dialogs::IdYes});
    // The file dialog, the overwrite question and the failure message, in that order. The user has
    // already agreed to overwrite when the export fails, and the old bytes must still survive.
    ASSERT_EQ(dialogs->shown.size(), 3);
    EXPECT_TRUE(dialogs->shown[2].text.contains(QStringLiteral("第四五六项"))) << dialogs->shown[2].text.toStdString();
    EXPECT_EQ(read(target), QByteArray("an older export"));

    write(companion, companionBytes);
    dialogs->shown.clear();
    exportAs(target, {Dialogs::IdYes});
    EXPECT_EQ(dialogs->messageTexts().last(), kDone);
    // A docx is a zip archive, and those begin with the letters PK, so the older text is gone.
    EXPECT_TRUE(read(target).startsWith("PK"));
}

TEST_F(WordExport, AnUnknownProjectKindIsReportedBeforeTheFileDialog) {
    saveCompleteApplication();
    completeapplication::setKind(page(), QStringLiteral("面上项目"));
    // With the changed mark cleared, the refusal can only come from the project kind and not from
    // the check for unsaved changes.
    window->state().docModified = false;
    exportAs(out.filePath(QStringLiteral("x.docx")));
    EXPECT_TRUE(fileDialogs().isEmpty());
    ASSERT_EQ(dialogs->messageTexts().size(), 1);
    EXPECT_TRUE(dialogs->messageTexts()[0].contains(QStringLiteral("面上项目")));
    EXPECT_FALSE(QFileInfo::exists(out.filePath(QStringLiteral("x.docx"))));
}

}  // namespace
