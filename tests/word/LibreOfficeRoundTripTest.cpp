// The proof that a real word processor reads what the layer writes: every template is filled
// at every bookmark (the applications with the companion file and team tables, the completion
// report with grown tables), protected and saved, then all are converted by LibreOffice in one
// run (one test, so that CTest starts LibreOffice once) into flat OpenDocument files, in which
// the typed values are read back, and, for the application, what LibreOffice made of companion
// files from other writers inserted beside the rich one.
#include "SourceDocuments.h"
#include "WordTestSupport.h"
#include "platform/AppError.h"
#include "platform/word/LibreOffice.h"
#include "platform/word/package/Protection.h"
#include "platform/word/templatewriter/TemplateSource.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QSet>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace wordtest;

namespace {

// "apply" has to stay first: fill() gives the foreign companion files to that name alone, and the
// test looks for them in output 0.
const char* const kTemplates[] = {"apply", "stressapply", "task", "midcheck", "checkapply", "finishreporting", "plan"};

// Families of the completion report grown beyond the template's rows.
const struct {
    // One bookmark of a family is enough to grow its whole row: "eqnumber" with 8 also brings
    // "eqplace8", which the test looks for at its end.
    const char* stem;
    int last;
} kGrown[] = {{"eqnumber", 8}, {"member", 13}};

// The check for the text "链接200" is written out by hand, so a smaller count here needs that text
// changed too.
constexpr int kManyLinks = 200;
const QString kMain = QStringLiteral("word/document.xml");

// The brackets close the value, so that "[member1]" is not found inside "[member13]" when the text
// is searched.
QString valueFor(const QString& bookmark) { return QLatin1Char('[') + bookmark + QLatin1Char(']'); }

// Pictures, links and a linked footnote, under a root that declares namespaces only.
QString referencesCompanion(const Workspace& space) {
    // The DrawingML and the VML picture share rId2, so the same bytes are to be found twice; the
    // rich companion's picture makes the three that the check counts.
    SourceDocument s(pictureParagraph(QStringLiteral("r:embed"), QStringLiteral("rId2")) +
                     vmlPictureParagraph(QStringLiteral("rId2")) +
                     hyperlinkParagraph(QStringLiteral("rId3"), QStringLiteral("外部链接")) +
                     footnoteLinkParagraph(QStringLiteral("有脚注的正文")));
    s.addPart(QStringLiteral("word/media/photo.png"), pngPicture(), QStringLiteral("image/png"), kMain,
              QStringLiteral("rId2"), relType("image"));
    s.addExternal(kMain, QStringLiteral("rId3"), relType("hyperlink"), QStringLiteral("http://example.org/page"));
    addLinkedFootnote(s, QStringLiteral("rId4"), QStringLiteral("http://example.org/note"));
    return s.save(space, QStringLiteral("references.docx"));
}

// Links into and out of the file, field codes split across runs, LibreOffice's heading target.
QString linksAndFieldsCompanion(const Workspace& space) {
    // The bookmarks are renamed on insertion, and the links must follow: "intern" becomes
    // "_Ins1_intern", while "__RefHeading__12_34" takes the addition after its prefix and becomes
    // "__RefHeading___Ins1_12_34". The link with both r:id and w:anchor should come out as
    // page#part, and the HYPERLINK field, whose \l switch and its argument sit in different runs,
    // as a#part.
    SourceDocument s(
        QStringLiteral("<w:p><w:bookmarkStart w:id=\"0\" w:name=\"intern\"/><w:r><w:t>内部目标</w:t></w:r>"
                       "<w:bookmarkEnd w:id=\"0\"/></w:p>"
                       "<w:p><w:bookmarkStart w:id=\"1\" w:name=\"__RefHeading__12_34\"/><w:r><w:t>标题目标</w:t></w:r>"
                       "<w:bookmarkEnd w:id=\"1\"/></w:p>"
                       "<w:p><w:hyperlink r:id=\"rId2\" w:anchor=\"part\"><w:r><w:t>外部段落</w:t></w:r></w:hyperlink></w:p>"
                       "<w:p><w:hyperlink w:anchor=\"intern\"><w:r><w:t>内部链接</w:t></w:r></w:hyperlink></w:p>") +
        complexField({QStringLiteral(" HYPERLINK \"http://example.org/a\" \\l "), QStringLiteral("\"part\" ")},
                     QStringLiteral("外部域")) +
        complexField({QStringLiteral(" REF "), QStringLiteral("intern"), QStringLiteral(" \\h ")}, QStringLiteral("内部目标")) +
        complexField({QStringLiteral(" REF __RefHeading__"), QStringLiteral("12_34 \\h ")}, QStringLiteral("标题目标")));
    s.addExternal(kMain, QStringLiteral("rId2"), relType("hyperlink"), QStringLiteral("http://example.org/page"));
    return s.save(space, QStringLiteral("links.docx"));
}

QString manyLinksCompanion(const Workspace& space) {
    QString body;
    // Link i uses relationship i + 1, so the ids run from rId2 to rId201. The second loop must
    // number them the same way, or the links would lead to the wrong targets.
    for (int i = 1; i <= kManyLinks; ++i)
        body += hyperlinkParagraph(QStringLiteral("rId%1").arg(i + 1), QStringLiteral("链接%1").arg(i));
    SourceDocument s(body);
    for (int i = 1; i <= kManyLinks; ++i)
        s.addExternal(kMain, QStringLiteral("rId%1").arg(i + 1), relType("hyperlink"),
                      QStringLiteral("http://example.org/n%1").arg(i));
    return s.save(space, QStringLiteral("many-links.docx"));
}

QString danglingCompanion(const Workspace& space) {
    // The comment with id 5 is referred to but defined nowhere in this file; its text must come
    // through all the same.
    return SourceDocument(QStringLiteral("<w:p><w:commentRangeStart w:id=\"5\"/><w:r><w:t>批注已失的正文</w:t></w:r>"
                                         "<w:commentRangeEnd w:id=\"5\"/><w:r><w:commentReference w:id=\"5\"/></w:r></w:p>"))
        .save(space, QStringLiteral("dangling.docx"));
}

// Refused part-way: its first paragraph must never show.
QString refusedCompanion(const Workspace& space) {
    SourceDocument s(hyperlinkParagraph(QStringLiteral("rId2"), QStringLiteral("被拒文件的正文")) + undefinedListParagraph());
    s.addExternal(kMain, QStringLiteral("rId2"), relType("hyperlink"), QStringLiteral("http://example.org/refused"));
    addUndefinedList(s, QStringLiteral("rId3"));
    return s.save(space, QStringLiteral("refused.docx"));
}

// The application's companion files: the rich one, then those of other writers. Two are
// refused and leave the document as it was: one fails part-way, and a Strict one that
// LibreOffice is kept from converting here (the run converts the outputs alone).
void insertCompanions(word::Selection& sel, const Workspace& space, bool foreign) {
    QStringList files{richCompanion(space)};
    if (foreign)
        files << referencesCompanion(space) << smartArtCompanion(space, QStringLiteral("流程节点"))
              << linksAndFieldsCompanion(space) << manyLinksCompanion(space) << danglingCompanion(space);
    for (const QString& f : files) {
        // The selection is put back for each file, so the bookmark has to outlast every insertion.
        sel.goTo(QStringLiteral("wordinsert"));
        sel.insertFile(f);
    }
    if (!foreign)
        return;
    sel.goTo(QStringLiteral("wordinsert"));
    EXPECT_THROW(sel.insertFile(refusedCompanion(space)), AppError);
    // Declared after the first refusal and gone when the function returns, so that only the Strict
    // file meets a missing LibreOffice and the conversion at the end of the test can still run.
    WithoutLibreOffice hidden;
    EXPECT_THROW(sel.insertFile(strictCompanion(space, QStringLiteral("严格格式的正文"))), AppError);
}

struct Filled {
    QString path;
    QStringList typed;  // the bookmarks typed at
};

Filled fill(const Workspace& space, const QString& name) {
    word::Document doc(templateDir() + QLatin1Char('/') + name + QStringLiteral(".docx"));
    // The names come from the template's source text, not from the .docx being filled, so the list
    // does not depend on what the built file holds.
    QStringList names =
        word::TemplateSource::load(templateSourceDir() + QLatin1Char('/') + name + QStringLiteral(".tpl")).bookmarks();
    if (name == QLatin1String("finishreporting"))
        for (const auto& g : kGrown) {
            doc.ensureFamilyRows(QString::fromLatin1(g.stem), g.last);
            // Growing adds bookmarks the source does not list, so they are gathered from the
            // document afterwards. The check for known names keeps a bookmark from being typed at
            // twice, since this loop runs once per family over the whole document.
            for (const word::BookmarkInfo& b : doc.bookmarks())
                if (!names.contains(b.name))
                    names.append(b.name);
        }
    word::Selection& sel = doc.selection();
    for (const QString& b : names) {
        if (b == QLatin1String("wordinsert")) {
            insertCompanions(sel, space, name == QLatin1String("apply"));
        } else if (b == QLatin1String("teamCondition")) {
            // The line break inside the first member's résumé tests a value of two lines; the
            // second, "简历甲二", is looked for in the output.
            typeTeamTables(sel, {{QStringLiteral("成员甲"), QStringLiteral("博士"), QStringLiteral("简历甲一\r\n简历甲二"),
                                  QStringLiteral("论著甲"), QStringLiteral("成果甲")},
                                 {QStringLiteral("成员乙"), QStringLiteral("硕士"), QStringLiteral("简历乙"),
                                  QStringLiteral("论著乙"), QStringLiteral("成果乙")}});
        } else {
            sel.goTo(b);
            sel.typeText(valueFor(b));
        }
    }
    // These two receive files and tables instead of their bracketed name, so leaving them in the
    // list would report them as not read back.
    names.removeAll(QStringLiteral("wordinsert"));
    names.removeAll(QStringLiteral("teamCondition"));
    // Protected only once all is typed and just before saving, so that LibreOffice has to open a
    // protected file.
    doc.protect(word::Protection::CommentsOnly, word::protectionPassword());
    const QString out = space.path(name + QStringLiteral(".docx"));
    doc.saveAs(out);
    return {out, names};
}

// The text LibreOffice holds: paragraphs and headings end in "\n", spaces and tabs as shown.
void collectText(pugi::xml_node n, QString& text) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_pcdata) {
            text += QString::fromUtf8(c.value());
        } else if (std::strcmp(c.name(), "text:s") == 0) {
            // OpenDocument collapses repeated blanks in plain text and writes them as text:s with
            // a count: text:c="3" gives three blanks, and a missing count means one.
            text += QString(c.attribute("text:c").as_int(1), QLatin1Char(' '));
        } else if (std::strcmp(c.name(), "text:tab") == 0) {
            text += QLatin1Char('\t');
        } else if (std::strcmp(c.name(), "office:binary-data") != 0) {
            // The line end is added after the children, so a paragraph nested in a frame is closed
            // before the one around it. Picture data is passed over, as its base64 would otherwise
            // end up in the text.
            collectText(c, text);
            if (std::strcmp(c.name(), "text:p") == 0 || std::strcmp(c.name(), "text:h") == 0)
                text += QLatin1Char('\n');
        }
    }
}

