/*
 * Writes comments-only protection into a document's settings part. Document::protect() takes a
 * salted password hash, finds or creates the settings part through the main part's relationships,
 * and replaces the protection element there. The hash comes from a cache for the whole process,
 * guarded by a mutex, so repeated calls with the same password pay for the hashing once.
 */
#include "platform/word/package/Protection.h"

#include "platform/AppError.h"
#include "platform/Settings.h"
#include "platform/word/package/Document.h"
#include "platform/word/package/Ooxml.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <mutex>

namespace word {

using namespace ooxml;

namespace {

// Six lower-case letters and four digits, as the original fixed password had.
const char kDefaultPassword[] = "qelmuv3907";

const char kSettingsXml[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<w:settings xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"/>";

// The settings part is found by relationship type, not by name. If "word/settings.xml" exists but
// the main part does not refer to it, the new part becomes "word/settings_2.xml".
pugi::xml_node settingsRoot(Document& doc) {
    Package& package = doc.package();
    QString part = package.partByType(doc.mainPart(), qs(kRelSettings));
    if (part.isEmpty()) {
        part = package.uniquePartName(QStringLiteral("word/settings.xml"));
        package.addXmlPart(part, kSettingsXml, qs(kCtSettings));
        package.addRelationship(doc.mainPart(), qs(kRelSettings), Package::relativeTarget(doc.mainPart(), part));
    }
    return package.xml(part).document_element();
}

// The salted hash of a password, drawn once per run: the 100000 rounds would otherwise be most
// of a Word export's time, and every export of a run is protected with the same password.
struct SaltedHash {
    // Both fields hold raw bytes; protect() encodes them as Base64.
    QByteArray salt;
    QByteArray hash;
};

// Remembers the last password alone, so alternating between two hashes anew each time. The lock is
// held while hashing, so threads that ask meanwhile wait and then share the result.
SaltedHash saltedHash(const QString& password) {
    static std::mutex lock;
    static QString lastPassword;
    static SaltedHash last;
    const std::lock_guard<std::mutex> guard(lock);
    // The empty hash marks the first call, where an empty password would otherwise match the empty
    // lastPassword.
    if (last.hash.isEmpty() || password != lastPassword) {
        // Four 32-bit values make a 16-byte salt.
        quint32 random[4];
        QRandomGenerator::system()->fillRange(random);
        last.salt = QByteArray(reinterpret_cast<const char*>(random), sizeof random);
        last.hash = protectionHash(password, last.salt, kProtectionSpinCount);
        lastPassword = password;
    }
    return last;
}

}  // namespace

QString protectionPassword() {
    const QString value = Settings::value(QStringLiteral("WordProtectPassword")).toString();
    return value.isEmpty() ? QString::fromLatin1(kDefaultPassword) : value;
}

// Hashes salt and password, then spinCount times the previous hash followed by the round number.
QByteArray protectionHash(const QString& password, const QByteArray& salt, int spinCount) {
    QByteArray utf16le;
    utf16le.reserve(password.size() * 2);
    for (const QChar c : password) {
        // Low byte first whatever the host's byte order: "A" (U+0041) becomes 41 00.
        utf16le.append(static_cast<char>(c.unicode() & 0xFF));
        utf16le.append(static_cast<char>(c.unicode() >> 8));
    }
    QCryptographicHash sha(QCryptographicHash::Sha512);
    sha.addData(salt);
    sha.addData(utf16le);
    QByteArray hash = sha.result();
    for (quint32 i = 0; i < static_cast<quint32>(spinCount); ++i) {
        // The round number as four bytes, lowest first: round 258 gives 02 01 00 00.
        const char counter[4] = {static_cast<char>(i & 0xFF), static_cast<char>((i >> 8) & 0xFF),
                                 static_cast<char>((i >> 16) & 0xFF), static_cast<char>((i >> 24) & 0xFF)};
        sha.reset();
        sha.addData(hash);
        sha.addData(QByteArrayView(counter, 4));
        hash = sha.result();
    }
    return hash;
}

void Document::protect(Protection type, const QString& password) {
    if (type != Protection::CommentsOnly)
        unsupported(QStringLiteral("只支持“仅批注”保护"));
    const SaltedHash salted = saltedHash(password);

    pugi::xml_node root = settingsRoot(*this);
    // Removing the old element first keeps a second call from leaving two.
    root.remove_child("w:documentProtection");
    // kSettingsOrder ends with this element, so it lands before the first child the list does not
    // name: between w:zoom and w:defaultTabStop, for example.
    pugi::xml_node p = insertOrdered(root, "w:documentProtection", kSettingsOrder);
    p.append_attribute("w:edit").set_value("comments");
    p.append_attribute("w:enforcement").set_value("1");
    p.append_attribute("w:algorithmName").set_value("SHA-512");
    p.append_attribute("w:hashValue").set_value(salted.hash.toBase64().constData());
    p.append_attribute("w:saltValue").set_value(salted.salt.toBase64().constData());
    // Must be the count that saltedHash() used, or the stored hash cannot be reproduced from the
    // password.
    p.append_attribute("w:spinCount").set_value(kProtectionSpinCount);
}

}  // namespace word
