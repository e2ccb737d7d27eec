#pragma once
// A Word form as it prints: converted to PDF by LibreOffice under a set of faces that stands
// in for SimSun and SimHei (a fontconfig file of the test's own), each page read back as text
// (pdftotext) and as a picture (pdftoppm), where the lines of its tables are found.
#include "platform/word/LibreOffice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <span>

namespace printed {

// A set of faces that stands in for SimSun and SimHei, as a machine may have it. LibreOffice
// converts under a fontconfig file of the test's own, in one of two ways. Aliased: it lists the
// set's folders and the Latin faces' only and names the set's faces for SimSun and SimHei, so
// whatever else the machine has installed plays no part. As installed: it lists the folders of
// the set's packages beside those of DejaVu, Liberation and LibreOffice's own fonts and takes
// the system's rules (conf.d), as a machine with these fonts alone has it; nothing names SimSun
// or SimHei, so LibreOffice's own substitutions and the fallbacks of each character decide.
struct FontSet {
    const char* name;
    const char* package;  // the Debian package that installs it
    const char* song;     // the face standing in for SimSun
    const char* hei;      // for SimHei
    bool asInstalled = false;
    std::initializer_list<const char*> alsoInstalled = {};  // other faces whose folders it lists
};

inline const FontSet kFontSets[] = {
    {"AR PL UMing", "fonts-arphic-uming", "AR PL UMing CN", "AR PL UMing CN"},
    {"Noto CJK", "fonts-noto-cjk", "Noto Serif CJK SC", "Noto Sans CJK SC"},
    {"WenQuanYi", "fonts-wqy-zenhei", "WenQuanYi Zen Hei", "WenQuanYi Micro Hei"},
    {"AR PL UMing as installed", "fonts-arphic-uming", "AR PL UMing CN", "AR PL UMing CN", true},
    {"Noto CJK as installed", "fonts-noto-cjk", "Noto Serif CJK SC", "Noto Sans CJK SC", true, {"AR PL UMing CN"}},
    {"WenQuanYi as installed", "fonts-wqy-zenhei", "WenQuanYi Zen Hei", "WenQuanYi Micro Hei", true},
};

// The faces whose folders a set as installed lists besides its own: the system's sans and
// serif faces, and LibreOffice's own symbols.
inline const char* const kInstalledBeside[] = {"DejaVu Sans", "DejaVu Serif", "Liberation Serif", "Liberation Sans",
                                               "OpenSymbol"};
// The system's rules a set as installed follows.
inline const char kSystemRules[] = "/etc/fonts/conf.d";

// Times New Roman's metric twin, and a sans face for what names none (fonts-liberation).
inline const char kLatinSerif[] = "Liberation Serif";
inline const char kLatinSans[] = "Liberation Sans";

// The folders of a family's files, as the machine's own fontconfig knows them; none when the
// family is not installed.
inline QStringList foldersOf(const char* family) {
    QProcess p;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("FONTCONFIG_FILE"));
    p.setProcessEnvironment(environment);
    p.start(QStringLiteral("fc-list"),
            {QStringLiteral("-f"), QStringLiteral("%{file}\\n"), QStringLiteral(":family=") + QString::fromUtf8(family)});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    QStringList folders;
    for (const QString& file : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (const QString folder = QFileInfo(file).absolutePath(); !folders.contains(folder))
            folders << folder;
    return folders;
}

// The folders of a font set's faces and the Latin faces' (as installed, those of the faces
// beside them too); none when any of its own is not installed.
inline QStringList foldersOf(const FontSet& set) {
    QStringList folders;
    auto add = [&folders](const QStringList& found) {
        for (const QString& f : found)
            if (!folders.contains(f))
                folders << f;
    };
    for (const char* family : {set.song, set.hei, kLatinSerif, kLatinSans}) {
        const QStringList found = foldersOf(family);
        if (found.isEmpty())
            return {};
        add(found);
    }
    if (set.asInstalled) {
        for (const char* family : set.alsoInstalled)
            add(foldersOf(family));
        for (const char* family : kInstalledBeside)
            add(foldersOf(family));
    }
    return folders;
}

// Writes the font set's fontconfig file into folder (its cache beside it, never the machine's):
// the set's folders, and SimSun and SimHei taken by the set's faces, or the system's rules for
// a set as installed. Returns its path.
inline QString writeFontConfig(const FontSet& set, const QStringList& folders, const QDir& folder) {
    auto alias = [](const char* family, std::initializer_list<const char*> faces) {
        QString prefer;
        for (const char* face : faces)
            prefer += QStringLiteral("<family>%1</family>").arg(QString::fromUtf8(face));
        return QStringLiteral("<alias binding=\"same\"><family>%1</family><prefer>%2</prefer></alias>\n")
            .arg(QString::fromUtf8(family), prefer);
    };
    QString xml = QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n");
    for (const QString& f : folders)
        xml += QStringLiteral("<dir>%1</dir>\n").arg(f.toHtmlEscaped());
    if (set.asInstalled) {
        xml += QStringLiteral("<include ignore_missing=\"yes\">%1</include>\n").arg(QString::fromLatin1(kSystemRules));
    } else {
        xml += alias("SimSun", {set.song}) + alias("SimHei", {set.hei}) + alias("Times New Roman", {kLatinSerif}) +
               alias("serif", {kLatinSerif, set.song}) + alias("sans-serif", {kLatinSans, set.hei}) +
               alias("monospace", {kLatinSans, set.hei});
    }
    xml += QStringLiteral("<cachedir>%1</cachedir>\n").arg(folder.filePath(QStringLiteral("cache")).toHtmlEscaped());
    xml += QStringLiteral("</fontconfig>\n");
    QDir().mkpath(folder.path());
    const QString path = folder.filePath(QStringLiteral("fonts.conf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(xml.toUtf8()) < 0) {
        ADD_FAILURE() << "cannot write " << path.toStdString();
        return {};
    }
    return path;
}

inline QString pdftotext(const QStringList& arguments) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), arguments);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The forms' pages have margins of an inch above and below the body.
inline constexpr double kMargin = 72;

