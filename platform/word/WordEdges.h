#pragma once
// Where a value's words meet, so that a break inside one can be told from a break between two.
// Chinese text has no blanks between its words: a dictionary tells them (ICU's word break rules,
// whose dictionary knows Chinese).
#include <QList>
#include <QString>

namespace word::wordedges {

// A place a line may break before, as a reader takes it.
enum class Edge : unsigned char {
    Inside,              // inside a word: "安/装", "毫/米"; between two characters the dictionary
                         // leaves alone, which are most often one word it does not know ("内/涝")
    BesideOneCharacter,  // beside a character the dictionary leaves alone, which reads with the
                         // word next to it: "工程/师", "管理/处", "Velmora/市"
    Between,             // between two words, beside a blank or a sign, or beside a word of one
                         // character that stands on its own ("模拟与/模型"): "示范区/积水点"
};

// The place before each character of text: edges[i] for the break before text[i] (edges[0], the
// text's start, is Between). A text with no Chinese character in it (a code: a telephone number,
// an e-mail address) is one word.
QList<Edge> edgesOf(const QString& text);

}  // namespace word::wordedges
