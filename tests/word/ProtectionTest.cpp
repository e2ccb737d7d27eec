// Comments-only protection with the ISO/IEC 29500 password hash.
#include "WordTestSupport.h"
#include "platform/Settings.h"
#include "platform/word/package/Protection.h"
#include "support/QtPrinters.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace wordtest;

namespace {

// Checks the password hash first by itself, against fixed results, and then as documents carry it.
// The document tests build a template, protect it, save it and read word/settings.xml back, so
// they judge the written file and not the object in memory. There the salt comes out of the file
// and the hash is computed again from it, since only the two together can be checked. The last
// test covers where the password comes from, through a setting that outlives the test body.
QByteArray salt16() {
    QByteArray salt;
    // The bytes 0 to 15 in order; the first is a zero byte, so a plain C string could not supply
    // this salt.
    for (char i = 0; i < 16; ++i)
        salt.append(i);
    return salt;
}

// Expected values computed independently (Python hashlib) from the same definition.
TEST(WordProtection, HashMatchesAnIndependentComputation) {
    EXPECT_EQ(word::protectionHash(QStringLiteral("abcdef1234"), salt16(), 100000).toBase64(),
              QByteArray("H3VgqZafJhsnAnv1d44RKKBJN8Te5Up2XzFskUAiNjD62d4iXITFzamS3DE3L1NCIeS9ccyTb0TjBkkS7gSY4A=="));
    // Characters outside ASCII make the result depend on how the password is encoded, which the
    // first case cannot show.
    EXPECT_EQ(word::protectionHash(QStringLiteral("密码Ab"), salt16(), 3).toBase64(),
              QByteArray("2dHTlREfnvXHLegIjJB4gf/npTSO2nJKpXML49KF2N4J2/FXCYtsfhiA5BbfO2szCrsR++0mctpzxnvTLoHa0Q=="));
}

TEST(WordProtection, ProtectWritesCommentsOnlyProtectionInItsPlaceOnce) {
    Workspace space;
    word::Document doc(space.buildTemplate(QStringLiteral("{a}")));
    doc.protect(word::Protection::CommentsOnly, QStringLiteral("first"));
    // The second call has to replace what the first wrote: the count of one and the hash check
    // below both depend on it.
    doc.protect(word::Protection::CommentsOnly, QStringLiteral("abcdef1234"));
    const QString out = space.path(QStringLiteral("out.docx"));
    doc.saveAs(out);
    auto settings = partXml(out, QStringLiteral("word/settings.xml"));
    const auto all = settings->select_nodes("//w:documentProtection");
    ASSERT_EQ(all.size(), 1u);
    const pugi::xml_node p = all.first().node();
    EXPECT_STREQ(p.attribute("w:edit").value(), "comments");
    EXPECT_STREQ(p.attribute("w:enforcement").value(), "1");
    EXPECT_STREQ(p.attribute("w:algorithmName").value(), "SHA-512");
    EXPECT_STREQ(p.attribute("w:spinCount").value(), "100000");
    // Schema order: after the zoom, before the default tab stop.
    EXPECT_STREQ(p.previous_sibling().name(), "w:zoom");
    EXPECT_STREQ(p.next_sibling().name(), "w:defaultTabStop");
    // The stored hash is that of the last password with the stored salt.
    const QByteArray salt = QByteArray::fromBase64(p.attribute("w:saltValue").value());
    EXPECT_EQ(salt.size(), 16);
    EXPECT_EQ(word::protectionHash(QStringLiteral("abcdef1234"), salt, 100000).toBase64(),
              QByteArray(p.attribute("w:hashValue").value()));
}

TEST(WordProtection, EveryDocumentOfARunCarriesAHashThatFitsItsSalt) {
    Workspace space;
    // The order covers a password repeated at once, a change, and a return to the earlier one, so
    // a hash carried over without its salt would show.
    for (const char* password : {"same-one", "same-one", "other-one", "same-one"}) {
        word::Document doc(space.buildTemplate(QStringLiteral("{a}")));
        doc.protect(word::Protection::CommentsOnly, QString::fromLatin1(password));
        const QString out = space.path(QStringLiteral("out.docx"));
        doc.saveAs(out);
        auto settings = partXml(out, QStringLiteral("word/settings.xml"));
        const pugi::xml_node p = settings->select_node("//w:documentProtection").node();
        const QByteArray salt = QByteArray::fromBase64(p.attribute("w:saltValue").value());
        EXPECT_EQ(word::protectionHash(QString::fromLatin1(password), salt, 100000).toBase64(),
                  QByteArray(p.attribute("w:hashValue").value()))
            << password;
    }
}

TEST(WordProtection, PasswordComesFromTheSettingWithATenCharacterDefault) {
    Settings::setValue(QStringLiteral("WordProtectPassword"), QString());
    // Checked by shape only: the password itself is never printed.
    static const QRegularExpression shape(QStringLiteral("^[a-z]{6}[0-9]{4}$"));
    EXPECT_TRUE(shape.match(word::protectionPassword()).hasMatch());
    Settings::setValue(QStringLiteral("WordProtectPassword"), QStringLiteral("own-choice"));
    // EXPECT_EQ would print both operands on failure; EXPECT_TRUE shows only the expression.
    EXPECT_TRUE(word::protectionPassword() == QStringLiteral("own-choice"));
    // EXPECT checks do not end the test, so this reset runs even after one fails.
    Settings::setValue(QStringLiteral("WordProtectPassword"), QString());
}

}  // namespace
