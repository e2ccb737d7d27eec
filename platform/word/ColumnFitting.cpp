// Table columns as wide as what was typed into them needs: a label of up to twelve characters
// and a code of up to twenty-four (a telephone number, a date, a bank account, an identity
// number, each code of a list of them) print on one line whatever, and every other text keeps a
// readable measure of six characters a line. Then each value of up to sixteen ems (a name, a
// title, a unit, an instrument, its maker, a plan's category) prints on one line where its row
// has the room, taken from the left: the form's first columns name what a row is about. The
// room comes from columns wider than their own texts need: free text, down to its measure, or a
// column of labels made for more (a cell split in halves), which gives the free text beside it
// the rest.
#include "platform/word/CellText.h"
#include "platform/word/Document.h"
#include "platform/word/Ooxml.h"
#include "platform/word/TableGrid.h"
#include "platform/word/TextMetrics.h"

#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <map>
#include <unordered_set>

namespace word {

using namespace ooxml;
using namespace celltext;

namespace {

constexpr int kLeastColumn = 60;  // twips a grid column keeps whatever is taken from it
constexpr int kTolerance = 15;    // a shortfall smaller than this is none

// What a cell asks of the columns it spans (twips, its margins and some room included).
struct Need {
    int must = 0;     // what it keeps whatever: its labels, codes and words on one line
    int firm = 0;     // besides, the rest of its text a readable measure
    QList<int> values;  // besides, each value on one line where the row has the room: their widths (widest first once fitted)
    int oneLine = 0;  // every line of it on one line: what free text would take
    bool fixed = true;  // it holds nothing but labels, values and codes kept on one line
    int kept = 0;     // what it keeps while values take room: firm, or what its values were given
};

// A value that is a code: no Chinese character and no blank (a telephone number, a date, a page
// range, an e-mail address, an identity number).
bool isCode(const QString& text) {
    return std::none_of(text.begin(), text.end(), [](QChar c) { return metrics::breaksAnywhere(c.unicode()) || c.isSpace(); });
}

// The widest run of a line that never breaks, but one longer than a code (which may wrap): a
// Latin word or a code, with the signs that go with it (the "，" after a code in a list of
// them, the brackets around it).
int longestWord(const QList<Piece>& line) {
    int longest = 0;
    int word = 0;
    int characters = 0;
    auto end = [&] {
        if (characters <= metrics::kLongestCode)
            longest = std::max(longest, word);
        word = characters = 0;
    };
    bool join = false;    // the last character never ends a line: an opening sign
    bool extend = false;  // the last character is a Latin word's
    for (const Piece& piece : line)
        for (const QChar c : piece.text) {
            const char32_t u = c.unicode();
            const bool latin = u < 0x80 || !metrics::breaksAnywhere(u);
            if (c.isSpace() || !(join || (extend && latin) || metrics::isClosing(u)))
                end();
            join = extend = false;
            if (c.isSpace())
                continue;
            word += metrics::advance(u) * piece.halfPoints * 10 / 1000;
            ++characters;
            extend = latin;
            join = metrics::isOpening(u);
        }
    end();
    return longest;
}

// The signs that join the codes of a list.
const QRegularExpression kListSigns(QStringLiteral("[，、；]"));

// A text that reads as a sentence: one with a sign that ends a clause.
bool isSentence(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return QStringLiteral("，。；！？").contains(c); });
}

// What a line's value asks: kept whole whatever (a code), whole where the row has the room (a
// value: up to ten characters, or sixteen ems of a text that is no sentence; a longer code
// within half the table), or free text.
enum class Kind { Code, Value, Free };

Kind kindOf(const QString& value, int width, int em, int tableWidth) {
    if (isCode(value)) {
        if (value.size() <= metrics::kLongestCode)
            return Kind::Code;
        return width <= tableWidth / 2 ? Kind::Value : Kind::Free;
    }
    if (value.size() <= metrics::kShortText)
        return Kind::Value;
    return !isSentence(value) && width <= metrics::kLongestValue * em ? Kind::Value : Kind::Free;
}

