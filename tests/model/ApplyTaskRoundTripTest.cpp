// Whole documents built through the typed interfaces, written, read back and compared.
#include "model/ValueRules.h"
#include "model/apply/ApplySheet.h"
#include "model/task/Tasksheet.h"
#include "platform/TextCodec.h"
#include "platform/XmlDocument.h"
#include "support/QtPrinters.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A value that exercises markup, Chinese (喆 and 堃 exist in GBK only, not in GB2312) and lines.
QString valueOf(const char* name, const QString& prefix) {
    // The name and prefix both go into the value, so text that lands in the wrong element or the
    // wrong record compares unequal: valueOf("tage", "m-") begins with "m-tage".
    return prefix + QString::fromUtf8(name) + QStringLiteral(" 喆堃 <&> \"'\nline");
}

// Writes every text element of a record in schema order, except those already reached
// (listed in firstReached, to which each newly reached name is added).
template <typename Record>
void fillTexts(const Record& record, const QString& prefix, QStringList* firstReached = nullptr) {
    for (const model::ElementInfo& info : Record::schema()) {
        const QString name = QString::fromUtf8(info.name);
        // The list doubles as a skip list: an element set by hand beforehand keeps its value. With
        // a null list, all text elements are written.
        if (info.kind != model::ElementKind::Text || (firstReached && firstReached->contains(name)))
            continue;
        if (firstReached)
            *firstReached << name;
        record.setTextOf(info.name, valueOf(info.name, prefix));
    }
}

// Recomputes the expected values with valueOf, so prefix must be the one the record was filled
// with. It suits only records filled without a skip list; a sheet whose title was set by hand
// would fail here.
template <typename Record>
void expectTexts(const Record& record, const QString& prefix) {
    for (const model::ElementInfo& info : Record::schema()) {
        if (info.kind == model::ElementKind::Text) {
            EXPECT_EQ(record.textOf(info.name), valueOf(info.name, prefix)) << info.name;
        }
    }
}

// Every text element of a record, read once in schema order.
template <typename Record>
QStringList allTexts(const Record& record) {
    QStringList texts;
    for (const model::ElementInfo& info : Record::schema())
        if (info.kind == model::ElementKind::Text)
            texts << record.textOf(info.name);
    return texts;
}

// Walks the pugi nodes directly instead of the typed interface, so repeated elements appear once
// per occurrence and in document order. A text node between elements would show up as an empty
// name.
QStringList childNames(const model::Element& element) {
    QStringList names;
    for (pugi::xml_node c = element.xml().node.first_child(); c; c = c.next_sibling())
        names << QString::fromUtf8(c.name());
    return names;
}

// The temporary folder is deleted when this function returns, so the file has to be loaded here
// and the document handed back by value.
XmlDocument savedAndLoaded(const XmlDocument& doc) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.xml"));
    doc.save(path);
    XmlDocument loaded;
    loaded.load(path);
    return loaded;
}

// An application built as the page builds one: a few elements first, then lists and texts.
struct BuiltApplication {
    XmlDocument doc;
    // Must be kept in step with the calls in the constructor by hand; the round-trip test compares
    // it with the child elements of the reloaded sheet.
    QStringList order;  // element names in the order they were first reached

