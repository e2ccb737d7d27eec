// The binding mechanics on a small schema of the same shape as the real ones.
#include "model/Binding.h"
#include "model/Schema.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace demo {

// Serves as the record of the abroad list and as the single budget child, so one small type covers
// both uses.
class Item : public model::Element {
public:
#define ITEM_ELEMENTS(X) X(TEXT, name, Name)
    MODEL_ELEMENTS(ITEM_ELEMENTS)
};

// Has at least one child of each kind the binding macro is given here: text, record list, text
// list and single child.
class Sheet : public model::Element {
public:
    // The root name that bindRoot creates in an empty document and demands in a loaded one.
    static constexpr const char* tag = "applySheet";
// The third argument depends on the kind. For TEXT it is the ending of the setter, so Kind gives
// setKind; for LIST and CHILD it is the record type; for TEXTLIST it is only a filler.
#define SHEET_ELEMENTS(X)      \
    X(TEXT, kind, Kind)        \
    X(TEXT, title, Title)      \
    X(LIST, abroad, Item)      \
    X(TEXTLIST, keywords, _)   \
    X(CHILD, budget, Item)
    MODEL_ELEMENTS(SHEET_ELEMENTS)
};

}  // namespace demo

namespace {

// Cuts off the XML declaration by skipping past the first line break, so it relies on toBytes
// ending the declaration with CR LF.
QByteArray body(const XmlDocument& doc) {
    const QByteArray bytes = doc.toBytes();
    return bytes.mid(bytes.indexOf("\r\n") + 2);
}

demo::Sheet freshSheet(XmlDocument& doc) {
    doc.reset();
    return model::bindRoot<demo::Sheet>(doc);
}

TEST(BindingCore, ReadingCreatesEmptyElementInAccessOrder) {
    XmlDocument doc;
    demo::Sheet sheet = freshSheet(doc);
    EXPECT_EQ(sheet.title(), QString());
    EXPECT_EQ(body(doc), QByteArray("<applySheet><title></title></applySheet>"));
    // The title element already exists from the read above, so kind lands after it although it is
    // set first. The second setKind reuses its element and does not move it.
    sheet.setKind(QStringLiteral("a"));
    sheet.setTitle(QStringLiteral("t"));
    sheet.setKind(QStringLiteral("b"));
    EXPECT_EQ(body(doc), QByteArray("<applySheet><title>t</title><kind>b</kind></applySheet>"));
}

TEST(BindingCore, FirstOfDuplicatesIsReadAndWritten) {
    XmlDocument doc;
    doc.loadFromBytes("<applySheet><title>one</title><title>two</title></applySheet>");
    demo::Sheet sheet = model::bindRoot<demo::Sheet>(doc);
    EXPECT_EQ(sheet.title(), QStringLiteral("one"));
    sheet.setTitle(QStringLiteral("new"));
    EXPECT_EQ(body(doc), QByteArray("<applySheet><title>new</title><title>two</title></applySheet>"));
}

TEST(BindingCore, TextElementMustHoldSingleTextNode) {
    // A CDATA section, text split by markup, and markup with no text at all. The last shows that
    // an element with other content is not taken for an empty one.
    for (const char* xml : {"<applySheet><title><![CDATA[x]]></title></applySheet>",
                            "<applySheet><title>a<b/>c</title></applySheet>",
                            "<applySheet><title><b/></title></applySheet>"}) {
        XmlDocument doc;
        doc.loadFromBytes(xml);
        try {
            model::bindRoot<demo::Sheet>(doc).title();
            ADD_FAILURE() << xml;
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("元素“title”中除文字外还有标记或CDATA段，无法读取"));
        }
    }
}

TEST(BindingCore, ListItemsAmongOtherChildren) {
    XmlDocument doc;
    doc.loadFromBytes("<applySheet><abroad><name>a</name></abroad><title>t</title>"
                      "<keywords>k</keywords><abroad><name>b</name></abroad><kind/></applySheet>");
    demo::Sheet sheet = model::bindRoot<demo::Sheet>(doc);
    auto list = sheet.abroad();
    ASSERT_EQ(list.count(), 2);
    // Positions count only abroad elements: item 1 is the fourth child of the root.
    EXPECT_EQ(list.item(1).name(), QStringLiteral("b"));
    list.add().setName(QStringLiteral("c"));  // appended after <kind/>
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list[2].name(), QStringLiteral("c"));
    EXPECT_TRUE(body(doc).endsWith("<kind/><abroad><name>c</name></abroad></applySheet>")) << body(doc).constData();
    // Goes in front of the first abroad element, which here is also the first child of the root.
    list.insert(0).setName(QStringLiteral("first"));
    EXPECT_TRUE(body(doc).startsWith("<applySheet><abroad><name>first</name></abroad>"));
    EXPECT_EQ(list[0].name(), QStringLiteral("first"));
    EXPECT_EQ(sheet.keywords().values(), QStringList{QStringLiteral("k")});
}