// A row of a table as drawn on a page: its top and its height, as shares of the body's height
// from the body's top.
struct TableRow {
    double top = 0;
    double height = 0;
};

// A piece of a page's text set in one size: its size in points, and its top and bottom as
// shares of the body's height from the body's top.
struct TextRun {
    QString text;
    double points = 0;
    double top = 0;
    double bottom = 0;
};

// The pages of a printed form: the text of each, how far down its body the text (or a table's
// rows left empty to be written in) reaches,
// from 0 (nothing) to 1 (the body's foot), the footer not counted, its table rows, and its
// text in the sizes it is set in.
struct Printed {
    QString file;
    QStringList pages;
    QList<double> reach;
    QList<QList<TableRow>> rows;
    QList<int> leftEdgeCuts;  // each page's (DrawnPage::leftEdgeCuts)
    QList<QList<TextRun>> runs;
};

// A line of a table drawn across most of a page's body: its height and its ends, in dots.
struct DrawnLine {
    int y, from, to;
};

// A page as pdftoppm draws it, in grey.
class DrawnPage {
public:
    explicit DrawnPage(const QImage& page) : grey_(page.convertToFormat(QImage::Format_Grayscale8)) {
        for (int y = 0; y < grey_.height(); ++y) {
            // The longest run of dark dots, gaps of a dot allowed.
            int bestFrom = 0, bestTo = -1, from = -1, last = -10;
            for (int x = 0; x < grey_.width(); ++x) {
                if (!dark(x, y))
                    continue;
                if (x - last > 2)
                    from = x;
                last = x;
                if (last - from > bestTo - bestFrom)
                    bestFrom = from, bestTo = last;
            }
            if (bestTo - bestFrom < grey_.width() * 3 / 10)
                continue;
            if (!lines_.isEmpty() && y - lines_.last().y <= 2)
                lines_.last().y = y;  // the same line, a dot or two thick
            else
                lines_.append({y, bestFrom, bestTo});
        }
    }

