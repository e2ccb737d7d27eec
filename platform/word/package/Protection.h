#pragma once
#include <QByteArray>
#include <QString>

// Document protection as the exports apply it.
namespace word {

// The password exported documents are protected with: the setting "WordProtectPassword",
// else the program's default. It is only ever handed to Document::protect, never shown or logged.
QString protectionPassword();

// The password hash of ISO/IEC 29500 document protection: SHA-512 over the salt followed by
// the password in UTF-16LE, then spinCount rounds of SHA-512 over the previous hash followed
// by the round's number as a 32-bit little-endian integer.
QByteArray protectionHash(const QString& password, const QByteArray& salt, int spinCount);

inline constexpr int kProtectionSpinCount = 100000;

}  // namespace word
