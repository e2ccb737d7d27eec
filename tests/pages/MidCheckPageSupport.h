/*
 * Puts an annual report page over a document state of its own and describes, in tables written out
 * by hand, what that page and its saved report should hold. The same tables drive the helpers:
 * fillEveryField walks them to give the page recognisable values, and midCheckSnapshot walks them
 * to read back what the page shows, so two snapshots can be compared key by key. For the saved
 * side, foldedChildNames brings an element's children into the notation of expectedStoreOrder. The
 * tables are constant; what a test changes lives in its MidCheckUnderTest.
 */
#pragma once
// Shared by the annual report page tests: the page over its own state, and the page's
// fields, record grids and saved order as the report's description gives them.
#include "model/midcheck/MidCheck.h"
#include "pages/midcheck/MidCheckPage.h"
#include "pages/records/RecordGrid.h"
#include "platform/XmlDocument.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QMap>
#include <QStringList>
#include <memory>

// The order of the members matters: they are initialised from top to bottom, so the scripted
// dialogs are installed before the page is built and the state exists when the page's constructor
// receives it. Destruction runs the other way, so the page goes before the state.
struct MidCheckUnderTest {
    ScriptedDialogs& dialogs = ScriptedDialogs::install();
    DocumentState state;
    std::unique_ptr<MidCheckPage> page = std::make_unique<MidCheckPage>(state);

    // The pointer from recordGrid is dereferenced unchecked, so the name must be that of a grid
    // the page has. Though the method is const, the grid it returns can be changed, since
    // constness stops at the page pointer.
    records::RecordGrid& grid(const char* name) const { return *page->recordGrid(QString::fromLatin1(name)); }
    QString text(const char* name) const { return page->fieldText(QString::fromLatin1(name)); }
    void set(const char* name, const QString& value) const { page->setFieldText(QString::fromLatin1(name), value); }
    // Searches all descendants by object name and type, and yields null when either does not
    // match; a test should assert the result before using it.
    template <typename W>
    W* get(const QString& name) const { return page->findChild<W*>(name); }
    template <typename W>
    W* get(const char* name) const { return get<W>(QString::fromLatin1(name)); }
};

// The kind decides how fillEveryField treats a field: Edit, Memo, Count, Masked and Check get
// their value in its loop, while Combo, Radio and Date are passed over there and set by name
// afterwards.
enum class Kind { Edit, Memo, Combo, Masked, Check, Radio, Date, Count };

// A field of the page: its control, kind, GBK byte limit (-1: none given) and element.
struct ExpectedField {
    const char* control;
    Kind kind;
    // Counted in bytes, not characters: a Chinese character takes two bytes in GBK, so a limit of
    // 10 is reached by five of them.
    int limit;
    // Not unique across the table: the three RBMiddo buttons share "do" and the three CBMidFruit
    // boxes share "fruit", so a lookup by element can meet several controls. The control name is
    // the unique key.
    const char* element;
};

