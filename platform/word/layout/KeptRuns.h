#pragma once
// What a typesetter keeps on one line wherever a line holds it, though Unicode's line breaking
// lets a line break inside: a number and its unit ("15 mW", "0.01mg/kg"), a standard and its
// number ("ISO/IEC 17025", "GB/T 35273-2020"), a name and its number ("Exploris 480", "Basel III"),
// the groups of a number ("DE10 2018 112 345.6", "47(8): 1021-1030"), and a term of up to
// sixteen characters joined by signs ("LC-MS/MS", "Na+/K+", "-40℃~+125℃").
#include <QList>
#include <QStringView>

namespace word::layout {

// Characters of a term joined by signs a typesetter keeps whole.
inline constexpr int kLongestKeptTerm = 16;

// A run kept on one line: the characters from, to of a text.
struct KeptRun {
    int from = 0;
    int to = 0;
};

// The runs of a text a typesetter keeps on one line, in order; each holds a place a line may
// break at by Unicode's rules. A run of characters that are no Chinese ones and no blanks is a
// term; terms stand together across a blank where a number meets its unit, a standard's letters
// or a name its number (in Roman numerals too), a number's group the next ("2018 112",
// "47(8): 1021"), or where the blank is a no-break space.
QList<KeptRun> keptRunsOf(QStringView text);

}  // namespace word::layout
