// What 添加个人文档 says when it adds nothing: a file of another kind, an unknown root, a list
// without projects, a damaged file, a project already in the list. Each message names the
// file and says why; the list stays as it was.
#include "ListWindow.h"

#include <QDir>

namespace {

using namespace listwindow;

struct Refusal {
    const char* name;
    QString xml;  // nullptr text: the file is no zip at all
    QList<ZipArchive::MemberData> files;
    QStringList said;  // what the message says, each part
};

class AddMessages : public ListWindow {
protected:
    QString documentFile(const Refusal& r) const {
        if (r.xml.isNull()) {
            const QString junk = out.filePath(QString::fromUtf8(r.name));
            QFile f(junk);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("not a zip");
            return junk;
        }
        if (r.files.isEmpty() || !r.files.first().name.endsWith(QLatin1String("xml"), Qt::CaseInsensitive))
            return archive(QString::fromUtf8(r.name), r.xml, r.files);
        const QString zip = out.filePath(QString::fromUtf8(r.name));
        ZipArchive::write(zip, r.files);
        return zip;
    }
};

TEST_F(AddMessages, EachRefusalSaysWhyNamingTheFile) {
    start(QStringLiteral("unit"));
    action("A1")->trigger();
    const QByteArray rawXml = "<?xml version=\"1.0\" encoding=\"GB2312\"?><applySheet/>";
    const QList<Refusal> refusals = {
        {"annual.zip", QStringLiteral("<MidCheck><kind>应用基础研究计划青年项目</kind></MidCheck>"), {}, {str("不是申请人的申请书")}},
        {"unknown.zip", QStringLiteral("<其它/>"), {}, {str("不是申请人的申请书")}},
        {"empty.zip", QStringLiteral("<applySheetList/>"), {}, {str("没有项目")}},
        {"markup.zip", application("甲", "张三", "a.docx", "青年项目", "<content>甲<b>乙</b></content>"),
         {{QStringLiteral("a.docx"), "w"}}, {str("已损坏"), str("content")}},
        {"parse.zip", QStringLiteral("<applySheet><title></applySheet>"), {}, {str("已损坏")}},
        {"unsafe.zip", QString(""), {{QStringLiteral("../../evil.xml"), rawXml}}, {str("不安全")}},
        {"noxml.zip", QString(""), {{QStringLiteral("a.XML"), rawXml}}, {str("没有XML文档")}},
        {"junk.zip", QString(), {}, {str("已损坏"), str("不是有效的zip文件")}},
        {"contract.zip", QStringLiteral("<tasksheet><kind>青年项目</kind><title>乙</title></tasksheet>"), {},
         {str("任务合同书"), str("请选择申请书！")}},
        {"contracts.zip", QStringLiteral("<taskSheetList/>"), {}, {str("任务合同书的单位文档"), str("请选择申请书！")}},
        {"programme.zip", application("丙", "张三", "a.docx", "重点项目"), {{QStringLiteral("a.docx"), "w"}},
         {str("“丙”"), str("重点项目"), str("该软件只能打开青年项目！")}},
        {"noword.zip", application("丁", "张三", "a.docx"), {}, {str("“丁”"), str("a.docx"), str("未找到三页word文件")}},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        const QString zip = documentFile(r);
        add(zip);
        const QStringList said = dialogs->messageTexts();
        ASSERT_EQ(said.size(), 1) << said.join(u'|').toStdString();
        EXPECT_TRUE(said.first().contains(QDir::toNativeSeparators(zip))) << said.first().toStdString();
        for (const QString& part : r.said)
            EXPECT_TRUE(said.first().contains(part)) << said.first().toStdString() << " lacks " << part.toStdString();
        EXPECT_TRUE(nodes().isEmpty());
        EXPECT_FALSE(window->state().docModified);
    }
}

// A damaged archive says so as the open does: the same words, the file named.
TEST_F(AddMessages, ADamagedArchiveSaysSoAsTheOpenDoes) {
    start(QStringLiteral("unit"));
    action("A1")->trigger();
    const QByteArray whole = read(archive(QStringLiteral("whole.zip"), application("甲", "张三", "a.docx"),
                                          {{QStringLiteral("a.docx"), QByteArray(4000, 'w')}}));
    const QString cut = out.filePath(QStringLiteral("cut.zip"));
    {
        QFile f(cut);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(whole.left(whole.size() / 2));
    }
    add(cut);
    const QStringList added = dialogs->messageTexts();
    open(cut);
    const QStringList opened = dialogs->messageTexts();
    ASSERT_EQ(added.size(), 1);
    EXPECT_TRUE(added.first().contains(str("已损坏"))) << added.first().toStdString();
    EXPECT_TRUE(added.first().contains(QDir::toNativeSeparators(cut))) << added.first().toStdString();
    EXPECT_EQ(opened, added);
}

// A project already in the list: the message names the file and the project.
TEST_F(AddMessages, ADuplicateNamesTheFileAndTheProject) {
    start(QStringLiteral("unit"));
    action("A1")->trigger();
    add(archive(QStringLiteral("first.zip"), application("管网水质预警", "张三", "a.docx"), {{QStringLiteral("a.docx"), "a"}}));
    ASSERT_EQ(nodes(), QStringList{str("管网水质预警")});
    const QString again = archive(QStringLiteral("again.zip"), application("管网水质预警", "李四", "b.docx"), {{QStringLiteral("b.docx"), "b"}});
    add(again);
    const QStringList said = dialogs->messageTexts();
    ASSERT_EQ(said.size(), 1);
    for (const QString& part : {QDir::toNativeSeparators(again), str("“管网水质预警”"), kExists})
        EXPECT_TRUE(said.first().contains(part)) << said.first().toStdString() << " lacks " << part.toStdString();
    EXPECT_EQ(dialogs->shown.last().caption, str("项目重复"));
    EXPECT_EQ(nodes(), QStringList{str("管网水质预警")});
}

}  // namespace