// Every single field of the page with its element (the added-researcher rows apart).
inline const ExpectedField kExpectedFields[] = {
    {"CBoxMidYear1", Kind::Combo, -1, "year1"},     {"CBoxMidYear2", Kind::Combo, -1, "year2"},
    {"EDMidID", Kind::Edit, 50, "ID"},              {"EDMidName", Kind::Edit, 50, "name"},
    {"CBoxMidKind", Kind::Combo, -1, "kind"},       {"MEMidBegindate", Kind::Masked, -1, "begindate"},
    {"MEMidEnddate", Kind::Masked, -1, "enddate"},  {"EDMidApplyer", Kind::Edit, 20, "applyer"},
    {"EDMidUnit", Kind::Edit, 50, "unit"},          {"EDMidTel", Kind::Edit, 20, "tel"},
    {"DTMiddate", Kind::Date, -1, "date"},          {"RBMiddo1", Kind::Radio, -1, "do"},
    {"RBMiddo2", Kind::Radio, -1, "do"},            {"RBMiddo3", Kind::Radio, -1, "do"},
    {"CBMidAdjust", Kind::Check, -1, "adjust"},     {"CBMidPause", Kind::Check, -1, "pause"},
    {"CBMidCheck", Kind::Check, -1, "check"},       {"EDMidfee1", Kind::Edit, 10, "fee1"},
    {"EDMidfee2", Kind::Edit, 10, "fee2"},          {"EDMidfee3", Kind::Edit, 10, "fee3"},
    {"EDMidfee4", Kind::Edit, 10, "fee4"},          {"EDMidfee5", Kind::Edit, 10, "fee5"},
    {"EDMidfee6", Kind::Edit, 10, "fee6"},          {"EDMidfee11", Kind::Edit, 10, "fee11"},
    {"EDMidfee22", Kind::Edit, 10, "fee22"},        {"EDMidfee33", Kind::Edit, 10, "fee33"},
    {"EDMidfee44", Kind::Edit, 10, "fee44"},        {"EDMidfee55", Kind::Edit, 10, "fee55"},
    {"EDMidfee66", Kind::Edit, 10, "fee66"},        {"EDMidBankID", Kind::Edit, 20, "bankID"},
    {"EDMidBankUnit", Kind::Edit, 50, "bankunit"},  {"CBMidPeopleVary", Kind::Check, -1, "peoplevary"},
    {"EDMidPreapplyer", Kind::Edit, 10, "preapplyer"}, {"EDMidNowapplyer", Kind::Edit, 10, "nowapplyer"},
    {"EDMidMinus1", Kind::Edit, 10, "minus1"},      {"EDMidMinus2", Kind::Edit, 10, "minus2"},
    {"EDMidMinus3", Kind::Edit, 10, "minus3"},      {"EDMidMinus4", Kind::Edit, 10, "minus4"},
    {"EDMidMinus5", Kind::Edit, 10, "minus5"},      {"EDMidMinus6", Kind::Edit, 10, "minus6"},
    {"CBMidBankIDVary", Kind::Check, -1, "bankIDvary"}, {"EDMidPreBankID", Kind::Edit, 20, "prebankID"},
    {"EDMidPreBankUnit", Kind::Edit, 50, "prebankunit"}, {"EDMidNowBankID", Kind::Edit, 20, "nowbankID"},
    {"EDMidNowBankUnit", Kind::Edit, 50, "nowbankunit"},
    {"CBMidImportantReport", Kind::Check, -1, "importantreportvary"},
    {"MMMidImportantReport", Kind::Memo, 400, "importantreport"},
    {"EDMidNumber1", Kind::Count, -1, "number1"},   {"EDMidNumber2", Kind::Count, -1, "number2"},
    {"EDMidNumber3", Kind::Count, -1, "number3"},   {"EDMidNumber4", Kind::Count, -1, "number4"},
    {"EDMidNumber5", Kind::Count, -1, "number5"},   {"EDMidNumber6", Kind::Count, -1, "number6"},
    {"EDMidNumber7", Kind::Count, -1, "number7"},   {"EDMidNumber8", Kind::Count, -1, "number8"},
    {"EDMidNumber9", Kind::Count, -1, "number9"},   {"EDMidNumber10", Kind::Count, -1, "number10"},
    {"EDMidNumber11", Kind::Count, -1, "number11"}, {"EDMidNumber12", Kind::Count, -1, "number12"},
    {"EDMidNumber13", Kind::Count, -1, "number13"}, {"EDMidNumber14", Kind::Count, -1, "number14"},
    {"EDMidPostdoctor", Kind::Edit, 10, "postdoctor"}, {"EDMidDoctor", Kind::Edit, 10, "doctor"},
    {"EDMidMaster", Kind::Edit, 10, "master"},      {"CBMidFruit1", Kind::Check, -1, "fruit"},
    {"CBMidFruit2", Kind::Check, -1, "fruit"},      {"CBMidFruit3", Kind::Check, -1, "fruit"},
    {"EDMidBenefit1", Kind::Edit, 10, "benefit1"},  {"EDMidBenefit2", Kind::Edit, 10, "benefit2"},
    {"EDMidBenefit3", Kind::Edit, 10, "benefit3"},  {"EDMidBenefit4", Kind::Edit, 10, "benefit4"},
    {"EDMidBenefit5", Kind::Edit, 10, "benefit5"},  {"EDMidBenefit6", Kind::Edit, 10, "benefit6"},
    {"EDMidBenefit7", Kind::Edit, 10, "benefit7"},  {"EDMidBenefit8", Kind::Edit, 10, "benefit8"},
    {"EDMidBenefit9", Kind::Edit, 10, "benefit9"},  {"MMMidEffect", Kind::Memo, 1000, "effect"},
};

