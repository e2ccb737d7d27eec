#pragma once
// How a paragraph's lines are made to break where the layout chose, in a word processor that
// fills each line with as much as fits and, between Chinese characters, breaks wherever a line
// runs out (no joining character holds it there): the paragraph is filled in a measure a little
// narrower than its room (its indent), so that no line has room for the character after it, and
// a line shorter than that by more is made full: flush left by room after its last character,
// centred or justified letter-spaced, as justified Chinese text is. No line break is written: the
// text read out of the file is the paragraph's.
#include "platform/word/layout/LineFill.h"

#include <QList>
#include <optional>

namespace word::layout {

// A word processor may set a line this much wider or narrower than we reckon it (twips, a
// little more than LibreOffice's widest under every font set): a line is steered to fit with
// this much to spare, and the character after it to miss by as much.
inline constexpr int kSteeringMargin = 8;

// Whether a character is spaced out with its line: a Chinese character, a blank or a stop, a
// slash and their like ("https://www."), not a letter or digit of a Latin word or number, nor a
// minus, a dash or a mathematical sign, which would read apart ("J o u r n a l", "- 40℃").
bool takesSpacing(QChar c);

// Where a line's spacing goes: after each of its characters that take spacing (a centred or
// justified line, spaced out evenly as justified Chinese text is), or all after its last
// character (a line set flush left, whose room at its end shows as nothing but a shorter line).
enum class SpacingAt { Characters, LineEnd };

// The measure a paragraph's lines are filled in and the letter spacing of each (twips added
// after each of its characters, or after its last); measure 0 where the lines need no steering.
struct Steering {
    int measure = 0;
    QList<int> spacing;
};

// How to steer lines (each a line of text and where each printed line of it starts) to print as
// given in a width (twips); none where no measure and spacing hold them all.
std::optional<Steering> steer(const QList<MeasuredLine>& lines, const QList<QList<int>>& starts, int width, SpacingAt at);

// The letter spacing of each of those lines in a width (twips), as the word processor fills it:
// a line that ends early (before a run kept on one line, which the word processor breaks inside
// after Chinese text) and would take the character after it, spaced out until it does not; 0 for
// every other line, and for one no spacing holds.
QList<int> spacingToHold(const QList<MeasuredLine>& lines, const QList<QList<int>>& starts, int width, SpacingAt at);

}  // namespace word::layout
