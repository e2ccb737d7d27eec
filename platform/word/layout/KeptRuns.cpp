#include "platform/word/layout/KeptRuns.h"

#include "platform/word/package/TextMetrics.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <QString>

namespace word::layout {

namespace {

// A character of a term: no blank and no Chinese character or sign, but the full-width signs
// of a range or a measure ("～", "＋", "－", "％"); a word joiner joins whatever it stands in.
bool inTerm(QChar c) {
    if (c.unicode() == metrics::kWordJoiner)
        return true;
    if (c.isSpace())
        return false;
    return !metrics::breaksAnywhere(c.unicode()) || c == u'～' || c == u'＋' || c == u'－' || c == u'％';
}

// The symbols of units as they follow a number, with or without a prefix ("kN", "μJy", "mg"),
// those a research document measures in.
bool isUnit(QStringView symbol) {
    static const QSet<QString> units = {
        QStringLiteral("m"),   QStringLiteral("g"),   QStringLiteral("s"),   QStringLiteral("A"),   QStringLiteral("K"),
        QStringLiteral("mol"), QStringLiteral("cd"),  QStringLiteral("Hz"),  QStringLiteral("N"),   QStringLiteral("Pa"),
        QStringLiteral("J"),   QStringLiteral("W"),   QStringLiteral("C"),   QStringLiteral("V"),   QStringLiteral("F"),
        QStringLiteral("Ω"),   QStringLiteral("S"),   QStringLiteral("Wb"),  QStringLiteral("T"),   QStringLiteral("H"),
        QStringLiteral("lm"),  QStringLiteral("lx"),  QStringLiteral("Bq"),  QStringLiteral("Gy"),  QStringLiteral("Sv"),
        QStringLiteral("L"),   QStringLiteral("l"),   QStringLiteral("t"),   QStringLiteral("h"),   QStringLiteral("min"),
        QStringLiteral("d"),   QStringLiteral("eV"),  QStringLiteral("B"),   QStringLiteral("bit"), QStringLiteral("bps"),
        QStringLiteral("dB"),  QStringLiteral("dBc"), QStringLiteral("dBm"), QStringLiteral("Jy"),  QStringLiteral("rad"),
        QStringLiteral("sr"),  QStringLiteral("bar"), QStringLiteral("mmHg"), QStringLiteral("Da"), QStringLiteral("Wh"),
        QStringLiteral("Ah"),  QStringLiteral("r"),   QStringLiteral("℃"),   QStringLiteral("°C"),  QStringLiteral("°"),
        QStringLiteral("%"),   QStringLiteral("‰"),   QStringLiteral("ppm"), QStringLiteral("ppb"), QStringLiteral("TCID"),
        QStringLiteral("CFU"), QStringLiteral("PFU"), QStringLiteral("IU"),  QStringLiteral("U"),   QStringLiteral("pc"),
        QStringLiteral("AU"),  QStringLiteral("ly"),  QStringLiteral("mag"), QStringLiteral("px"),  QStringLiteral("a"),
        QStringLiteral("fps"), QStringLiteral("rpm"),
    };
    static const QString prefixes = QStringLiteral("yzafpnμµmcdhkMGTPE");
    if (units.contains(symbol.toString()))
        return true;
    if (symbol.size() > 1 && prefixes.contains(symbol[0]) && units.contains(symbol.mid(1).toString()))
        return true;
    return symbol.size() > 2 && symbol.startsWith(u"da") && units.contains(symbol.mid(2).toString());
}

// The symbol a term starts with: its letters and the signs units are written with.
QStringView leadingSymbol(QStringView term) {
    qsizetype n = 0;
    while (n < term.size() && (term[n].isLetter() || QStringView(u"°℃℉Ω%‰").contains(term[n])))
        ++n;
    return term.left(n);
}

// A standard's letters, a catalogue's or a patent office's ("GB/T", "ISO/IEC", "DB31/T", "DE10").
bool isDesignation(QStringView term) {
    static const QRegularExpression designation(QStringLiteral("^[A-Z]{2,}[A-Z0-9]*(?:/[A-Z]+)*$"));
    return designation.match(term.toString()).hasMatch();
}

// A name a number follows as a model's or a room's ("Exploris 480", "Room 305"): a word of letters.
bool isName(QStringView term) {
    return term.size() > 1 && std::all_of(term.begin(), term.end(), [](QChar c) { return c.isLetter(); });
}

// A number in Roman numerals as a name's ("Basel III", "Infinity II", "Phase IV"), up to 39 and
// upper case, a stop or a comma after it.
bool isRomanNumber(QStringView term) {
    static const QRegularExpression roman(QStringLiteral("^(?=[IVX])X{0,3}(?:IX|IV|V?I{0,3})[.,;:)]?$"));
    return roman.match(term.toString()).hasMatch();
}

bool endsWithNumber(QStringView term) {
    qsizetype end = term.size();
    while (end > 0 && term[end - 1].unicode() == metrics::kWordJoiner)
        --end;
    if (end == 0)
        return false;
    if (term[end - 1].isDigit())
        return true;
    // A volume with its issue before the pages: "47(8):", "52:".
    return term[end - 1] == u':' && end > 1 && (term[end - 2].isDigit() || term[end - 2] == u')');
}

// Whether two terms read as one across the blank between them.
bool standTogether(QStringView left, QStringView right) {
    if (right.isEmpty())
        return false;
    if (right[0].isDigit())
        return endsWithNumber(left) || isDesignation(left) || isName(left);
    if (isName(left) && isRomanNumber(right))
        return true;
    return left.back().isDigit() && isUnit(leadingSymbol(right));
}

bool holdsLetterOrDigit(QStringView term) {
    return std::any_of(term.begin(), term.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

}  // namespace

QList<KeptRun> keptRunsOf(QStringView text) {
    // The terms, each [from, to), and whether each stands with the one before it.
    struct Term {
        int from, to;
        bool withBefore;
    };
    QList<Term> terms;
    for (int i = 0; i < text.size();) {
        if (!inTerm(text[i])) {
            ++i;
            continue;
        }
        int end = i;
        while (end < text.size() && inTerm(text[end]))
            ++end;
        bool with = false;
        if (!terms.isEmpty() && terms.last().to + 1 == i && text[i - 1].isSpace()) {
            const Term& before = terms.last();
            with = text[i - 1].unicode() == metrics::kNoBreakSpace ||
                   standTogether(text.mid(before.from, before.to - before.from), text.mid(i, end - i));
        }
        terms.append(Term{i, end, with});
        i = end;
    }
    QList<KeptRun> runs;
    for (qsizetype k = 0; k < terms.size();) {
        qsizetype last = k;
        while (last + 1 < terms.size() && terms[last + 1].withBefore)
            ++last;
        if (last > k)
            runs.append(KeptRun{terms[k].from, terms[last].to});
        for (qsizetype t = k; t <= last; ++t) {
            const QStringView term = text.mid(terms[t].from, terms[t].to - terms[t].from);
            if (term.size() > 1 && term.size() <= kLongestKeptTerm && holdsLetterOrDigit(term))
                runs.append(KeptRun{terms[t].from, terms[t].to});
        }
        k = last + 1;
    }
    return runs;
}

}  // namespace word::layout