// The added-researcher rows: control name stem (row number appended), kind, limit, element.
inline const ExpectedField kExpectedMemberColumns[] = {
    {"EDMidAddname", Kind::Edit, 10, "name"},     {"CBoxMidAddSex", Kind::Combo, -1, "sex"},
    {"EDMidAddage", Kind::Edit, 10, "age"},       {"EDMidAddunit", Kind::Edit, 50, "unit"},
    {"EDMidAddID", Kind::Edit, 20, "id"},         {"CBoxMidAddDegree", Kind::Combo, -1, "degree"},
    {"CBoxMidAddArds", Kind::Combo, -1, "ards"},
};

// The column counts from 0 as an index into kExpectedMemberColumns and is not range-checked; the
// row is appended as given, and the callers here count it from 1. Thus column 0, row 3 gives
// "EDMidAddname3".
inline QString memberControl(int column, int row) {
    return QString::fromLatin1(kExpectedMemberColumns[column].control) + QString::number(row);
}

// The record grids: control, record element, key column, headings (column 0 first) and
// the element of each column.
struct ExpectedGrid {
    const char* control;
    const char* tag;
    // Counts from 0 like the headings. Where it is 1 it points at the name column, as for patents;
    // where it is 0, as for meetings, it points at the sequence number.
    int keyColumn;
    QStringList headings;
    // Runs parallel to headings: entry n names the element of the column under heading n. A column
    // added to or taken from one list needs the same change at the same place in the other.
    QStringList elements;
};

inline const QList<ExpectedGrid>& expectedGrids() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and no strings are built before main.
    static const QList<ExpectedGrid> grids = {
        {"GridMidPatent", "patent", 1,
         {"序号", "专利名称", "申请国别", "专利类别", "发明人", "申请人", "专利申请号", "公开号", "专利批准号",
          "专利状态", "申请日期", "公开日期", "批准日期"},
         {"sequencenumber", "name", "nation", "kind", "inventor", "applyer", "applynumber", "publicnumber",
          "passnumber", "state", "applydate", "publicdate", "passdate"}},
        {"GridMidPaper", "paper", 1,
         {"序号", "论文名称", "期刊名称", "期刊国别", "期刊种类", "发表时间", "全部作者", "卷期编号",
          "连续期刊出版号ISSN/CN", "申请人作者排位", "期刊影响因子", "三大检索收录情况", "收录号", "他引数",
          "自引数", "是否标注", "是否学位论文"},
         {"sequencenumber", "name", "magazine", "nation", "kind", "date", "author", "bianhao", "ISSN", "number",
          "gene", "embody", "embodynumber", "cite1", "cite2", "label", "degree"}},
        {"GridMidMeeting", "meeting", 0,
         {"序号", "题名", "第一作者", "第一作者单位", "申请人作者排位", "会议名称", "会议时间", "会议地点",
          "会议性质", "会议规模", "主办单位", "会议录名称", "是否收录到会议录中", "出版单位", "出版日期",
          "是否标注", "是否大会特邀报告", "是否分组报告或展示"},
         {"sequencenumber", "title", "firstauthor", "authorunit", "number", "name", "date", "place", "property",
          "scale", "mainunit", "note", "embodynote", "publishunit", "publishdate", "label", "teyao", "fenzu"}},
        {"GridMidLiterature", "literature", 1,
         {"序号", "著作名称", "国际标准书号ISBN", "第一作者", "申请人角色", "申请人作者排位", "论著类别",
          "出版年度", "出版社名称", "出版社地址", "页数", "印数"},
         {"sequencenumber", "name", "ISBN", "firstauthor", "role", "number", "kind", "date", "company",
          "companyaddress", "page", "quantity"}},
        {"GridMidOtherImburse", "otherimburse", 0,
         {"序号", "项目名称", "计划类别", "负责人", "第一承担单位", "项目总经费", "资助经费", "计划下达单位",
          "起止年月"},
         {"sequencenumber", "name", "type", "applyer", "firstunit", "totalfee", "imbursefee", "chargeunit",
          "beginandenddate"}},
    };
    return grids;
}

