#include "model/ProgrammeCheck.h"
#include "platform/TextCodec.h"
#include "platform/XmlDocument.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The open's programme test, asked of a document about to be written: which documents the
// open refuses, the field named in the reason, and a document left as it was.
TEST(ProgrammeRefusal, NamesTheFieldOfADocumentTheOpenRefuses) {
    const struct {
        DocKind kind;
        bool isList;
        const char* xml;
        const char* field;  // nullptr: the open takes the document
    } cases[] = {
        {DocKind::Apply, false, "<applySheet><kind>青年项目</kind></applySheet>", nullptr},
        {DocKind::Apply, false, "<applySheet><kind>重点项目</kind></applySheet>", "项目类别“重点项目”"},
        {DocKind::Task, false, "<tasksheet/>", "项目类别“”"},
        {DocKind::Apply, true, "<applySheetList/>", nullptr},
        {DocKind::Task, true, "<tasksheetList><tasksheet><kind>青年项目</kind></tasksheet>"
                              "<tasksheet><kind>一般项目</kind></tasksheet></tasksheetList>", nullptr},
        {DocKind::Apply, true, "<applySheetList><applySheet><kind>一般项目</kind></applySheet></applySheetList>",
         "项目类别“一般项目”"},
        {DocKind::MidCheck, false, "<MidCheck><kind>Sorvane计划青年基金项目</kind></MidCheck>", nullptr},
        {DocKind::MidCheck, false, "<MidCheck><kind>sorvane计划青年基金项目</kind></MidCheck>",
         "计划类别“sorvane计划青年基金项目”"},
        {DocKind::FinishReporting, false, "<FinishReporting><sort>应用基础研究计划青年项目</sort></FinishReporting>", nullptr},
        {DocKind::FinishReporting, false, "<FinishReporting><sort></sort></FinishReporting>", "计划类别“”"},
        {DocKind::CheckApply, false, "<CheckApply/>", nullptr},
    };
    for (const auto& c : cases) {
        XmlDocument doc;
        doc.loadFromBytes(QByteArray("<?xml version=\"1.0\" encoding=\"GB2312\"?>") + TextCodec::toGbk(QString::fromUtf8(c.xml)));
        const QByteArray before = doc.toBytes();
        const QString refusal = model::programmeRefusal(c.kind, c.isList, model::Element(doc.root()));
        if (c.field)
            EXPECT_TRUE(refusal.startsWith(QString::fromUtf8(c.field))) << c.xml << " -> " << refusal.toStdString();
        else
            EXPECT_EQ(refusal, QString()) << c.xml;
        EXPECT_EQ(doc.toBytes(), before) << c.xml;  // nothing created by the reading
    }
}

}  // namespace