Need needOf(const Cell& cell, int margins, int tableWidth) {
    Need need;
    int floor = 0;  // two characters: no column is narrower
    for (const Paragraph& p : cell.paragraphs) {
        floor = std::max(floor, 2 * p.mark * 10);
        for (const QList<Piece>& line : p.lines) {
            QString text;
            int width = 0;
            int size = p.mark;
            bool typed = false;
            for (const Piece& piece : line) {
                text += piece.text;
                width += metrics::textWidth(piece.text, piece.halfPoints, piece.bold);
                size = std::max(size, piece.halfPoints);
                typed = typed || piece.typed;
            }
            const QString trimmed = text.trimmed();
            if (trimmed.isEmpty())
                continue;
            need.oneLine = std::max(need.oneLine, width);
            const int em = size * 10;
            if (!typed) {
                // A label up to twelve characters on one line; a longer one the room its form
                // gave it: twelve characters.
                if (trimmed.size() > metrics::kLongestLabel)
                    need.fixed = false;
                need.must = std::max(need.must, std::min(width, metrics::kLongestLabel * em));
                continue;
            }
            // A short line whole where there is room; else each value of a row of them (between
            // blanks: names, a telephone number and an e-mail address). Codes whole whatever, other
            // values where there is room, and free text at a readable measure with its longest
            // word whole.
            const QStringList values = trimmed.size() <= metrics::kShortText ? QStringList{trimmed}
                                                                               : trimmed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString& value : values) {
                const int w = metrics::textWidth(value, size);
                switch (kindOf(value, w, em, tableWidth)) {
                case Kind::Code:
                    need.must = std::max(need.must, w);
                    break;
                case Kind::Value:
                    need.values << w;
                    need.firm = std::max(need.firm, std::min(w, metrics::kLeastMeasure * em));
                    break;
                case Kind::Free:
                    need.fixed = false;
                    need.must = std::max(need.must, std::min(longestWord(line), tableWidth / 2));
                    need.firm = std::max(need.firm, std::min(w, metrics::kLeastMeasure * em));
                    break;
                }
            }
        }
    }
    const int room = margins + metrics::kCellSlack;
    need.must = std::max(need.must, floor) + room;
    need.firm = std::max(need.firm + room, need.must);
    for (int& w : need.values)
        w = std::max(w + room, need.firm);
    need.oneLine += room;
    return need;
}

// The columns of a grid a cell spans.
struct Span {
    int first = 0;
    int count = 1;
    Need need;
    bool contains(int column) const { return column >= first && column < first + count; }
};

class Columns {
public:
    explicit Columns(QList<int> widths) : widths_(std::move(widths)) {}

    // A cell of a row over these columns: cells over the same columns ask together.
    int add(int first, int count, const Need& need) {
        const auto [it, added] = index_.try_emplace({first, count}, int(spans_.size()));
        if (added) {
            spans_.append(Span{first, count, need});
            return it->second;
        }
        Need& n = spans_[it->second].need;
        n.must = std::max(n.must, need.must);
        n.firm = std::max(n.firm, need.firm);
        n.values += need.values;
        n.oneLine = std::max(n.oneLine, need.oneLine);
        n.fixed = n.fixed && need.fixed;
        return it->second;
    }

    // Gives each span short of what it keeps whatever (its labels, codes and words) what it
    // lacks, from the columns that can spare it; then each span short of a readable measure of
    // the rest of its text, from what the others have beyond theirs.
    void fillShortfalls() {
        for (int Need::*target : {&Need::must, &Need::firm}) {
            floor_ = target;
            QSet<int> hopeless;
            for (qsizetype round = 0; round < 4 * spans_.size() + 4; ++round) {
                int worst = -1;
                int lack = kTolerance;
                for (int s = 0; s < spans_.size(); ++s)
                    if (!hopeless.contains(s) && spans_[s].need.*target - widthOf(spans_[s]) > lack)
                        worst = s, lack = spans_[s].need.*target - widthOf(spans_[s]);
                if (worst < 0)
                    break;
                if (!moveInto(spans_[worst], lack))
                    hopeless.insert(worst);
            }
        }
    }

