#include "platform/XmlDocumentText.h"

#include <QString>
#include <QStringDecoder>
#include <cctype>
#include <cstring>
#include <string>

namespace XmlDocumentText {

namespace {

// XML 1.0 allows tab, LF, CR, everything from U+0020 but the surrogates, U+FFFE and U+FFFF.
bool isXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c < 0xD800) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Length of the valid UTF-8 sequence at p, with its character in code; 0 when it is no such.
int utf8Sequence(const unsigned char* p, const unsigned char* end, char32_t* code) {
    const unsigned char lead = *p;
    const int length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || end - p < length)
        return 0;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (p[i] & 0x3F);
    }
    const char32_t smallest = length == 1 ? 0 : length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    *code = c;
    return length;
}

// True when the text at p is a reference pugixml writes for a control character XML forbids
// ("&#1;", "&#31;"; not "&#09;", "&#10;", "&#13;").
bool isForbiddenReference(const unsigned char* p, const unsigned char* end) {
    if (end - p < 4 || p[0] != '&' || p[1] != '#' || !std::isdigit(p[2]))
        return false;
    const int digits = std::isdigit(p[3]) ? 2 : 1;
    if (end - p < 3 + digits || p[2 + digits] != ';')
        return false;
    const QByteArrayView number(p + 2, digits);
    return number != "9" && number != "09" && number != "10" && number != "13";
}

// What else a scan for forbidden characters looks for.
enum Also : unsigned { Nothing = 0, Cr = 1, ForbiddenReferences = 2 };

// True when [p, end) holds a character XML forbids, or is no valid UTF-8, or what also names.
bool holdsForbidden(const unsigned char* p, const unsigned char* end, unsigned also) {
    while (p < end) {
        if (*p >= 0x20 && *p < 0x80) {
            if (*p == '&' && (also & ForbiddenReferences) && isForbiddenReference(p, end))
                return true;
            ++p;
            continue;
        }
        if (*p == '\r' && (also & Cr))
            return true;
        char32_t c = 0;
        const int length = utf8Sequence(p, end, &c);
        if (length == 0 || !isXmlChar(c))
            return true;
        p += length;
    }
    return false;
}

bool holdsForbidden(const char* value, unsigned also = Nothing) {
    const auto* p = reinterpret_cast<const unsigned char*>(value);
    return holdsForbidden(p, p + std::strlen(value), also);
}

std::string withoutForbidden(const char* value) {
    // An invalid sequence becomes U+FFFD; a U+FEFF at the start stays, as everywhere else.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = utf8(value);
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            clean.append(c).append(text.at(++i));
        else if (!c.isSurrogate() && isXmlChar(c.unicode()))
            clean.append(c);
    }
    return clean.toStdString();
}

// The value with its forbidden characters dropped; true when that changed it.
bool dropForbiddenFrom(std::string& value) {
    if (!holdsForbidden(value.c_str()))
        return false;
    value = withoutForbidden(value.c_str());
    return true;
}

template <typename Node>
void dropForbiddenFromValue(Node node) {
    if (holdsForbidden(node.value()))
        node.set_value(withoutForbidden(node.value()).c_str());
}

// CR LF and a lone CR become LF, as a load reads the line ends of a file.
bool lineEndsToLf(std::string& value) {
    if (value.find('\r') == std::string::npos)
        return false;
    std::string lf;
    lf.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\r')
            lf += value[i];
        else if (i + 1 >= value.size() || value[i + 1] != '\n')
            lf += '\n';
    }
    value = std::move(lf);
    return true;
}

bool isBlank(const char* value) { return value[std::strspn(value, " \t\n\r")] == '\0'; }

bool isText(pugi::xml_node n) { return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata; }

// Calls visit on every element below top, parents before their children, without recursion
// (a document may nest deeper than the stack reaches). visit may change the element's own
// attributes and its text children.
template <typename Visit>
void forEachElement(pugi::xml_node top, Visit visit) {
    for (pugi::xml_node n = top.first_child(); n;) {
        if (n.type() == pugi::node_element) {
            visit(n);
            if (const pugi::xml_node child = n.first_child()) {
                n = child;
                continue;
            }
        }
        while (!n.next_sibling()) {
            n = n.parent();
            if (!n || n == top)
                return;
        }
        n = n.next_sibling();
    }
}

void dropForbiddenFromAttributes(pugi::xml_node element) {
    for (pugi::xml_attribute a : element.attributes())
        dropForbiddenFromValue(a);
}

