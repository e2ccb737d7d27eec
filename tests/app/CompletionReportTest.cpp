// The completion report through the main window: new, save with its two companion reports,
// reopen, save as, legacy ".doc" reports, missing reports and refused opens.
#include "AppFixture.h"
#include "pages/FinishPageSupport.h"
#include "support/Typing.h"
#include "platform/Clock.h"
#include "platform/TextCodec.h"
#include "platform/ZipArchive.h"

#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>

namespace {

using namespace finishtest;

// Adds to the application fixture predictable GUIDs, ways to build and look into document files,
// and a folder for the files a user would choose. That folder is apart from the work directory,
// where the program keeps its working copies.
class CompletionReport : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Counts up from 1 in each test, so the first GUID is
        // 00000001-AAAA-BBBB-CCCC-DDDDDDDDDDDD. Successive GUIDs differ and have the usual 36
        // characters, which the name patterns below rely on.
        GuidSource::setGeneratorForTests([n = 0]() mutable {
            return QStringLiteral("%1-AAAA-BBBB-CCCC-DDDDDDDDDDDD").arg(++n, 8, 10, QLatin1Char('0'));
        });
    }
    void TearDown() override {
        // The generator is set through a static function and would outlast this fixture, so it is
        // emptied before the application is taken down.
        GuidSource::setGeneratorForTests({});
        AppFixture::TearDown();
    }

    // Asked of the window at each call, so no test holds a pointer to the page across a new
    // document or an open.
    FinishPage& page() const { return *qobject_cast<FinishPage*>(window->page(DocKind::FinishReporting)); }
    QString shown(const char* control) const { return page().fieldText(QString::fromLatin1(control)); }

    // The leader is typed key by key, as a user would enter it. The names of the files in the
    // saved document are made from this field.
    void newReport(const QString& leader) {
        action("N28")->trigger();
        auto* edit = qobject_cast<QLineEdit*>(child("EDfinapplyer1"));
        edit->setFocus();
        typeText(edit, leader);
    }
    // Runs a command with `file` as the answer to its file dialog. Without a file no answer is
    // queued, which suits a save to the file already known.
    void run(const char* command, const QString& file = {}) {
        if (!file.isEmpty())
            dialogs->fileAnswers << file;
        // Cleared before the command starts, so what a test reads afterwards was shown by this
        // command alone.
        dialogs->shown.clear();
        startNew(command);
    }
    // Contents by entry name. The map sorts by name, so the order within the archive has to be
    // checked with names().
    static QMap<QString, QByteArray> entries(const QString& zip) {
        QMap<QString, QByteArray> files;
        for (const ZipArchive::MemberData& m : ZipArchive::readAll(zip))
            files.insert(m.name, m.data);
        return files;
    }
    static QStringList names(const QString& zip) {
        QStringList list;
        for (const auto& e : ZipArchive::list(zip))
            list << e.name;
        return list;
    }
    // A file that can't be opened reads as empty, so a comparison proves that it exists only if
    // the expected content isn't empty.
    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString workingCopy(const char* name) const { return QDir(work.path()).filePath(QStringLiteral("Template/") + QString::fromLatin1(name)); }
    // The empty report as it lies beside the built program, to compare with what a save packs.
    QByteArray blank(const char* name) const {
        return read(QDir(QStringLiteral(SORVANE_BIN_DIR)).filePath(QStringLiteral("Template/") + QString::fromLatin1(name)));
    }
    // A document file: the report's XML and further entries.
    QString documentFile(const char* name, const QString& xml, const QList<ZipArchive::MemberData>& more = {}) {
        // The XML is the first entry, as in a saved document. It is encoded as GBK, which contains
        // the GB2312 named in its header.
        QList<ZipArchive::MemberData> files{
            {QStringLiteral("结题报告-甲.xml"), "<?xml version=\"1.0\" encoding=\"GB2312\"?>" + TextCodec::toGbk(xml)}};
        files += more;
        const QString zip = out.filePath(QString::fromUtf8(name));
        ZipArchive::write(zip, files);
        return zip;
    }
    // The least an old document holds: leader, programme, a date with slashes and no leading
    // zeros, and the file names of the technical and the work report. An empty argument leaves
    // that report's element empty.
    static QString legacyReport(const QString& tech, const QString& workReport) {
        return QStringLiteral("<FinishReporting><applyer>甲</applyer><sort>应用基础研究计划青年项目</sort>"
                              "<date>2014/10/8</date><jgstr><jguidstr>%1</jguidstr><gguidstr>%2</gguidstr></jgstr>"
                              "</FinishReporting>")
            .arg(tech, workReport);
    }
    QTemporaryDir out;
};

