#include "app/files/FileNames.h"

#include "platform/Clock.h"
#include "platform/FileFailure.h"
#include "platform/FileMove.h"
#include "platform/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

Moved moveUnderFreeName(const QString& file, const QString& folder, QString stem, const std::function<QString(int n)>& markOf,
                        const QString& suffix, const std::function<void(const QString& target)>& before) {
    constexpr int kTries = 100;
    for (int n = 1; n <= kTries; ++n) {
        const QString ending = markOf(n) + suffix;
        while (!stem.isEmpty() && FileFailure::isNameTooLong(stem + ending))
            stem.chop(stem.size() >= 2 && stem.at(stem.size() - 1).isLowSurrogate() ? 2 : 1);
        const QString target = QDir(folder).filePath(stem + ending);
        if (QFileInfo(target).exists() || QFileInfo(target).isSymLink())
            continue;
        if (before)
            before(target);
        // Never over a file; across disks the file goes only once its copy is whole.
        const FileMove::Result moved = FileMove::move(file, target);
        if (moved.outcome == FileMove::Outcome::Done)
            return {target, {}};
        if (moved.outcome == FileMove::Outcome::Failed)
            return {{}, moved.reason};  // the folder takes no new file, or not whole
    }
    return {{}, QStringLiteral("可以使用的%1个文件名都已被占用").arg(kTries)};
}

}  // namespace FileNames
