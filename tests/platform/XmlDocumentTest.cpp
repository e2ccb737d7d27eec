/*
 * Checks how an XML tree becomes GBK bytes and how bytes become a tree again. Saving escapes
 * markup, writes characters outside GBK as references and drops what XML forbids; loading follows
 * the declared encoding and drops texts made of blanks. Most tests build or load a small tree,
 * then compare exact bytes or read a child back through the text helper. The rest cover what must
 * survive: the old tree after a failed load, and nodes held across a reset.
 */
#include "platform/AppError.h"
#include "platform/TextCodec.h"
#include "platform/XmlDocument.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A missing child gives an empty string, not a crash, since pugixml's null nodes can be queried;
// an expected non-empty text therefore also proves that the child exists.
QString text(const XmlNode& n, const char* child) { return QString::fromUtf8(n.node.child(child).text().get()); }

TEST(XmlDocument, SavesDeclarationAndNoWhitespace) {
    XmlDocument doc;
    doc.reset();
    XmlNode root = doc.ensureRoot(QStringLiteral("applySheet"));
    // Holds characters GB2312 lacks although the declaration names GB2312: the body is written in
    // the wider GBK.
    root.node.append_child("title").text().set("喆堃·—<&>");
    root.node.append_child("kind");
    const QByteArray bytes = doc.toBytes();
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>")) << bytes.constData();
    EXPECT_FALSE(bytes.contains("standalone"));
    // Cut at the root, so what stands between declaration and root plays no part here.
    const QByteArray body = bytes.mid(bytes.indexOf("<applySheet>"));
    EXPECT_EQ(body, TextCodec::toGbk(QStringLiteral("<applySheet><title>喆堃·—&lt;&amp;&gt;</title><kind/></applySheet>")));
}

TEST(XmlDocument, CharacterOutsideGbkSurvivesAsReference) {
    XmlDocument doc;
    doc.reset();
    const QString value = QStringLiteral("x") + QString::fromUcs4(U"\U00020000") + QStringLiteral("\x01y");
    doc.ensureRoot(QStringLiteral("r")).node.append_child("t").text().set(value.toUtf8().constData());
    const QByteArray bytes = doc.toBytes();
    EXPECT_TRUE(bytes.contains("<t>x&#x20000;y</t>")) << bytes.constData();  // the control character is dropped
    XmlDocument back;
    back.loadFromBytes(bytes);
    // The reference comes back as the character itself, while the dropped control character is
    // gone for good: x, U+20000, y.
    EXPECT_EQ(text(back.root(), "t"), QStringLiteral("x") + QString::fromUcs4(U"\U00020000") + QStringLiteral("y"));
}

TEST(XmlDocument, SavedTextKeepsWhatXmlAllowsWhateverElseItHolds) {
    const struct {
        const char32_t* value;
        const char* saved;  // GBK bytes of the element
    } cases[] = {
        {U"甲\U00020000乙", "<t>\xbc\xd7&#x20000;\xd2\xd2</t>"},  // outside GBK: a reference
        {U"甲\x01乙", "<t>\xbc\xd7\xd2\xd2</t>"},                   // a control character: dropped
        {U"甲\uFFFF乙\uFFFE", "<t>\xbc\xd7\xd2\xd2</t>"},           // not characters: dropped
        {U"甲\t乙\r\n", "<t>\xbc\xd7\t\xd2\xd2\r\n</t>"},           // tab and line breaks stay
        {U"甲\r乙\x02", "<t>\xbc\xd7\r\n\xd2\xd2</t>"},              // a line break stays beside a dropped one, as CR LF
        {U"&#1;<", "<t>&amp;#1;&lt;</t>"},                              // typed text, escaped
    };
    for (const auto& c : cases) {
        XmlDocument doc;
        doc.reset();
        // Set directly in the tree, so no parser has filtered the value and the save alone
        // accounts for the result.
        doc.ensureRoot(QStringLiteral("r")).node.append_child("t").text().set(QString::fromUcs4(c.value).toUtf8().constData());
        EXPECT_EQ(doc.toBytes(), QByteArray("<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<r>") + c.saved + "</r>")
            << QString::fromUcs4(c.value).toStdString();
    }
}