// Anchored at both ends, so an entry in a subfolder or with another extension doesn't match.
const QRegularExpression kTechName(QStringLiteral("^技术报告-张三-[0-9A-F-]{36}\\.docx$"));
const QRegularExpression kWorkName(QStringLiteral("^工作报告-张三-[0-9A-F-]{36}\\.docx$"));

TEST_F(CompletionReport, NewReportIsSavedWithItsTwoReportsAndReopensWhole) {
    start(QStringLiteral("personal"));
    newReport(QStringLiteral("张三"));
    EXPECT_EQ(window->state().curDocType, DocKind::FinishReporting);
    EXPECT_EQ(window->state().midCheckMode, 0);
    EXPECT_EQ(window->caption(), QStringLiteral("Velmora市Sorvane计划青年项目-结题报告-未保存"));
    EXPECT_TRUE(window->state().docModified);
    // Every field gets a value here, so the leader is set again afterwards for the file names
    // checked below.
    fillEveryField(page());
    page().setFieldText(QStringLiteral("EDfinapplyer1"), QStringLiteral("张三"));

    const QString zip = out.filePath(QStringLiteral("结题.zip"));
    run("S1", zip);
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("该文档已经保存成功！")});
    EXPECT_EQ(dialogs->shown[0].caption, QStringLiteral("结题报告-张三"));
    EXPECT_FALSE(window->state().docModified);
    const QStringList saved = names(zip);
    // Has to stop the test on failure, as the entries are read by index from here on.
    ASSERT_EQ(saved.size(), 3);
    EXPECT_EQ(saved[0], QStringLiteral("结题报告-张三.xml"));
    EXPECT_TRUE(kTechName.match(saved[1]).hasMatch()) << saved[1].toStdString();
    EXPECT_TRUE(kWorkName.match(saved[2]).hasMatch()) << saved[2].toStdString();
    // Section 2 onwards is what follows the second hyphen, the GUID with its extension. The
    // differing first words, 技术报告 and 工作报告, therefore can't make the comparison pass.
    EXPECT_NE(saved[1].section(u'-', 2), saved[2].section(u'-', 2));  // each its own GUID
    const QMap<QString, QByteArray> files = entries(zip);
    // Nobody has edited the two reports yet, so they are the blank ones byte for byte.
    EXPECT_EQ(files[saved[1]], blank("jsbg.docx"));
    EXPECT_EQ(files[saved[2]], blank("gzbg.docx"));
    XmlDocument xml;
    xml.loadFromBytes(files[saved[0]]);
    const model::Element root(xml.root());
    EXPECT_EQ(foldedChildNames(root.xml().node), expectedStoreOrder());
    // The XML records the entry names of its reports, and an open finds them through these two
    // elements.
    EXPECT_EQ(model::Element(root.child("jgstr")).textOf("jguidstr"), saved[1]);
    EXPECT_EQ(model::Element(root.child("jgstr")).textOf("gguidstr"), saved[2]);
    // The save recounted the grids: two patents, two papers, one cited three times.
    EXPECT_EQ(root.textOf("number1"), QStringLiteral("2"));
    EXPECT_EQ(root.textOf("number14"), QStringLiteral("3"));

    // Taken after the save, so it includes the recounted figures. The new report that follows
    // empties the page, so equal values later must come from the file.
    const QMap<QString, QString> before = finishSnapshot(page());
    action("N28")->trigger();
    EXPECT_EQ(shown("EDfinapplyer1"), QString());
    EXPECT_TRUE(window->state().techReportFile.isEmpty());
    run("O1", zip);
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    EXPECT_EQ(finishSnapshot(page()), before);
    EXPECT_EQ(window->state().techReportFile, saved[1]);
    EXPECT_EQ(window->state().workReportFile, saved[2]);
    // The entry's own name stays in the window's state, while the working copy on disk has a fixed
    // one.
    EXPECT_EQ(read(workingCopy("tempjsbg.docx")), files[saved[1]]);
    EXPECT_EQ(read(workingCopy("tempgzbg.docx")), files[saved[2]]);
    EXPECT_FALSE(window->state().docModified);
    EXPECT_TRUE(command("S1").enabled);
    EXPECT_FALSE(command("N31").enabled);
    EXPECT_FALSE(command("N36").enabled);

    // Saved again under the same names; saved as under new ones, the first file untouched.
    window->state().docModified = true;
    // The document was just opened and unchanged, so it is marked as modified by hand. It has its
    // file, so no answer is queued.
    run("S1");
    EXPECT_EQ(names(zip), saved);
    const QByteArray first = read(zip);
    const QString copy = out.filePath(QStringLiteral("另存.zip"));
    run("N7", copy);
    const QStringList again = names(copy);
    ASSERT_EQ(again.size(), 3);
    // A save under a new file name draws new GUIDs, so two documents don't share the names of
    // their reports.
    EXPECT_TRUE(kTechName.match(again[1]).hasMatch() && again[1] != saved[1]) << again[1].toStdString();
    EXPECT_TRUE(kWorkName.match(again[2]).hasMatch() && again[2] != saved[2]) << again[2].toStdString();
    EXPECT_EQ(read(zip), first);

    dialogs->shown.clear();
    // The message names the copy, which shows that the new file has become the current one.
    QTest::mouseClick(window->commandSet().toolButton(QStringLiteral("TBcompress")), Qt::LeftButton);
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("已经保存在") + copy + QStringLiteral("中")});
}