    // Then gives the values what they lack, from the left (the form's first columns name what
    // a row is about: a unit before the work done there, an instrument before its maker), from
    // what the columns can spare beyond what they keep: the widest of a column's values that can
    // be given its room whole, the others of the column narrower than it whole with it. A
    // column keeps the room it was given, whole or not: none to its right takes it. What is left
    // goes to those still short, from the left, which break over fewer lines.
    void fitValues() {
        QList<int> order;
        for (int s = 0; s < spans_.size(); ++s) {
            Need& need = spans_[s].need;
            need.kept = need.firm;
            std::sort(need.values.begin(), need.values.end(), std::greater<>());
            need.values.erase(std::unique(need.values.begin(), need.values.end()), need.values.end());
            if (!need.values.isEmpty())
                order << s;
        }
        floor_ = &Need::kept;
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return spans_[a].first < spans_[b].first; });
        for (const int s : order) {
            Span& span = spans_[s];
            // As wide as the others could make it, then only as wide as its widest value that fits.
            const QList<int> before = widths_;
            widen(span, span.need.values.first());
            const int reach = widthOf(span) + kTolerance;
            widths_ = before;
            if (const auto fits = std::find_if(span.need.values.begin(), span.need.values.end(), [reach](int w) { return w <= reach; });
                fits != span.need.values.end())
                widen(span, *fits);
            span.need.kept = std::max(span.need.kept, std::min(span.need.values.first(), widthOf(span)));
        }
        for (const int s : order) {
            Span& span = spans_[s];
            widen(span, span.need.values.first());
            span.need.kept = std::max(span.need.kept, std::min(span.need.values.first(), widthOf(span)));
        }
    }

    // Free text beside a cell of labels or short values at least twice as wide as they need (a
    // cell split in halves) takes what that cell does not need.
    void widenFreeText(const QList<QList<int>>& rows) {
        for (const QList<int>& row : rows)
            for (qsizetype i = 0; i + 1 < row.size(); ++i)
                for (const auto& [from, to] : {std::pair{row[i], row[i + 1]}, std::pair{row[i + 1], row[i]}}) {
                    const Span& wide = spans_[from];
                    const Span& free = spans_[to];
                    // What the cell's lines take each on one line (a row of names as much).
                    const int needed = std::max({wide.need.firm, wide.need.values.value(0), wide.need.oneLine});
                    const int spare = widthOf(wide) - needed;
                    if (!wide.need.fixed || free.need.fixed || widthOf(wide) < 2 * needed)
                        continue;
                    // Across the edge between them.
                    const int giving = from == row[i] ? wide.first + wide.count - 1 : wide.first;
                    const int taking = from == row[i] ? free.first : free.first + free.count - 1;
                    move(giving, taking, std::min(spare, movable(giving, taking)));
                }
    }

    const QList<int>& widths() const { return widths_; }

private:
    int widthOf(const Span& s) const {
        int sum = 0;
        for (int c = s.first; c < s.first + s.count; ++c)
            sum += widths_[c];
        return sum;
    }

    // How much can go from one column to another without any span that loses it falling short
    // of what it keeps in the step under way: what it keeps whatever, its measure, then what the
    // values keep.
    int movable(int from, int to) const {
        int room = widths_[from] - kLeastColumn;
        for (const Span& s : spans_)
            if (s.contains(from) && !s.contains(to))
                room = std::min(room, widthOf(s) - s.need.*floor_);
        return std::max(room, 0);
    }

    void move(int from, int to, int amount) {
        if (amount <= 0)
            return;
        widths_[from] -= amount;
        widths_[to] += amount;
    }

    // Widens the span towards width from what the others can spare.
    void widen(const Span& span, int width) {
        while (width - widthOf(span) > kTolerance && moveInto(span, width - widthOf(span))) {
        }
    }

    // Moves up to lack into the span from the column outside it that can spare the most;
    // false when none can spare anything.
    bool moveInto(const Span& span, int lack) {
        int best = 0, from = -1, to = -1;
        for (int t = span.first; t < span.first + span.count; ++t)
            for (int f = 0; f < widths_.size(); ++f)
                if (!span.contains(f))
                    if (const int m = std::min(lack, movable(f, t)); m > best)
                        best = m, from = f, to = t;
        move(from, to, best);
        return best > 0;
    }

    QList<int> widths_;
    QList<Span> spans_;
    int Need::*floor_ = &Need::must;
    std::map<std::pair<int, int>, int> index_;
};

