// The text of a Word file for the read-only view of the edit form, and the test that tells a
// complete .docx from one a word processor is still writing.
#include "support/SmallDocx.h"
#include "SourceDocuments.h"
#include "platform/AppError.h"
#include "platform/word/editing/DocumentText.h"
#include "platform/word/LibreOffice.h"

#include <gtest/gtest.h>

namespace {

using wordtest::Workspace;

// The file name is reused within a test, so a later write replaces the earlier file. A failed
// write is recorded with EXPECT, not ASSERT, because GoogleTest's fatal assertions can't be used
// in a function that returns a value; the path is returned either way.
QString write(const Workspace& space, const QString& name, const QByteArray& data) {
    const QString path = space.path(name);
    EXPECT_TRUE(smalldocx::write(path, data));
    return path;
}

TEST(DocumentText, ShowsHeadingsParagraphsAndTableRowsAsAReaderSeesThem) {
    Workspace space;
    const QString body =
        smalldocx::paragraph(QStringLiteral("四、立项依据"), QStringLiteral("Heading1")) +
        // Runs in a hyperlink and a tracked insertion count; a deletion and a field code do not.
        QStringLiteral("<w:p><w:r><w:t>甲</w:t><w:tab/><w:t>乙</w:t><w:br/><w:t>丙</w:t></w:r>"
                       "<w:hyperlink r:id=\"x\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                       "<w:r><w:t>链接</w:t></w:r></w:hyperlink>"
                       "<w:ins><w:r><w:t>插入</w:t></w:r></w:ins><w:del><w:r><w:delText>删除</w:delText></w:r></w:del>"
                       "<w:r><w:instrText> PAGE </w:instrText></w:r><w:r><w:t>1</w:t></w:r></w:p>") +
        smalldocx::paragraph(QString()) +
        smalldocx::table({{QStringLiteral("阶段"), QStringLiteral("内容")}, {QStringLiteral("一"), QStringLiteral("调研")}}) +
        // A content control around a paragraph, and a cell holding two paragraphs.
        QStringLiteral("<w:sdt><w:sdtPr/><w:sdtContent>") + smalldocx::paragraph(QStringLiteral("控件内")) +
        QStringLiteral("</w:sdtContent></w:sdt>"
                       "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>上</w:t></w:r></w:p><w:p><w:r><w:t>下</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"
                       "<w:sectPr/>");
    const QString path = write(space, QStringLiteral("a.docx"), smalldocx::bytes(body));
    // Splitting on line ends gives one entry per printed line, so the single paragraph with a w:br
    // takes two: "甲\t乙", then "丙链接插入1", where the hyperlink, the insertion and the field's result
    // 1 run on. The empty paragraph keeps an entry of its own. A table row is one line with tabs
    // between its cells, and two paragraphs in one cell are joined by a space, "上 下", so that the
    // row stays on one line.
    EXPECT_EQ(word::documentText(path).split(QLatin1Char('\n')),
              (QStringList{QStringLiteral("四、立项依据"), QStringLiteral("甲\t乙"), QStringLiteral("丙链接插入1"), QString(),
                           QStringLiteral("阶段\t内容"), QStringLiteral("一\t调研"), QStringLiteral("控件内"),
                           QStringLiteral("上 下")}));
}

TEST(DocumentText, CompletePackagesAreToldFromFilesStillBeingWritten) {
    Workspace space;
    // Packs the members into a real archive and hands back its bytes, so that a case fails for
    // what the package holds and not for a broken zip. Each call overwrites z.docx, which is
    // harmless as the bytes are read before the next call.
    const auto zipped = [&space](const QList<ZipArchive::MemberData>& members) {
        ZipArchive::write(space.path(QStringLiteral("z.docx")), members);
        return smalldocx::read(space.path(QStringLiteral("z.docx")));
    };
    const ZipArchive::MemberData types{QStringLiteral("[Content_Types].xml"), "<Types/>"};
    const QByteArray complete = smalldocx::bytes(smalldocx::paragraph(QStringLiteral("正文")));
    QByteArray damaged = complete;
    // The search starts at 10 to pass the archive's own first header at offset 0 and so finds the
    // second entry's header. Five bytes before it lie in the first entry. XOR with a value other
    // than zero is sure to change the byte, while the file's length and directory stay as they
    // were.
    damaged[damaged.indexOf("PK\x03\x04", 10) - 5] ^= 0x55;  // a byte of the first entry's data
    const struct {
        const char* name;
        QByteArray data;
        bool complete;
    } cases[] = {
        {"complete", complete, true},
        {"empty", QByteArray(), false},
        {"first half", complete.left(complete.size() / 2), false},
        {"last byte missing", complete.chopped(1), false},
        {"damaged entry", damaged, false},
        {"no main part", zipped({types}), false},
        {"main part cut short",
         zipped({types, {QStringLiteral("word/document.xml"), "<w:document xmlns:w=\"x\"><w:body><w:p>"}}), false},
        {"no document", zipped({types, {QStringLiteral("word/document.xml"), "<w:settings xmlns:w=\"x\"/>"}}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(space, QStringLiteral("c.docx"), c.data);
        EXPECT_EQ(word::isCompletePackage(path), c.complete);
        // Comparing with std::string compares the text; two const char pointers would compare
        // addresses. A truncated archive and one without a main part must also be refused when
        // read for their text.
        if (c.name == std::string("first half") || c.name == std::string("no main part")) {
            EXPECT_THROW(word::documentText(path), AppError);
        }
    }
}

TEST(DocumentText, LegacyFilesAreReadThroughLibreOfficeOrSayWhyNot) {
    Workspace space;
    const QString docx = write(space, QStringLiteral("legacy.docx"),
                               smalldocx::bytes(smalldocx::paragraph(QStringLiteral("旧版文档的正文"))));
    {
        // Takes effect for this block only: it is destroyed at the closing brace, before
        // isInstalled is asked below.
        const wordtest::WithoutLibreOffice hidden;
        try {
            word::documentText(wordtest::legacySignatureFile(space));
            ADD_FAILURE() << "a legacy file was read without LibreOffice";
        } catch (const AppError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("LibreOffice"))) << e.message().toStdString();
        }
    }
    // The skip stands after the refusal check, so that half of the test runs on machines without
    // LibreOffice too.
    if (!word::LibreOffice::isInstalled())
        GTEST_SKIP() << "LibreOffice is not installed";
    const QString doc = word::LibreOffice::convert({docx}, QStringLiteral("doc"), space.path(QStringLiteral("out"))).constFirst();
    // Makes sure the converted file really is a legacy one; otherwise the text below could be read
    // without the path under test.
    ASSERT_TRUE(word::LibreOffice::isLegacyWordFile(doc));
    EXPECT_EQ(word::documentText(doc).trimmed(), QStringLiteral("旧版文档的正文"));
}

}  // namespace
