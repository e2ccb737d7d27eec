#pragma once
// A printed form's text read as a reader reads it, beside the Word file it was printed from:
// raised and lowered characters as drawn and read on their lines, each line of the Word file as
// copied out, how a run takes its lines, and characters typed side by side that print apart.
#include "WordTestSupport.h"
#include "support/PrintedPages.h"
#include "support/WordBoundaries.h"
#include "platform/word/package/Ooxml.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>

namespace printedreading {

using namespace wordtest;

// Superscript and subscript characters as a face draws them raised or lowered: their digits,
// letters and signs (what a reader copies out of the printed page).
inline const QString kSuperscripts = QStringLiteral("⁰ⁱ¹²³⁴⁵⁶⁷⁸⁹⁺⁻⁼⁽⁾ⁿ");
inline const QString kRaised = QStringLiteral("0i123456789+\u2212=()n");
inline const QString kSubscripts = QStringLiteral("₀₁₂₃₄₅₆₇₈₉₊₋₌₍₎ₐₑₒₓₕₖₗₘₙₚₛₜ");
inline const QString kLowered = QStringLiteral("0123456789+\u2212=()aeoxhklmnpst");

inline QString drawn(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const auto up = kSuperscripts.indexOf(text[i]); up >= 0)
            text[i] = kRaised[up];
        else if (const auto down = kSubscripts.indexOf(text[i]); down >= 0)
            text[i] = kLowered[down];
    }
    return text;
}

inline QStringList drawn(const QStringList& texts) {
    QStringList result;
    for (const QString& text : texts)
        result << drawn(text);
    return result;
}

// A raised or lowered run's text as the superscript or subscript characters it stands for.
inline QString shifted(const QString& text, const QString& shift) {
    const QString& from = shift == QLatin1String("superscript") ? kRaised : kLowered;
    const QString& to = shift == QLatin1String("superscript") ? kSuperscripts : kSubscripts;
    QString result = text;
    for (QChar& c : result)
        if (const auto at = from.indexOf(c); at >= 0)
            c = to[at];
    return result;
}

// Each line of each paragraph of a Word file's body as a reader copies it out: a written line
// break ends a line, a no-break space reads as a blank, a word joiner as nothing, a no-break
// hyphen as a hyphen and raised or lowered digits as the superscripts or subscripts they are.
inline QStringList linesOfWordFile(const QString& docx) {
    const auto xml = partXml(docx, QStringLiteral("word/document.xml"));
    QStringList lines;
    for (pugi::xpath_node p : bodyOf(*xml).select_nodes(".//w:p")) {
        QString text;
        for (pugi::xpath_node r : p.node().select_nodes(".//w:r"))
            for (pugi::xml_node x : r.node().children()) {
                const QString shift = word::ooxml::val(r.node().child("w:rPr").child("w:vertAlign"));
                if (word::ooxml::is(x, "w:t") && !shift.isEmpty())
                    text += shifted(word::ooxml::qs(x.text().get()), shift);
                else if (word::ooxml::is(x, "w:t"))
                    text += word::ooxml::qs(x.text().get());
                else if (word::ooxml::is(x, "w:br") || word::ooxml::is(x, "w:cr"))
                    text += QLatin1Char('\n');
                else if (word::ooxml::is(x, "w:noBreakHyphen"))
                    text += QLatin1Char('-');
            }
        text.remove(QChar(0x2060)).remove(QChar(0x200B)).replace(QChar(0x00A0), QLatin1Char(' '));
        lines << text.split(QLatin1Char('\n'));
    }
    return lines;
}

// The texts that are not each within one line of the Word file as copied out.
inline QStringList notOnOneLine(const QString& docx, const QStringList& texts) {
    const QStringList lines = linesOfWordFile(docx);
    QStringList missing;
    for (const QString& text : texts)
        if (std::none_of(lines.begin(), lines.end(), [&text](const QString& line) { return line.contains(text); }))
            missing << text;
    return missing;
}

// How each printing of a run inside the page's text takes its lines: 1 whole on one line. Blanks
// are left out, a line's end is not.
inline QList<int> linesOfRun(const QString& page, const QString& run) {
    QString pattern;
    for (const QChar c : printed::compact(run))
        pattern += (pattern.isEmpty() ? QString() : QStringLiteral("\n?")) + QRegularExpression::escape(QString(c));
    QString text = page;
    text.removeIf([](QChar c) { return c.isSpace() && c != QLatin1Char('\n'); });
    QList<int> lines;
    for (auto m = QRegularExpression(pattern).globalMatch(text); m.hasNext();)
        lines << int(m.next().captured().count(QLatin1Char('\n'))) + 1;
    return lines;
}

// The printings of a text in which two Chinese characters, or two Latin letters, typed side by
// side print with a blank between them: a line spaced out reads "测 定", "J o u r n a l".
inline QStringList printedApartIn(const QString& page, const QString& text) {
    QString pattern;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isSpace())
            continue;
        const int n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString gap = i > 0 && text[i - 1].isSpace() ? QStringLiteral("[ \n]*") : QStringLiteral("([ \n]*)");
        pattern += (pattern.isEmpty() ? QString() : gap) + QRegularExpression::escape(text.mid(i, n));
        i += n - 1;
    }
    static const QRegularExpression sameScript(QStringLiteral("^(?:\\p{Han}\\p{Han}|\\p{Latin}\\p{Latin})$"));
    QStringList apart;
    for (auto m = QRegularExpression(pattern).globalMatch(page); m.hasNext();) {
        const QRegularExpressionMatch match = m.next();
        for (int g = 1; g <= match.lastCapturedIndex(); ++g) {
            const QString blank = match.captured(g);
            const qsizetype at = match.capturedStart(g);
            if (blank.contains(QLatin1Char(' ')) && !blank.contains(QLatin1Char('\n')) && at > 0 &&
                sameScript.match(page.mid(at - 1, 1) + page.mid(at + blank.size(), 1)).hasMatch() && !apart.contains(match.captured())) {
                apart << match.captured();
                break;
            }
        }
    }
    return apart;
}