// The text children of element as a load of their save reads them.
void readTextsBack(pugi::xml_node element) {
    for (pugi::xml_node child = element.first_child(); child;) {
        pugi::xml_node next = child.next_sibling();
        const bool pcdata = child.type() == pugi::node_pcdata;
        const bool joined = pcdata && next && next.type() == pugi::node_pcdata;
        // Nearly every text reads back as it is: looked at without a copy.
        if (!isText(child) || (!joined && !holdsForbidden(child.value(), Cr) && !(pcdata && isBlank(child.value())))) {
            child = next;
            continue;
        }
        std::string value = child.value();
        bool changed = dropForbiddenFrom(value);
        changed |= lineEndsToLf(value);
        if (pcdata) {
            for (; next && next.type() == pugi::node_pcdata; next = child.next_sibling()) {
                std::string following = next.value();
                dropForbiddenFrom(following);
                lineEndsToLf(following);
                value += following;
                changed = true;
                element.remove_child(next);
            }
            if (isBlank(value.c_str())) {
                element.remove_child(child);
                child = next;
                continue;
            }
        }
        if (child.type() == pugi::node_cdata && changed) {
            // A dropped character may have joined "]]" and ">": the save ends the section there
            // and goes on in a new one.
            for (size_t end = value.find("]]>"); end != std::string::npos; end = value.find("]]>")) {
                element.insert_child_before(pugi::node_cdata, child).set_value(value.substr(0, end + 2).c_str());
                value.erase(0, end + 2);
            }
        }
        if (changed)
            child.set_value(value.c_str());
        child = next;
    }
}

}  // namespace

bool isClean(const QByteArray& serialized) {
    const auto* p = reinterpret_cast<const unsigned char*>(serialized.constData());
    return !holdsForbidden(p, p + serialized.size(), ForbiddenReferences);
}

bool mayNeedReadBack(const QByteArray& utf8) {
    const char* const begin = utf8.constData();
    const char* const end = begin + utf8.size();
    // True when the byte at q starts what makeAsReadBack may have to mend.
    const auto starts = [begin, end](const char* q) {
        const auto b = static_cast<unsigned char>(*q);
        const qsizetype after = end - q - 1;
        if (b < 0x20)
            return b != '\t' && b != '\n' && b != '\r';  // a control character
        if (b == '&')
            return after >= 1 && q[1] == '#';  // a reference
        if (b == '!' || b == '?')  // a comment, a CDATA section, a processing instruction
            return q > begin && q[-1] == '<' && q - 1 > begin;
        return b == 0xEF && after >= 2 && q[1] == '\xBF' && (static_cast<unsigned char>(q[2]) & 0xFE) == 0xBE;  // U+FFFE, U+FFFF
    };
    // Eight bytes at a time: a word holding none of the bytes that start such a thing (as nearly
    // every word) is passed at once.
    constexpr quint64 ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    const auto holds = [](quint64 word, unsigned char c) {
        const quint64 x = word ^ (ones * c);
        return (x - ones) & ~x & highs;
    };
    const char* p = begin;
    for (; end - p >= 8; p += 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        if ((((word - 0x20 * ones) & ~word & highs) | holds(word, '&') | holds(word, '!') | holds(word, '?') |
             holds(word, 0xEF)) == 0)
            continue;
        for (int i = 0; i < 8; ++i)
            if (starts(p + i))
                return true;
    }
    for (; p < end; ++p)
        if (starts(p))
            return true;
    return false;
}

void dropForbidden(pugi::xml_node top) {
    forEachElement(top, [](pugi::xml_node element) {
        dropForbiddenFromAttributes(element);
        for (pugi::xml_node child : element.children())
            if (isText(child))
                dropForbiddenFromValue(child);
    });
}

void makeAsReadBack(pugi::xml_node top) {
    forEachElement(top, [](pugi::xml_node element) {
        dropForbiddenFromAttributes(element);
        readTextsBack(element);
    });
}

QByteArray withoutBlankTexts(const QByteArray& serialized) {
    // In written XML a text lies between a '>' and a '<' (it escapes both, and attribute values
    // escape '<'); so do CDATA sections, which are passed over whole.
    const char* const begin = serialized.constData();
    const char* const end = begin + serialized.size();
    const auto isBlankChar = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    static const QByteArrayView kCdataStart("<![CDATA["), kCdataEnd("]]>");
    QByteArray out;
    const char* from = begin;  // the start of what is not copied yet
    for (const char* p = begin; (p = static_cast<const char*>(std::memchr(p, '<', static_cast<size_t>(end - p))));) {
        const char* blanks = p;
        while (blanks > from && isBlankChar(blanks[-1]))
            --blanks;
        if (blanks < p && blanks > begin && blanks[-1] == '>') {
            out.append(from, blanks - from);
            from = p;
        }
        if (QByteArrayView(p, end - p).startsWith(kCdataStart)) {
            const qsizetype close = QByteArrayView(p, end - p).indexOf(kCdataEnd);
            p = close < 0 ? end : p + close + kCdataEnd.size();
        } else {
            ++p;
        }
    }
    if (from == begin)
        return serialized;
    out.append(from, end - from);
    return out;
}

QByteArray withCrLfLineEnds(const QByteArray& serialized) {
    // Serialized XML holds no NUL: the line ends are found as in a C string.
    const char* const begin = serialized.constData();
    QByteArray out;
    const char* from = begin;
    for (const char* p = std::strpbrk(begin, "\r\n"); p; p = std::strpbrk(p, "\r\n")) {
        if (p[0] == '\r' && p[1] == '\n') {
            p += 2;  // already CR LF
            continue;
        }
        if (out.isEmpty())
            out.reserve(serialized.size() + serialized.size() / 16);
        out.append(from, p - from).append("\r\n");
        from = ++p;
    }
    if (from == begin)
        return serialized;
    out.append(from, begin + serialized.size() - from);
    return out;
}

}  // namespace XmlDocumentText
