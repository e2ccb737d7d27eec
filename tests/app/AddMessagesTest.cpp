// What 添加个人文档 says when it adds nothing: a file of another kind, an unknown root, a list
// without projects, a damaged file, a project already in the list. Each message names the
// file and says why; the list stays as it was.
#include "ListWindow.h"

#include <QDir>

namespace {

using namespace listwindow;

// One row of the refusal table: how to build the file that is added, and what the one message
// about it must say. The rows are brace-initialised by position, so a new or moved field changes
// the meaning of every row.
struct Refusal {
    const char* name;
    QString xml;  // null: the file is no zip at all; empty: the files alone make the archive
    // Members written into the archive next to xml. A row with a null xml ignores them, because
    // its file is plain text.
    QList<ZipArchive::MemberData> files;
    QStringList said;  // what the message says, each part
    // Caption of the message box, compared whole, while the strings in said only have to occur
    // somewhere in the text.
    const char* caption;
};

class AddMessages : public ListWindow {
protected:
    // Writes the row's file into the out folder under r.name and returns its path, which the test
    // then looks for in the message.
    QString documentFile(const Refusal& r) const {
        // Null has to be tested before empty, because a null QString is empty too. QString() in
        // junk.zip takes this branch, while QString("") in unsafe.zip is not null and goes on to
        // the last one.
        if (r.xml.isNull()) {
            const QString junk = out.filePath(QString::fromUtf8(r.name));
            QFile f(junk);
            // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not
            // compile in a function that returns a QString.
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("not a zip");
            return junk;
        }
        if (!r.xml.isEmpty())
            return archive(QString::fromUtf8(r.name), r.xml, r.files);
        // With an empty xml nothing is added to the listed members, so the archive holds exactly
        // the names under test, such as "../../evil.xml" or "A.XML", or no XML at all as in
        // noxml.zip.
        const QString zip = out.filePath(QString::fromUtf8(r.name));
        ZipArchive::write(zip, r.files);
        return zip;
    }
};

// All rows run against one window, one after another. A row that added a project would therefore
// also fail the empty-list check of the rows after it.
TEST_F(AddMessages, EachRefusalSaysWhyNamingTheFile) {
    start(QStringLiteral("unit"));
    action("A1")->trigger();
    // Used by the rows that are about a member's name, where the content plays no part in the
    // expected message.
    const QByteArray rawXml = "<?xml version=\"1.0\" encoding=\"GB2312\"?><applySheet/>";
    // Each row has its own reason for the refusal. markup.zip is well-formed XML with an element
    // inside content, so its message names the field and the project; untitled.zip has the same
    // damage but no title, so only the field is named. parse.zip leaves title unclosed and is not
    // well-formed at all. noword.zip names a.docx but carries no such member.
    const QList<Refusal> refusals = {
        {"annual.zip", QStringLiteral("<MidCheck><kind>应用基础研究计划青年项目</kind></MidCheck>"), {},
         {str("年度执行情况表"), str("请选择申请书！")}, "文档格式不符"},
        {"acceptance.zip", QStringLiteral("<CheckApply/>"), {}, {str("验收结题申请表"), str("请选择申请书！")}, "文档格式不符"},
        {"completion.zip", QStringLiteral("<FinishReporting><sort>应用基础研究计划青年项目</sort></FinishReporting>"), {},
         {str("结题报告"), str("请选择申请书！")}, "文档格式不符"},
        {"unknown.zip", QStringLiteral("<其它/>"), {}, {str("不是本程序的文档"), str("“其它”")}, "文档格式不符"},
        {"empty.zip", QStringLiteral("<applySheetList/>"), {}, {str("没有项目")}, "提示"},
        {"markup.zip", application("甲", "张三", "a.docx", "青年项目", "<content>甲<b>乙</b></content>"),
         {{QStringLiteral("a.docx"), "w"}}, {str("已损坏"), str("content"), str("“甲”")}, "文件已损坏"},
        {"untitled.zip", application("", "张三", "a.docx", "青年项目", "<content>甲<b>乙</b></content>"),
         {{QStringLiteral("a.docx"), "w"}}, {str("已损坏"), str("content")}, "文件已损坏"},
        {"markedtitle.zip", application("甲<b>乙</b>", "张三", "a.docx"), {{QStringLiteral("a.docx"), "w"}},
         {str("已损坏"), str("title")}, "文件已损坏"},
        {"parse.zip", QStringLiteral("<applySheet><title></applySheet>"), {}, {str("已损坏")}, "文件已损坏"},
        {"unsafe.zip", QString(""), {{QStringLiteral("../../evil.xml"), rawXml}}, {str("不安全")}, "错误"},
        {"capitals.zip", QString(""), {{QStringLiteral("a.doc"), "w"}, {QStringLiteral("A.XML"), rawXml}},
         {str("“A.XML”"), str("小写")}, "错误"},
        {"noxml.zip", QString(""), {{QStringLiteral("a.doc"), "w"}}, {str("没有XML文档")}, "错误"},
        {"junk.zip", QString(), {}, {str("已损坏"), str("不是有效的zip文件")}, "文件已损坏"},
        {"contract.zip", QStringLiteral("<tasksheet><kind>青年项目</kind><title>乙</title></tasksheet>"), {},
         {str("任务合同书"), str("请选择申请书！")}, "文档格式不符"},
        {"contracts.zip", QStringLiteral("<taskSheetList/>"), {}, {str("任务合同书的单位文档"), str("请选择申请书！")}, "文档格式不符"},
        {"programme.zip", application("丙", "张三", "a.docx", "重点项目"), {{QStringLiteral("a.docx"), "w"}},
         {str("“丙”"), str("重点项目"), str("该软件只能打开青年项目！")}, "提示"},
        {"noword.zip", application("丁", "张三", "a.docx"), {}, {str("“丁”"), str("a.docx"), str("未找到三页word文件")}, "文件丢失"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        const QString zip = documentFile(r);
        add(zip);
        const QStringList said = dialogs->messageTexts();
        // Exactly one message per row, so messages of earlier rows must not be counted here. The
        // check is fatal because first() below needs an element.
        ASSERT_EQ(said.size(), 1) << said.join(u'|').toStdString();
        EXPECT_TRUE(said.first().contains(QDir::toNativeSeparators(zip))) << said.first().toStdString();
        for (const QString& part : r.said)
            EXPECT_TRUE(said.first().contains(part)) << said.first().toStdString() << " lacks " << part.toStdString();
        EXPECT_FALSE(said.first().contains(str("“”"))) << said.first().toStdString();  // a name left out, never quoted empty
        // shown records other dialogs besides messages, so this also requires that the message was
        // the last one shown.
        EXPECT_EQ(dialogs->shown.last().caption, str(r.caption));
        EXPECT_TRUE(nodes().isEmpty());
        // A refused add must not leave the list marked as changed.
        EXPECT_FALSE(window->state().docModified);
    }
}

// A damaged archive says so as the open does: the same words, the file named.
TEST_F(AddMessages, ADamagedArchiveSaysSoAsTheOpenDoes) {
    start(QStringLiteral("unit"));
    action("A1")->trigger();
    const QByteArray whole = read(archive(QStringLiteral("whole.zip"), application("甲", "张三", "a.docx"),
                                          {{QStringLiteral("a.docx"), QByteArray(4000, 'w')}}));
    // A zip keeps its central directory at the end, so the first half of a valid archive still
    // begins like a zip but has lost its index. That differs from junk.zip above, which never was
    // one.
    const QString cut = out.filePath(QStringLiteral("cut.zip"));
    {
        // The inner block closes the file, and so flushes it, before add reads it.
        QFile f(cut);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(whole.left(whole.size() / 2));
    }
    add(cut);
    // Taken before open runs, since open brings up its own message.
    const QStringList added = dialogs->messageTexts();
    open(cut);
    const QStringList opened = dialogs->messageTexts();
    ASSERT_EQ(added.size(), 1);
    EXPECT_TRUE(added.first().contains(str("已损坏"))) << added.first().toStdString();
    EXPECT_TRUE(added.first().contains(QDir::toNativeSeparators(cut))) << added.first().toStdString();
    // Compares the whole lists, so the open too must show one message and no more.
    EXPECT_EQ(opened, added);
}

// A project already in the list: the message names the file and the project.
TEST_F(AddMessages, ADuplicateNamesTheFileAndTheProject) {
    start(QStringLiteral("unit"));
    action("A1")->trigger();
    add(archive(QStringLiteral("first.zip"), application("管网水质预警", "张三", "a.docx"), {{QStringLiteral("a.docx"), "a"}}));
    ASSERT_EQ(nodes(), QStringList{str("管网水质预警")});
    // Applicant and Word file differ from the first archive, so the shared title is enough for a
    // duplicate even though the rest does not match.
    const QString again = archive(QStringLiteral("again.zip"), application("管网水质预警", "李四", "b.docx"), {{QStringLiteral("b.docx"), "b"}});
    add(again);
    const QStringList said = dialogs->messageTexts();
    ASSERT_EQ(said.size(), 1);
    for (const QString& part : {QDir::toNativeSeparators(again), str("“管网水质预警”"), kExists})
        EXPECT_TRUE(said.first().contains(part)) << said.first().toStdString() << " lacks " << part.toStdString();
    EXPECT_EQ(dialogs->shown.last().caption, str("项目重复"));
    EXPECT_EQ(nodes(), QStringList{str("管网水质预警")});
}

// A handed-in list's project that is skipped is told naming the file and the project, under a
// caption that says why: one already in the list, one the file holds twice, one damaged (its
// name left out when it has none); the others are added.
TEST_F(AddMessages, ASkippedProjectOfAListNamesTheFileAndTheProject) {
    start(QStringLiteral("unit"));
    action("A1")->trigger();
    add(archive(QStringLiteral("first.zip"), application("管网水质预警", "张三", "a.docx"), {{QStringLiteral("a.docx"), "a"}}));
    // Six projects, in order: one already in the list, 城市内涝模拟, the same title again from another
    // applicant, a damaged one, a damaged one without a title, and 湿地监测. Four are told and two are
    // added.
    const QString many = archive(QStringLiteral("many.zip"),
                                 applicationList({application("管网水质预警", "李四", "b.docx"), application("城市内涝模拟", "王五", "c.docx"),
                                                  application("城市内涝模拟", "赵六", "c.docx"),
                                                  application("河道生态修复", "钱七", "d.docx", "青年项目", "<content>甲<b>乙</b></content>"),
                                                  application("", "孙八", "d.docx", "青年项目", "<content>甲<b>乙</b></content>"),
                                                  application("湿地监测", "周九", "e.docx")}),
                                 {{QStringLiteral("b.docx"), "b"}, {QStringLiteral("c.docx"), "c"}, {QStringLiteral("d.docx"), "d"},
                                  {QStringLiteral("e.docx"), "e"}});
    add(many);
    // Expected messages in the order of the projects in the file, since they are compared by index
    // below. The last row repeats the one before it without a project name.
    const struct {
        QStringList said;
        const char* caption;
    } told[] = {
        {{str("“管网水质预警”"), str("已经在单位文档中")}, "项目重复"},
        {{str("有多个项目“城市内涝模拟”")}, "项目重复"},
        {{str("“河道生态修复”"), str("已损坏"), str("content")}, "文件已损坏"},
        {{str("已损坏"), str("content")}, "文件已损坏"},
    };
    // Keeps the whole records and not just the texts, because each caption is checked as well.
    QList<ScriptedDialogs::Shown> messages;
    for (const ScriptedDialogs::Shown& shown : std::as_const(dialogs->shown))
        if (shown.kind == QLatin1String("message"))
            messages << shown;
    // Fatal, because the loop indexes messages by the rows of told.
    ASSERT_EQ(messages.size(), std::size(told)) << dialogs->messageTexts().join(u'|').toStdString();
    for (size_t i = 0; i < std::size(told); ++i) {
        const QString text = messages[i].text;
        for (const QString& part : told[i].said + QStringList{QDir::toNativeSeparators(many)})
            EXPECT_TRUE(text.contains(part)) << text.toStdString() << " lacks " << part.toStdString();
        EXPECT_FALSE(text.contains(str("“”"))) << text.toStdString();
        EXPECT_EQ(messages[i].caption, str(told[i].caption)) << text.toStdString();
    }
    // The earlier project stays first and the added ones follow in file order. 城市内涝模拟 appears
    // once; the check does not tell which of its two applicants was kept.
    EXPECT_EQ(nodes(), (QStringList{str("管网水质预警"), str("城市内涝模拟"), str("湿地监测")}));
}

// A document of another kind that is damaged is told damaged, in the words the open uses.
TEST_F(AddMessages, ADamagedDocumentOfAnotherKindIsToldDamagedAsTheOpenTellsIt) {
    start(QStringLiteral("unit"));
    action("A1")->trigger();
    // Roots that the first test sees refused as 文档格式不符 when intact. Here each has an element
    // inside a text field, and the damage must be reported in place of the wrong kind.
    const char* const damaged[] = {
        "<MidCheck><kind>应用基础研究计划青年项目</kind><name>甲<b>乙</b></name></MidCheck>",
        "<CheckApply><finatitle>甲<b>乙</b></finatitle></CheckApply>",
        "<FinishReporting><sort>应用基础研究计划青年项目</sort><title>甲<b>乙</b></title></FinishReporting>",
        "<tasksheet><kind>青年项目</kind><title>甲<b>乙</b></title></tasksheet>",
    };
    for (const char* xml : damaged) {
        SCOPED_TRACE(xml);
        const QString zip = archive(QStringLiteral("report.zip"), str(xml));
        add(zip);
        const QStringList added = dialogs->messageTexts();
        ASSERT_EQ(added.size(), 1) << added.join(u'|').toStdString();
        EXPECT_TRUE(added.first().contains(str("已损坏"))) << added.first().toStdString();
        // Checked before open, after which last() would be the dialog of the open.
        EXPECT_EQ(dialogs->shown.last().caption, str("文件已损坏"));
        open(zip);
        EXPECT_EQ(dialogs->messageTexts(), added);
        // Checked after both calls, so neither the add nor the open may leave a project in the
        // list.
        EXPECT_TRUE(nodes().isEmpty());
    }
}

}  // namespace