void fitColumns(const Document& doc, pugi::xml_node table) {
    QList<pugi::xml_node> gridColumns;
    QList<int> widths;
    for (pugi::xml_node c : table.child("w:tblGrid").children("w:gridCol")) {
        gridColumns << c;
        widths << c.attribute("w:w").as_int(0);
    }
    if (widths.isEmpty() || widths.contains(0))
        return;
    int tableWidth = 0;
    for (const int w : widths)
        tableWidth += w;
    Columns columns(widths);
    QList<QList<int>> rows;
    for (pugi::xml_node row = table.child("w:tr"); row; row = row.next_sibling("w:tr")) {
        rows.append(QList<int>());
        for (pugi::xml_node cell = row.child("w:tc"); cell; cell = cell.next_sibling("w:tc")) {
            const int first = tablegrid::gridColumnOf(cell);
            const int count = tablegrid::gridSpan(cell);
            if (first + count > widths.size())
                return;  // a grid this does not understand is left as it is
            Need need;
            if (!tablegrid::continuesAbove(cell))
                need = needOf(cellOf(doc, cell, textWidthOf(cell)), horizontalMargins(cell, table), tableWidth);
            rows.last().append(columns.add(first, count, need));
        }
    }
    columns.fillShortfalls();
    columns.fitValues();
    columns.widenFreeText(rows);
    if (columns.widths() == widths)
        return;
    for (int c = 0; c < widths.size(); ++c)
        gridColumns[c].attribute("w:w").set_value(columns.widths()[c]);
    for (pugi::xml_node row = table.child("w:tr"); row; row = row.next_sibling("w:tr"))
        for (pugi::xml_node cell = row.child("w:tc"); cell; cell = cell.next_sibling("w:tc")) {
            int width = 0;
            for (int c = tablegrid::gridColumnOf(cell), end = c + tablegrid::gridSpan(cell); c < end; ++c)
                width += columns.widths()[c];
            tablegrid::setCellWidth(cell, width);
        }
}