TEST_F(CompletionReport, LegacyReportWithDocCompanionsOpensAndSavesThem) {
    start(QStringLiteral("personal"));
    const QString tech = QStringLiteral("技术报告-甲-旧.doc");
    const QString workReport = QStringLiteral("工作报告-甲-旧.doc");
    // The reports are plain bytes and no Word files: they have to pass through the open and the
    // save unread and unchanged.
    const QString zip = documentFile("legacy.zip", legacyReport(tech, workReport),
                                     {{tech, "legacy technical report"}, {workReport, "legacy work report"}});
    run("O1", zip);
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    // The page shows 2014/10/8 with two digits for month and day, and the save below writes that
    // form back.
    EXPECT_EQ(shown("DTfindate"), QStringLiteral("2014-10-08"));
    EXPECT_EQ(read(workingCopy("tempjsbg.doc")), QByteArray("legacy technical report"));
    EXPECT_EQ(read(workingCopy("tempgzbg.doc")), QByteArray("legacy work report"));
    EXPECT_TRUE(command("S1").enabled);

    // The old XML holds only a few elements, and a save wants the required fields filled.
    fillRequiredFields(page());
    window->state().docModified = true;
    run("S1");
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("该文档已经保存成功！")});
    const QMap<QString, QByteArray> files = entries(zip);
    EXPECT_EQ(names(zip), (QStringList{QStringLiteral("结题报告-甲.xml"), tech, workReport}));
    EXPECT_EQ(files[tech], QByteArray("legacy technical report"));
    EXPECT_EQ(files[workReport], QByteArray("legacy work report"));
    EXPECT_TRUE(files[QStringLiteral("结题报告-甲.xml")].contains("<date>2014-10-08</date>"));

    // Saved as, the reports keep their kind of file under new names.
    const QString copy = out.filePath(QStringLiteral("copy.zip"));
    run("N7", copy);
    const QStringList copied = names(copy);
    ASSERT_EQ(copied.size(), 3);
    // Only the GUID part is new. The extension has to remain .doc, because the content is still
    // that of the old file.
    EXPECT_TRUE(copied[1].startsWith(QStringLiteral("技术报告-甲-")) && copied[1].endsWith(QStringLiteral(".doc")));
    EXPECT_EQ(entries(copy)[copied[2]], QByteArray("legacy work report"));
}

TEST_F(CompletionReport, NewReportAfterALegacyOneMakesNamesOfItsOwn) {
    start(QStringLiteral("personal"));
    const QString tech = QStringLiteral("技术报告-甲-旧.doc");
    const QString workReport = QStringLiteral("工作报告-甲-旧.doc");
    // Leaves the names of two .doc reports in the window's state. The new report must drop them,
    // or its save would reuse them.
    run("O1", documentFile("legacy.zip", legacyReport(tech, workReport), {{tech, "t"}, {workReport, "w"}}));
    newReport(QStringLiteral("张三"));
    fillRequiredFields(page());
    const QString zip = out.filePath(QStringLiteral("new.zip"));
    run("S1", zip);
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("该文档已经保存成功！")});
    const QStringList saved = names(zip);
    ASSERT_EQ(saved.size(), 3);
    EXPECT_TRUE(kTechName.match(saved[1]).hasMatch()) << saved[1].toStdString();
    EXPECT_TRUE(kWorkName.match(saved[2]).hasMatch()) << saved[2].toStdString();
    // The content counts as well as the name: it comes from the blank report, not from the "t" of
    // the document opened before.
    EXPECT_EQ(entries(zip)[saved[1]], blank("jsbg.docx"));
}