// The XPath has to select attributes; an element would yield an empty string. Repeated values are
// kept, which the count of cross-references relies on.
QStringList attributeValues(const pugi::xml_document& odf, const char* xpath) {
    QStringList values;
    for (pugi::xpath_node n : odf.select_nodes(xpath))
        values.append(QString::fromUtf8(n.attribute().value()));
    return values;
}

// The pictures LibreOffice holds, as their bytes.
QList<QByteArray> pictures(const pugi::xml_document& odf) {
    QList<QByteArray> list;
    // Base64 in a flat file may be wrapped and indented: simplified() turns each stretch of
    // whitespace into one blank, and replace() then removes the blanks.
    for (pugi::xpath_node n : odf.select_nodes("//draw:image/office:binary-data"))
        list.append(QByteArray::fromBase64(QByteArray(n.node().text().get()).simplified().replace(' ', "")));
    return list;
}

// What LibreOffice made of the companion files of other writers.
void expectForeignCompanionsRead(const pugi::xml_document& odf, const QString& text) {
    EXPECT_EQ(pictures(odf).count(pngPicture()), 3) << "the rich companion's, the embedded and the VML picture";
    const QStringList links = attributeValues(odf, "//text:a/@xlink:href");
    for (const char* expected : {"http://example.org/page", "http://example.org/note", "http://example.org/page#part",
                                 "http://example.org/a#part", "#_Ins1_intern"})
        EXPECT_TRUE(links.contains(QString::fromUtf8(expected))) << expected;
    // Counted rather than checked one by one, so that a general loss gives one message instead of
    // two hundred.
    int linksLost = 0;
    for (int i = 1; i <= kManyLinks; ++i)
        linksLost += !links.contains(QStringLiteral("http://example.org/n%1").arg(i));
    EXPECT_EQ(linksLost, 0) << "of " << kManyLinks << " links";

    // Every cross-reference names a bookmark LibreOffice knows; its heading target kept its prefix.
    const QStringList bookmarks = attributeValues(odf, "//text:bookmark/@text:name | //text:bookmark-start/@text:name");
    const QStringList references = attributeValues(odf, "//text:bookmark-ref/@text:ref-name");
    // One for each REF field of the links companion; the HYPERLINK field must come out as a link
    // instead.
    EXPECT_EQ(references.size(), 2);
    for (const QString& r : references)
        EXPECT_TRUE(bookmarks.contains(r)) << r.toStdString();
    EXPECT_TRUE(references.contains(QStringLiteral("__RefHeading___Ins1_12_34")));

    // The SmartArt is drawn from its drawing: without it LibreOffice renders an empty 1x1 picture.
    const pugi::xpath_node rendered = odf.select_node("//draw:frame[@draw:name='RenderedShapes']/draw:image[@draw:mime-type='image/png']/office:binary-data");
    ASSERT_TRUE(rendered);
    const QByteArray png = QByteArray::fromBase64(QByteArray(rendered.node().text().get()).simplified().replace(' ', ""));
    // A PNG starts with 8 signature bytes, then the length and type of its header chunk, 4 bytes
    // each, so the big-endian width is at offset 16 and the height ends at byte 24.
    ASSERT_GE(png.size(), 24);
    EXPECT_GT(qFromBigEndian<quint32>(png.constData() + 16), 1u) << "SmartArt drawn empty";

    for (const char* shown : {"外部链接", "有脚注的正文", "脚注链接", "内部目标", "标题目标", "链接200", "批注已失的正文"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown;
    for (const char* absent : {"被拒文件的正文", "严格格式的正文"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent;
}

TEST(LibreOfficeRoundTrip, FilledTemplatesAreReadBackByLibreOffice) {
    if (!word::LibreOffice::isInstalled())
        GTEST_SKIP() << "LibreOffice is not installed";
    Workspace space;
    QList<Filled> filled;
    QStringList paths;
    for (const char* name : kTemplates) {
        filled.append(fill(space, QString::fromLatin1(name)));
        paths.append(filled.last().path);
    }
    const QStringList outputs = word::LibreOffice::convert(paths, QStringLiteral("fodt"), space.path(QStringLiteral("odf")));
    QHash<QString, QString> texts;
    // Outputs are matched to templates by position, so convert has to return them in the order of
    // its input. A template without an output has no entry in texts, and all its values are then
    // reported missing below.
    for (int i = 0; i < outputs.size(); ++i) {
        SCOPED_TRACE(kTemplates[i]);
        QFile f(outputs[i]);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        pugi::xml_document odf;
        const QByteArray bytes = f.readAll();
        ASSERT_TRUE(odf.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size())));
        QString text;
        // Only the body is read: OpenDocument keeps page headers and footers under
        // office:master-styles, so a value found only there counts as missing.
        collectText(odf.document_element().child("office:body"), text);
        texts.insert(QString::fromLatin1(kTemplates[i]), text);
        if (i == 0)
            expectForeignCompanionsRead(odf, text);
    }

    for (int i = 0; i < filled.size(); ++i) {
        SCOPED_TRACE(kTemplates[i]);
        const QString& t = texts.value(QString::fromLatin1(kTemplates[i]));
        int missing = 0;
        // Every missing value is counted but only the first five are named: with seven missing
        // there are five messages, and the check after the loop reports 7.
        for (const QString& b : filled[i].typed)
            if (!t.contains(valueFor(b)) && ++missing <= 5)
                ADD_FAILURE() << "not read back: " << b.toStdString();
        EXPECT_EQ(missing, 0);
    }
    for (const char* name : {"apply", "stressapply"}) {
        SCOPED_TRACE(name);
        const QString& t = texts.value(QString::fromLatin1(name));
        for (const char* expected : {"四、立项依据", "第三项研究基础", "数据采集", "机器学习预测", "姓名：", "成员甲", "主要学历：",
                                     "研究工作简历：", "简历甲二", "主要论著及出处：", "科研成果及获奖情况：", "成果乙"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(expected))) << expected;
        // A missing first name would give -1 and pass here, but the list above has already
        // required it; a missing second name fails.
        EXPECT_LT(t.indexOf(QStringLiteral("成员甲")), t.indexOf(QStringLiteral("成员乙")));
    }
    // These names are written out because the loop over typed values cannot notice a row that was
    // not grown: its bookmarks would not be in the list at all.
    for (const char* grown : {"[eqnumber8]", "[eqplace8]", "[member13]", "[memberwork13]"})
        EXPECT_TRUE(texts.value(QStringLiteral("finishreporting")).contains(QString::fromUtf8(grown))) << grown;
}

}  // namespace