TEST(BindingCore, DeleteAndRemoveTakeTheItemsOwnNode) {
    XmlDocument doc;
    doc.loadFromBytes("<applySheet><title>t</title><kind>k</kind><abroad><name>a</name></abroad>"
                      "<abroad><name>b</name></abroad></applySheet>");
    auto list = model::bindRoot<demo::Sheet>(doc).abroad();
    // The index is the list's, not the root's: child 1 of the root is kind, which must survive.
    list.deleteAt(1);
    EXPECT_EQ(body(doc), QByteArray("<applySheet><title>t</title><kind>k</kind><abroad><name>a</name></abroad></applySheet>"));
    // The result is the position the item held before it was removed.
    EXPECT_EQ(list.remove(list[0]), 0);
    EXPECT_EQ(list.remove(list.add()), 0);
    EXPECT_EQ(body(doc), QByteArray("<applySheet><title>t</title><kind>k</kind></applySheet>"));
}

TEST(BindingCore, OutOfBoundsNamesThePosition) {
    XmlDocument doc;
    auto sheet = freshSheet(doc);
    // The list is empty, so 0 is out of bounds as well as -1 and 3.
    for (int pos : {-1, 0, 3}) {
        try {
            sheet.abroad().item(pos);
            ADD_FAILURE();
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("List index out of bounds (%1)").arg(pos));
        }
    }
    EXPECT_THROW(sheet.keywords().deleteAt(0), AppError);
}

TEST(BindingCore, TextListAddClearAndEmptyItem) {
    XmlDocument doc;
    auto sheet = freshSheet(doc);
    auto keywords = sheet.keywords();
    keywords.add(QStringLiteral("甲"));
    keywords.insert(0, QStringLiteral("乙"));
    // Puts title between the keywords, so the third keyword is appended behind it. Reading and
    // clearing must still find all three and leave title alone.
    sheet.setTitle(QStringLiteral("t"));
    keywords.add(QString());
    EXPECT_EQ(keywords.values(), (QStringList{QStringLiteral("乙"), QStringLiteral("甲"), QString()}));
    keywords.clear();
    EXPECT_EQ(keywords.count(), 0);
    EXPECT_EQ(body(doc), QByteArray("<applySheet><title>t</title></applySheet>"));

    XmlDocument outside;
    outside.loadFromBytes("<applySheet><keywords/><keywords>x</keywords></applySheet>");
    // Qt treats a null and an empty string as equal, so this shows the text is empty, not that it
    // is null.
    EXPECT_EQ(model::bindRoot<demo::Sheet>(outside).keywords().item(0), QString());
}

TEST(BindingCore, SingleChildAndRootChecks) {
    XmlDocument doc;
    auto sheet = freshSheet(doc);
    // Asking for the child creates its element, just as reading a text does.
    sheet.budget().setName(QStringLiteral("n"));
    EXPECT_EQ(body(doc), QByteArray("<applySheet><budget><name>n</name></budget></applySheet>"));

    XmlDocument other;
    other.loadFromBytes("<tasksheet/>");
    try {
        model::bindRoot<demo::Sheet>(other);
        FAIL();
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Interface not supported"));
    }
    // Neither reset nor loaded: bindRoot has to set up the root itself.
    XmlDocument inactive;
    model::bindRoot<demo::Sheet>(inactive);
    EXPECT_EQ(inactive.rootName(), QStringLiteral("applySheet"));
}

TEST(BindingCore, IndentedFileReadsLikeCompactOne) {
    XmlDocument indented, compact;
    // The blanks inside kind are dropped like the indentation, so an element holding only spaces
    // reads as empty.
    indented.loadFromBytes("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<applySheet>\n  <title>t</title>\n"
                           "  <abroad>\n    <name>a</name>\n  </abroad>\n  <kind>   </kind>\n</applySheet>\n");
    compact.loadFromBytes("<applySheet><title>t</title><abroad><name>a</name></abroad><kind/></applySheet>");
    EXPECT_EQ(body(indented), body(compact));
    EXPECT_EQ(model::bindRoot<demo::Sheet>(indented).kind(), QString());
}

TEST(BindingCore, SchemaTableListsChildrenInOrder) {
    const auto table = demo::Sheet::schema();
    ASSERT_EQ(table.size(), 5u);
    // Table indexes start at 0, so index 2 is the third row of SHEET_ELEMENTS.
    EXPECT_STREQ(table[2].name, "abroad");
    EXPECT_EQ(table[3].kind, model::ElementKind::TextList);
}

}  // namespace
