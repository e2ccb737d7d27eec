// The companion Word files on side roads: edits saved in either mode, documents that name one
// file twice, saves as and closes between edits. A Word file is never lost nor packed for the
// wrong document.
#include "CompanionEditWindow.h"
#include "pages/FinishPageSupport.h"
#include "platform/TextCodec.h"

namespace {

using namespace companionedit;

class CompanionSideRoads : public CompanionEdit {
protected:
    // A completion report's document file with its two reports under the given names.
    QString completionReport(const char* zipName, const QString& tech, const QString& work,
                             const QList<ZipArchive::MemberData>& reports) const {
        const QString xml = QStringLiteral("<FinishReporting><applyer>甲</applyer><sort>应用基础研究计划青年项目</sort>"
                                           "<date>2014-10-08</date><jgstr><jguidstr>%1</jguidstr><gguidstr>%2</gguidstr>"
                                           "</jgstr></FinishReporting>")
                                .arg(tech, work);
        QList<ZipArchive::MemberData> members{
            {QStringLiteral("结题报告-甲.xml"), "<?xml version=\"1.0\" encoding=\"GB2312\"?>" + TextCodec::toGbk(xml)}};
        members += reports;
        const QString zip = out.filePath(QString::fromUtf8(zipName));
        ZipArchive::write(zip, members);
        return zip;
    }
    QMap<QString, QByteArray> entries(const QString& zip) const {
        QMap<QString, QByteArray> files;
        for (const ZipArchive::MemberData& m : ZipArchive::readAll(zip))
            files.insert(m.name, m.data);
        return files;
    }
    void save() { run("S1"); }
    QString openSharedReport(const char* mode);
    QPair<QByteArray, QByteArray> savedReports(const QString& zip) const;
    void expectReportsSavedApart(const char* mode);
    void expectSharedReportTakenFromItsFile(const char* mode);
    FinishPage& finishPage() const { return *qobject_cast<FinishPage*>(window->page(DocKind::FinishReporting)); }
    // The file a saved completion report names as its technical or its work report.
    static QString reportName(const QMap<QString, QByteArray>& files, const char* element) {
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            if (!it.key().endsWith(QLatin1String(".xml")))
                continue;
            XmlDocument xml;
            xml.loadFromBytes(it.value());
            return model::Element(model::Element(xml.root()).child("jgstr")).textOf(element);
        }
        return {};
    }
};

TEST_F(CompanionSideRoads, TheInstitutionsEditOfACompletionReportsReportIsSavedWithIt) {
    start(QStringLiteral("unit"));
    const QString zip = completionReport("结题.zip", QStringLiteral("t.docx"), QStringLiteral("w.docx"),
                                         {{QStringLiteral("t.docx"), "tech"}, {QStringLiteral("w.docx"), "work"}});
    open(zip);
    ASSERT_EQ(window->state().curDocType, DocKind::FinishReporting);
    ASSERT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    const Session s = editWith(button(DocKind::FinishReporting, "suiButton4"), true, "suiButton1");
    ASSERT_TRUE(s.shown);
    ASSERT_TRUE(s.followed);
    ASSERT_TRUE(window->state().docModified);

    save();
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
    const QMap<QString, QByteArray> saved = entries(zip);
    EXPECT_EQ(saved.value(QStringLiteral("t.docx")), edited);
    EXPECT_EQ(saved.value(QStringLiteral("w.docx")), QByteArray("work"));
}

// A completion report whose two reports name one file, opened in mode, its fields filled.
QString CompanionSideRoads::openSharedReport(const char* mode) {
    start(QString::fromLatin1(mode));
    const QString zip = completionReport("结题.zip", QStringLiteral("r.docx"), QStringLiteral("r.docx"),
                                         {{QStringLiteral("r.docx"), "report"}});
    open(zip);
    EXPECT_EQ(window->state().curDocType, DocKind::FinishReporting);
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    finishtest::fillEveryField(finishPage());
    return zip;
}

// The technical and the work report a saved completion report holds, each under a name of its own.
QPair<QByteArray, QByteArray> CompanionSideRoads::savedReports(const QString& zip) const {
    const QMap<QString, QByteArray> saved = entries(zip);
    const QString tech = reportName(saved, "jguidstr");
    const QString work = reportName(saved, "gguidstr");
    EXPECT_NE(tech.toLower(), work.toLower());
    return {saved.value(tech), saved.value(work)};
}

// Each report keeps its own content under a name of its own, in the saved file's XML too (the
// institution writes it as read).
void CompanionSideRoads::expectReportsSavedApart(const char* mode) {
    const QString zip = openSharedReport(mode);
    const Session s = editWith(button(DocKind::FinishReporting, "suiButton4"), true, "suiButton1");
    ASSERT_TRUE(s.followed);

    save();
    ASSERT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
    EXPECT_EQ(savedReports(zip), (QPair<QByteArray, QByteArray>{edited, "report"}));
}

// The same report with its work report's working copy gone before the save: the work report
// is the one its file holds under the shared name, never the blank, nor left out.
void CompanionSideRoads::expectSharedReportTakenFromItsFile(const char* mode) {
    const QString zip = openSharedReport(mode);
    ASSERT_TRUE(QFile::remove(workingCopy("tempgzbg.docx")));
    window->state().docModified = true;

    save();
    ASSERT_EQ(dialogs->messageTexts().size(), 2) << dialogs->messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(dialogs->messageTexts().first().contains(str("“结题.zip”"))) << dialogs->messageTexts().first().toStdString();
    EXPECT_EQ(dialogs->messageTexts().last(), str("该文档已经保存成功！"));
    EXPECT_EQ(savedReports(zip), (QPair<QByteArray, QByteArray>{"report", "report"}));
    EXPECT_EQ(read(workingCopy("tempgzbg.docx")), QByteArray("report"));
}

