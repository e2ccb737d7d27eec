// SmartArt diagrams of inserted files: each diagram's data, layout, style, colours and drawing
// parts arrive under names of their own, with their relationships and content types, and a
// word processor draws each diagram with its words.
#include "InsertFixture.h"
#include "platform/word/LibreOffice.h"
#include "platform/word/package/Package.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

using namespace wordtest;

namespace {

const QString kMain = QStringLiteral("word/document.xml");
const QString kDrawingMl = QStringLiteral("application/vnd.openxmlformats-officedocument.drawingml.");

// The parts of a diagram as the main part refers to them (dgm:relIds), with the drawing part
// that its data part names, by relationship type and content type.
struct DiagramPart {
    const char* attribute;  // of dgm:relIds; "" for the drawing
    QString relType;
    QString contentType;
};

const DiagramPart kDiagramParts[] = {
    {"r:dm", relType("diagramData"), kDrawingMl + QStringLiteral("diagramData+xml")},
    {"r:lo", relType("diagramLayout"), kDrawingMl + QStringLiteral("diagramLayout+xml")},
    {"r:qs", relType("diagramQuickStyle"), kDrawingMl + QStringLiteral("diagramStyle+xml")},
    {"r:cs", relType("diagramColors"), kDrawingMl + QStringLiteral("diagramColors+xml")},
    {"", QString::fromLatin1(kDiagramDrawingRel), QStringLiteral("application/vnd.ms-office.drawingml.diagramDrawing+xml")},
};

class SmartArtInsertion : public InsertFixture {
protected:
    // Two files with a diagram each inserted one after the other; their parts start with the same names.
    QString insertTwoDiagrams() {
        insert(smartArtCompanion(space_, QStringLiteral("流程节点")));
        insert(smartArtCompanion(space_, QStringLiteral("第二张图")));
        return save();
    }
};

TEST_F(SmartArtInsertion, EachDiagramKeepsItsOwnPartsRelationshipsAndContentTypes) {
    word::Package saved = word::Package::load(insertTwoDiagrams());
    const pugi::xpath_node_set diagrams = saved.xml(kMain).select_nodes("//dgm:relIds");
    ASSERT_EQ(diagrams.size(), 2u);
    QSet<QString> parts;
    QStringList drawingWords;
    for (const pugi::xpath_node& diagram : diagrams) {
        QString dataPart;
        for (const DiagramPart& expected : kDiagramParts) {
            SCOPED_TRACE(expected.relType.toStdString());
            QString id = QString::fromUtf8(diagram.node().attribute(expected.attribute).value());
            if (!*expected.attribute) {  // the data part names the drawing by a relationship of the main part
                const pugi::xpath_node ext = saved.xml(dataPart).select_node("//*[local-name()='dataModelExt']");
                ASSERT_TRUE(ext);
                id = QString::fromUtf8(ext.node().attribute("relId").value());
            }
            const std::optional<word::Package::Relationship> r = saved.relationship(kMain, id);
            ASSERT_TRUE(r && !r->external) << id.toStdString();
            EXPECT_EQ(r->type, expected.relType);
            const QString part = word::Package::resolve(kMain, r->target);
            ASSERT_TRUE(saved.contains(part)) << part.toStdString();
            EXPECT_EQ(saved.contentType(part), expected.contentType) << part.toStdString();
            EXPECT_FALSE(parts.contains(part)) << "shared: " << part.toStdString();
            parts.insert(part);
            if (dataPart.isEmpty())
                dataPart = part;
            if (!*expected.attribute)
                drawingWords << QString::fromUtf8(saved.xml(part).select_node("//a:t").node().text().get());
        }
    }
    EXPECT_EQ(drawingWords, (QStringList{QStringLiteral("流程节点"), QStringLiteral("第二张图")}));
}

// LibreOffice reads a diagram from its drawing part: without it the words are gone.
TEST_F(SmartArtInsertion, LibreOfficeReadsTheWordsOfEachDiagram) {
    if (!word::LibreOffice::isInstalled())
        GTEST_SKIP() << "LibreOffice is not installed";
    const QString docx = insertTwoDiagrams();
    const QString fodt = word::LibreOffice::convert({docx}, QStringLiteral("fodt"), space_.path(QStringLiteral("odf")),
                                                    180000, {word::LibreOffice::smartArtAsShapes()})
                             .constFirst();
    pugi::xml_document odf;
    ASSERT_TRUE(odf.load_file(fodt.toLocal8Bit().constData()));
    QStringList shapeWords;
    for (const pugi::xpath_node& shape : odf.select_nodes("//draw:custom-shape")) {
        QString words;
        for (const pugi::xpath_node& text : shape.node().select_nodes(".//text()"))
            words += QString::fromUtf8(text.node().value());
        shapeWords << words.trimmed();
    }
    EXPECT_TRUE(shapeWords.contains(QStringLiteral("流程节点"))) << shapeWords.join(u'|').toStdString();
    EXPECT_TRUE(shapeWords.contains(QStringLiteral("第二张图"))) << shapeWords.join(u'|').toStdString();
}

}  // namespace
