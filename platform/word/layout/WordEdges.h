#pragma once
// Where a value's words meet, so that a break inside one can be told from a break between two.
// Chinese text has no blanks between its words: a dictionary tells them (ICU's word
// BreakIterator, whose dictionary knows Chinese). Where a line may break at all is another
// matter (LineBreaks.h); this only weighs those places.
#include <QList>
#include <QString>

namespace word::layout {

// A place a line may break before, as a reader takes it.
enum class Edge : unsigned char {
    Inside,              // inside a word: "安/装", "毫/米"; between two characters the dictionary
                         // leaves alone, which are most often one word it does not know ("内/涝");
                         // inside a short text in brackets, which reads as one word
    BesideOneCharacter,  // before a character the dictionary leaves alone after a word, which
                         // reads with it ("工程/师", "管理/处", "Velmora/市"), or after one that
                         // starts the text, which reads with the word after it ("正/高级")
    Between,             // between two words, beside a blank or a sign: "示范区/积水点"
};

// The place before each character of text: edges[i] for the break before text[i] (edges[0], the
// text's start, is Between). A text with no Chinese character in it (a code: a telephone number,
// an e-mail address) is one word but for its blanks. The same text gives the same edges, found
// once a thread.
QList<Edge> edgesOf(const QString& text);

}  // namespace word::layout
