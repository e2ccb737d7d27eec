/*
 * Edits a document at a caret the way typing does. The caret is a paragraph and the node it stands
 * before, where a null node means the paragraph's end. goTo puts it at an empty bookmark; typing,
 * breaking and inserting then work from there, and requireCaret refuses them while no caret is
 * set. Typed text takes its formatting from what precedes the caret, and a bold toggle is only
 * remembered until text is typed.
 */
#include "platform/word/package/Selection.h"

#include "platform/AppError.h"
#include "platform/word/package/Document.h"
#include "platform/word/package/FileInserter.h"
#include "platform/word/package/Ooxml.h"

namespace word {

using namespace ooxml;

namespace {

// Children of a paragraph-mark rPr that a run's rPr cannot hold (revision marks).
const char* const kMarkOnly[] = {"w:ins", "w:del", "w:moveFrom", "w:moveTo", "w:rPrChange"};

// The last run inside a run container (hyperlink, field, inserted text...), a null node when none.
pugi::xml_node lastRunIn(pugi::xml_node container) {
    // Searches backwards and depth first, so the run found is the last in document order; a
    // container without runs is passed over for what stands before it.
    for (pugi::xml_node n = container.last_child(); n; n = n.previous_sibling()) {
        if (is(n, "w:r"))
            return n;
        if (n.type() == pugi::node_element && !is(n, "w:rPr"))
            if (pugi::xml_node inner = lastRunIn(n))
                return inner;
    }
    return {};
}

}  // namespace

// Leaves pending bold alone, so a toggle outlives typeParagraph.
void Selection::setCaret(pugi::xml_node paragraph, pugi::xml_node before) {
    mode_ = Mode::Caret;
    paragraph_ = paragraph;
    before_ = before;
}

void Selection::caretAtStartOf(pugi::xml_node paragraph) {
    const pugi::xml_node props = paragraph.child("w:pPr");
    // The properties must stay the paragraph's first child, so the caret goes behind them.
    setCaret(paragraph, props ? props.next_sibling() : paragraph.first_child());
}

void Selection::requireCaret(const char* operation) const {
    if (mode_ == Mode::None)
        unsupported(QStringLiteral("%1 之前没有定位到书签").arg(QLatin1String(operation)));
    if (mode_ != Mode::Caret)
        unsupported(QStringLiteral("%1 只能在插入点进行，不能在单元格选区或行尾").arg(QLatin1String(operation)));
}

void Selection::goTo(const QString& bookmark) {
    const pugi::xml_node start = document_.findBookmarkStart(bookmark);
    if (!start)
        throw AppError(QStringLiteral("Word 文档中没有书签“%1”").arg(bookmark));
    if (!is(start.parent(), "w:p"))
        unsupported(QStringLiteral("书签“%1”不在段落中").arg(bookmark));
    const pugi::xml_node end = collapsedBookmarkEnd(start);
    if (!end)
        unsupported(QStringLiteral("书签“%1”不是空书签").arg(bookmark));
    // The caret stands behind the bookmark's end, so the bookmark stays empty and goTo can find it
    // again; text typed after a second goTo lands ahead of the earlier text.
    setCaret(start.parent(), end.next_sibling());
    clearPending();
}

void Selection::typeText(const QString& text) {
    requireCaret("TypeText");
    QString clean = withoutForbiddenCharacters(text);
    // Pairs go first, or "\r\n" would break twice: "a\r\nb\nc" becomes "a\rb\rc", three
    // paragraphs.
    clean.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    clean.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    if (clean.isEmpty())
        return;

    // The formatting is taken once: lines after a break continue in it, as typing does.
    pugi::xml_document formatting;
    pugi::xml_node props = formatting.append_child("w:rPr");
    pugi::xml_node before = before_ ? before_.previous_sibling() : paragraph_.last_child();
    pugi::xml_node sourceRun;
    for (pugi::xml_node n = before; n && !is(n, "w:pPr") && !sourceRun; n = n.previous_sibling())
        sourceRun = is(n, "w:r") ? n : (n.type() == pugi::node_element ? lastRunIn(n) : pugi::xml_node());
    // The paragraph mark's formatting serves only when no run precedes the caret; a run without
    // properties yields plain text.
    const pugi::xml_node source =
        sourceRun ? sourceRun.child("w:rPr") : paragraph_.child("w:pPr").child("w:rPr");
    for (pugi::xml_node c : source.children())
        props.append_copy(c);
    for (const char* name : kMarkOnly)
        props.remove_child(name);
    if (pendingBold_) {
        // w:b without a value means on, so a copied value is removed first; text that was bold
        // gets an explicit "0".
        const bool wasBold = isOn(props.child("w:b"));
        pugi::xml_node bold = ensureChild(props, "w:b", kRunPropertyOrder);
        bold.remove_attribute("w:val");
        if (wasBold)
            bold.append_attribute("w:val").set_value("0");
        pendingBold_ = false;  // what follows continues from the run typed now
    }

    const QStringList lines = clean.split(QLatin1Char('\r'));
    // Breaking moves the caret, so each line goes into the current paragraph_; "a\r\rb" leaves an
    // empty paragraph between the two.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            breakParagraph();
        if (lines[i].isEmpty())
            continue;
        // Inserting ahead of before_ leaves the caret behind the new run, ready for more.
        pugi::xml_node run = before_ ? paragraph_.insert_child_before("w:r", before_) : paragraph_.append_child("w:r");
        document_.markTyped(run);
        if (props.first_child())
            run.append_copy(props);
        const QStringList pieces = lines[i].split(QLatin1Char('\t'));
        // "a\t\tb" becomes text, two tabs, text, all in one run.
        for (qsizetype k = 0; k < pieces.size(); ++k) {
            if (k > 0)
                run.append_child("w:tab");
            if (pieces[k].isEmpty())
                continue;
            pugi::xml_node t = run.append_child("w:t");
            t.append_attribute("xml:space").set_value("preserve");
            t.text().set(utf8(pieces[k]).c_str());
        }
    }
}

