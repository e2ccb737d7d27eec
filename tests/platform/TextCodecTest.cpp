/*
 * Pins the conversion between Unicode text and GBK bytes against literal byte strings, so a
 * mistake shared by encoder and decoder cannot cancel itself out. Text that GBK cannot hold takes
 * one of two ways: an AppError by default, or a hexadecimal character reference when the caller
 * asks for CharReference. Malformed bytes have no such choice and end in an AppError. The length
 * and truncation checks count in encoded bytes, not in characters.
 */
#include "platform/AppError.h"
#include "platform/TextCodec.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct GbkCase {
    const char* utf8;
    QByteArray gbk;
};

// Characters GB2312 lacks but GBK holds, beside plain ones.
TEST(TextCodec, RoundTripsGbkOnlyCharacters) {
    const GbkCase cases[] = {
        {"喆", QByteArray("\x86\xB4")},
        {"堃", QByteArray("\x88\xD2")},
        {"·", QByteArray("\xA1\xA4")},
        {"—", QByteArray("\xA1\xAA")},
        {"申请书", QByteArray("\xC9\xEA\xC7\xEB\xCA\xE9")},
        {"5€", QByteArray("5\x80")},  // code page 936's single byte, which GB18030 lacks
        {"abc", QByteArray("abc")},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.utf8);
        EXPECT_EQ(TextCodec::toGbk(text), c.gbk) << c.utf8;
        EXPECT_EQ(TextCodec::fromGbk(c.gbk), text) << c.utf8;
    }
}

TEST(TextCodec, UnmappableCharacterFailsOrBecomesReference) {
    // U+20000 takes two UTF-16 units in a QString, and the pair has to come out as one reference,
    // not two.
    const QString text = QStringLiteral("a") + QString::fromUcs4(U"\U00020000") + QStringLiteral("b");
    EXPECT_THROW(TextCodec::toGbk(text), AppError);
    EXPECT_FALSE(TextCodec::fitsGbk(text));
    EXPECT_EQ(TextCodec::toGbk(text, TextCodec::Unmappable::CharReference), QByteArray("a&#x20000;b"));
    const struct {
        const char* utf8;
        const char* written;
        const char* code;  // in the message of a refusal
    } cases[] = {
        // The zero width no-break space keeps its own number, first in a text or not.
        {"\xEF\xBB\xBF", "&#xFEFF;", "U+feff"},
        {"a\xEF\xBB\xBF", "a&#xFEFF;", "U+feff"},
        // Tag characters, which the C library's converter would skip without a word.
        {"\xF3\xA0\x80\x80\xE6\x96\x87\xF3\xA0\x81\xBF", "&#xE0000;\xCE\xC4&#xE007F;", "U+e0000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextCodec::utf8ToGbk(c.utf8, TextCodec::Unmappable::CharReference), QByteArray(c.written)) << c.written;
        try {
            TextCodec::utf8ToGbk(c.utf8);
            // ADD_FAILURE instead of FAIL, so the remaining cases still run.
            ADD_FAILURE() << "encoded " << c.written;
        } catch (const AppError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(c.code))) << e.what();
        }
    }
}

TEST(TextCodec, InvalidBytesAreAnErrorNotAQuestionMark) {
    try {
        // The length 3 covers a, b and 0xC9, so the input ends inside a two-byte character.
        TextCodec::fromGbk(QByteArray("ab\xC9", 3));  // a lead byte without its trail byte
        FAIL() << "expected an error";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("GB18030"))) << e.what();
    }
    EXPECT_THROW(TextCodec::fromGbk(QByteArray("\xFF\xFF")), AppError);
}

TEST(TextCodec, DecodeHonoursLabels) {
    const QByteArray gbk("\xC9\xEA\xC7\xEB");
    for (const char* label : {"GB2312", "gbk", "GB18030"})
        EXPECT_EQ(TextCodec::decode(gbk, label), QStringLiteral("申请")) << label;
    EXPECT_EQ(TextCodec::decode(QStringLiteral("申请").toUtf8(), "UTF-8"), QStringLiteral("申请"));
    // 0xC9 opens a two-byte UTF-8 sequence, but 0xEA is no continuation byte, so the label decides
    // between text and an error.
    EXPECT_THROW(TextCodec::decode(gbk, "UTF-8"), AppError);
}

TEST(TextCodec, ByteLengthCountsChineseAsTwo) {
    EXPECT_EQ(TextCodec::gbkByteLength(QStringLiteral("ab申请")), 6);
    EXPECT_EQ(TextCodec::gbkByteLength(QString()), 0);
    // ab takes 2 bytes and 申 brings it to 4; 请 would make 6, over the limit of 5, so the result
    // stays a byte short instead of ending in half a character.
    EXPECT_EQ(TextCodec::truncateToGbkBytes(QStringLiteral("ab申请"), 5), QStringLiteral("ab申"));
    EXPECT_EQ(TextCodec::truncateToGbkBytes(QStringLiteral("ab申请"), 3), QStringLiteral("ab"));
}

}  // namespace