    BuiltApplication() {
        doc.reset();
        const apply::ApplySheet sheet = apply::getApplySheet(doc);
        sheet.setGUIDstr(QStringLiteral("张喆-0A1B.docx"));
        // An empty value still counts as a reached element: planstr is listed in order, and being
        // listed there also keeps fillTexts from giving it text later.
        sheet.setPlanstr(QString());
        sheet.setTitle(QStringLiteral("城市青年科技人才培养机制研究"));
        sheet.setKind(QStringLiteral("青年项目"));
        order << "GUIDstr" << "planstr" << "title" << "kind";
        // Adding these records before the remaining texts puts list elements in the middle of the
        // sheet, so the order checked is the order of first use and not that of the schema.
        for (int i = 0; i < 2; ++i) {
            fillTexts(sheet.abroad().add(), QStringLiteral("abroad%1-").arg(i));
            order << "abroad";
        }
        // Needs the four names above already in order; otherwise the title and kind set by hand
        // would be overwritten with generated values.
        fillTexts(sheet, QStringLiteral("a-"), &order);
        // The blank keyword in the middle is not stored: three are given, but two keywords
        // elements are expected.
        model::storeKeywords(sheet.keywords(), {QStringLiteral("人才"), QString(), QStringLiteral("机制")});
        order << "keywords" << "keywords";
        for (int i = 0; i < 8; ++i)
            fillTexts(sheet.feebudget().add(), QStringLiteral("fee%1-").arg(i));
        for (int i = 0; i < 14; ++i)
            fillTexts(sheet.budgetdetail().add(), QStringLiteral("detail%1-").arg(i));
        // The repeat counts have to match the two loops above, one name per added record.
        order << QStringList(8, QStringLiteral("feebudget")) << QStringList(14, QStringLiteral("budgetdetail"));
        fillTexts(sheet.mainTeamer().add(), QStringLiteral("m-"));
        fillTexts(sheet.counitcondition().add(), QStringLiteral("c-"));
        fillTexts(sheet.equipment().add(), QStringLiteral("e-"));
        fillTexts(sheet.otherProject().add(), QStringLiteral("op-"));
        fillTexts(sheet.teamoperation().add(), QStringLiteral("t-"));
        fillTexts(sheet.otherNatureProject().add(), QStringLiteral("on-"));
        model::storeAnnexes(sheet.annex(), {QStringLiteral("附件一")});
        order << "mainTeamer" << "counitcondition" << "equipment" << "otherProject" << "teamoperation"
              << "otherNatureProject" << "annex";
    }
};

TEST(ApplyTaskRoundTrip, ApplicationReadsBackWithItsValuesAndOrder) {
    BuiltApplication built;
    XmlDocument loaded = savedAndLoaded(built.doc);
    const apply::ApplySheet sheet = apply::getApplySheet(loaded);
    // Both lists follow the same schema order, so equal positions stand for the same element.
    EXPECT_EQ(allTexts(sheet), allTexts(apply::getApplySheet(built.doc)));

    EXPECT_EQ(childNames(sheet), built.order);
    EXPECT_EQ(sheet.GUIDstr(), QStringLiteral("张喆-0A1B.docx"));
    EXPECT_EQ(sheet.title(), QStringLiteral("城市青年科技人才培养机制研究"));
    EXPECT_EQ(sheet.kind(), QStringLiteral("青年项目"));
    EXPECT_EQ(sheet.duty(), valueOf("duty", QStringLiteral("a-")));
    EXPECT_EQ(sheet.abroad().count(), 2);
    // The last record of a list is checked by its own prefix, which shows that the records were
    // neither merged nor swapped.
    expectTexts(sheet.abroad()[1], QStringLiteral("abroad1-"));
    EXPECT_EQ(sheet.feebudget().count(), 8);
    EXPECT_EQ(sheet.budgetdetail().count(), 14);
    expectTexts(sheet.feebudget()[7], QStringLiteral("fee7-"));
    expectTexts(sheet.budgetdetail()[13], QStringLiteral("detail13-"));
    expectTexts(sheet.mainTeamer()[0], QStringLiteral("m-"));
    // Reads through the named accessor what was written by element name, so the two ways in must
    // agree on the element.
    EXPECT_EQ(sheet.mainTeamer()[0].tage(), valueOf("tage", QStringLiteral("m-")));
    expectTexts(sheet.counitcondition()[0], QStringLiteral("c-"));
    expectTexts(sheet.equipment()[0], QStringLiteral("e-"));
    expectTexts(sheet.otherProject()[0], QStringLiteral("op-"));
    expectTexts(sheet.teamoperation()[0], QStringLiteral("t-"));
    expectTexts(sheet.otherNatureProject()[0], QStringLiteral("on-"));
    // loadKeywords pads to five entries: the two stored keywords move up to the front and three
    // empty strings follow.
    EXPECT_EQ(model::loadKeywords(sheet.keywords()),
              (QStringList{QStringLiteral("人才"), QStringLiteral("机制"), {}, {}, {}}));
    EXPECT_EQ(sheet.annex().values(), QStringList{QStringLiteral("附件一")});
    // Reading found every element, so nothing was added and the file writes back byte for byte.
    EXPECT_EQ(loaded.toBytes(), built.doc.toBytes());
}

