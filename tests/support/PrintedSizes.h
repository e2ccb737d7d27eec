#pragma once
// The size a PDF prints its text at, read from where pdftotext places the words: a Chinese
// character (and a full-width sign) is set an em wide in every face, so a word made of them
// alone is as many points wide per character as its size in points, whatever scale the page
// was shrunk by.
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>

namespace printed {

// What a size read this way may fall short of the size printed: the positions come rounded,
// and a reader sets a size to a twentieth of a point.
inline constexpr double kSizeTolerance = 0.01;

struct SizedWord {
    QString text;
    double size;  // points
    int page;     // from 0
};

inline bool isWideCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3000 && u <= 0x303F) || (u >= 0xFF01 && u <= 0xFF60);
}

// The words of wide characters of every page of pdf, each with its size.
inline QList<SizedWord> wideWordSizes(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    static const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" [^>]*xMax=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
    QList<SizedWord> words;
    const QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QStringLiteral("</page>"));
    for (int page = 0; page < pages.size(); ++page)
        for (auto m = word.globalMatch(pages[page]); m.hasNext();) {
            const auto w = m.next();
            const QString text = w.captured(3);
            if (text.isEmpty() || !std::all_of(text.begin(), text.end(), isWideCharacter))
                continue;
            words.append({text, (w.captured(2).toDouble() - w.captured(1).toDouble()) / text.size(), page});
        }
    return words;
}

}  // namespace printed