    // The rows of the tables, as shares of the body's height: a row is the room between two
    // lines of a table, joined by the table's line down its left edge.
    QList<TableRow> tableRows(int dpi) const {
        const double margin = kMargin * dpi / 72;
        const double body = grey_.height() - 2.0 * margin;
        QList<TableRow> rows;
        for (qsizetype i = 0; i + 1 < lines_.size(); ++i) {
            const DrawnLine& top = lines_[i];
            const DrawnLine& bottom = lines_[i + 1];
            if (edgeDrawn(std::max(top.from, bottom.from), top.y, bottom.y))
                rows << TableRow{(top.y - margin) / body, (bottom.y - top.y) / body};
        }
        return rows;
    }

    // The places where a table's left edge is cut: between two lines of one table (one after
    // the other, joined by its right edge), no line down its left edge, as where a record's
    // number is drawn beside only some of the record's rows.
    int leftEdgeCuts() const {
        int cuts = 0;
        for (qsizetype first = 0, last = 0; first < lines_.size(); first = last + 1) {
            last = first;
            while (last + 1 < lines_.size() && std::abs(lines_[last + 1].to - lines_[last].to) <= 3 &&
                   edgeDrawn(lines_[last].to - 1, lines_[last].y, lines_[last + 1].y))
                ++last;
            int left = lines_[first].from;
            for (qsizetype i = first; i <= last; ++i)
                left = std::min(left, lines_[i].from);
            for (qsizetype i = first; i < last; ++i)
                cuts += edgeDrawn(left, lines_[i].y, lines_[i + 1].y) ? 0 : 1;
        }
        return cuts;
    }

private:
    bool dark(int x, int y) const { return grey_.constScanLine(y)[x] < 160; }
    // A line down at x (or a dot to its right) between two heights, nearly all the way.
    bool edgeDrawn(int x, int top, int bottom) const {
        int joined = 0;
        for (int y = top + 1; y < bottom; ++y)
            joined += dark(x, y) || dark(std::min(x + 1, int(grey_.width()) - 1), y) ? 1 : 0;
        return joined >= (bottom - top - 1) * 95 / 100;
    }

    QImage grey_;
    QList<DrawnLine> lines_;
};

// Every page of a PDF as pdftoppm draws it.
inline void forEachDrawnPage(const QString& pdf, int dpi, const std::function<void(const DrawnPage&)>& look) {
    QTemporaryDir pictures;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), pdf,
                                         pictures.filePath(QStringLiteral("page"))});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return;
    const QStringList files = QDir(pictures.path()).entryList({QStringLiteral("page-*.pgm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        look(DrawnPage(QImage(pictures.filePath(file))));
}

// The text of every page of a PDF in the sizes it is set in, as pdftohtml reads it: each piece
// of a line in one face and size. Its XML gives sizes at three times their points.
inline QList<QList<TextRun>> textRunsOf(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-stdout"),
                                          QStringLiteral("-q"), QStringLiteral("-zoom"), QStringLiteral("3"), pdf});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return {};
    static const QRegularExpression font(QStringLiteral("<fontspec id=\"(\\d+)\" size=\"(-?[\\d.]+)\""));
    static const QRegularExpression page(QStringLiteral("<page [^>]*height=\"([\\d.]+)\""));
    static const QRegularExpression text(
        QStringLiteral("<text top=\"(-?[\\d.]+)\" left=\"[^\"]*\" width=\"[^\"]*\" height=\"([\\d.]+)\" font=\"(\\d+)\">(.*)</text>"));
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    constexpr double kZoom = 3;
    QHash<QString, double> sizes;
    QList<QList<TextRun>> pages;
    double top = 0, body = 1;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (const auto f = font.match(line); f.hasMatch()) {
            sizes.insert(f.captured(1), f.captured(2).toDouble() / kZoom);
        } else if (const auto g = page.match(line); g.hasMatch()) {
            top = kMargin * kZoom;
            body = g.captured(1).toDouble() - 2 * top;
            pages.append(QList<TextRun>());
        } else if (const auto t = text.match(line); t.hasMatch() && !pages.isEmpty()) {
            QString content = t.captured(4).remove(tags);
            content.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
            content.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            const double y = t.captured(1).toDouble();
            pages.last().append(TextRun{content, sizes.value(t.captured(3)), (y - top) / body, (y + t.captured(2).toDouble() - top) / body});
        }
    }
    return pages;
}

