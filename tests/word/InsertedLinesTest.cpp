// The lines of an inserted file get fixed heights, so that it ends on the same page whatever
// face stands in for SimSun: each line 1.3 times the largest size its text can print at,
// multiples in proportion; sizes given by a table style, a list's numbers and the complex-script
// size count, and a line with ruby keeps its own height. Printed by LibreOffice, no glyph of
// such lines is cut: each line is at least as far below the one above as its text is high.
#include "WordTestSupport.h"
#include "platform/word/LibreOffice.h"
#include "platform/word/package/Ooxml.h"
#include "platform/word/package/Package.h"
#include "support/PrintedPages.h"
#include "support/SmallDocx.h"

#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace wordtest;

namespace {

struct Case {
    const char* paragraph;  // the inserted paragraph's properties and runs
    const char* lineRule;   // as it is then
    int line;
};

// The template's body text is 10.5 pt, its paragraphs 1.25 lines apart by default.
const Case kCases[] = {
    {"<w:r><w:t>默认行距</w:t></w:r>", "exact", 341},  // 1.3 x 210 x 1.25
    {"<w:pPr><w:spacing w:line=\"240\" w:lineRule=\"auto\"/></w:pPr><w:r><w:rPr><w:sz w:val=\"24\"/></w:rPr><w:t>小四单倍</w:t></w:r>",
     "exact", 312},
    {"<w:pPr><w:spacing w:line=\"360\"/></w:pPr><w:r><w:t>一倍半</w:t></w:r><w:r><w:rPr><w:sz w:val=\"28\"/></w:rPr><w:t>四号</w:t></w:r>",
     "exact", 546},
    {"<w:pPr><w:spacing w:line=\"400\" w:lineRule=\"atLeast\"/></w:pPr><w:r><w:t>最小值</w:t></w:r>", "exact", 400},
    {"<w:pPr><w:spacing w:line=\"300\" w:lineRule=\"exact\"/></w:pPr><w:r><w:t>固定值</w:t></w:r>", "exact", 300},
    {"<w:r><w:t>图片</w:t></w:r><w:r><w:pict/></w:r>", "", 0},  // a picture's line is as high as the picture
};

TEST(InsertedLines, EveryLineOfAnInsertedFileGetsAFixedHeight) {
    Workspace space;
    QString body;
    for (const Case& c : kCases)
        body += QStringLiteral("<w:p>%1</w:p>").arg(QString::fromUtf8(c.paragraph));
    body += smalldocx::table({{QStringLiteral("单元格")}});
    const QString file = space.path(QStringLiteral("own.docx"));
    ASSERT_TRUE(smalldocx::write(file, smalldocx::bytes(body)));
    word::Document doc(space.buildTemplate(QStringLiteral("模板的段落\n{wordinsert}")));
    const pugi::xml_node own = doc.body().child("w:p");
    const QString ownSpacing = QString::fromUtf8(own.child("w:pPr").child("w:spacing").attribute("w:line").value());
    doc.selection().goTo(QStringLiteral("wordinsert"));
    doc.selection().insertFile(file);
    doc.fixInsertedLineHeights();

    pugi::xml_node p = own.next_sibling("w:p");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.paragraph);
        const pugi::xml_node spacing = p.child("w:pPr").child("w:spacing");
        EXPECT_STREQ(spacing.attribute("w:lineRule").value(), c.lineRule);
        EXPECT_EQ(spacing.attribute("w:line").as_int(), c.line);
        p = p.next_sibling();
    }
    const pugi::xml_node cell = doc.body().select_node(".//w:tc/w:p").node();
    EXPECT_STREQ(cell.child("w:pPr").child("w:spacing").attribute("w:lineRule").value(), "exact");
    EXPECT_EQ(QString::fromUtf8(own.child("w:pPr").child("w:spacing").attribute("w:line").value()), ownSpacing)
        << "the template's own lines are left as they are";
}