TEST(ApplyTaskRoundTrip, TaskContractReadsBackWithItsValuesAndOrder) {
    XmlDocument doc;
    doc.reset();
    const task::Tasksheet sheet = task::getTasksheet(doc);
    QStringList order;
    // Set before fillTexts so that accessory comes first and is skipped there, then set again
    // below. The second call must replace the text in place: order lists accessory once, and the
    // later value is expected.
    sheet.setAccessory(QStringLiteral("合同附件"));
    order << "accessory";
    fillTexts(sheet, QStringLiteral("t-"), &order);
    sheet.setAccessory(QStringLiteral("合同附件目录"));
    model::storeKeywords(sheet.keywords(), {QStringLiteral("堃")});
    fillTexts(sheet.mainTeamer().add(), QStringLiteral("m-"));
    for (int i = 0; i < 8; ++i)
        fillTexts(sheet.feebudget().add(), QStringLiteral("fee%1-").arg(i));
    fillTexts(sheet.budgetdetail().add(), QStringLiteral("d-"));
    order << "keywords" << "mainTeamer" << QStringList(8, QStringLiteral("feebudget")) << "budgetdetail";

    XmlDocument loaded = savedAndLoaded(doc);
    const task::Tasksheet back = task::getTasksheet(loaded);
    EXPECT_EQ(childNames(back), order);
    EXPECT_EQ(back.accessory(), QStringLiteral("合同附件目录"));
    EXPECT_EQ(back.studyAim(), valueOf("studyAim", QStringLiteral("t-")));
    // values() gives just the stored keywords, without the padding that loadKeywords adds.
    EXPECT_EQ(back.keywords().values(), QStringList{QStringLiteral("堃")});
    EXPECT_EQ(back.mainTeamer()[0].told(), valueOf("told", QStringLiteral("m-")));
    expectTexts(back.mainTeamer()[0], QStringLiteral("m-"));
    expectTexts(back.feebudget()[2], QStringLiteral("fee2-"));
    expectTexts(back.budgetdetail()[0], QStringLiteral("d-"));
    EXPECT_EQ(loaded.toBytes(), doc.toBytes());
}

TEST(ApplyTaskRoundTrip, IndentedFileReadsLikeTheCompactOne) {
    BuiltApplication built;
    // The same tree written by another writer: indented, one element per line.
    std::string indented;
    // pugi may hand over the output in several pieces, so write appends. The target string is not
    // owned and must be set before save is called.
    struct StringWriter : pugi::xml_writer {
        std::string* out;
        void write(const void* data, size_t size) override { out->append(static_cast<const char*>(data), size); }
    } writer;
    writer.out = &indented;
    // The declaration is left out because one naming GB2312 is put in front below. UTF-8 is asked
    // for because QString::fromStdString expects it before the text is turned into GBK.
    built.doc.tree()->save(writer, "    ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    // Makes sure the text really is indented; without this the test could pass by comparing two
    // compact files.
    ASSERT_NE(indented.find("\n    <title>"), std::string::npos);

    XmlDocument loaded;
    loaded.loadFromBytes("<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n" +
                         TextCodec::toGbk(QString::fromStdString(indented)));
    EXPECT_EQ(allTexts(apply::getApplySheet(loaded)), allTexts(apply::getApplySheet(built.doc)));
    // The indentation must leave no trace after loading, while the line break inside each
    // generated value has to survive.
    EXPECT_EQ(loaded.toBytes(), built.doc.toBytes());
    EXPECT_EQ(apply::getApplySheet(loaded).abroad()[0].comedate(), valueOf("comedate", QStringLiteral("abroad0-")));
}

TEST(ApplyTaskRoundTrip, Gb2312FileWithGbkOnlyCharactersReads) {
    // 喆 and 堃 lie outside GB2312 proper; files labelled "GB2312" carry them in GBK bytes.
    const QByteArray file = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n" +
                            TextCodec::toGbk(QStringLiteral("<applySheet><applyer>王喆</applyer><title>堃</title>"
                                                            "<keywords>喆堃</keywords></applySheet>"));
    ASSERT_EQ(file.indexOf(QStringLiteral("喆").toUtf8()), -1);  // really GBK bytes, not UTF-8
    XmlDocument doc;
    doc.loadFromBytes(file);
    const apply::ApplySheet sheet = apply::getApplySheet(doc);
    EXPECT_EQ(sheet.applyer(), QStringLiteral("王喆"));
    EXPECT_EQ(sheet.title(), QStringLiteral("堃"));
    EXPECT_EQ(sheet.keywords()[0], QStringLiteral("喆堃"));
    // Only elements present in the file are read before this, and writing must give back the same
    // header, line break and GBK bytes.
    EXPECT_EQ(doc.toBytes(), file);
}

}  // namespace
