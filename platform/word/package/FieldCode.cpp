#include "platform/word/package/FieldCode.h"

#include "platform/word/package/Ooxml.h"

#include <optional>
#include <vector>

namespace word::fieldcode {

using namespace ooxml;

namespace {

// A word of a field code: a switch ("\l"), or an argument, quoted or not. start and length
// cover an argument's text without its quotes.
struct Token {
    qsizetype start = 0;
    qsizetype length = 0;
    bool isSwitch = false;
};

QList<Token> tokenize(const QString& code) {
    QList<Token> tokens;
    qsizetype i = 0;
    const qsizetype n = code.size();
    while (i < n) {
        if (code.at(i).isSpace()) {
            ++i;
            continue;
        }
        Token t;
        if (code.at(i) == QLatin1Char('"')) {
            t.start = ++i;
            while (i < n && code.at(i) != QLatin1Char('"'))
                i += code.at(i) == QLatin1Char('\\') && i + 1 < n ? 2 : 1;  // \" stands for a quote
            t.length = i - t.start;
            ++i;
        } else {
            t.start = i;
            t.isSwitch = code.at(i) == QLatin1Char('\\');
            while (i < n && !code.at(i).isSpace() && (i == t.start || code.at(i) != QLatin1Char('"')))
                ++i;
            t.length = i - t.start;
        }
        tokens.append(t);
    }
    return tokens;
}

// A change to a code: [start, start + length) becomes replacement (never empty).
struct Edit {
    qsizetype start;
    qsizetype length;
    QString replacement;
};

// The token naming a bookmark of the document itself, if any.
const Token* ownBookmark(const QString& code, const QList<Token>& tokens) {
    if (tokens.isEmpty() || tokens[0].isSwitch)
        return nullptr;
    const QString type = code.mid(tokens[0].start, tokens[0].length).toUpper();
    if (type == QLatin1String("REF") || type == QLatin1String("PAGEREF") || type == QLatin1String("NOTEREF"))
        return tokens.size() > 1 && !tokens[1].isSwitch ? &tokens[1] : nullptr;
    if (type != QLatin1String("HYPERLINK"))
        return nullptr;
    const Token* place = nullptr;
    for (qsizetype i = 1; i < tokens.size(); ++i) {
        if (!tokens[i].isSwitch)
            return nullptr;  // an address: the place is in the other document
        const QString name = code.mid(tokens[i].start, tokens[i].length).toLower();
        const bool takesArgument = name == QLatin1String("\\l") || name == QLatin1String("\\o") || name == QLatin1String("\\t");
        if (takesArgument && i + 1 < tokens.size() && !tokens[i + 1].isSwitch) {
            if (name == QLatin1String("\\l"))
                place = &tokens[i + 1];
            ++i;
        }
    }
    return place;
}

std::optional<Edit> edit(const QString& code, const Rename& rename) {
    const QList<Token> tokens = tokenize(code);
    const Token* t = ownBookmark(code, tokens);
    if (!t || t->length == 0)
        return std::nullopt;
    const QString name = code.mid(t->start, t->length);
    const QString newName = rename(name);
    if (newName == name)
        return std::nullopt;
    return Edit{t->start, t->length, newName};
}

void setText(pugi::xml_node instrText, const QString& text) {
    instrText.text().set(utf8(text).c_str());
    const bool edgeSpace = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
    if (edgeSpace && !instrText.attribute("xml:space"))
        instrText.append_attribute("xml:space").set_value("preserve");
}

// Renames in the code held by the runs; the replacement goes to the run where the name began.
void renameAcross(const std::vector<pugi::xml_node>& runs, const Rename& rename) {
    QStringList texts;
    for (const pugi::xml_node& r : runs)
        texts.append(qs(r.text().get()));
    const std::optional<Edit> change = edit(texts.join(QString()), rename);
    if (!change)
        return;
    const qsizetype end = change->start + change->length;
    qsizetype pos = 0;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QString out;
        for (const QChar c : texts[i]) {
            if (pos == change->start)
                out += change->replacement;
            if (pos < change->start || pos >= end)
                out += c;
            ++pos;
        }
        if (out != texts[i])
            setText(runs[i], out);
    }
}

// Complex fields open at a point of the walk; nested fields stack.
struct OpenField {
    std::vector<pugi::xml_node> code;
    bool inCode = true;
};

void walk(pugi::xml_node n, std::vector<OpenField>& open, const Rename& rename) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        if (is(c, "w:fldChar")) {
            const std::string type = c.attribute("w:fldCharType").value();
            if (type == "begin") {
                open.emplace_back();
            } else if (!open.empty() && (type == "separate" || type == "end")) {
                if (open.back().inCode)
                    renameAcross(open.back().code, rename);
                open.back().inCode = false;
                if (type == "end")
                    open.pop_back();
            }
        } else if (is(c, "w:instrText")) {
            if (!open.empty() && open.back().inCode)
                open.back().code.push_back(c);
            else
                renameAcross({c}, rename);  // code outside a field's begin and separator
        } else if (is(c, "w:fldSimple")) {
            c.attribute("w:instr").set_value(utf8(renamed(qs(c.attribute("w:instr").value()), rename)).c_str());
        }
        walk(c, open, rename);
    }
}

}  // namespace

QString renamed(const QString& code, const Rename& rename) {
    QString out = code;
    if (const std::optional<Edit> change = edit(code, rename))
        out.replace(change->start, change->length, change->replacement);
    return out;
}

void renameInFields(pugi::xml_node subtree, const Rename& rename) {
    std::vector<OpenField> open;
    walk(subtree, open, rename);
    for (const OpenField& f : open)  // fields whose separator lies beyond the subtree
        if (f.inCode)
            renameAcross(f.code, rename);
}

}  // namespace word::fieldcode
