#pragma once
// Where a line of text may break: Unicode's line breaking (UAX #14, ICU's line BreakIterator),
// the rule word processors follow, is the one source of the places; an e-mail or a web address
// breaks where style guides allow instead, after "@" or "/" or before ".".
#include <QString>
#include <vector>

namespace word::layout {

// The places a line may break at in a text: mayBreak[i] for the place before text[i], from 0 to
// the text's size (its start and end are no places to break). The same text gives the same
// places, found once a thread.
struct LineBreaks {
    std::vector<unsigned char> mayBreak;
    bool before(int i) const { return i > 0 && i < int(mayBreak.size()) - 1 && mayBreak[std::size_t(i)]; }
};
LineBreaks lineBreaksOf(const QString& text);

// An e-mail address ("name@host.cn") or a web address ("http://", "www."): a text that breaks,
// where it must, only after "@" or "/", or before ".", never at a hyphen nor inside a name.
bool isAddress(QStringView text);
// The places of an address, as lineBreaksOf gives those of other text.
LineBreaks addressBreaksOf(QStringView text);

}  // namespace word::layout
