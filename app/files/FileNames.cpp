#include "app/files/FileNames.h"

#include "platform/Clock.h"

namespace FileNames {

QString sanitized(const QString& typedText) {
    QString out = typedText;
    for (QChar& c : out)
        if (c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c))
            c = QLatin1Char('_');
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
