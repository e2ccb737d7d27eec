// What 添加个人文档 says when it adds nothing: a file of another kind, an unknown root, a list
// without projects, a damaged file. Each message names the file; the list stays as it was.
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
        {"junk.zip", QString(), {}, {str("不是有效的zip文件")}},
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

}  // namespace
