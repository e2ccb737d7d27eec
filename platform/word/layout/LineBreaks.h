#pragma once
// Where a line of text may break: Unicode's line breaking (UAX #14, ICU's line BreakIterator),
// the rule word processors follow, is the one source of the places, but for what the Chinese
// layout rules add to it (no interpunct starts a line). An e-mail or a web address breaks where style guides allow
// instead, after "@" or "/" or before ".". What a typesetter keeps on one line (KeptRuns.h) breaks
// only where no line holds it.
#include "platform/word/layout/KeptRuns.h"

#include <QList>
#include <QString>
#include <vector>

namespace word::layout {

// The places a line may break at in a text: mayBreak[i] for the place before text[i], from 0 to
// the text's size (its start and end are no places to break), and the runs kept on one line
// where a line holds them, each with such a place inside. The same text gives the same places,
// found once a thread.
struct LineBreaks {
    std::vector<unsigned char> mayBreak;
    QList<KeptRun> kept;
    bool before(int i) const { return i > 0 && i < int(mayBreak.size()) - 1 && mayBreak[std::size_t(i)]; }
};

// The places Unicode's line breaking alone gives a text, as mayBreak: the Word file joins those
// the rules above give up, which a word processor would take.
std::vector<unsigned char> unicodePlacesOf(const QString& text);
LineBreaks lineBreaksOf(const QString& text);

// An e-mail address ("name@host.cn") or a web address ("http://", "www."): a text that breaks,
// where it must, only after "@" or "/", or before ".", never at a hyphen nor inside a name.
bool isAddress(QStringView text);
// The places of an address, as lineBreaksOf gives those of other text.
LineBreaks addressBreaksOf(QStringView text);

}  // namespace word::layout