TEST_F(CompanionSideRoads, ReportsThatShareOneNameAreSavedApartByTheApplicant) { expectReportsSavedApart("personal"); }

TEST_F(CompanionSideRoads, ASharedReportWhoseWorkingCopyIsGoneIsTakenFromItsFileByTheApplicant) {
    expectSharedReportTakenFromItsFile("personal");
}

TEST_F(CompanionSideRoads, ASharedReportWhoseWorkingCopyIsGoneIsTakenFromItsFileByTheInstitution) {
    expectSharedReportTakenFromItsFile("unit");
}

TEST_F(CompanionSideRoads, ReportsThatShareOneNameAreSavedApartByTheInstitution) { expectReportsSavedApart("unit"); }

TEST_F(CompanionSideRoads, AnEditClosedUnsavedLeavesTheSavedFilesAndTheFirstFileOfASaveAs) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    completeapplication::fill(applyPage());
    const QString first = out.filePath(QStringLiteral("first.zip"));
    dialogs->fileAnswers << first;
    save();
    ASSERT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
    const QMap<QString, QByteArray> firstFiles = entries(first);
    const QString blankCompanion = companionIn(first);

    // Saved as a new file, then edited and saved: the first file keeps what it had.
    const QString second = out.filePath(QStringLiteral("second.zip"));
    dialogs->fileAnswers << second;
    run("N7");
    ASSERT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
    ASSERT_TRUE(editWith(button(DocKind::Apply, "suiButton1"), true, "suiButton1").followed);
    save();
    EXPECT_EQ(entries(first), firstFiles);
    EXPECT_NE(companionIn(second), blankCompanion);
    EXPECT_EQ(entry(second, companionIn(second)), edited);

    // Edited again and closed without saving: the reopened file holds the saved edit, and the
    // first file its blank.
    const QString again = out.filePath(QStringLiteral("again.docx"));
    smalldocx::writeText(again, QStringLiteral("未保存的改动"));
    ASSERT_TRUE(QFile::remove(workingCopy("temp.docx")));
    ASSERT_TRUE(QFile::copy(again, workingCopy("temp.docx")));
    window->state().docModified = true;  // as the edit form's save leaves it
    run("N15", {Dialogs::IdNo});
    open(second);
    EXPECT_EQ(read(workingCopy("temp.docx")), edited);
    open(first);
    EXPECT_EQ(read(workingCopy("temp.docx")), firstFiles.value(blankCompanion));
}

// A document file packed by hand from a folder: its files stand in that folder inside the zip.
// The Word export takes the Word file that stands beside the XML, never another of that name.
TEST_F(CompanionSideRoads, ADocumentPackedInAFolderExportsItsOwnWordFile) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    completeapplication::fill(applyPage());
    const QString saved = out.filePath(QStringLiteral("saved.zip"));
    dialogs->fileAnswers << saved;
    save();
    ASSERT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
    const QString companion = companionIn(saved);
    QList<ZipArchive::MemberData> members;
    for (const ZipArchive::MemberData& m : ZipArchive::readAll(saved))
        members.append({str("申请书/") + m.name, m.name == companion ? edited : m.data});
    members.append({companion, smalldocx::bytes(smalldocx::paragraph(QStringLiteral("另一份文档")))});
    const QString packed = out.filePath(QStringLiteral("packed.zip"));
    ZipArchive::write(packed, members);

    open(packed);
    open(saved);
    open(packed);  // again, over the folder its first open left
    ASSERT_EQ(window->state().curFileName, packed) << dialogs->messageTexts().join(u'|').toStdString();
    ASSERT_TRUE(command("W1").enabled);
    const QString word = out.filePath(QStringLiteral("导出.docx"));
    dialogs->fileAnswers << word;
    run("W1");
    ASSERT_EQ(dialogs->messageTexts().last(), str("文档已经成功导出！")) << dialogs->messageTexts().join(u'|').toStdString();
    QByteArray body;
    for (const ZipArchive::MemberData& m : ZipArchive::readAll(word))
        if (m.name == QLatin1String("word/document.xml"))
            body = m.data;
    EXPECT_TRUE(body.contains(kEdited.toUtf8()));
    EXPECT_FALSE(body.contains(str("另一份文档").toUtf8()));
}

// An institution's list packed in a folder by hand: its projects keep their Word files, and
// its save packs them.
TEST_F(CompanionSideRoads, AListPackedInAFolderKeepsItsWordFiles) {
    start(QStringLiteral("unit"));
    const QString xml = applicationList({application("A", "A的申请人", "a.docx"), application("B", "B的申请人", "b.docx")});
    const QString zip = out.filePath(QStringLiteral("list.zip"));
    ZipArchive::write(zip, {{str("单位/list.xml"), "<?xml version=\"1.0\" encoding=\"GB2312\"?>" + TextCodec::toGbk(xml)},
                            {str("单位/a.docx"), "a"},
                            {str("单位/b.docx"), "b"}});
    open(zip);
    ASSERT_EQ(nodes().size(), 2);
    click(node(1));
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    const Session s = editWith(button(DocKind::Apply, "suiButton1"), true, "suiButton1");
    ASSERT_TRUE(s.followed);

    save();
    ASSERT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
    const QMap<QString, QByteArray> saved = entries(zip);
    EXPECT_EQ(saved.value(QStringLiteral("a.docx")), QByteArray("a"));
    EXPECT_EQ(saved.value(QStringLiteral("b.docx")), edited);
}

}  // namespace