// A file of the user's own with styles and lists: a table style setting its text at 24 pt, a
// list whose numbers are set at 24 pt, text at 10.5 pt whose complex-script size is 24 pt.
const char kOwnStyles[] =
    "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val=\"21\"/><w:szCs w:val=\"21\"/></w:rPr></w:rPrDefault></w:docDefaults>"
    "<w:style w:type=\"table\" w:styleId=\"BigTable\"><w:name w:val=\"Big Table\"/>"
    "<w:rPr><w:sz w:val=\"48\"/></w:rPr></w:style>"
    "</w:styles>";
const char kOwnNumbering[] =
    "<w:numbering xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:abstractNum w:abstractNumId=\"0\"><w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/><w:numFmt w:val=\"decimal\"/>"
    "<w:lvlText w:val=\"%1.\"/><w:rPr><w:sz w:val=\"48\"/></w:rPr></w:lvl></w:abstractNum>"
    "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num></w:numbering>";

// The lines of each kind, two of each, the first words of each line, and how far apart their
// lines must be (points) for their text to fit: 24 pt, or the base's 10.5 pt and the ruby's 10.
const struct Kind {
    const char* name;
    const char* first;
    const char* second;
    double pitch;
} kKinds[] = {
    {"table style", "表格甲行", "表格乙行", 24},
    {"numbering", "编号甲行", "编号乙行", 24},
    {"complex script", "阿文甲行", "阿文乙行", 24},
    {"ruby", "注音甲行", "注音乙行", 20.5},
};

QString ownBody() {
    auto numbered = [](const char* text) {
        return QStringLiteral("<w:p><w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr></w:pPr>"
                              "<w:r><w:t>%1</w:t></w:r></w:p>").arg(QString::fromUtf8(text));
    };
    auto arabic = [](const char* text) {
        return QStringLiteral("<w:p><w:r><w:t xml:space=\"preserve\">%1 </w:t></w:r>"
                              "<w:r><w:rPr><w:szCs w:val=\"48\"/></w:rPr><w:t>مرحبا بالعالم</w:t></w:r></w:p>")
            .arg(QString::fromUtf8(text));
    };
    auto ruby = [](const char* text) {
        return QStringLiteral("<w:p><w:r><w:t>%1</w:t></w:r><w:r><w:ruby><w:rubyPr><w:rubyAlign w:val=\"center\"/>"
                              "<w:hps w:val=\"20\"/><w:hpsRaise w:val=\"22\"/><w:hpsBaseText w:val=\"21\"/><w:lid w:val=\"zh-CN\"/>"
                              "</w:rubyPr><w:rt><w:r><w:rPr><w:sz w:val=\"20\"/></w:rPr><w:t>zhu</w:t></w:r></w:rt>"
                              "<w:rubyBase><w:r><w:t>注</w:t></w:r></w:rubyBase></w:ruby></w:r></w:p>")
            .arg(QString::fromUtf8(text));
    };
    return QStringLiteral("<w:tbl><w:tblPr><w:tblStyle w:val=\"BigTable\"/><w:tblW w:w=\"6000\" w:type=\"dxa\"/></w:tblPr>"
                          "<w:tblGrid><w:gridCol w:w=\"6000\"/></w:tblGrid><w:tr><w:tc>"
                          "<w:p><w:r><w:t>表格甲行</w:t></w:r></w:p><w:p><w:r><w:t>表格乙行</w:t></w:r></w:p>"
                          "</w:tc></w:tr></w:tbl><w:p/>") +
           numbered("编号甲行") + numbered("编号乙行") + arabic("阿文甲行") + arabic("阿文乙行") + ruby("注音甲行") +
           ruby("注音乙行");
}