inline Printed printedOf(const QString& pdf) {
    Printed printed;
    printed.file = pdf;
    // In the order of the content, so that a cell's lines stay together; pages end with a form feed.
    printed.pages = pdftotext({QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
                        .split(QLatin1Char('\f'));
    if (!printed.pages.isEmpty() && printed.pages.last().trimmed().isEmpty())
        printed.pages.removeLast();  // after the last page's feed
    static const QRegularExpression page(QStringLiteral("<page [^>]*height=\"([\\d.]+)\""));
    static const QRegularExpression word(QStringLiteral("<word [^>]*yMax=\"([\\d.]+)\""));
    const QString boxes = pdftotext({QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    for (const QString& part : boxes.split(QStringLiteral("</page>")).mid(0, printed.pages.size())) {
        const double height = page.match(part).captured(1).toDouble();
        double lowest = kMargin;
        for (auto w = word.globalMatch(part); w.hasNext();)
            if (const double y = w.next().captured(1).toDouble(); y < height - kMargin)
                lowest = std::max(lowest, y);
        printed.reach << (lowest - kMargin) / (height - 2 * kMargin);
    }
    constexpr int kDpi = 100;
    forEachDrawnPage(pdf, kDpi, [&printed](const DrawnPage& page) {
        printed.rows << page.tableRows(kDpi);
        printed.leftEdgeCuts << page.leftEdgeCuts();
    });
    for (qsizetype p = 0; p < printed.reach.size() && p < printed.rows.size(); ++p)
        if (!printed.rows[p].isEmpty())
            printed.reach[p] = std::max(printed.reach[p], printed.rows[p].last().top + printed.rows[p].last().height);
    printed.runs = textRunsOf(pdf);
    return printed;
}

// Converts the files to PDF under each font set, each set in its own folder, and hands the
// printed pages of every file to check, in the order of files, set after set. The sets convert
// side by side, each LibreOffice with its own fontconfig file, and each file is read back at once
// with the others: the converters and readers are programs of their own. Returns the sets that
// are not installed (their packages, with fonts-liberation for the Latin faces).
inline QStringList underEachFontSet(const QStringList& files, const QDir& out, std::span<const FontSet> sets,
                             const std::function<void(const QList<Printed>&)>& check) {
    QStringList missing;
    struct Run {
        const FontSet* set;
        std::future<QList<Printed>> printed;
    };
    std::vector<Run> runs;
    for (const FontSet& set : sets) {
        const QStringList fontFolders = foldersOf(set);
        if (fontFolders.isEmpty()) {
            if (!missing.contains(QString::fromUtf8(set.package)))
                missing << QString::fromUtf8(set.package);
            continue;
        }
        const QDir folder(out.filePath(QString::fromUtf8(set.name).replace(QLatin1Char(' '), QLatin1Char('-'))));
        const QString config = writeFontConfig(set, fontFolders, folder);
        if (config.isEmpty())
            continue;
        runs.push_back({&set, std::async(std::launch::async, [files, folder, config] {
                            const QStringList pdfs =
                                word::LibreOffice::convert(files, QStringLiteral("pdf"), folder.filePath(QStringLiteral("pdf")),
                                                           180000, {}, {QStringLiteral("FONTCONFIG_FILE=") + config});
                            std::vector<std::future<Printed>> reading;
                            for (const QString& pdf : pdfs)
                                reading.push_back(std::async(std::launch::async, printedOf, pdf));
                            QList<Printed> printed;
                            for (std::future<Printed>& r : reading)
                                printed << r.get();
                            return printed;
                        })});
    }
    for (Run& run : runs) {
        SCOPED_TRACE(run.set->name);
        check(run.printed.get());
    }
    return missing;
}

// Whether the programs that print and read back the forms are installed: LibreOffice, and
// pdftotext, pdftoppm and fc-list.
inline bool canPrint() {
    if (!word::LibreOffice::isInstalled())
        return false;
    for (const char* tool : {"pdftotext", "pdftoppm", "fc-list"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return false;
    return true;
}
inline constexpr char kCannotPrint[] = "LibreOffice, pdftotext, pdftoppm or fc-list is not installed";

// Why a test skipped the font sets it could not check under.
inline std::string notInstalled(const QStringList& packages) {
    return "not checked under the font sets of " + packages.join(QStringLiteral(", ")).toStdString() +
           " (with fonts-liberation for the Latin faces), not installed: bash scripts/install-deps.sh --with-office "
           "installs them";
}

// A page's number as the footer prints it ("- 3 -"), at the end of its text.
inline const QRegularExpression& pageNumber() {
    static const QRegularExpression number(QStringLiteral("-\\s*(\\d+)\\s*-\\s*$"));
    return number;
}

inline QString withoutPageNumber(const QString& page) { return QString(page).remove(pageNumber()); }

// The same without blanks (a label spread over its cell reads "申 请 日 期"), no-break spaces too.
inline QString compact(const QString& text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    return QString(text).remove(blanks);
}
inline QString contentOf(const QString& page) { return compact(withoutPageNumber(page)); }

// The pieces of text printed inside a table row of a page.
inline QList<TextRun> runsOfRow(const QList<TextRun>& runs, const TableRow& row) {
    constexpr double kSlack = 0.002;
    QList<TextRun> inside;
    for (const TextRun& r : runs)
        if (r.top >= row.top - kSlack && r.bottom <= row.top + row.height + kSlack)
            inside << r;
    return inside;
}

// The text printed inside a table row of a page, without blanks.
inline QString textOfRow(const QList<TextRun>& runs, const TableRow& row) {
    QString text;
    for (const TextRun& r : runsOfRow(runs, row))
        text += compact(r.text);
    return text;
}

// A row left empty to be written in: nothing printed in it but, perhaps, its number.
inline bool isEmptyRow(const QList<TextRun>& runs, const TableRow& row) {
    const QString text = textOfRow(runs, row);
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() || c.isPunct(); });
}

// The pages (0-based) that hold nothing of a table but empty rows below its repeated heading:
// the page starts inside a table (its first row at the top of the body, the row of headings it
// repeats, a row whose text an earlier page printed), and every row of that table on the page
// below the repeated heading is empty.
inline QList<int> pagesOfEmptyRows(const Printed& printed) {
    constexpr double kTop = 0.03;     // of the body: a table that goes on from the page before
    constexpr double kJoined = 0.002;  // rows of one table touch
    QList<int> pages;
    for (int p = 1; p < printed.rows.size(); ++p) {
        const QList<TableRow>& rows = printed.rows[p];
        const QList<TextRun> runs = printed.runs.value(p);
        if (rows.isEmpty() || rows[0].top > kTop)
            continue;
        qsizetype end = 1;  // the table's rows on this page
        while (end < rows.size() && std::abs(rows[end].top - (rows[end - 1].top + rows[end - 1].height)) < kJoined)
            ++end;
        const QString first = textOfRow(runs, rows[0]);
        bool repeated = false;
        for (int q = 0; q < p && !repeated && !isEmptyRow(runs, rows[0]); ++q)
            for (const TableRow& earlier : printed.rows[q])
                repeated = repeated || textOfRow(printed.runs.value(q), earlier) == first;
        const qsizetype from = repeated ? 1 : 0;
        if (end > from && std::all_of(rows.begin() + from, rows.begin() + end, [&runs](const TableRow& r) { return isEmptyRow(runs, r); }))
            pages << p;
    }
    return pages;
}

// A page whose text ends higher up holds almost nothing: a few lines run over from the page
// before (a page of instructions ends lower).
inline constexpr double kLeastReach = 0.2;

// The first page (0-based) whose text holds text, -1 when none does.
inline int pageOf(const QStringList& pages, const QString& text) {
    for (int p = 0; p < pages.size(); ++p)
        if (contentOf(pages[p]).contains(compact(text)))
            return p;
    return -1;
}

// The last page (0-based) whose text holds text, -1 when none does.
inline int lastPageOf(const QStringList& pages, const QString& text) {
    for (int p = int(pages.size()) - 1; p >= 0; --p)
        if (contentOf(pages[p]).contains(compact(text)))
            return p;
    return -1;
}

// The first words of what a template source starts on a new page ("---" and "+++"), as they
// print: its heading or paragraph up to its first bookmark.
inline QStringList pageStartsOf(const char* templateSource) {
    QFile file(QStringLiteral(SOURCE_DIR "/output/templates/") + QString::fromLatin1(templateSource));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << templateSource;
    static const QRegularExpression options(QStringLiteral("^(?:\\[[^\\]]*\\]\\s*)?(?:={1,3}|\\^|>)?\\s*"));
    QStringList starts;
    bool afterBreak = false;
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line == QLatin1String("---") || line == QLatin1String("+++")) {
            afterBreak = true;
        } else if (afterBreak && !line.isEmpty() && !line.startsWith(QLatin1Char('#')) && !line.startsWith(QLatin1Char('@'))) {
            const QString text = QString(line).remove(options);
            starts << compact(text.left(text.indexOf(QLatin1Char('{')))).remove(QStringLiteral("**")).remove(QLatin1Char('\\'));
            afterBreak = false;
        }
    }
    return starts;
}

// The headings and captions of a template source, as they print: its "=", "==" and "==="
// lines and its paragraphs of bold text alone.
inline QStringList headingsOf(const char* templateSource) {
    QFile file(QStringLiteral(SOURCE_DIR "/output/templates/") + QString::fromLatin1(templateSource));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << templateSource;
    static const QRegularExpression heading(QStringLiteral("^(?:\\[[^\\]]*\\]\\s*)?(?:={1,3} (.+)|\\*\\*([^*]+)\\*\\*)$"));
    QStringList headings;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const auto m = heading.match(line.trimmed());
        if (m.hasMatch() && !line.contains(QLatin1Char('{')))
            headings << compact(m.captured(1) + m.captured(2)).remove(QLatin1Char('\\'));
    }
    return headings;
}

// The checks every printed form passes: no page is empty or holds almost nothing but a page
// that starts a section (a short one before a closing section stands alone), none ends
// with a heading or caption, and from the page that is numbered 1 on each carries its number
// (the pages before it none).
inline void expectWellSetPages(const Printed& printed, const QStringList& headings, int firstNumbered) {
    static const QRegularExpression bareMask(QStringLiteral("(^|\\s)2\\s+-(\\s|$)"));
    const QStringList& pages = printed.pages;
    for (int p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(QStringLiteral("page %1 of %2").arg(p + 1).arg(pages.size()).toStdString());
        const QString content = contentOf(pages[p]);
        EXPECT_FALSE(content.isEmpty()) << "an empty page";
        // A page that starts with a heading holds its section, however short.
        if (std::none_of(headings.begin(), headings.end(), [&content](const QString& h) { return content.startsWith(h); })) {
            EXPECT_GE(printed.reach.value(p), kLeastReach) << "a page holding almost nothing:\n" << pages[p].toStdString();
        }
        for (const QString& h : headings)
            EXPECT_FALSE(content.endsWith(h)) << "the page ends with " << h.toStdString();
        EXPECT_FALSE(withoutPageNumber(pages[p]).contains(bareMask)) << "a bare mask";
        const auto number = pageNumber().match(pages[p].trimmed());
        if (p + 1 < firstNumbered)
            EXPECT_FALSE(number.hasMatch()) << pages[p].right(40).toStdString();
        else
            EXPECT_EQ(number.captured(1).toInt(), p + 2 - firstNumbered) << pages[p].right(40).toStdString();
    }
}


// The labels of a template source's tables as they print: each paragraph of a cell that holds
// no bookmark, its markers taken off, when short (a heading or a label, not a sentence); a label
// the form sets over two lines in one of its tables is not one there.
inline QStringList labelsOf(const char* templateSource) {
    QFile file(QStringLiteral(SOURCE_DIR "/output/templates/") + QString::fromLatin1(templateSource));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << templateSource;
    static const QRegularExpression options(QStringLiteral("^\\[[^\\]]*\\]\\s*"));
    static const QRegularExpression markers(QStringLiteral("^[\\^<>] "));
    QStringList labels;
    QStringList splitThere;  // labels the form sets over two lines somewhere
    for (QString line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        line = line.trimmed().remove(options);
        if (!line.startsWith(QLatin1Char('|')))
            continue;
        for (const QString& cell : line.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            if (cell.contains(QLatin1Char('{')))
                continue;
            if (cell.contains(QStringLiteral("\\n")))
                splitThere << compact(QString(cell).remove(markers).remove(QStringLiteral("**")).remove(QStringLiteral("\\n")).remove(QLatin1Char('\\')));
            for (QString paragraph : cell.trimmed().split(QStringLiteral("\\n"))) {
                paragraph = compact(paragraph.remove(markers).remove(QStringLiteral("**")).remove(QLatin1Char('\\')));
                if (paragraph.size() >= 2 && paragraph.size() <= 12 && !paragraph.contains(QChar(0x3000)) &&
                    !paragraph.contains(QLatin1Char('#')) && !labels.contains(paragraph))
                    labels << paragraph;
            }
        }
    }
    for (const QString& split : splitThere)
        labels.removeAll(split);
    return labels;
}

// A printing of a word: the part of it on each line it takes, and whether it starts its first
// line (else it follows other text there).
struct Printing {
    QStringList lines;
    bool startsLine = true;
};

// Each printing of a word in a page's text as pdftotext -raw gives it, where a cell's lines
// follow one another (lines of the text, or pieces of them between blanks, make up the word
// together). A word printed whole on one line is one part; none when it is not printed.
inline QList<Printing> printingsOfWord(const QString& page, const QString& word) {
    struct Piece {
        QString text;
        bool lineBefore;  // a new line starts the piece
    };
    QList<Piece> pieces;
    QString current;
    bool lineBefore = true;  // a line ended since the last piece
    for (const QChar c : page) {
        if (!c.isSpace()) {
            current += c;
            continue;
        }
        if (!current.isEmpty())
            pieces.append({current, lineBefore});
        if (!current.isEmpty() || c == QLatin1Char('\n') || c == QLatin1Char('\f'))
            lineBefore = c == QLatin1Char('\n') || c == QLatin1Char('\f') || (current.isEmpty() && lineBefore);
        current.clear();
    }
    if (!current.isEmpty())
        pieces.append({current, lineBefore});
    QList<Printing> printings;
    for (qsizetype k = 0; k < pieces.size(); ++k) {
        if (!word.startsWith(pieces[k].text))
            continue;
        QString joined = pieces[k].text;
        QStringList lines{pieces[k].text};
        for (qsizetype m = k + 1; m < pieces.size() && joined.size() < word.size(); ++m) {
            joined += pieces[m].text;
            if (pieces[m].lineBefore)
                lines << pieces[m].text;
            else
                lines.last() += pieces[m].text;
            if (!word.startsWith(joined))
                break;
        }
        if (joined == word)
            printings << Printing{lines, pieces[k].lineBefore};
    }
    return printings;
}

// The lines each printing of a word takes: 1 for a word printed whole on one line.
inline QList<int> linesOfWord(const QString& page, const QString& word) {
    QList<int> lines;
    for (const Printing& printing : printingsOfWord(page, word))
        lines << int(printing.lines.size());
    return lines;
}

// Characters a text takes on a line: a Chinese character (or a full-width sign) one, a Latin
// letter, a digit or a sign about half.
inline double charactersOf(const QString& text) {
    double characters = 0;
    for (const QChar c : text)
        characters += c.unicode() >= 0x2E80 ? 1 : 0.5;
    return characters;
}

// The free texts of a page printed narrower than so many characters a line: a printing over
// several lines with a whole line shorter (its last line and a first that follows other text
// are not whole).
inline QStringList narrowTexts(const QString& page, const QStringList& texts, double least) {
    QStringList narrow;
    for (const QString& text : texts)
        for (const Printing& printing : printingsOfWord(page, compact(text)))
            for (qsizetype l = printing.startsLine ? 0 : 1; l + 1 < printing.lines.size(); ++l)
                if (charactersOf(printing.lines[l]) < least && !narrow.contains(text))
                    narrow << text;
    return narrow;
}

// The printings of texts (each line of them, "/" between) of which a line holds a single
// character of the text: a letter, a digit or a Chinese character, the signs beside it aside.
inline QStringList orphanedTexts(const QString& page, const QStringList& texts) {
    QStringList orphaned;
    for (const QString& text : texts)
        for (const Printing& printing : printingsOfWord(page, compact(text))) {
            const bool orphan = printing.lines.size() > 1 && std::any_of(printing.lines.begin(), printing.lines.end(), [](const QString& line) {
                return std::count_if(line.begin(), line.end(), [](QChar c) { return !c.isPunct() && !c.isSymbol(); }) == 1;
            });
            if (orphan && !orphaned.contains(printing.lines.join(QLatin1Char('/'))))
                orphaned << printing.lines.join(QLatin1Char('/'));
        }
    return orphaned;
}

// The words of a page broken inside across lines.
inline QStringList brokenWords(const QString& page, const QStringList& words) {
    QStringList broken;
    for (const QString& word : words) {
        const QList<int> lines = linesOfWord(page, word);
        if (std::any_of(lines.begin(), lines.end(), [](int n) { return n > 1; }))
            broken << word;
    }
    return broken;
}

// Each file prints on the same pages under every font set: as many pages, each line of each
// holding the same characters, so that no page breaks elsewhere under another face whatever
// goes before it. Punctuation is left out of the comparison: a sign hanging in the margin at a
// line's end is not read back from every face.
inline void expectSameLayout(const QList<QList<Printed>>& underEachSet) {
    auto linesOf = [](const QString& page) {
        QStringList lines;
        for (QString line : withoutPageNumber(page).split(QLatin1Char('\n'))) {
            line = compact(line);
            line.removeIf([](QChar ch) { return ch.isPunct(); });
            if (!line.isEmpty())
                lines << line;
        }
        return lines;
    };
    for (qsizetype set = 1; set < underEachSet.size(); ++set)
        for (qsizetype f = 0; f < underEachSet[0].size(); ++f) {
            const Printed& first = underEachSet[0][f];
            const Printed& other = underEachSet[set].value(f);
            // Each set's files lie in a folder named after it.
            auto setOf = [](const Printed& p) { return QFileInfo(p.file).dir().absolutePath().section(QLatin1Char('/'), -2, -2); };
            SCOPED_TRACE(QStringLiteral("%1 under %2 and %3").arg(QFileInfo(first.file).fileName(), setOf(first), setOf(other)).toStdString());
            EXPECT_EQ(other.pages.size(), first.pages.size()) << "the pages differ between font sets";
            for (qsizetype p = 0; p < std::min(first.pages.size(), other.pages.size()); ++p) {
                const QStringList a = linesOf(first.pages[p]);
                const QStringList b = linesOf(other.pages[p]);
                if (a == b)
                    continue;
                qsizetype at = 0;
                while (at < a.size() && at < b.size() && a[at] == b[at])
                    ++at;
                ADD_FAILURE() << "page " << p + 1 << " differs between font sets from line " << at + 1 << ": "
                              << a.value(at).toStdString() << " / " << b.value(at).toStdString();
                break;
            }
        }
}

}  // namespace printed
