/*
 * Edits one journal paper: the tables in kSpec cover the plain cells, and the overrides cover six
 * cells that depend on several controls. These are the journal's origin, its language or kind, the
 * indexes with their numbers, and the two citation counts. makeCells packs the ticked indexes into
 * two parallel cells and showCells unpacks them by position, so both must walk kIndexes in the
 * same order. showCells reads missing cells as empty, while makeCells needs a list that already
 * reaches cell 14.
 */
#include "dialogs/PaperDialog.h"

namespace dialogs {

namespace {

using namespace fields;

constexpr const char* kLanguages[] = {"英语", "法语", "日语", "俄语", "德语", "拉丁语", "其他"};
constexpr const char* kKinds[] = {"中文版核心期刊", "中文版普通期刊", "英文版核心期刊", "英文版普通期刊"};

// In tab order.
constexpr FieldRow kFields[] = {
    panel("PaperPanel"),
    edit("Paper_name", "论文名称", 100, nullptr),
    edit("Paper_magazine", "期刊名称", 50, nullptr),
    check("Paper_nation", "是否国外期刊", nullptr),
    combo("Paper_language", "语种", nullptr, kLanguages).with(SameLine | Disabled),
    combo("Paper_kind", "期刊种类", nullptr, kKinds),
    edit("Paper_issncn", "连续期刊出版号ISSN/CN", 50, nullptr),
    date("Paper_date", "发表时间", nullptr),
    edit("Paper_author", "全部作者", 100, nullptr),
    edit("Paper_bianhao", "卷期编号（年，卷（期）：起止页码）", 50, nullptr),
    edit("Paper_gene", "期刊影响因子", 20, nullptr),
    edit("Paper_number", "申请人作者排位", 20, nullptr).with(SameLine),
    check("Paper_SCI", "是否被SCI收录", nullptr),
    edit("Paper_SCInumber", "收录号", 50, nullptr).with(SameLine | Disabled),
    check("Paper_EI", "是否被EI收录", nullptr),
    edit("Paper_EInumber", "收录号", 50, nullptr).with(SameLine | Disabled),
    check("Paper_ISTP", "是否被ISTP收录", nullptr),
    edit("Paper_ISTPnumber", "收录号", 50, nullptr).with(SameLine | Disabled),
    edit("Paper_citenumber1", "他引数", 20, nullptr).with(Disabled),
    check("Paper_label", "是否标注为Velmora市自然科学基金资助", nullptr),
    check("Paper_degree", "是否学位论文", nullptr).with(SameLine),
    check("paper_cite", "是否被引用", nullptr),
    edit("Paper_citenumber2", "自引数", 20, nullptr).with(SameLine | Disabled),
};

// Cells 3, 4 and 11 to 14 are missing here because the overrides fill them; 15 and 16 are in
// kBoxColumns.
constexpr ColumnField kColumns[] = {
    {"Paper_name", 1},    {"Paper_magazine", 2}, {"Paper_date", 5},   {"Paper_author", 6},
    {"Paper_bianhao", 7}, {"Paper_issncn", 8},   {"Paper_number", 9}, {"Paper_gene", 10},
};

constexpr BoxColumn kBoxColumns[] = {{"Paper_label", 15, "是", "否"}, {"Paper_degree", 16, "是", "否"}};

// The fields in the first list of each entry start as Disabled in kFields. Paper_nation names a
// field in both lists because language and journal kind exclude each other: they share one cell.
const BoxOpens kBoxOpens[] = {
    {"Paper_nation", {"Paper_language"}, {"Paper_kind"}},
    {"Paper_SCI", {"Paper_SCInumber"}, {}},
    {"Paper_EI", {"Paper_EInumber"}, {}},
    {"Paper_ISTP", {"Paper_ISTPnumber"}, {}},
    {"paper_cite", {"Paper_citenumber1", "Paper_citenumber2"}, {}},
};

// The last three name the box their message speaks of, so that a number is asked for only with its
// index ticked.
constexpr EntryCheck kChecks[] = {
    {"Paper_name", true, "论文名称没有填写！"},
    {"Paper_magazine", true, "期刊名称没有填写！"},
    {"Paper_author", true, "全部作者没有填写！"},
    {"Paper_number", true, "申请人作者排位没有填写！"},
    {"Paper_SCInumber", true, "论文被SCI收录，但没填写收录号！", "Paper_SCI"},
    {"Paper_EInumber", true, "论文被EI收录，但没填写收录号！", "Paper_EI"},
    {"Paper_ISTPnumber", true, "论文被ISTP收录，但没填写收录号！", "Paper_ISTP"},
};

constexpr const char* kEnterMoves[] = {"Paper_name",   "Paper_magazine", "Paper_nation", "Paper_issncn",
                                       "Paper_author", "Paper_bianhao",  "Paper_gene",   "Paper_number"};

constexpr NumberField kNumbers[] = {
    {"Paper_number", Characters::Digits},
    {"Paper_citenumber1", Characters::Digits},
    {"Paper_citenumber2", Characters::Digits},
};

// The indexes in the order their words and numbers stand in the row.
struct Index {
    // Written into the row and searched for there, both as Latin-1, so it has to stay within that
    // character set and keep its spelling.
    const char* word;
    const char* box;
    const char* number;
};
// The order is part of the stored format. With the cells "SCI EI " and "123 456 ", SCI gets 123
// and EI gets 456; putting EI first would swap them for every such row.
constexpr Index kIndexes[] = {
    {"SCI", "Paper_SCI", "Paper_SCInumber"},
    {"EI", "Paper_EI", "Paper_EInumber"},
    {"ISTP", "Paper_ISTP", "Paper_ISTPnumber"},
};

namespace column {
constexpr int nation = 3;
// Holds the language for a foreign journal and the journal kind for a domestic one; the nation
// cell tells which.
constexpr int kind = 4;
constexpr int indexes = 11;
constexpr int numbers = 12;
constexpr int citedByOthers = 13;
constexpr int citedBySelf = 14;
}  // namespace column

const QString kForeign = QStringLiteral("外国");
const QString kDomestic = QStringLiteral("中国");
const QString kNone = QStringLiteral("无");
const QChar kBlank = u' ';

// Drops leading characters up to code 32, the space and the controls, and leaves the end alone.
// trimmed() would not do: it would also take the blank that ends the last number, and showCells
// would then not read that number.
QString leftTrimmed(const QString& text) {
    qsizetype first = 0;
    while (first < text.size() && text.at(first).unicode() <= 32)
        ++first;
    return text.mid(first);
}

const RecordDialogSpec kSpec{
    .kind = records::RecordKind::Paper,
    .name = "FormPaper",
    .caption = "论文详细信息",
    .prefix = "Paper",
    .fields = kFields,
    .columns = kColumns,
    .boxColumns = kBoxColumns,
    .boxOpens = kBoxOpens,
    .checks = kChecks,
    .enterMoves = kEnterMoves,
    .numbers = kNumbers,
};

}  // namespace

PaperDialog::PaperDialog(DocumentState& state, QWidget* parent) : RecordDialog(kSpec, state, parent) {}

void PaperDialog::makeCells(QStringList& cells) const {
    RecordDialog::makeCells(cells);
    const bool foreign = isTicked("Paper_nation");
    cells[column::nation] = foreign ? kForeign : kDomestic;
    // Only the combo box that goes with the origin is read; a choice left in the other one is not
    // stored.
    cells[column::kind] = text(foreign ? "Paper_language" : "Paper_kind");
    // Each ticked index's word and number followed by a blank: the blank parts the numbers.
    QString words, numbers;
    for (const Index& index : kIndexes) {
        if (!isTicked(index.box))
            continue;
        words += QString::fromLatin1(index.word) + kBlank;
        // Blanks inside a number are removed, as one would split it on reading. With SCI "123" and
        // ISTP "45 6" ticked, the cells become "SCI ISTP " and "123 456 ".
        numbers += QString(text(index.number)).remove(kBlank) + kBlank;
    }
    cells[column::indexes] = words;
    cells[column::numbers] = numbers;
    const bool cited = isTicked("paper_cite");
    // A cited paper with a count left empty gets 0, which keeps it apart from 无, the mark of a
    // paper not cited.
    const auto count = [this](const char* edit) { return text(edit).isEmpty() ? QStringLiteral("0") : text(edit); };
    cells[column::citedByOthers] = cited ? count("Paper_citenumber1") : kNone;
    cells[column::citedBySelf] = cited ? count("Paper_citenumber2") : kNone;
}

void PaperDialog::showCells(const QStringList& cells) {
    RecordDialog::showCells(cells);
    // Anything but 外国, an empty or missing cell included, is shown as domestic.
    const bool foreign = cells.value(column::nation) == kForeign;
    setTicked("Paper_nation", foreign);
    followBox("Paper_nation");
    setText(foreign ? "Paper_language" : "Paper_kind", cells.value(column::kind));

    // A number is read only when a blank ends it; the rest goes on to the next index.
    QString rest = leftTrimmed(cells.value(column::numbers));
    for (const Index& index : kIndexes) {
        // The word is looked for anywhere in the cell, so no index word may be part of another: an
        // added "SCIE" would tick SCI as well.
        const bool held = cells.value(column::indexes).contains(QString::fromLatin1(index.word));
        setTicked(index.box, held);
        followBox(index.box);
        const qsizetype blank = rest.indexOf(kBlank);
        // An index that is not held must leave the rest untouched. For "EI ISTP " with "12 34 ",
        // SCI is passed over, EI takes 12 and leaves "34 ", and ISTP takes 34. Without an ending
        // blank the box stays ticked but its number is not set.
        if (!held || blank < 0)
            continue;
        setText(index.number, rest.left(blank));
        rest = rest.mid(blank + 1);
    }

    // One cell other than 无 is enough to tick the box; it stays unticked only when both hold 无.
    const bool cited = cells.value(column::citedByOthers) != kNone || cells.value(column::citedBySelf) != kNone;
    setTicked("paper_cite", cited);
    followBox("paper_cite");
    // For a paper not cited the counts are not set, which keeps 无 out of edits meant for digits.
    if (cited) {
        setText("Paper_citenumber1", cells.value(column::citedByOthers));
        setText("Paper_citenumber2", cells.value(column::citedBySelf));
    }
}

}  // namespace dialogs