// The file above as a package of its own: main part, styles and numbering.
QString writeOwnFile(const QString& path) {
    word::Package pkg = word::Package::create();
    const QString main = QStringLiteral("word/document.xml");
    pkg.addXmlPart(main,
                   QStringLiteral("<w:document xmlns:w=\"%1\"><w:body>%2<w:sectPr/></w:body></w:document>")
                       .arg(QLatin1String(word::ooxml::kWordNs), ownBody())
                       .toUtf8(),
                   QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"));
    pkg.addRelationship(QString(), QLatin1String(word::ooxml::kRelOfficeDocument), main);
    pkg.addXmlPart(QStringLiteral("word/styles.xml"), kOwnStyles, QLatin1String(word::ooxml::kCtStyles));
    pkg.addRelationship(main, QLatin1String(word::ooxml::kRelStyles), QStringLiteral("styles.xml"));
    pkg.addXmlPart(QStringLiteral("word/numbering.xml"), kOwnNumbering, QLatin1String(word::ooxml::kCtNumbering));
    pkg.addRelationship(main, QLatin1String(word::ooxml::kRelNumbering), QStringLiteral("numbering.xml"));
    pkg.save(path);
    return path;
}

class InsertedSizes : public ::testing::Test {
protected:
    void SetUp() override {
        doc_ = std::make_unique<word::Document>(space_.buildTemplate(QStringLiteral("模板的段落\n{wordinsert}")));
        doc_->selection().goTo(QStringLiteral("wordinsert"));
        doc_->selection().insertFile(writeOwnFile(space_.path(QStringLiteral("own.docx"))));
        doc_->fixInsertedLineHeights();
    }
    // The inserted paragraph whose text starts with words.
    pugi::xml_node paragraph(const char* words) {
        for (pugi::xpath_node x : doc_->body().select_nodes(".//w:p"))
            if (word::ooxml::plainText(x.node()).startsWith(QString::fromUtf8(words)))
                return x.node();
        return {};
    }
    Workspace space_;
    std::unique_ptr<word::Document> doc_;
};

// Lines 24 pt high: 1.3 times 480 twips, and the template's lines 1.25 apart; the ruby's line is
// as high as it makes itself.
TEST_F(InsertedSizes, TableStylesNumbersAndComplexScriptsSetThePitchRubyKeepsItsOwn) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        const pugi::xml_node spacing = paragraph(k.first).child("w:pPr").child("w:spacing");
        if (k.pitch == 24) {
            EXPECT_STREQ(spacing.attribute("w:lineRule").value(), "exact");
            EXPECT_EQ(spacing.attribute("w:line").as_int(), 780);
        } else {
            EXPECT_STRNE(spacing.attribute("w:lineRule").value(), "exact");
        }
    }
}

// Printed by LibreOffice: each kind's second line stands at least as far below its first as the
// text of the line is high, so no glyph runs into the line above, and nothing is lost.
TEST_F(InsertedSizes, NoGlyphOfAnInsertedFileIsCutInPrint) {
    if (!word::LibreOffice::isInstalled() || QStandardPaths::findExecutable(QStringLiteral("pdftohtml")).isEmpty())
        GTEST_SKIP() << "LibreOffice or pdftohtml is not installed";
    const QString docx = space_.path(QStringLiteral("filled.docx"));
    doc_->saveAs(docx);
    const QString pdf = word::LibreOffice::convert({docx}, QStringLiteral("pdf"), space_.path(QStringLiteral("pdf"))).constFirst();
    const QList<QList<printed::TextRun>> pages = printed::textRunsOf(pdf);
    ASSERT_FALSE(pages.isEmpty());
    auto topOf = [&](const char* words) -> std::optional<double> {
        for (const printed::TextRun& r : pages.first())
            if (printed::compact(r.text).startsWith(QString::fromUtf8(words)))
                return r.top;
        return std::nullopt;
    };
    constexpr double kBody = (16838 - 2 * 1440) / 20.0;  // points of the page's body
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        const std::optional<double> first = topOf(k.first);
        const std::optional<double> second = topOf(k.second);
        ASSERT_TRUE(first && second) << "not printed";
        EXPECT_GE((*second - *first) * kBody, k.pitch - 0.5);
    }
}

}  // namespace
