// Documents the fuzz targets found faults with (tests/data/fuzz/), read as the program reads a
// document: each is refused with its reason, or loads and then saves bytes that load again
// into the same tree.
#include "fuzz/TreeDifference.h"
#include "platform/AppError.h"
#include "platform/XmlDocument.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

const QString kFolder = QStringLiteral(TEST_DATA_DIR "/fuzz/");

TEST(FuzzFindings, DocumentsAreRefusedOrSaveWhatLoadsAgain) {
    const struct {
        const char* file;
        const char* refusal;  // part of the message, or nullptr when the document loads
        const char* text;     // the text of the root's first child, when it loads
    } cases[] = {
        // A name the save would write as a character reference, which no XML reader takes.
        {"xml-name-outside-gbk.xml", "无法以GBK保存", nullptr},
        {"xml-byte-order-mark-in-a-name.xml", "无法以GBK保存", nullptr},
        // Bytes that are no UTF-8, without a declaration or after the UTF-8 byte order mark.
        {"xml-stray-byte-in-a-name.xml", "UTF-8", nullptr},
        {"xml-cut-sequence-in-a-name.xml", "UTF-8", nullptr},
        // The euro sign as code page 936 writes it (one byte, 0x80), which GB18030 lacks.
        {"xml-euro-sign.xml", nullptr, "5€"},
        // A CDATA section with a character GBK cannot write back (bytes 0xFE 0xD7), which no
        // reference can stand for there.
        {"xml-cdata-outside-gbk-ended-by-a-control-character.xml", "CDATA", nullptr},
        // The same without those bytes: "]]", a control character, ">" in a CDATA section, once
        // saved as its end when the character was dropped, and a closing tag of Greek letters
        // after it in the section.
        {"xml-control-character-between-cdata-end-marks.xml", nullptr, nullptr},
        // UTF-16 text with a zero width no-break space inside, which GBK lacks: once saved as
        // the reference of U+FFFD; the non-characters U+FFFF are dropped.
        {"xml-zero-width-no-break-space-in-a-text.xml", nullptr,
         "Ｍ\xEF\xBB\xBF蝎㱥⼀琀㸀\xEF\xBC\x80｝仿文"},
        // A tag character (U+E0000) given as a reference, once dropped by the save's converter.
        {"xml-tag-character-in-a-text.xml", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        XmlDocument document;
        try {
            document.load(kFolder + QString::fromLatin1(c.file));
        } catch (const AppError& e) {
            EXPECT_TRUE(c.refusal && e.message().contains(QString::fromUtf8(c.refusal))) << e.what();
            continue;
        }
        ASSERT_EQ(c.refusal, nullptr) << "loaded";
        if (c.text) {
            EXPECT_EQ(QString::fromUtf8(document.root().node.first_child().text().get()), QString::fromUtf8(c.text));
        }
        XmlDocument again;
        ASSERT_NO_THROW(again.loadFromBytes(document.toBytes()));
        EXPECT_EQ(treedifference::firstDifference(*document.tree(), *again.tree()), "");
        EXPECT_EQ(again.toBytes(), document.toBytes());
    }
}

}  // namespace
