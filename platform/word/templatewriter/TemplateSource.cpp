/*
 * Reads the text form of a template into blocks (paragraphs, tables, page and section breaks) in
 * one pass over its lines. Parser takes the bracketed options off a line, repeats the line for
 * each number of a range and passes it to parseBlock, which sends rows on to parseRow. Consecutive
 * rows gather in one open table, which closeTable adds to the blocks at an empty line, at a block
 * that is not a row or at the end. Rows of a group are held back until the group is complete. A
 * syntax error throws an AppError with source name and line, so no half-read template is returned.
 */
#include "platform/word/templatewriter/TemplateSource.h"

#include "platform/AppError.h"
#include "platform/word/package/Ooxml.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <utility>

namespace word {

namespace {

// Defaults double as "not given", which parseRow needs to tell what a row takes from the row
// above: a minHeight of -1, empty widths and a fontSize of 0 are inherited, while an explicit h=0
// ends an inherited height.
struct LineOptions {
    int from = 0, to = 0;  // a range when to > 0
    int minHeight = -1;    // -1: not given
    QList<int> widths;
    bool heading = false;
    bool joined = false;
    bool lines = false;
    int fontSize = 0;  // half-points
    int spaceBefore = 0;
    bool keep = false;
    int group = 1;  // lines repeated together with a range
    bool sample = false;
    bool exact = false;
};

bool holdsBookmark(const TemplateLine& line) {
    return std::any_of(line.begin(), line.end(),
                       [](const TemplateInline& i) { return i.kind == TemplateInline::Kind::Bookmark; });
}

bool holdsBookmark(const TemplateRow& row) {
    return std::any_of(row.cells.begin(), row.cells.end(), [](const TemplateLine& c) { return holdsBookmark(c); });
}

// One instance reads one text: run moves the result out, and the bookmark names seen stay in
// lines_.
class Parser {
public:
    Parser(const QString& sourceName) : sourceName_(sourceName) {}

    TemplateSource run(const QString& text) {
        const QStringList lines = text.split(QLatin1Char('\n'));
        // The counter is a member so that fail and addBookmark can tell the current line. Trimming
        // also drops the carriage return of Windows line ends.
        for (lineNumber_ = 1; lineNumber_ <= lines.size(); ++lineNumber_)
            parseLine(lines[lineNumber_ - 1].trimmed());
        // Rows of an unfinished group have not reached the table yet, so ending here without an
        // error would lose them.
        if (!group_.isEmpty())
            fail(QStringLiteral("group=%1 的行不足").arg(groupOptions_.group));
        // The last table may have no empty line after it.
        closeTable();
        return std::move(source_);
    }

private:
    [[noreturn]] void fail(const QString& reason) const {
        throw AppError(QStringLiteral("%1:%2: %3").arg(sourceName_).arg(lineNumber_).arg(reason));
    }

    void parseLine(QString line) {
        // While a group is open every line belongs to it, so an empty line or a comment between
        // its rows is refused by collectGroupLine.
        if (!group_.isEmpty()) {
            collectGroupLine(line);
            return;
        }
        if (line.isEmpty()) {
            closeTable();
            return;
        }
        // A comment does not close the table, so it may stand between two rows.
        if (line.startsWith(QLatin1Char('#')))
            return;
        // Set anew for each line. The prefix comes before the options, as in "@foot [pt=9] text".
        foot_ = line.startsWith(QStringLiteral("@foot "));
        if (foot_)
            line = line.mid(6).trimmed();
        const LineOptions options = takeOptions(line);
        if (options.group > 1) {
            if (options.to == 0 || !line.startsWith(QLatin1Char('|')) || foot_)
                fail(QStringLiteral("group= 只能用于带范围的表格行"));
            // Limits the rows written, not just the range: 1..300 with group=4 would make 1200
            // rows and is refused. Both factors are bounded already, so the product fits an int.
            if ((options.to - options.from + 1) * options.group > kMaxRangeEnd)
                fail(QStringLiteral("group= 重复的行超过 %1 行").arg(kMaxRangeEnd));
            groupOptions_ = options;
            group_ = {{line, options}};
            return;
        }
        if (options.sample) {
            if (options.to > 0 || !line.startsWith(QLatin1Char('|')) || !table_)
                fail(QStringLiteral("sample 只能用于表格中不带范围的行"));
            // A sample is parsed like any other row, so it takes widths, height and size from the
            // row above and passes the same checks. It is then moved out of rows, so later rows do
            // not inherit from it and closeTable does not see it.
            parseRow(line, std::nullopt, options);
            if (holdsBookmark(table_->rows.last()))
                fail(QStringLiteral("sample 行不能有书签"));
            table_->samples.append(table_->rows.takeLast());
            return;
        }
        if (options.to == 0) {
            parseBlock(line, std::nullopt, options);
            return;
        }
        // Each number gives a complete copy of the line: "{name#}" with 1..3 makes name1, name2
        // and name3. A bookmark without "#" fails as a duplicate at the second number.
        for (int n = options.from; n <= options.to; ++n)
            parseBlock(line, n, options);
    }

