#pragma once
// What a table's printed lines cost, as a typesetter weighs them: a table's columns are as wide
// as makes the sum least. One table of weights, each with the reason it is what it is; the
// weights only matter beside each other.
#include <limits>

namespace word::layout {

// What a table prints costs, summed over its cells (see Weights); kNever for widths a cell cannot
// take.
using Cost = long long;
inline constexpr Cost kNever = std::numeric_limits<Cost>::max() / 4;

namespace breakcosts {

struct Weights {
    // A value (a name, a unit, a title, an instrument, a place; a code longer than a code kept
    // whole) broken inside a word: "安/装", "毫/米". The reader stops at it and puts the word back
    // together: the heaviest of the breaks, worth more than a row made several lines taller.
    int valueInsideWord = 100;
    // A value broken beside a character that reads with the word next to it ("工程/师", "管理/处",
    // "Velmora/市"): the break parts a word from its own syllable, nearly as badly as one inside
    // a word.
    int valueBesideOneCharacter = 80;
    // A value broken between two words ("示范区积水点/安装"): it reads on, but the value is no
    // longer one piece, so it still costs more than a line added to a row.
    int valueBetweenWords = 30;
    // An e-mail or a web address broken where style guides allow it (after "@" or "/", before
    // "."): it reads on, but the reader must put it back together exactly to use it; worse than
    // a value broken between words, not as bad as a word broken.
    int addressAtItsSigns = 60;
    // A break where Unicode's line breaking allows none: a run that may not break ("-80℃",
    // "Na+", a code) cut where the line runs out, or an address at a hyphen. It misreads ("+80℃"
    // for "-80℃") or cannot be used: worse than any break that reads, bettered only by a label
    // alone on a line.
    int forbidden = 300;
    // A run a typesetter keeps on one line broken where the cell's room cannot hold it: a number
    // cut from its unit ("≤15/mW"), a standard from its number, a term joined by signs
    // ("LC-/MS/MS"). It misreads as a value broken inside a word does, in free text too.
    int keptApart = 100;
    // A value broken costs this much more for each em it falls short of sixteen: a short value
    // broken reads worse than a long one (a task of eight characters against a unit's name of
    // fifteen), so between breaks alike the longer value gives way.
    int shortValueEm = 1;
    int shortValueEms = 16;
    // The form's own label (a heading) broken inside a word, or beside a word of one character:
    // read once per page and known to every reader, it costs little, and nothing between words;
    // what it adds to its row's height is counted with the row.
    int labelInsideWord = 12;
    int labelBesideOneCharacter = 6;
    // A label beside the value it names (not a heading over a column), for each line it wraps
    // to, whatever its row's height: it reads best whole, so it wraps only to save a value a
    // break, never for the room a row left over ("合同/编号" beside a short value).
    int labelLine = 10;
    // A character alone on a line ("中/心", "处/理"): it reads as a stray mark, whatever the text;
    // as bad as a value broken inside a word. One of the form's own labels, over every page the
    // table runs onto, is worse than any value broken.
    int alone = 90;
    int labelAlone = 400;
    // Free text (sentences, long descriptions) breaks where Unicode allows, anywhere between
    // Chinese characters; it is judged by its lines' lengths: each em a whole line of it falls
    // short of six ems costs this much (a column of free text narrower than a short clause reads
    // as a list of syllables). So does a value longer than sixteen ems, besides its breaks: its
    // lines of five characters cost more than its breaks inside words at six, which a column of
    // six ems cannot help.
    int narrowFreeTextEm = 50;
    // Each line of a row's height, the tallest cell's: a taller table takes more paper and more
    // of the reader's eye. A little beside a broken value, so a row grows a line before a value
    // breaks, while many rows made taller outweigh one break. A heading wrapped in a row that is
    // already that tall adds nothing.
    int rowLine = 8;
};

inline constexpr Weights kWeights{};

}  // namespace breakcosts
}  // namespace word::layout
