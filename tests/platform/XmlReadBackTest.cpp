// A document reads back from its saved bytes as it was loaded, and the save of the reloaded
// document repeats the bytes of the save before it.
#include "fuzz/TreeDifference.h"
#include "platform/AppError.h"
#include "platform/TextCodec.h"
#include "platform/XmlDocument.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

const QByteArray kDeclaration("<?xml version=\"1.0\" encoding=\"GB2312\"?>");

// The document saved and loaded again: the same tree, and the same bytes when saved once more.
void expectReadsBackAsLoaded(const XmlDocument& document) {
    const QByteArray saved = document.toBytes();
    XmlDocument again;
    ASSERT_NO_THROW(again.loadFromBytes(saved)) << saved.constData();
    EXPECT_EQ(treedifference::firstDifference(*document.tree(), *again.tree()), "") << saved.constData();
    EXPECT_EQ(again.toBytes(), saved);
}

TEST(XmlReadBack, LoadedTreeIsWhatItsSaveReadsBack) {
    const struct {
        const char* xml;    // after a GB2312 declaration
        const char* saved;  // the root element as saved (GBK bytes)
    } cases[] = {
        // Characters XML forbids, written as they are: control characters, U+FFFE and U+FFFF
        // (four bytes each in GB18030).
        {"<r><t>a\x01" "b\x1f</t></r>", "<r><t>ab</t></r>"},
        {"<r><t>a\x84\x31\xA4\x38" "b\x84\x31\xA4\x39</t><u>\x84\x31\xA4\x39</u></r>", "<r><t>ab</t><u/></r>"},
        // A CR given as a reference is a line end like any other.
        {"<r><t>a&#13;&#10;b&#13;c&#xD;</t></r>", "<r><t>a\r\nb\r\nc\r\n</t></r>"},
        // Blanks given as references are blanks: the load drops such a text.
        {"<r><t>&#32;&#9;</t><u> &#10; </u></r>", "<r><t/><u/></r>"},
        // A control character dropped leaves a text of blanks, dropped as well, or the text beside it.
        {"<r><t> &#1;</t><u>x&#2;y</u></r>", "<r><t/><u>xy</u></r>"},
        // Texts that stood apart around a comment are one text.
        {"<r><t>a<!-- c -->b<?pi x?> c</t></r>", "<r><t>ab c</t></r>"},
        // In a CDATA section a dropped character never joins "]]" and ">" into its end, and what
        // looks like a reference is text.
        {"<r><![CDATA[a]]\x1f>b&#1;</r>]]><t/></r>", "<r><![CDATA[a]]]]><![CDATA[>b&#1;</r>]]><t/></r>"},
        {"<r><![CDATA[\x01 ]]></r>", "<r><![CDATA[ ]]></r>"},
        // Attribute values keep their line ends and lose what XML forbids.
        {"<r a=\"x&#13;&#10;&#1;y\"/>", "<r a=\"x&#13;&#10;y\"/>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        XmlDocument document;
        ASSERT_NO_THROW(document.loadFromBytes(kDeclaration + c.xml));
        EXPECT_EQ(document.toBytes(), kDeclaration + "\r\n" + c.saved);
        expectReadsBackAsLoaded(document);
    }
}

TEST(XmlReadBack, LineEndsOfTextsAreSavedAsCrLf) {
    for (const char* value : {"a\r\nb\nc\rd\r\n", "a\nb\r\nc\r\rd\n"}) {
        SCOPED_TRACE(value);
        XmlDocument document;
        document.reset();
        XmlNode root = document.ensureRoot(QStringLiteral("r"));
        root.node.append_child("t").text().set(value);
        root.node.append_child("u").append_child(pugi::node_cdata).set_value(value);
        const QByteArray crlf = QByteArray(value).replace("\r\n", "\n").replace('\r', '\n').replace("\n", "\r\n");
        EXPECT_EQ(document.toBytes(), kDeclaration + "\r\n<r><t>" + crlf + "</t><u><![CDATA[" + crlf + "]]></u></r>");
        XmlDocument again;
        again.loadFromBytes(document.toBytes());
        EXPECT_EQ(again.toBytes(), document.toBytes());
    }
}

// A value of blanks only, as a user may type it, is written as the reloaded document writes it:
// empty, since a load drops such a text; blanks in a CDATA section or among other text stay.
TEST(XmlReadBack, TextsOfBlanksOnlyAreSavedEmpty) {
    XmlDocument document;
    document.reset();
    pugi::xml_node root = document.ensureRoot(QStringLiteral("r")).node;
    root.append_child("t").text().set(" ");
    root.append_child("u").text().set("\r\n\t");
    root.append_child("v").text().set(" a b ");
    pugi::xml_node w = root.append_child("w");
    w.append_child(pugi::node_cdata).set_value("a> <b ");
    w.append_child(pugi::node_pcdata).set_value(" ");
    w.append_child("x");
    w.append_child(pugi::node_pcdata).set_value("\n");
    const QByteArray saved = document.toBytes();
    EXPECT_EQ(saved, kDeclaration + "\r\n<r><t></t><u></u><v> a b </v><w><![CDATA[a> <b ]]><x/></w></r>");
    XmlDocument again;
    again.loadFromBytes(saved);
    EXPECT_EQ(again.toBytes(), QByteArray(saved).replace("<t></t><u></u>", "<t/><u/>"));
}

TEST(XmlReadBack, CdataSectionGbkCannotHoldIsRefused) {
    const QByteArray cases[] = {
        "<r><![CDATA[x\xf0\xa0\x80\x80]]></r>",                   // UTF-8, a character outside GBK
        kDeclaration + "<r><t>\xfe\xd7</t><![CDATA[\xfe\xd7]]></r>",  // GBK bytes GBK cannot write back
    };
    for (const QByteArray& bytes : cases) {
        XmlDocument document;
        try {
            document.loadFromBytes(bytes);
            ADD_FAILURE() << "loaded " << bytes.constData();
        } catch (const AppError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("CDATA"))) << e.what();
        }
    }
    // In a text such a character is written as a reference.
    XmlDocument text;
    text.loadFromBytes(kDeclaration + "<r><t>\xfe\xd7</t></r>");
    expectReadsBackAsLoaded(text);
}

}  // namespace