inline QStringList printedApart(const QString& page, const QStringList& texts) {
    QStringList apart;
    for (const QString& text : texts)
        apart << printedApartIn(page, text);
    return apart;
}

// The runs printed across lines of the page where they should keep to one; unprinted gets those
// the page does not hold at all.
inline QStringList splitAcrossLines(const QString& page, const QStringList& runs, QStringList& unprinted) {
    QStringList split;
    for (const QString& run : runs) {
        const QList<int> lines = linesOfRun(page, run);
        if (lines.isEmpty())
            unprinted << run;
        if (std::any_of(lines.begin(), lines.end(), [](int n) { return n > 1; }))
            split << run;
    }
    return split;
}

// A page's first text as read line by line, a raised or lowered piece on the line it is drawn
// beside: a reader of the page's flow puts a raised "3+" at a cell's start on a line of its
// own. Each line of the page's layout that is smaller than a line it touches at its side joins it.
inline QString readWithShiftedText(const QString& pdf) {
    struct Word {
        double x0, y0, x1, y1;
        QString text;
    };
    struct Line {
        QList<Word> words;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool joined = false;
    };
    QList<Line> lines;
    QXmlStreamReader xml(printed::pdftotext({QStringLiteral("-bbox-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                    QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf,
                                    QStringLiteral("-")}));
    auto box = [&xml](auto& into) {
        into.x0 = xml.attributes().value(QLatin1String("xMin")).toDouble();
        into.y0 = xml.attributes().value(QLatin1String("yMin")).toDouble();
        into.x1 = xml.attributes().value(QLatin1String("xMax")).toDouble();
        into.y1 = xml.attributes().value(QLatin1String("yMax")).toDouble();
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("line")) {
            lines.append(Line{});
            box(lines.last());
        } else if (xml.name() == QLatin1String("word") && !lines.isEmpty()) {
            Word w{};
            box(w);
            w.text = xml.readElementText();
            lines.last().words.append(w);
        }
    }
    for (Line& small : lines) {
        const double height = small.y1 - small.y0;
        for (Line& large : lines) {
            const double tall = large.y1 - large.y0;
            if (&large == &small || large.joined || tall < height * 1.3 || small.y1 <= large.y0 || small.y0 >= large.y1 ||
                small.x0 > large.x1 + tall || small.x1 < large.x0 - tall)
                continue;
            large.words += small.words;
            large.x0 = std::min(large.x0, small.x0);
            large.x1 = std::max(large.x1, small.x1);
            small.joined = true;
            break;
        }
    }
    QStringList text;
    for (Line& line : lines) {
        if (line.joined)
            continue;
        std::sort(line.words.begin(), line.words.end(), [](const Word& a, const Word& b) { return a.x0 < b.x0; });
        QString read;
        for (qsizetype i = 0; i < line.words.size(); ++i)
            read += (i > 0 && line.words[i].x0 - line.words[i - 1].x1 > 1 ? QStringLiteral(" ") : QString()) + line.words[i].text;
        text << read;
    }
    return text.join(QLatin1Char('\n'));
}

// A page's text as the characters it prints: a joiner and a zero-width space as nothing, a
// no-break hyphen as a hyphen, raised and lowered characters as their digits, letters and signs.
inline QString asPrinted(const QString& page) {
    return drawn(page).remove(QChar(0x2060)).remove(QChar(0x200B)).replace(QChar(0x2011), QLatin1Char('-'));
}

// What a page of typed values must print (each read as drawn): texts (values and the form's own
// text) broken only where lines may break and with no character alone on a line, short values
// whole between words, long values between words where as many lines allow, runs a typesetter
// keeps together on one line, and values printed with no characters set apart (not text set
// justified, which the word processor spaces out itself).
struct PrintedWhole {
    QStringList texts;
    QStringList shortValues;
    QStringList longValues;
    QStringList keep;
    QStringList closeAsTyped;
};

inline void expectPrintedWhole(const QString& page, const PrintedWhole& e) {
    auto said = [](const QStringList& texts) { return texts.join(QStringLiteral(" | ")).toStdString(); };
    const QStringList forbidden = printed::brokenAgainstLineBreaking(page, drawn(e.texts));
    EXPECT_TRUE(forbidden.isEmpty()) << "broken where a line may not break: " << said(forbidden);
    const QStringList orphans = printed::orphanedTexts(page, drawn(e.texts));
    EXPECT_TRUE(orphans.isEmpty()) << "a character alone on a line: " << said(orphans);
    const QStringList broken = printed::brokenInsideWords(page, drawn(e.shortValues));
    EXPECT_TRUE(broken.isEmpty()) << "values broken inside a word: " << said(broken);
    const QStringList inside = printed::brokenInsideWordsWhereLinesAllow(page, drawn(e.longValues));
    EXPECT_TRUE(inside.isEmpty()) << "broken inside a word where as many lines break between words: " << said(inside);
    QStringList unprinted;
    const QStringList split = splitAcrossLines(page, drawn(e.keep), unprinted);
    EXPECT_TRUE(unprinted.isEmpty()) << "not printed: " << said(unprinted);
    EXPECT_TRUE(split.isEmpty()) << "kept together by a typesetter, broken: " << said(split);
    const QStringList apart = printedApart(page, drawn(e.closeAsTyped));
    EXPECT_TRUE(apart.isEmpty()) << "printed apart: " << said(apart);
}

}  // namespace printedreading