void Selection::typeParagraph() {
    requireCaret("TypeParagraph");
    breakParagraph();
}

// Splits the caret's paragraph: what follows the caret moves into a new paragraph with the
// same properties, which receives the caret. A section break stays with the second part, as
// it belongs to the paragraph mark.
void Selection::breakParagraph() {
    pugi::xml_node next = paragraph_.parent().insert_child_after("w:p", paragraph_);
    if (pugi::xml_node props = paragraph_.child("w:pPr")) {
        // Copied before the section break is removed, and while the new paragraph is still empty,
        // so the properties come first in it.
        next.append_copy(props);
        props.remove_child("w:sectPr");
    }
    pugi::xml_node first;
    for (pugi::xml_node n = before_; n;) {
        // Read before the move, which gives the node new siblings.
        const pugi::xml_node following = n.next_sibling();
        pugi::xml_node moved = next.append_move(n);
        if (!first)
            first = moved;
        n = following;
    }
    // With nothing behind the caret, first is null and the caret stands at the new paragraph's
    // end.
    setCaret(next, first);
}

void Selection::insertFile(const QString& path) {
    requireCaret("INSERTFILE");
    if (!hasNoContent(paragraph_))
        unsupported(QStringLiteral("只能在空段落中插入文件"));
    if (!is(paragraph_.parent(), "w:body") && !is(paragraph_.parent(), "w:tc"))
        unsupported(QStringLiteral("只能在正文或表格单元格中插入文件"));
    insertDocument(document_, paragraph_, path);
    clearPending();
}

// Two toggles cancel out, and typing an empty text leaves the toggle pending.
void Selection::toggleBold() {
    requireCaret("Font.Bold");
    pendingBold_ = !pendingBold_;
}

}  // namespace word
