#include "platform/word/package/SignFaces.h"

#include "platform/word/package/Document.h"
#include "platform/word/package/Ooxml.h"

#include <QString>
#include <algorithm>
#include <iterator>
#include <vector>

namespace word::signfaces {

using namespace ooxml;

namespace {

// The signs of Times New Roman that the Chinese faces set at widths of their own: the blank,
// most of the general punctuation (quotation marks, dashes but the em dash, primes, the bullet),
// currency and letterlike signs, arrows but the four plain ones, mathematical signs, and a few
// shapes. Those the Chinese faces agree on (the em dash, the ellipsis, "°", "×", "·", the plain
// arrows, "■") keep the Chinese face, where they look as Chinese text sets them.
constexpr struct Range {
    char32_t first, last;
} kDiffering[] = {
    {0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x02D9, 0x02D9}, {0x2010, 0x2011}, {0x2013, 0x2013}, {0x2017, 0x201E},
    {0x2020, 0x2022}, {0x2032, 0x2033}, {0x2039, 0x203A}, {0x203C, 0x203C}, {0x203E, 0x203E}, {0x2044, 0x2044},
    {0x20A3, 0x20A4}, {0x20A7, 0x20A7}, {0x20AC, 0x20AC}, {0x2105, 0x2105}, {0x2116, 0x2116}, {0x2122, 0x2122},
    {0x212E, 0x212E}, {0x2194, 0x2195}, {0x21A8, 0x21A8}, {0x2202, 0x2202}, {0x2206, 0x2206}, {0x220F, 0x220F},
    {0x2211, 0x2212}, {0x2215, 0x2215}, {0x2219, 0x221A}, {0x221E, 0x221F}, {0x2229, 0x2229}, {0x222B, 0x222B},
    {0x2248, 0x2248}, {0x2260, 0x2261}, {0x2264, 0x2265}, {0x2302, 0x2302}, {0x2310, 0x2310}, {0x2320, 0x2321},
    {0x2580, 0x2580}, {0x2590, 0x2592}, {0x25AA, 0x25AC}, {0x25BA, 0x25BA}, {0x25C4, 0x25C4}, {0x25CA, 0x25CA},
    {0x25D8, 0x25D9}, {0x25E6, 0x25E6}, {0x263A, 0x263C}, {0x2660, 0x2660}, {0x2663, 0x2663}, {0x2665, 0x2666},
    {0x266A, 0x266C},
};

constexpr char kLatinFace[] = "Times New Roman";

// The superscript and subscript characters most faces lack (the Chinese faces and Times New
// Roman's stand-ins have few of them, and a face without one prints nothing in its place:
// "CO₂" as "CO"): printed as the letter, digit or sign they raise or lower, set so.
struct Shifted {
    char16_t base = 0;  // none: not such a character
    bool raised = false;
};

Shifted shiftedOf(char32_t c) {
    // U+2070..U+207F and U+2080..U+209C in order; a blank where Unicode has none.
    static const QString superscripts = QStringLiteral("0i  456789+\u2212=()n");
    static const QString subscripts = QStringLiteral("0123456789+\u2212=() aeox\u0259hklmnpst");
    if (c >= 0x2070 && c < 0x2070 + char32_t(superscripts.size()) && superscripts[c - 0x2070] != u' ')
        return {superscripts[c - 0x2070].unicode(), true};
    if (c >= 0x2080 && c < 0x2080 + char32_t(subscripts.size()) && subscripts[c - 0x2080] != u' ')
        return {subscripts[c - 0x2080].unicode(), false};
    return {};
}

// "¹²³", which every face has, rise with the superscripts beside them: a row of them rises whole
// where a superscript stands at either end ("¹²⁵I", "²³⁸U", "³⁹Ar"), and stays as typed elsewhere
// ("m²", "¹³¹I").
bool risesWithSuperscripts(const QString& text, qsizetype at) {
    static constexpr QStringView latin1 = u"¹²³";
    if (!latin1.contains(text.at(at)))
        return false;
    qsizetype first = at, last = at;
    while (first > 0 && latin1.contains(text.at(first - 1)))
        --first;
    while (last + 1 < text.size() && latin1.contains(text.at(last + 1)))
        ++last;
    return (first > 0 && shiftedOf(text.at(first - 1).unicode()).raised) ||
           (last + 1 < text.size() && shiftedOf(text.at(last + 1).unicode()).raised);
}

void setLatinFace(pugi::xml_node run) {
    pugi::xml_node props = run.child("w:rPr") ? run.child("w:rPr") : run.prepend_child("w:rPr");
    pugi::xml_node fonts = ensureChild(props, "w:rFonts", kRunPropertyOrder);
    for (const char* slot : {"w:ascii", "w:hAnsi", "w:eastAsia", "w:cs"}) {
        fonts.remove_attribute(slot);
        fonts.append_attribute(slot).set_value(kLatinFace);
    }
    fonts.remove_attribute("w:hint");
    for (const char* theme : {"w:asciiTheme", "w:hAnsiTheme", "w:eastAsiaTheme", "w:cstheme"})
        fonts.remove_attribute(theme);
}

}  // namespace

bool takesLatinFace(char32_t c) {
    const auto after = std::upper_bound(std::begin(kDiffering), std::end(kDiffering), c,
                                        [](char32_t v, const Range& r) { return v < r.first; });
    return after != std::begin(kDiffering) && c <= std::prev(after)->last;
}

void setSignsInLatinFace(pugi::xml_node run, const std::function<void(pugi::xml_node)>& added) {
    // The run's content in pieces of one setting each, in order: a piece of text (in the run's
    // face, in Times New Roman, or raised or lowered), or another child (a tab, a break) kept as
    // it was.
    enum class Setting { Own, Latin, Superscript, Subscript };
    struct Piece {
        Setting setting = Setting::Own;
        QString text;
        pugi::xml_node other;
    };
    std::vector<Piece> pieces;
    bool any = false;
    for (pugi::xml_node c = run.first_child(); c; c = c.next_sibling()) {
        if (is(c, "w:rPr"))
            continue;
        if (!is(c, "w:t")) {
            pieces.push_back({Setting::Own, {}, c});
            continue;
        }
        const QString text = qs(c.text().get());
        for (qsizetype i = 0; i < text.size(); ++i) {
            const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size();
            const char32_t u = pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
            Shifted shifted = shiftedOf(u);
            if (risesWithSuperscripts(text, i))
                shifted = {char16_t(u'1' + QStringView(u"¹²³").indexOf(text.at(i))), true};
            const Setting setting = shifted.base ? (shifted.raised ? Setting::Superscript : Setting::Subscript)
                                    : takesLatinFace(u) ? Setting::Latin
                                                        : Setting::Own;
            any = any || setting != Setting::Own;
            if (pieces.empty() || pieces.back().other || pieces.back().setting != setting)
                pieces.push_back({setting, {}, {}});
            pieces.back().text += shifted.base ? QString(QChar(shifted.base)) : text.mid(i, pair ? 2 : 1);
            i += pair ? 1 : 0;
        }
    }
    if (!any)
        return;
    // Runs of one setting each: the run itself holds the first, copies of its properties the rest.
    pugi::xml_document scratch;
    const pugi::xml_node props = scratch.append_copy(run.child("w:rPr"));
    std::vector<pugi::xml_node> content;
    for (pugi::xml_node c = run.first_child(); c; c = c.next_sibling())
        if (!is(c, "w:rPr"))
            content.push_back(c);
    pugi::xml_node current;  // none before the first piece
    Setting currentSetting = Setting::Own;
    for (const Piece& piece : pieces) {
        // A tab or a break goes with the text before it, whatever its setting.
        const bool fits = current && (piece.other || piece.setting == currentSetting);
        if (!fits) {
            if (current) {
                current = run.parent().insert_child_after("w:r", current);
                if (props)
                    current.append_copy(props);
                if (added)
                    added(current);
            } else {
                current = run;
            }
            currentSetting = piece.other ? Setting::Own : piece.setting;
            if (currentSetting != Setting::Own)
                setLatinFace(current);
            if (currentSetting == Setting::Superscript || currentSetting == Setting::Subscript) {
                pugi::xml_node shift = ensureChild(current.child("w:rPr"), "w:vertAlign", kRunPropertyOrder);
                shift.remove_attribute("w:val");
                shift.append_attribute("w:val").set_value(currentSetting == Setting::Superscript ? "superscript" : "subscript");
            }
        }
        if (piece.other) {
            current.append_copy(piece.other);
            continue;
        }
        pugi::xml_node t = current.append_child("w:t");
        t.append_attribute("xml:space").set_value("preserve");
        t.text().set(utf8(piece.text).c_str());
    }
    for (pugi::xml_node c : content)
        run.remove_child(c);
}

}  // namespace word::signfaces

namespace word {

void Document::setSignsInLatinFace() {
    requireOpen();
    // The runs made are typed too: noted after the walk, which they would otherwise join.
    std::vector<pugi::xml_node> made;
    for (const pugi::xml_node& run : std::vector<pugi::xml_node>(typedRuns()))
        if (!isInserted(run))
            signfaces::setSignsInLatinFace(run, [&made](pugi::xml_node r) { made.push_back(r); });
    for (const pugi::xml_node& run : made)
        markTyped(run);
}

}  // namespace word
