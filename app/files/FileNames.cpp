#include "app/files/FileNames.h"

#include "platform/Clock.h"
#include "platform/TextCodec.h"

namespace FileNames {

QString sanitized(const QString& typedText) {
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    QString out;
    out.reserve(typedText.size());
    for (qsizetype i = 0; i < typedText.size(); ++i) {
        // A character beyond the BMP is a surrogate pair: one character, one "_".
        const qsizetype length = typedText.at(i).isHighSurrogate() && i + 1 < typedText.size() ? 2 : 1;
        const QString character = typedText.mid(i, length);
        i += length - 1;
        // Zip entries hold their names in GBK: a character it cannot hold would fail the save.
        const bool unsafe = character.at(0).unicode() < 0x20 || forbidden.contains(character) || !TextCodec::fitsGbk(character);
        out += unsafe ? QStringLiteral("_") : character;
    }
    return out;
}

bool isBareFileName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char(':'));
}

QString companionName(const QString& base, const QString& like) {
    const bool legacy = like.endsWith(QLatin1String(".doc"), Qt::CaseInsensitive);
    return base + QLatin1Char('-') + GuidSource::next() + (legacy ? QStringLiteral(".doc") : QStringLiteral(".docx"));
}

QString zipFilter() { return QStringLiteral("Zip files (*.[zZ][iI][pP])"); }

bool isZipDocumentName(const QString& name) { return name.contains(QLatin1String(".zip"), Qt::CaseInsensitive); }

}  // namespace FileNames