TEST(XmlDocument, LoadHonoursDeclaredEncodingAndDropsWhitespace) {
    const QByteArray gbk = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<r>\n  <t>" +
                           TextCodec::toGbk(QStringLiteral("喆堃")) + "</t>\n  <blank>   </blank>\n</r>\n";
    XmlDocument doc;
    doc.loadFromBytes(gbk);
    EXPECT_EQ(doc.rootName(), QStringLiteral("r"));
    EXPECT_EQ(text(doc.root(), "t"), QStringLiteral("喆堃"));
    // The element stays, but its three blanks leave no text node behind.
    EXPECT_TRUE(doc.root().node.child("blank").first_child().empty());
    // Line breaks and indents between elements would show up as extra text nodes; r must have just
    // its two elements, t and blank.
    int children = 0;
    for (auto c : doc.root().node.children()) {
        EXPECT_EQ(c.type(), pugi::node_element);
        ++children;
    }
    EXPECT_EQ(children, 2);

    XmlDocument utf8;
    utf8.loadFromBytes(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><r><t>喆</t></r>").toUtf8());
    EXPECT_EQ(text(utf8.root(), "t"), QStringLiteral("喆"));
    // Without a declaration the bytes are read as UTF-8, the default of XML.
    XmlDocument undeclared;
    undeclared.loadFromBytes(QStringLiteral("<r><t>喆</t></r>").toUtf8());
    EXPECT_EQ(text(undeclared.root(), "t"), QStringLiteral("喆"));
}

TEST(XmlDocument, ParseErrorKeepsPreviousTreeAndNamesLine) {
    XmlDocument doc;
    doc.loadFromBytes("<r><t>old</t></r>");
    // Taken before the failing load, to compare with the root afterwards: equal text alone would
    // not show that the tree is still the same one.
    XmlNode kept = doc.root();
    try {
        doc.loadFromBytes("<?xml version=\"1.0\"?>\n<r>\n<t>new</x>\n</r>");
        FAIL() << "expected a parse error";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("\nLine: 3\n<t>new</x>"))) << e.what();
    }
    EXPECT_EQ(text(doc.root(), "t"), QStringLiteral("old"));
    EXPECT_EQ(kept, doc.root());
}

TEST(XmlDocument, NodesOutliveResetAndLoad) {
    XmlDocument doc;
    doc.loadFromBytes("<r><t>kept</t></r>");
    // The pugixml handle inside an XmlNode owns nothing, so reading it after the reset and the
    // second load works only if the XmlNode keeps its old tree alive.
    XmlNode node = doc.root();
    doc.reset();
    doc.loadFromBytes("<other/>");
    EXPECT_EQ(text(node, "t"), QStringLiteral("kept"));
    EXPECT_EQ(doc.rootName(), QStringLiteral("other"));
}

TEST(XmlDocument, FileRoundTripAndBlankPath) {
    QTemporaryDir dir;
    // A file name outside ASCII, so the path is put to the test along with the content.
    const QString path = dir.filePath(QStringLiteral("申请书.xml"));
    XmlDocument doc;
    doc.reset();
    doc.ensureRoot(QStringLiteral("r")).node.append_child("t").text().set("申请");
    doc.save(path);
    XmlDocument back;
    back.load(path);
    EXPECT_EQ(text(back.root(), "t"), QStringLiteral("申请"));
    // 0 loads and 1 saves; both must refuse an empty path with the same message.
    for (auto op : {0, 1}) {
        try {
            op ? doc.save(QString()) : back.load(QString());
            FAIL();
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("FileName cannot be blank"));
        }
    }
    EXPECT_THROW(back.load(dir.filePath(QStringLiteral("missing.xml"))), AppError);
}

TEST(XmlDocument, EmptyDocumentAfterReset) {
    XmlDocument doc;
    doc.reset();
    doc.ensureRoot(QStringLiteral("applySheetList"));
    // A root without children closes itself, and CR LF parts it from the declaration.
    EXPECT_EQ(doc.toBytes(), QByteArray("<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<applySheetList/>"));
}

}  // namespace