    // The options in brackets a line opens with (none: the defaults), taken off the line.
    LineOptions takeOptions(QString& line) {
        // Text that is to start with a bracket is written "\[", which does not match here and
        // loses its backslash in parseInline.
        if (!line.startsWith(QLatin1Char('[')))
            return {};
        const qsizetype end = line.indexOf(QLatin1Char(']'));
        if (end < 0)
            fail(QStringLiteral("选项缺少“]”"));
        const LineOptions options = parseOptions(line.mid(1, end - 1));
        line = line.mid(end + 1).trimmed();
        return options;
    }

    // A line of a group of rows repeated together; the group is written once complete.
    void collectGroupLine(QString line) {
        if (!line.startsWith(QLatin1Char('|')) && !line.startsWith(QLatin1Char('[')))
            fail(QStringLiteral("group=%1 后面应是表格行").arg(groupOptions_.group));
        const LineOptions options = takeOptions(line);
        // Range and count come from the group's first line alone; a later line may still carry row
        // options such as h= or w=.
        if (options.to > 0 || options.group > 1 || options.sample || !line.startsWith(QLatin1Char('|')))
            fail(QStringLiteral("group= 的后续行不能有范围、group= 或 sample"));
        group_.append({line, options});
        if (group_.size() < groupOptions_.group)
            return;
        // Emptying group_ first makes the next line of the text an ordinary one again.
        const QList<std::pair<QString, LineOptions>> lines = std::exchange(group_, {});
        // The numbers run outside and the lines inside: rows A and B with 1..2 come out as A1, B1,
        // A2, B2. All are written while the group's last line is current, so that is the line
        // their errors and bookmarks carry.
        for (int n = groupOptions_.from; n <= groupOptions_.to; ++n)
            for (qsizetype i = 0; i < lines.size(); ++i) {
                parseRow(lines[i].first, n, lines[i].second);
                // Every row of a round but its first is marked as belonging to the one above.
                table_->rows.last().grouped = i > 0;
            }
    }

    // The numbers of the options stay within what Word takes (22 inches, 1638 points) and a
    // range within a thousand rows, so that no mistyped value overflows what is made of it.
    static constexpr int kMaxTwips = 31680;
    static constexpr int kMaxPoints = 1638;
    static constexpr int kMaxRangeEnd = 1000;

    // The patterns let only digits through, so no value is negative and an upper limit is enough.
    // ok is false for a number too long for an int.
    int bounded(const QString& token, const QString& digits, int max) const {
        bool ok = false;
        const int value = digits.toInt(&ok);
        if (!ok || value > max)
            fail(QStringLiteral("选项“%1”的数值超出范围（最大 %2）").arg(token).arg(max));
        return value;
    }