TEST_F(CompletionReport, MissingReportsRefuseTheOpenNamingEach) {
    start(QStringLiteral("personal"));
    // The two reports are missing in different ways: the first is named but not in the archive,
    // the second has no name at all. Each has its own message, and both come from one attempt.
    const QString zip = documentFile("missing.zip", legacyReport(QStringLiteral("技术报告-甲-1.docx"), QString()));
    run("O1", zip);
    EXPECT_EQ(dialogs->messageTexts(),
              (QStringList{QStringLiteral("文件“%1”中的技术报告'技术报告-甲-1.docx'没有找到！\r请将word文档和xml文档放在同一目录下！")
                               .arg(QDir::toNativeSeparators(zip)),
                           QStringLiteral("工作报告没有找到：文件“%1”中的文档没有写明它的文件名，无法打开该文档。")
                               .arg(QDir::toNativeSeparators(zip))}));
    // The file dialog may be among the boxes shown, so only messages are checked for the caption.
    for (const ScriptedDialogs::Shown& box : dialogs->shown) {
        if (box.kind == QLatin1String("message")) {
            EXPECT_EQ(box.caption, QStringLiteral("打开文档失败"));
        }
    }
    // Nothing of it is taken in: no document is shown, and no working copy is made.
    EXPECT_FALSE(window->isWorkAreaShown());
    EXPECT_TRUE(window->state().curFileName.isEmpty());
    EXPECT_FALSE(QFile::exists(workingCopy("tempjsbg.docx")));
    EXPECT_FALSE(QFile::exists(workingCopy("tempgzbg.docx")));
    EXPECT_FALSE(command("S1").enabled);
}

TEST_F(CompletionReport, UnreadableDateOrAnotherProgrammeIsRefused) {
    start(QStringLiteral("personal"));
    newReport(QStringLiteral("张三"));
    // Month 13 and day 45 don't exist. The document names no reports either, but the date is what
    // gets reported.
    const QString bad = documentFile(
        "date.zip", QStringLiteral("<FinishReporting><applyer>甲</applyer><sort>应用基础研究计划青年项目</sort>"
                                   "<date>2014-13-45</date></FinishReporting>"));
    run("O1", bad);  // the save question is answered No
    // The save question for the typed report comes first and the refusal second.
    ASSERT_EQ(dialogs->messageTexts().size(), 2);
    EXPECT_TRUE(dialogs->messageTexts()[1].contains(QStringLiteral("结题时间"))) << dialogs->messageTexts()[1].toStdString();
    EXPECT_EQ(shown("EDfinapplyer1"), QStringLiteral("张三"));  // nothing of it is shown
    EXPECT_TRUE(window->state().curFileName.isEmpty());
    EXPECT_TRUE(command("S1").enabled);

    const QString other = documentFile(
        "other.zip", QStringLiteral("<FinishReporting><applyer>乙</applyer><sort>重点项目</sort></FinishReporting>"));
    run("O1", other);
    // Only the end is compared, and only of the last message, since the unsaved report brings up
    // the save question again.
    EXPECT_TRUE(dialogs->messageTexts().last().endsWith(QStringLiteral("该软件只能打开应用基础研究计划青年项目！")));
    EXPECT_EQ(shown("EDfinapplyer1"), QStringLiteral("张三"));
    EXPECT_TRUE(command("S1").enabled);
}

