#pragma once
#include <QList>
#include <QString>

// How much room printed text takes, as the faces that stand in for SimSun and Times New Roman
// set it: a Chinese character (and any full-width sign) one em whatever the face, the Latin
// letters, digits and signs at Times New Roman's widths, which its stand-ins share. Close enough
// to size a table's columns and to tell how many lines a cell's text takes (where its lines
// break: layout/LineFill.h).
namespace word::metrics {

// The characters a Word file joins two others with where a line must not break between them:
// the word joiner takes no room, the no-break space a blank's.
inline constexpr char32_t kWordJoiner = 0x2060;
inline constexpr char32_t kNoBreakSpace = 0x00A0;
// And where it may: the zero-width space, where a word processor misses a place to break.
inline constexpr char32_t kZeroWidthSpace = 0x200B;

// The advance of a character in thousandths of an em.
int advance(char32_t c);
// A character a line may break before and after: a Chinese one (and any full-width sign), as
// opposed to a letter of a Latin word.
bool breaksAnywhere(char32_t c);
// Word processors set a little room between a Chinese character and a Latin word or a number
// beside it (LibreOffice a fifth of an em, none beside a full-width sign): thousandths of an em
// between before and c.
inline constexpr int kScriptSpacing = 200;
int spacing(char32_t before, char32_t c);
// How much nearer c is set to the Latin letter or sign before it ("Ve", "T."): thousandths of an
// em, negative.
int kerning(char32_t before, char32_t c);
// The room a character takes on a line after another (0: none) at a size in half-points, in
// thousandths of a twip: its advance, that room and the kerning, as a line is laid out.
qint64 advanceAfter(char32_t before, char32_t c, int halfPoints);
// Whole twips that hold so many thousandths.
int twipsOf(qint64 thousandths);
// The width of a text in twips at a size in half-points, that room included.
int textWidth(const QString& text, int halfPoints);
// The same of a text that may be set in bold, which takes a little more room.
int textWidth(const QString& text, int halfPoints, bool bold);

// Room a table cell keeps besides its text and margins, for a line set a little wider than
// reckoned (a bold face, a kerning pair).
inline constexpr int kCellSlack = 30;
// Characters of a label a template's column is made wide enough for on one line (longer ones
// wrap); ems of a value typed into a table (a name, a title, a unit, a bank, an address: a Latin
// letter about half an em), whose breaks are weighed by where its words meet, and characters of
// any value, a sentence's included.
inline constexpr int kLongestLabel = 12;
inline constexpr int kLongestValue = 24;
inline constexpr int kShortText = 10;
// Characters of a code (no Chinese character, no blank: a bank account, a contract number) a line
// never breaks inside; a longer one (a project's number at its limit) may wrap.
inline constexpr int kLongestCode = 24;
// Ems a line of free text keeps however narrow the values beside it make its column.
inline constexpr int kLeastMeasure = 6;

// A piece of a paragraph set in one size (half-points).
struct Piece {
    QString text;
    int halfPoints = 21;
};

}  // namespace word::metrics