    // Options are separated by blanks, so none may contain one.
    LineOptions parseOptions(const QString& text) {
        static const QRegularExpression range(QStringLiteral("^(\\d+)\\.\\.(\\d+)$"));
        static const QRegularExpression height(QStringLiteral("^h=(\\d+)$"));
        static const QRegularExpression widths(QStringLiteral("^w=(\\d+(?::\\d+)*)$"));
        // Only ".5" is allowed after the point because sizes are kept in half-points: pt=10.5
        // becomes 10 * 2 + 1 = 21.
        static const QRegularExpression points(QStringLiteral("^pt=(\\d+)(\\.5)?$"));
        static const QRegularExpression space(QStringLiteral("^sp=(\\d+)$"));
        static const QRegularExpression group(QStringLiteral("^group=(\\d+)$"));
        LineOptions options;
        for (const QString& token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (const auto m = range.match(token); m.hasMatch()) {
                options.from = bounded(token, m.captured(1), kMaxRangeEnd);
                options.to = bounded(token, m.captured(2), kMaxRangeEnd);
                // Equal ends are allowed and give a single copy.
                if (options.from > options.to)
                    fail(QStringLiteral("范围“%1”的起点大于终点").arg(token));
            } else if (const auto h = height.match(token); h.hasMatch()) {
                options.minHeight = bounded(token, h.captured(1), kMaxTwips);
            } else if (const auto pt = points.match(token); pt.hasMatch()) {
                options.fontSize = bounded(token, pt.captured(1), kMaxPoints) * 2 + (pt.hasCaptured(2) ? 1 : 0);
            } else if (const auto sp = space.match(token); sp.hasMatch()) {
                options.spaceBefore = bounded(token, sp.captured(1), kMaxTwips);
            } else if (token == QLatin1String("head")) {
                options.heading = true;
            } else if (token == QLatin1String("join")) {
                options.joined = true;
            } else if (token == QLatin1String("lines")) {
                options.lines = true;
            } else if (token == QLatin1String("keep")) {
                options.keep = true;
            } else if (token == QLatin1String("sample")) {
                options.sample = true;
            } else if (token == QLatin1String("exact")) {
                options.exact = true;
            } else if (const auto g = group.match(token); g.hasMatch()) {
                options.group = bounded(token, g.captured(1), kMaxRangeEnd);
            } else if (const auto w = widths.match(token); w.hasMatch()) {
                for (const QString& part : w.captured(1).split(QLatin1Char(':')))
                    options.widths.append(bounded(token, part, kMaxTwips));
                // A share of 0 would leave a column without width.
                if (options.widths.contains(0))
                    fail(QStringLiteral("宽度比例“%1”不能含 0").arg(token));
            } else {
                // Unknown words are errors, so that a mistyped option is not silently dropped.
                fail(QStringLiteral("无法识别的选项“%1”").arg(token));
            }
        }
        return options;
    }

    void parseBlock(const QString& line, std::optional<int> number, const LineOptions& options) {
        if (line.startsWith(QLatin1Char('|'))) {
            if (foot_)
                fail(QStringLiteral("页脚中不能有表格"));
            parseRow(line, number, options);
            return;
        }
        // Options that mean something only for rows are refused here; parseRow does the same for
        // those of paragraphs.
        if (options.minHeight >= 0 || !options.widths.isEmpty() || options.heading || options.joined || options.lines ||
            options.exact)
            fail(QStringLiteral("行高、宽度比例、head、join、lines 和 exact 只能用于表格行"));
        // The open table has to reach the blocks before this one does, or the order of the text
        // would change.
        closeTable();
        if (line.startsWith(QStringLiteral("@title "))) {
            source_.title = line.mid(7).trimmed();
        } else if (line == QLatin1String("---")) {
            source_.blocks.append(TemplatePageBreak{});
        } else if (line == QLatin1String("+++")) {
            source_.blocks.append(TemplateSectionBreak{});
        } else {
            const bool foot = foot_;
            const QString& body = line;
            // The blank is part of each marker: "== x" is a heading, "==x" plain text. It also
            // keeps "= " from matching the start of "== ".
            static const struct {
                const char* marker;
                TemplateParagraph::Style style;
            } kMarkers[] = {{"=== ", TemplateParagraph::Style::Heading2}, {"== ", TemplateParagraph::Style::Heading1},
                            {"= ", TemplateParagraph::Style::Title},      {"^ ", TemplateParagraph::Style::Centered},
                            {"> ", TemplateParagraph::Style::Right}};
            TemplateParagraph paragraph;
            QString text = body;
            for (const auto& m : kMarkers)
                if (body.startsWith(QLatin1String(m.marker))) {
                    paragraph.style = m.style;
                    text = body.mid(static_cast<qsizetype>(std::strlen(m.marker)));
                    break;
                }
            paragraph.content = parseInline(text, number);
            paragraph.fontSize = options.fontSize;
            paragraph.spaceBefore = options.spaceBefore;
            paragraph.keepWhole = options.keep;
            // Tested on the parsed content, so an escaped brace in a footer is still allowed.
            if (foot && holdsBookmark(paragraph.content))
                fail(QStringLiteral("页脚中不能有书签"));
            if (foot)
                source_.firstPageFoot.append(paragraph);
            else
                source_.blocks.append(paragraph);
        }
    }