// The order of a saved report's root children, every optional element present; "*" marks
// the items of a record element (none or more side by side).
inline const QStringList& expectedStoreOrder() {
    // "do" and "fruit" stand here once although three controls each name them. The starred names
    // must be the ones foldedChildNames treats as records, or the two lists can never match.
    static const QStringList order = {
        "year1", "year2", "ID", "name", "kind", "begindate", "enddate", "applyer", "unit", "tel", "date", "do",
        "adjust", "pause", "check", "fee1", "fee2", "fee3", "fee4", "fee5", "fee6", "fee11", "fee22", "fee33",
        "fee44", "fee55", "fee66", "bankID", "bankunit", "peoplevary", "preapplyer", "nowapplyer", "minus1",
        "minus2", "minus3", "minus4", "minus5", "minus6", "addmembers*", "bankIDvary", "prebankID", "prebankunit",
        "nowbankID", "nowbankunit", "importantreportvary", "importantreport", "patent*", "paper*", "number1",
        "number2", "number3", "number4", "number5", "number6", "number7", "number8", "number9", "number10",
        "number11", "number12", "number13", "number14", "meeting*", "literature*", "otherimburse*", "postdoctor",
        "doctor", "master", "fruit", "benefit1", "benefit2", "benefit3", "benefit4", "benefit5", "benefit6",
        "benefit7", "benefit8", "benefit9", "effect"};
    return order;
}

// Names of an element's children in document order, runs of one record element folded
// into "tag*".
inline QStringList foldedChildNames(const model::Element& element) {
    QStringList names;
    for (pugi::xml_node c = element.xml().node.first_child(); c; c = c.next_sibling()) {
        const QString name = QString::fromUtf8(c.name());
        // A record gets its star even when it occurs once, so one patent and five patents read
        // alike; with none, the name is absent altogether.
        const bool record = QStringList{"addmembers", "patent", "paper", "meeting", "literature", "otherimburse"}
                                .contains(name);
        const QString shown = record ? name + u'*' : name;
        // Only neighbouring records of one name fold. The children year1, patent, patent, paper
        // give "year1", "patent*", "paper*", but patent, paper, patent keeps a second "patent*",
        // which shows records saved out of order. A repeated plain element is listed each time, so
        // an unwanted duplicate shows too. The isEmpty test comes first because last() needs a
        // non-empty list.
        if (names.isEmpty() || names.last() != shown || !record)
            names << shown;
    }
    return names;
}

// Every data control's value and enabled state, and every grid's rows and cells.
inline QMap<QString, QString> midCheckSnapshot(const MidCheckPage& page) {
    // Keys are sorted by the map, so the order of the loops below does not affect a comparison.
    // They take the forms "EDMidID", "EDMidID.enabled", "GridMidPatent.rows" and
    // "GridMidPatent[1,2]".
    QMap<QString, QString> shown;
    const auto add = [&](const QString& control) {
        shown.insert(control, page.fieldText(control));
        shown.insert(control + QStringLiteral(".enabled"), page.control(control)->isEnabled() ? "on" : "off");
    };
    for (const ExpectedField& f : kExpectedFields)
        add(QString::fromLatin1(f.control));
    // Covers all six rows, filled or not: 7 columns by 6 rows are 42 controls and, with their
    // enabled states, 84 entries. A value landing in the wrong row therefore shows up.
    for (int column = 0; column < int(std::size(kExpectedMemberColumns)); ++column)
        for (int row = 1; row <= 6; ++row)
            add(memberControl(column, row));
    for (const ExpectedGrid& g : expectedGrids()) {
        const records::RecordGrid& grid = *page.recordGrid(QString::fromLatin1(g.control));
        shown.insert(QStringLiteral("%1.rows").arg(g.control), QString::number(grid.rowCount()));
        // Starts at row 0, unlike the filling below, so whatever the grid holds in its first row
        // is compared as well.
        for (int r = 0; r < grid.rowCount(); ++r)
            for (int c = 0; c < grid.columnCount(); ++c)
                shown.insert(QStringLiteral("%1[%2,%3]").arg(g.control).arg(r).arg(c), grid.cell(r, c));
    }
    return shown;
}