// Values in a row of them (names, a telephone number and an e-mail address, units after a long
// name: each line of text the user typed that holds values or codes between blanks) break only
// between them: a line break follows the blank before a value that would run over the line (a
// blank at a line's end takes no room); free text among them runs on as it will. A Chinese word
// would break anywhere, a code at its hyphen.
void breakBetweenValues(const Document& doc, pugi::xml_node cell) {
    struct Character {
        pugi::xml_node text;  // its w:t
        qsizetype at;         // in the w:t's text
        QChar c;
        int width;
        bool typed;
        int size;  // half-points
    };
    const int room = textWidthOf(cell) * 98 / 100;
    auto breakLine = [&](const QList<Character>& line) {
        if (line.isEmpty() || std::any_of(line.begin(), line.end(), [](const Character& c) { return !c.typed; }))
            return;
        struct Token {
            qsizetype from, to;  // characters of the line
            int width;
        };
        QList<Token> tokens;
        int total = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            total += line[i].width;
            if (line[i].c == QLatin1Char(' '))
                continue;
            if (i == 0 || line[i - 1].c == QLatin1Char(' '))
                tokens.append(Token{i, i, 0});
            tokens.last().to = i + 1;
            tokens.last().width += line[i].width;
        }
        // A list of codes joined by signs ("15QA1401234，15QA1401234"): each code with its sign is
        // a value of its own. A word processor would break it anywhere, a code inside.
        for (qsizetype k = tokens.size() - 1; k >= 0; --k) {
            QString word;
            for (qsizetype i = tokens[k].from; i < tokens[k].to; ++i)
                word += line[i].c;
            const QStringList parts = word.split(kListSigns, Qt::SkipEmptyParts);
            if (parts.size() < 2 || !std::all_of(parts.begin(), parts.end(), isCode))
                continue;
            QList<Token> codes;
            for (qsizetype i = tokens[k].from; i < tokens[k].to; ++i) {
                if (codes.isEmpty() || kListSigns.match(QString(line[i - 1].c)).hasMatch())
                    codes.append(Token{i, i, 0});
                codes.last().to = i + 1;
                codes.last().width += line[i].width;
            }
            tokens.remove(k);
            for (qsizetype c = codes.size() - 1; c >= 0; --c)
                tokens.insert(k, codes[c]);
        }
        if (tokens.size() < 2 || total <= room)
            return;
        QList<const Character*> blanks;  // a line break after each
        int x = 0;
        for (qsizetype k = 0; k < tokens.size(); ++k) {
            const Token& t = tokens[k];
            QString word;
            for (qsizetype i = t.from; i < t.to; ++i)
                word += line[i].c;
            const int em = line[t.from].size * 10;
            const int blank = k > 0 && line[t.from - 1].c == QLatin1Char(' ') ? line[t.from - 1].width : 0;
            // A code of a list is one with its sign.
            if (word.size() > 1 && kListSigns.match(word.right(1)).hasMatch() && isCode(word.chopped(1)))
                word.chop(1);
            if (kindOf(word, t.width, em, 2 * room) == Kind::Free) {
                // Free text runs on over the lines, breaking where it will; what follows starts
                // where it ends, reckoned a little further on.
                x += blank + t.width;
                while (x > room)
                    x -= room;
                x = std::min(room, x + em);
            } else if (k > 0 && x + blank + t.width > room) {
                blanks.append(&line[t.from - 1]);
                x = t.width;
            } else {
                x += blank + t.width;
            }
        }
        // From the last: a split leaves the offsets before it as they were.
        for (auto b = blanks.rbegin(); b != blanks.rend(); ++b) {
            pugi::xml_node t = (*b)->text;
            const QString text = qs(t.text().get());
            t.text().set(utf8(text.left((*b)->at + 1)).c_str());
            pugi::xml_node br = t.parent().insert_child_after("w:br", t);
            pugi::xml_node rest = t.parent().insert_child_after("w:t", br);
            rest.append_attribute("xml:space").set_value("preserve");
            rest.text().set(utf8(text.mid((*b)->at + 1)).c_str());
        }
    };
    for (pugi::xml_node p = cell.child("w:p"); p; p = p.next_sibling("w:p")) {
        QList<Character> line;
        const int mark = markSize(p);
        forEachRun(p, [&](pugi::xml_node run) {
            const int size = runSize(run, mark);
            const bool typed = isValue(doc, run);
            for (pugi::xml_node c = run.first_child(); c; c = c.next_sibling()) {
                if (is(c, "w:t")) {
                    const QString text = qs(c.text().get());
                    // A blank prints in Times New Roman whatever the face beside it (see SignFaces).
                    for (qsizetype i = 0; i < text.size(); ++i)
                        line.append(Character{c, i, text[i], metrics::advance(text[i].unicode()) * size / 100, typed, size});
                } else if (is(c, "w:br") || is(c, "w:cr")) {
                    breakLine(line);
                    line.clear();
                } else if (is(c, "w:tab")) {
                    line.append(Character{{}, 0, QLatin1Char('\t'), 0, false, 0});  // not a row of values
                }
            }
        });
        breakLine(line);
    }
}

}  // namespace

void Document::fitTableColumns() {
    requireOpen();
    std::unordered_set<const void*> seen;
    std::vector<pugi::xml_node> tables;
    for (const pugi::xml_node& run : typedRuns()) {
        const pugi::xml_node table = ancestor(run, "w:tbl");
        if (table && seen.insert(table.internal_object()).second && !isInserted(table))
            tables.push_back(table);
    }
    for (const pugi::xml_node& table : tables) {
        fitColumns(*this, table);
        for (pugi::xpath_node cell : table.select_nodes("w:tr/w:tc"))
            breakBetweenValues(*this, cell.node());
    }
}

}  // namespace word