    void parseRow(const QString& line, std::optional<int> number, const LineOptions& options) {
        // Split at unescaped bars; the escapes stay for the inline parser.
        QStringList cells;
        QString cell;
        // Starts at 1 to skip the opening bar.
        for (qsizetype i = 1; i < line.size(); ++i) {
            const QChar c = line.at(i);
            // The backslash and the character after it are taken as a pair: "| a\|b | c |" gives
            // the cells "a\|b" and "c", while in "\\|" the bar does end the cell.
            if (c == QLatin1Char('\\') && i + 1 < line.size()) {
                cell += c;
                cell += line.at(++i);
            } else if (c == QLatin1Char('|')) {
                cells.append(cell.trimmed());
                cell.clear();
            } else {
                cell += c;
            }
        }
        // Whatever follows the last bar must be blank. A lone "|" has no cell and fails too, while
        // "||" is a row with one empty cell.
        if (!cell.trimmed().isEmpty() || cells.isEmpty())
            fail(QStringLiteral("表格行必须以“|”结束"));
        if (options.spaceBefore > 0 || options.keep)
            fail(QStringLiteral("sp 和 keep 只能用于段落"));
        // The height must be given on the same row; one inherited from the row above is not
        // enough.
        if (options.exact && options.minHeight <= 0)
            fail(QStringLiteral("exact 需要 h= 给出行高"));
        TemplateRow row;
        row.minHeight = std::max(options.minHeight, 0);
        row.exactHeight = options.exact;
        row.widths = options.widths;
        row.heading = options.heading;
        row.joined = options.joined;
        // closeTable finds the end of the heading rows by this mark.
        row.repeated = number.has_value();
        row.fontSize = options.fontSize;
        for (const QString& c : cells) {
            if (c == QLatin1String("~")) {
                if (!table_ || table_->rows.isEmpty())
                    fail(QStringLiteral("“~”的上面没有单元格"));
                // A merged cell still adds an empty cell, so the indexes of the cells after it and
                // the count compared with the widths stay right.
                row.mergedAbove.append(int(row.cells.size()));
            }
            row.cells.append(c == QLatin1String("~") ? TemplateLine{} : parseCell(c, number));
        }
        if (!table_)
            table_ = TemplateTable{};
        // One row with the option sets it for the whole table.
        table_->lines = table_->lines || options.lines;
        if (!table_->rows.isEmpty()) {
            const TemplateRow& above = table_->rows.last();
            // Widths pass down only between rows of equal cell count, since shares for three cells
            // cannot divide two. Heading, joined and exact do not pass down and are given row by
            // row.
            if (row.widths.isEmpty() && above.cells.size() == row.cells.size())
                row.widths = above.widths;
            if (options.minHeight < 0)
                row.minHeight = above.minHeight;
            if (row.fontSize == 0)
                row.fontSize = above.fontSize;
        }
        // Inherited widths always fit, so this catches those written on the row itself.
        if (!row.widths.isEmpty() && row.widths.size() != row.cells.size())
            fail(QStringLiteral("宽度比例有 %1 项，而该行有 %2 个单元格").arg(row.widths.size()).arg(row.cells.size()));
        table_->rows.append(row);
    }

    // The text-only rows above a table's first repeated row head it; so does the text-only
    // first row of a table whose other rows are filled in.
    void closeTable() {
        // Callers close without asking whether a table is open, as several empty lines in a row
        // do.
        if (!table_)
            return;
        QList<TemplateRow>& rows = table_->rows;
        const auto firstRepeated = std::find_if(rows.begin(), rows.end(), [](const TemplateRow& r) { return r.repeated; });
        if (firstRepeated != rows.end()) {
            // Stops at the first row with a bookmark, so a filled-in row above the repeated ones,
            // and those after it, are not made headings.
            for (auto r = rows.begin(); r != firstRepeated && !holdsBookmark(*r); ++r)
                r->heading = true;
        } else if (rows.size() > 1 && rows[0].cells.size() > 1 && !holdsBookmark(rows[0]) && holdsBookmark(rows[1])) {
            // Needs more than one cell, so a single cell across the top is not taken for column
            // headings.
            rows[0].heading = true;
        }
        source_.blocks.append(*table_);
        // The next row then starts a new table, with nothing to inherit.
        table_.reset();
    }

