#pragma once
#include "platform/word/package/Package.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <vector>
#include <pugixml.hpp>

namespace word {

class Selection;

// The protections a document can be given: comments only, as the exports use.
enum class Protection { CommentsOnly };

struct BookmarkInfo {
    QString name;
    bool collapsed = false;    // nothing between its start and its end
    bool standsAlone = false;  // in a paragraph that holds nothing else: no text, no other bookmark
};

// An open .docx: its package in memory, the main story, and the selection in it.
// A structural model, not a layout engine: it offers what the exports need and refuses,
// with an AppError, what it cannot do faithfully.
class Document {
public:
    // Loads a .docx (the file is read once and never written by this object).
    explicit Document(const QString& path);
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    QString path() const;
    Selection& selection();

    // Bookmarks of the main story, in document order.
    QList<BookmarkInfo> bookmarks();
    bool hasBookmark(const QString& name);

    // Makes the numbered bookmark family of stem ("eqname" -> eqname1, eqname2, ...) reach
    // stem<last>: the table row holding the highest existing member is repeated, its numbered
    // bookmarks renumbered, until stem<last> exists. Call before typing into the family's rows,
    // since a repeated row is a copy of the row as it stands.
    void ensureFamilyRows(const QString& stem, int last);
    // Leaves the place of record number of the family of stem empty, as a form leaves places to
    // be written in by hand: the place prints one line tall (the record's rows after its first
    // go, each cell keeps one paragraph, the row no least height; the bookmarks stay, in its
    // first cell) and stays on the page of the row above it, so that a page never starts with
    // an empty place under its table's repeated heading rows. Call after the typing.
    void leaveFamilyPlaceEmpty(const QString& stem, int number);
    // Whether a table row is a place leaveFamilyPlaceEmpty left empty.
    bool isEmptyPlace(pugi::xml_node row) const;

    // Sets the signs typed into the document (but in what inserted files brought) whose widths
    // differ between the faces that stand in for SimSun (a blank, quotation marks, most dashes,
    // mathematical signs) in Times New Roman, whose stand-ins share its widths: typed text
    // breaks its lines, and so its pages, alike whatever Chinese face prints it; superscript
    // and subscript characters, which most faces lack, become their digits, letters and signs
    // raised or lowered. Call after the typing and before the layout steps, which measure the
    // runs as they stand.
    void setSignsInLatinFace();

    // Chooses the column widths of the tables typed into, but in what inserted files brought, by
    // what they print: each cell's lines laid out as they will print, the widths judged by how
    // many values of up to ten characters or sixteen ems and codes of up to twenty-four are broken
    // inside, then how many free texts print narrower than six characters a line, then how many
    // lines hold a single character of a value or a sentence, then the table's height in lines;
    // starting from the widths the table's content asks for, room moves between the columns while
    // that gets better. The table keeps its width, each column its labels on the lines the form
    // gives them, its codes and Latin words whole. A typed line of values between blanks (a list
    // of names; a name, a telephone number and an e-mail address) or of codes joined by "，" that
    // runs over its cell breaks only between them: a line break follows the blank (or the sign)
    // before a value that does not fit, but not where the blank does not fit either: the word
    // processor breaks there by itself, and a break after it would print an empty line.
    void fitTableColumns();

    // Keeps table rows within a height (twips), but in what inserted files brought: the text
    // typed into a row (not in bold: what the export types in bold is a label) that would make
    // it taller is set smaller and closer, down to 8 pt (in a box that can grow, a row of one cell
    // across its table with its signature line joined under it and its height not fixed, down to
    // 9 pt); rows joined without a line keep within the height together, a row of an exact height
    // within its own. Labels, captions and the signature lines of a box keep their size. A row
    // whose typed text does not fit even so grows and may break across pages (a table's heading
    // rows repeat over it), its signature line joined under it going with it; nothing is cut. A
    // table held whole on one page that has grown higher than the height breaks between its rows
    // as a long table does (its first row with the second, its last two together); rows bound
    // together in a longer table that have grown higher than half a page break between them.
    // Either way a heading row stays with the row below it, a row of captions too, a record's
    // rows together, a box with its signature line and any row with an empty place after it
    // (leaveFamilyPlaceEmpty). Only rows holding typed text are
    // measured, and only those whose text may run higher than the height.
    void fitTableRows(int maxHeight);

