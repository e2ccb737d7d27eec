// The text measure against LibreOffice under every font set: a text in a cell a few twips wider
// than the measure reckons it prints on one line, and a few twips narrower it breaks. Texts of
// Chinese characters beside Latin words and numbers (the room between them), kerning pairs
// ("Ve", "Yo"), full-width signs before a number, codes; at 9 and 10.5 pt.
#include "WordTestSupport.h"
#include "support/PrintedPages.h"
#include "platform/word/package/CellText.h"
#include "platform/word/package/TableGrid.h"
#include "platform/word/package/TextMetrics.h"

#include <gtest/gtest.h>

using namespace wordtest;
using namespace printed;

namespace {

// How far LibreOffice's line may be from the measure's, in twips: the room the column fitting
// leaves a value.
constexpr int kTolerance = 6;

const char* const kTexts[] = {"Velmora大学环境科学与工程学院", "Velmora市大学路1号", "Velmora市教育委员会", "翻斗式雨量计（0.2毫米）",
                              "数据采集（2015.9）完成", "Tokyo大学Yale分校", "AVATARToyotaWAVY", "预警系统软件开发",
                              "022-23501234", "120101198701011244"};

struct Probe {
    QString text;
    int halfPoints = 0;
    bool wider = false;  // the cell a little wider than the text, else a little narrower
};

TEST(PrintedTextWidths, ATextPrintsOnOneLineJustWhereTheMeasureSaysItDoes) {
    if (!canPrint())
        GTEST_SKIP() << kCannotPrint;
    Workspace space;
    QList<Probe> probes;
    for (const int halfPoints : {18, 21})
        for (const char* text : kTexts)
            for (const bool wider : {true, false})
                probes << Probe{QString::fromUtf8(text), halfPoints, wider};
    // Each probe a table of its own on a page of its own: the text beside a cell that takes the rest.
    QString source;
    for (qsizetype i = 0; i < probes.size(); ++i)
        source += QStringLiteral("[pt=%1] | {t%2} | 字 |\n---\n").arg(probes[i].halfPoints == 18 ? QStringLiteral("9") : QStringLiteral("10.5")).arg(i);
    word::Document doc(space.buildTemplate(source));
    for (qsizetype i = 0; i < probes.size(); ++i) {
        doc.selection().goTo(QStringLiteral("t%1").arg(i));
        doc.selection().typeText(probes[i].text);
    }
    doc.setSignsInLatinFace();
    qsizetype i = 0;
    for (pugi::xml_node table = doc.body().child("w:tbl"); table; table = table.next_sibling("w:tbl"), ++i) {
        ASSERT_LT(i, probes.size());
        const Probe& p = probes[i];
        pugi::xml_node cell = table.child("w:tr").child("w:tc");
        pugi::xml_node first = table.child("w:tblGrid").child("w:gridCol");
        pugi::xml_node second = first.next_sibling("w:gridCol");
        const int total = first.attribute("w:w").as_int() + second.attribute("w:w").as_int();
        const int width = word::celltext::horizontalMargins(cell, table) + word::metrics::textWidth(p.text, p.halfPoints) +
                          (p.wider ? kTolerance : -kTolerance);
        first.attribute("w:w").set_value(width);
        second.attribute("w:w").set_value(total - width);
        word::tablegrid::setCellWidth(cell, width);
        word::tablegrid::setCellWidth(cell.next_sibling("w:tc"), total - width);
    }
    ASSERT_EQ(i, probes.size());
    const QString file = space.path(QStringLiteral("widths.docx"));
    doc.saveAs(file);

    const QStringList missing = underEachFontSet({file}, QDir(space.path(QStringLiteral("print"))), kFontSets, [&](const QList<Printed>& printed) {
        ASSERT_EQ(printed.value(0).pages.size(), probes.size());
        for (qsizetype k = 0; k < probes.size(); ++k) {
            const Probe& p = probes[k];
            const QList<Printing> printings = printingsOfWord(printed[0].pages[k], p.text);
            ASSERT_EQ(printings.size(), 1) << p.text.toStdString();
            EXPECT_EQ(printings.first().lines.size() == 1, p.wider)
                << p.text.toStdString() << " at " << p.halfPoints << " half-points in " << (p.wider ? "more" : "less") << " than its width: "
                << printings.first().lines.join(QLatin1Char('/')).toStdString();
        }
    });
    if (!missing.isEmpty())
        GTEST_SKIP() << notInstalled(missing);
}

}  // namespace