// A report with every field filled, every optional element chosen and records in every
// grid (the people and bank changes opened by their boxes, as a user opens them).
inline void fillEveryField(const MidCheckPage& page) {
    const auto set = [&](const char* control, const QString& value) {
        page.setFieldText(QString::fromLatin1(control), value);
    };
    // A click toggles, so these boxes must start clear, as on a fresh page. They come before the
    // loop so that the fields they open are open when the values arrive.
    for (const char* box : {"CBMidPeopleVary", "CBMidBankIDVary", "CBMidImportantReport"})
        page.findChild<QCheckBox*>(QString::fromLatin1(box))->click();
    for (const ExpectedField& f : kExpectedFields) {
        switch (f.kind) {
        case Kind::Edit:
        case Kind::Memo:
        // The value carries the element's name, as in "v-fee1", so a text that ends up in another
        // field or element can be recognised.
        case Kind::Count: set(f.control, QStringLiteral("v-") + QString::fromLatin1(f.element)); break;
        // Tells the two masked fields apart by the first letter of their element: "begindate" gets
        // 2014-04 and "enddate" 2014-09, which keeps the start before the end. A further masked
        // field would need its own case.
        case Kind::Masked: set(f.control, QStringLiteral("2014-0") + QString::number(f.element[0] == 'b' ? 4 : 9)); break;
        // Gives all three fruit boxes "y"; CBMidFruit2 is set to "n" after the loop, which makes
        // the group mixed. That line, like the two-line text for MMMidImportantReport, must stay
        // below the loop, which would otherwise overwrite it.
        case Kind::Check: set(f.control, QStringLiteral("y")); break;
        default: break;
        }
    }
    set("CBoxMidYear1", QStringLiteral("2013"));
    set("CBoxMidYear2", QStringLiteral("2014"));
    set("CBoxMidKind", QStringLiteral("Sorvane计划青年基金项目"));
    set("DTMiddate", QStringLiteral("2014-10-08"));
    set("RBMiddo2", QStringLiteral("y"));
    set("CBMidFruit2", QStringLiteral("n"));
    set("MMMidImportantReport", QStringLiteral("第一行\r\n第二行"));
    // Researchers in rows 1 to 3 (filled rows close up on reading), each column with its own value.
    const char* const combos[] = {"男", "博士学位", "副编审 "};
    for (int row : {1, 2, 3})
        for (int column = 0; column < int(std::size(kExpectedMemberColumns)); ++column) {
            const ExpectedField& f = kExpectedMemberColumns[column];
            // The combo columns are 1, 5 and 6 and take entries 0, 1 and 2 of combos, the same in
            // each row; the last entry ends in a space that belongs to the value. Other columns
            // vary by row: column 0 in row 2 becomes "name-2".
            const QString value = f.kind == Kind::Combo ? QString::fromUtf8(combos[column == 1 ? 0 : column == 5 ? 1 : 2])
                                                        : QStringLiteral("%1-%2").arg(f.element).arg(row);
            page.setFieldText(memberControl(column, row), value);
        }
    for (const ExpectedGrid& g : expectedGrids()) {
        records::RecordGrid& grid = *page.recordGrid(QString::fromLatin1(g.control));
        grid.growTo(4);
        // Only rows 1 and 2 are written, each cell as element name plus row, so column 1 of the
        // second patent is "name2". The column count comes from the grid, so elements must have an
        // entry for each of its columns.
        for (int r = 1; r <= 2; ++r)
            for (int c = 0; c < grid.columnCount(); ++c)
                grid.setCell(r, c, QStringLiteral("%1%2").arg(g.elements[c]).arg(r));
    }
    // Citations by others are counted: a number, or "无".
    page.recordGrid(QStringLiteral("GridMidPaper"))->setCell(1, 13, QStringLiteral("3"));
    // Column 13, counted from 0, is "cite1". Both rows are set after the loop because it has just
    // written "cite11" and "cite12" there, which are neither of the two accepted forms.
    page.recordGrid(QStringLiteral("GridMidPaper"))->setCell(2, 13, QStringLiteral("无"));
}