    // Joins, in every paragraph of the main story but in what inserted files brought, the two
    // sides of each place a line may not break at with the standard characters (a word joiner,
    // or a no-break space for the blank before the place), so that every word processor keeps
    // them on one line: where Unicode's line breaking forbids a break beside a sign ("-40℃",
    // "（Pb"), where the Chinese layout rules forbid one Unicode allows (before an interpunct),
    // and inside what a typesetter keeps on one line (a number and its unit, a standard and its
    // number, a number's groups, a term of up to sixteen characters joined by signs) where a line
    // of its cell or page holds it. Between two Chinese characters no joiner holds a word
    // processor: a paragraph of one line of text (free text, a caption of the template's) whose
    // last line would hold one character alone is filled in a width a little narrower instead
    // (its indent), so that the character takes the one before it along. The line breaks the
    // column fitting wrote go the same way: the paragraph's lines are steered to break there by
    // its measure and, where a line is shorter, by spacing its letters out (layout/LineSteering.h),
    // a zero-width space marking a place LibreOffice would not break at by itself (an address's
    // own, a Latin word after a full-width sign), so that the file's text is the values' as
    // typed; a line of any other paragraph that ends before a run kept on one line, which the
    // word processor would break inside after Chinese text, is spaced out likewise. Call after
    // the tables are fitted, with the sizes the text prints in.
    void joinWhereLinesMayNotBreak();

    // Keeps every heading and caption (bold text alone) of the main story, but in what inserted
    // files brought, with what prints after it: the paragraphs of fields left empty under it (a
    // bookmark nothing was typed at) go, which would take its keep, print nothing and leave it
    // at the foot of a page with what follows on the next; their bookmarks stay, at the end of
    // the heading. Call after the typing.
    void keepHeadingsWithWhatFollows();

    // Draws each cell merged down over rows (a record's number beside its rows) as cells joined
    // without a line between them, the first holding the text: LibreOffice draws a merged cell
    // apart from its rows here and there in a long table whose heading rows repeat on each page.
    // Leaves what inserted files brought as it is. Call after the rows and columns are fitted,
    // which read the merges.
    void drawMergedCellsJoined();

    // Gives the lines of what inserted files brought a fixed height: 1.3 times the largest size
    // any of their text can print at for a single line (the runs' and the paragraph mark's, by
    // their styles, the complex-script size of text in such scripts, the list number's, what
    // the style of their table gives), in proportion for multiples, at least the least for "at
    // least". Lines holding pictures, objects, formulas, raised or lowered text or ruby keep the
    // height they make themselves. The faces that stand in for SimSun differ in their lines'
    // heights, and a file of many lines would otherwise end on another page from one machine to
    // the next.
    void fixInsertedLineHeights();

    // Protects the document: comments only, the password stored as a salted SHA-512 hash.
    void protect(Protection type, const QString& password);
    // Writes the document to path atomically (a failed save leaves any file there as it was).
    void saveAs(const QString& path);
    // Releases the document without saving; later calls fail.
    void close();
    bool isOpen() const;

    // The main part as XML text, as it would be saved.
    QByteArray documentXml();

    // Structure used by the layer's operations.
    Package& package();
    QString mainPart() const;
    pugi::xml_document& mainXml();
    pugi::xml_node body();
    // The w:bookmarkStart of name in the main story, a null node when there is none.
    pugi::xml_node findBookmarkStart(const QString& name);
    int nextBookmarkId();
    int nextDrawingId();
    // Text width of the last section (page width without margins), in twips.
    int textWidth();
    // Text height of the last section (page height without margins), in twips.
    int textHeight();
    // Drops cached bookmark data after edits that add or rename bookmarks.
    void bookmarksChanged();
    // Notes a bookmark an edit added (a new name), without reading the document again.
    void bookmarkAdded(pugi::xml_node start);
    // A block of the main story that another file brought (an inserted file's content), and
    // whether a node lies in such a block: the document's own layout steps leave them as made.
    void markInserted(pugi::xml_node block);
    bool isInserted(pugi::xml_node node) const;
    const std::vector<pugi::xml_node>& insertedBlocks() const;
    // A run the selection typed (what the user typed, and the export's own labels), as opposed
    // to the document's own text.
    void markTyped(pugi::xml_node run);
    bool isTyped(pugi::xml_node run) const;
    const std::vector<pugi::xml_node>& typedRuns() const;  // in the order typed
    // A line break the column fitting wrote inside a line of a cell where the layout breaks it;
    // joinWhereLinesMayNotBreak takes each out again and steers the word processor to break there.
    void markWrittenBreak(pugi::xml_node br);
    bool isWrittenBreak(pugi::xml_node br) const;

private:
    void requireOpen() const;
    void markEmptyPlace(pugi::xml_node row);
    struct Data;
    std::unique_ptr<Data> d_;
};

}  // namespace word