    // A cell's paragraphs: "\n" starts a new one, and each may open with an alignment marker.
    TemplateLine parseCell(const QString& text, std::optional<int> number) {
        TemplateLine cell;
        QStringList paragraphs;
        QString current;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i) == QLatin1Char('\\') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('n')) {
                paragraphs << current;
                current.clear();
                ++i;
            } else {
                // Other escapes are copied whole for parseInline. That also keeps "\\n" an escaped
                // backslash followed by an n instead of a paragraph break.
                if (text.at(i) == QLatin1Char('\\') && i + 1 < text.size())
                    current += text.at(i++);
                current += text.at(i);
            }
        }
        paragraphs << current;
        for (qsizetype p = 0; p < paragraphs.size(); ++p) {
            QString body = paragraphs[p];
            QString align;
            // Paragraphs are not trimmed after the split, so a marker has to follow "\n" directly.
            for (const char* marker : {"^ ", "> ", "< "})
                if (body.startsWith(QLatin1String(marker))) {
                    align = body.left(1);
                    body = body.mid(2);
                }
            // The first paragraph gets an opening item only when it is aligned: "a\n> b" becomes
            // the text "a", a paragraph item with ">" and the text "b".
            if (p > 0 || !align.isEmpty())
                cell.append({TemplateInline::Kind::Paragraph, align});
            cell.append(parseInline(body, number));
        }
        return cell;
    }

    TemplateLine parseInline(const QString& text, std::optional<int> number) {
        TemplateLine line;
        QString buffer;
        bool bold = false;
        // Ends the current text piece with the bold state it was read in, so it has to run before
        // bold changes and before a bookmark is added.
        auto flush = [&] {
            if (!buffer.isEmpty())
                line.append({TemplateInline::Kind::Text, buffer, bold});
            buffer.clear();
        };
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c == QLatin1Char('\\')) {
                if (++i >= text.size())
                    fail(QStringLiteral("行末的“\\”没有转义任何字符"));
                // An escaped character is taken as it is. With number 3, "# \#" becomes "3 #".
                buffer += text.at(i);
            } else if (c == QLatin1Char('#') && number) {
                buffer += QString::number(*number);
            } else if (c == QLatin1Char('*') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('*')) {
                flush();
                bold = !bold;
                ++i;
            } else if (c == QLatin1Char('{')) {
                // The name runs to the next "}" and knows no escapes.
                const qsizetype end = text.indexOf(QLatin1Char('}'), i);
                if (end < 0)
                    fail(QStringLiteral("书签缺少“}”"));
                flush();
                QString name = text.mid(i + 1, end - i - 1);
                if (number)
                    name.replace(QLatin1Char('#'), QString::number(*number));
                // Registered after "#" is replaced, so the copies of a range count as different
                // names.
                addBookmark(name);
                line.append({TemplateInline::Kind::Bookmark, name, bold});
                i = end;
            } else if (c == QLatin1Char('}')) {
                // A literal brace has to be written "\}".
                fail(QStringLiteral("多余的“}”"));
            } else {
                buffer += c;
            }
        }
        // Each paragraph of a cell is parsed on its own, so bold has to be closed before a "\n"
        // and opened again after it.
        if (bold)
            fail(QStringLiteral("粗体标记“**”没有结束"));
        flush();
        return line;
    }

    void addBookmark(const QString& name) {
        static const QRegularExpression valid(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
        if (!valid.match(name).hasMatch() || name.size() > ooxml::kMaxBookmarkNameLength)
            fail(QStringLiteral("书签名“%1”无效（以字母开头，只含字母、数字和下划线，最长 40 个字符）").arg(name));
        // Bookmark names must be unique in a Word document; the line kept in lines_ lets the
        // message point to the first use.
        if (lines_.contains(name))
            fail(QStringLiteral("书签“%1”重复，第 %2 行已经有它").arg(name).arg(lines_.value(name)));
        lines_.insert(name, lineNumber_);
    }

    QString sourceName_;
    int lineNumber_ = 0;
    bool foot_ = false;  // the line is a paragraph of the first page's footer
    TemplateSource source_;
    // Holds a value only while rows are being read, and then has at least one row, which the
    // sample branch relies on.
    std::optional<TemplateTable> table_;
    QHash<QString, int> lines_;
    // Options of the group's first line, meaningful once a group has been opened.
    LineOptions groupOptions_;
    QList<std::pair<QString, LineOptions>> group_;  // the lines of a group being read
};

void appendBookmarks(const TemplateLine& line, QStringList& out) {
    for (const TemplateInline& i : line)
        if (i.kind == TemplateInline::Kind::Bookmark)
            out.append(i.text);
}

}  // namespace

TemplateSource TemplateSource::parse(const QString& text, const QString& sourceName) {
    return Parser(sourceName).run(text);
}

// The path serves as source name, so syntax errors name the file.
TemplateSource TemplateSource::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("无法读取模板源文件“%1”：%2").arg(path, file.errorString()));
    return parse(QString::fromUtf8(file.readAll()), path);
}

// Names come in document order, row by row within a table. Sample rows and the first page's footer
// are not searched, since the parser refuses bookmarks in both.
QStringList TemplateSource::bookmarks() const {
    QStringList names;
    for (const TemplateBlock& block : blocks) {
        if (const auto* p = std::get_if<TemplateParagraph>(&block))
            appendBookmarks(p->content, names);
        else if (const auto* t = std::get_if<TemplateTable>(&block))
            for (const TemplateRow& row : t->rows)
                for (const TemplateLine& cell : row.cells)
                    appendBookmarks(cell, names);
    }
    return names;
}

}  // namespace word
