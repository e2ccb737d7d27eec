// Signs whose widths differ between the faces that stand in for SimSun print in Times New Roman,
// in what is typed and in the template's own text: the lines break alike in every face.
#include "WordTestSupport.h"
#include "platform/word/package/Ooxml.h"

#include <gtest/gtest.h>

using namespace wordtest;

namespace {

// The pieces of a paragraph's text by the face their runs name for Chinese text: "T:" before
// the text of runs set in Times New Roman, "^" before raised text and "_" before lowered.
QStringList facesOf(pugi::xml_node paragraph) {
    QStringList pieces;
    for (pugi::xpath_node x : paragraph.select_nodes(".//w:r[w:t]")) {
        const QString face = QString::fromUtf8(x.node().child("w:rPr").child("w:rFonts").attribute("w:eastAsia").value());
        const QString shift = QString::fromUtf8(x.node().child("w:rPr").child("w:vertAlign").attribute("w:val").value());
        QString text;
        for (pugi::xml_node t : x.node().children("w:t"))
            text += QString::fromUtf8(t.text().get());
        pieces << (face == QLatin1String("Times New Roman") ? QStringLiteral("T:") : QString()) +
                      (shift == QLatin1String("superscript") ? QStringLiteral("^")
                       : shift == QLatin1String("subscript") ? QStringLiteral("_")
                                                             : QString()) +
                      text;
    }
    return pieces;
}

pugi::xml_node paragraphHolding(word::Document& doc, const QString& bookmark) {
    return doc.findBookmarkStart(bookmark).parent();
}

// A blank, quotation marks and a "≤" beside Chinese text (their widths differ between the
// Chinese faces by up to two thirds of an em) take Times New Roman; the em dash, the ellipsis,
// "×" and Chinese signs, an em wide or alike in every face, keep the Chinese face.
TEST(SignFaces, TypedSignsOfDifferingWidthsTakeTheLatinFace) {
    Workspace space;
    word::Document doc(space.buildTemplate(QStringLiteral("[w=1:3] | 摘要 | {a} |")));
    doc.selection().goTo(QStringLiteral("a"));
    doc.selection().typeText(QStringLiteral("基于“水龄”分析 误报率≤5%——精度×2……（完）\t见表"));
    doc.setSignsInLatinFace();
    const pugi::xml_node p = paragraphHolding(doc, QStringLiteral("a"));
    EXPECT_EQ(facesOf(p), (QStringList{QStringLiteral("基于"), QStringLiteral("T:“"), QStringLiteral("水龄"),
                                       QStringLiteral("T:”"), QStringLiteral("分析"), QStringLiteral("T: "),
                                       QStringLiteral("误报率"), QStringLiteral("T:≤"), QStringLiteral("5%——精度×2……（完）见表")}));
    EXPECT_EQ(word::ooxml::plainText(p), QStringLiteral("基于“水龄”分析 误报率≤5%——精度×2……（完）\t见表")) << "the text and its tab stay";
    // Every piece is typed text, which the layout steps may set smaller.
    for (pugi::xpath_node r : p.select_nodes(".//w:r"))
        EXPECT_TRUE(doc.isTyped(r.node()));
}

// Superscript and subscript characters, which most faces lack (a face without one prints
// nothing: "CO₂" as "CO"), print as their digits, letters and signs raised or lowered; "¹²³",
// which every face has, rise with the superscripts beside them and stay as typed elsewhere.
TEST(SignFaces, SuperscriptsAndSubscriptsPrintAsTheirCharactersRaisedOrLowered) {
    Workspace space;
    word::Document doc(space.buildTemplate(QStringLiteral("[w=1:3] | 摘要 | {a} |")));
    doc.selection().goTo(QStringLiteral("a"));
    doc.selection().typeText(QStringLiteral("⁴⁰Ar/³⁹Ar定年，CO₂与H₂O，x⁻¹，Tₘₐₓ，10 m²"));
    doc.setSignsInLatinFace();
    const pugi::xml_node p = paragraphHolding(doc, QStringLiteral("a"));
    EXPECT_EQ(facesOf(p), (QStringList{QStringLiteral("T:^40"), QStringLiteral("Ar/"), QStringLiteral("T:^39"),
                                       QStringLiteral("Ar定年，CO"), QStringLiteral("T:_2"), QStringLiteral("与H"),
                                       QStringLiteral("T:_2"), QStringLiteral("O，x"), QStringLiteral("T:^\u22121"),
                                       QStringLiteral("，T"), QStringLiteral("T:_max"), QStringLiteral("，10"),
                                       QStringLiteral("T: "), QStringLiteral("m²")}));
}

// A mass number of several "¹²³" beside one superscript rises whole: "¹²⁵I", "²³⁸U" print as
// "125", "238" raised, not "¹" or "²" in the text's face beside the rest raised.
TEST(SignFaces, AMassNumberOfSeveralDigitsRisesWhole) {
    const struct {
        const char* typed;
        QStringList faces;
    } cases[] = {
        {"¹²⁵I粒子", {QStringLiteral("T:^125"), QStringLiteral("I粒子")}},
        {"²³⁸U/²³⁵U", {QStringLiteral("T:^238"), QStringLiteral("U/"), QStringLiteral("T:^235"), QStringLiteral("U")}},
        {"¹³¹I与¹³C", {QStringLiteral("¹³¹I与¹³C")}},
        {"m³·s⁻¹", {QStringLiteral("m³·s"), QStringLiteral("T:^\u22121")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Workspace space;
        word::Document doc(space.buildTemplate(QStringLiteral("[w=1:3] | 摘要 | {a} |")));
        doc.selection().goTo(QStringLiteral("a"));
        doc.selection().typeText(QString::fromUtf8(c.typed));
        doc.setSignsInLatinFace();
        EXPECT_EQ(facesOf(paragraphHolding(doc, QStringLiteral("a"))), c.faces);
    }
}

// The template's own text: the quotation marks of its instructions, the blank of a footer.
TEST(SignFaces, TheTemplatesOwnSignsTakeTheLatinFace) {
    Workspace space;
    word::Document doc(space.buildTemplate(QStringLiteral("没有内容的栏目填“无”。\n{b}")));
    EXPECT_EQ(facesOf(doc.body().child("w:p")), (QStringList{QStringLiteral("没有内容的栏目填"), QStringLiteral("T:“"),
                                                             QStringLiteral("无"), QStringLiteral("T:”"), QStringLiteral("。")}));
}

}  // namespace