// The list of closing materials a file holds goes through an open and a save with no key
// typed as it came: the same XML, whatever text `filelist` ends with. 其它 is ticked whenever
// `filelistother` holds text.
TEST_F(CompletionReport, AnUntouchedSaveKeepsEveryClosingMaterial) {
    start(QStringLiteral("personal"));
    newReport(QStringLiteral("张三"));
    fillRequiredFields(page());
    const QString zip = out.filePath(QStringLiteral("材料.zip"));
    run("S1", zip);
    ASSERT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("该文档已经保存成功！")});
    const QString xmlName = names(zip).value(0);
    // Kept in memory as the starting point of each case, because the cases overwrite the file
    // itself.
    const QMap<QString, QByteArray> saved = entries(zip);

    const struct {
        const char* filelist;  // nullptr: no such element
        const char* other;
        // Numbers of the boxes expected to be ticked, from 1 to 11. In the first case 验收结题申请表 is
        // box 1, 技术总结报告 is box 3, and the text in `other` ticks box 11. Words that belong to no
        // box tick nothing but must still come back from the save.
        QList<int> ticked;
    } cases[] = {
        {"验收结题申请表 技术总结报告 示范区运行记录", "示范区运行记录", {1, 3, 11}},
        {"验收结题申请表 ", "示范区运行记录", {1, 11}},  // saved with 其它 unticked
        {nullptr, "示范区运行记录", {11}},
        {"验收结题申请表 手写的材料清单", "示范区运行记录", {1, 11}},
        {"验收结题申请表 手写的材料清单", "", {1}},
        {"手写的材料清单", "", {}},
    };
    // An XML text as read: an empty element is one whichever way it was written.
    const auto readBack = [](const QByteArray& bytes) {
        XmlDocument xml;
        xml.loadFromBytes(bytes);
        return TextCodec::fromGbk(xml.toBytes());
    };
    for (const auto& c : cases) {
        // A null pointer can't serve as the trace text, so the case without the element gets a
        // name.
        SCOPED_TRACE(c.filelist ? c.filelist : "(none)");
        XmlDocument xml;
        xml.loadFromBytes(saved[xmlName]);
        const model::Element root(xml.root());
        pugi::xml_node node = root.xml().node;
        // Removed and put back just before `filelistother`, so the elements keep the order a save
        // writes. The comparison at the end covers the whole XML and would fail on a moved
        // element.
        node.remove_child("filelist");
        if (c.filelist)
            node.insert_child_before("filelist", node.child("filelistother")).text().set(c.filelist);
        node.child("filelistother").text().set(c.other);
        const QByteArray opened = xml.toBytes();
        QList<ZipArchive::MemberData> files;
        // The map goes by name, which puts the XML after both reports. The open must therefore
        // find it wherever it stands in the archive.
        for (auto it = saved.begin(); it != saved.end(); ++it)
            files << ZipArchive::MemberData{it.key(), it.key() == xmlName ? opened : it.value()};
        ZipArchive::write(zip, files);

        // Starts from an empty page, so a tick left by the previous case can't pass for one read
        // from the file.
        action("N28")->trigger();
        run("O1", zip);
        ASSERT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
        QList<int> ticked;
        for (int box = 1; box <= 11; ++box)
            if (shown(QStringLiteral("CBoxfinfilelist%1").arg(box).toLatin1().constData()) == QStringLiteral("y"))
                ticked << box;
        EXPECT_EQ(ticked, c.ticked);
        // No key was typed, so the document has to be marked as modified for the save.
        window->state().docModified = true;
        run("S1");
        EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("该文档已经保存成功！")});
        // Compares the whole document, so a change to another element would show up as well.
        EXPECT_EQ(readBack(entries(zip)[xmlName]), readBack(opened));
    }
}

TEST_F(CompletionReport, FileNamesMadeFromTheLeaderAreSafe) {
    start(QStringLiteral("personal"));
    // Slash and colon can't stand in a Windows file name, and a slash in an archive entry would
    // read as a folder. Each is replaced by one underscore, so a/b:c becomes a_b_c.
    newReport(QStringLiteral("a/b:c"));
    fillRequiredFields(page());
    const QString zip = out.filePath(QStringLiteral("r.zip"));
    run("S1", zip);
    EXPECT_EQ(dialogs->shown[0].caption, QStringLiteral("结题报告-a_b_c"));
    const QStringList saved = names(zip);
    ASSERT_EQ(saved.size(), 3);
    EXPECT_EQ(saved[0], QStringLiteral("结题报告-a_b_c.xml"));
    // Only the beginning is compared, as a GUID follows the leader's name.
    EXPECT_TRUE(saved[1].startsWith(QStringLiteral("技术报告-a_b_c-")));
    EXPECT_TRUE(saved[2].startsWith(QStringLiteral("工作报告-a_b_c-")));
}

}  // namespace
