/*
 * Builds a completion report page in a known state and reads it back for comparison. A
 * FinishUnderTest sets up the title level files before the page. The fill functions then write to
 * the page's controls by name, and finishSnapshot turns what the page shows into a map of strings.
 * Both fillEveryField and finishSnapshot walk the same tables of expected fields, groups, ratings
 * and grids, so a row added to a table changes what is filled, what is captured and what the page
 * must be able to look up. On the XML side, foldedChildNames reduces an element to a list of names
 * in the notation of expectedStoreOrder.
 */
#pragma once
// Shared by the completion report page tests: the page over its own state (with title level
// files of its own), and the page's fields, grids, row groups and saved order as the
// report's description gives them.
#include "model/finish/FinishReporting.h"
#include "pages/finish/FinishPage.h"
#include "pages/records/RecordGrid.h"
#include "platform/TextCodec.h"
#include "platform/XmlDocument.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace finishtest {

// Decodes as UTF-8, so it suits literals with Chinese text. The control names elsewhere are plain
// ASCII and go through fromLatin1 instead.
inline QString u(const char* text) { return QString::fromUtf8(text); }

// Title level files: each title, trimmed, on its line; its level on the same line of the other.
inline void writeTitleLevels(const QString& folder, const QList<QPair<QString, QString>>& titles) {
    QByteArray names, levels;
    for (const auto& [title, level] : titles) {
        names += TextCodec::toGbk(title) + "\r\n";
        levels += level.toLatin1() + "\r\n";
    }
    for (const auto& [file, data] : {std::pair{"ards1.ini", names}, std::pair{"ards2.ini", levels}}) {
        // The file object lives for one pass of the loop. Its destructor closes the file and
        // flushes it, so both files are complete on disk when the function returns.
        QFile f(QDir(folder).filePath(QString::fromLatin1(file)));
        f.open(QIODevice::WriteOnly);
        f.write(data);
    }
}

// The member order matters, because members are initialised from top to bottom: the folder first,
// then the state that points to it and writes the title files, then the page built from that
// state. Destruction runs the other way, so the page goes first and the temporary folder is
// removed last. Moving a member up or down can make an initialiser use one that doesn't exist yet.
struct FinishUnderTest {
    // A reference, so the dialogs aren't owned here and outlast this object. Being first, it is
    // installed before the page is constructed.
    ScriptedDialogs& dialogs = ScriptedDialogs::install();
    QTemporaryDir templates;
    // The lambda runs during construction and may use only members declared above it, here the
    // folder. It writes the title files before it returns, so they are in place by the time the
    // page is made.
    DocumentState state = [this] {
        DocumentState s;
        s.templateDir = templates.path();
        // Levels needn't be unique: 副教授 and 副编审 both have level 2. fillEveryField relies on 副编审,
        // 教授 and 讲师 being among these titles.
        writeTitleLevels(s.templateDir, {{u("教授"), "1"}, {u("副教授"), "2"}, {u("讲师"), "3"}, {u("助教"), "4"},
                                         {u("博士后"), "5"}, {u("博士生"), "6"}, {u("硕士生"), "7"}, {u("副编审"), "2"}});
        return s;
    }();
    // Constructed last, once the state names a folder that already holds both title files.
    std::unique_ptr<FinishPage> page = std::make_unique<FinishPage>(state);

    // The page's lookup returns a pointer that is dereferenced at once, so the name must be that
    // of a record grid the page really has. The same holds for grid() below with its own names.
    records::RecordGrid& recordGrid(const char* name) const { return *page->recordGrid(QString::fromLatin1(name)); }
    fields::StringGrid& grid(const char* name) const { return *page->grid(QString::fromLatin1(name)); }
    QString text(const char* name) const { return page->fieldText(QString::fromLatin1(name)); }
    QString text(const QString& name) const { return page->fieldText(name); }
    void set(const char* name, const QString& value) const { page->setFieldText(QString::fromLatin1(name), value); }
    void set(const QString& name, const QString& value) const { page->setFieldText(name, value); }
    // Searches the page's whole tree of children by object name and type. The result is null if no
    // child has that name, or if it has the name but isn't a W, so a test can also use this to
    // check what class a control is.
    template <typename W>
    W* get(const QString& name) const { return page->findChild<W*>(name); }
    template <typename W>
    W* get(const char* name) const { return get<W>(QString::fromLatin1(name)); }
};

// fillEveryField picks its value by kind: Edit, Figure and Memo get a text, Masked gets a
// year-month, and Combo, Check and Date are skipped in its loop and set one by one afterwards. A
// new field of one of those three kinds therefore needs its own line there.
enum class Kind { Edit, Figure, Memo, Combo, Masked, Check, Date };

// A single field of the page: control, kind, GBK byte limit (-1: none given), the element
// and the element's parent ("" the root).
struct ExpectedField {
    const char* control;
    Kind kind;
    // Counted in bytes, not characters. A Chinese character takes two bytes in GBK, so a limit of
    // 50 leaves room for 25 of them, or for 50 Latin letters.
    int limit;
    const char* element;
    // The default lets the rows for elements directly under the root leave the parent out; rows
    // for budget, ExpertCensor and SimpleTable name it.
    const char* parent = "";
};

// Every single-valued field that carries an element (the ratings and closing materials apart).
inline const ExpectedField kExpectedFields[] = {
    {"EDfinacceptID1", Kind::Edit, 50, "acceptID"},      {"EDfintitle1", Kind::Edit, 50, "title"},
    {"EDfinapplyer1", Kind::Edit, 20, "applyer"},        {"EDfinmainunit1", Kind::Edit, 50, "mainunit"},
    {"EDfinimburse", Kind::Edit, 20, "imburse"},         {"EDfintelephone", Kind::Edit, 20, "telephone"},
    {"EDfinemail", Kind::Edit, 50, "email"},             {"EDfinchargeunit", Kind::Edit, 50, "chargeunit"},
    {"DTfindate", Kind::Date, -1, "date"},               {"CBoxfinsort", Kind::Combo, -1, "sort"},
    {"CBoxfinmode", Kind::Combo, -1, "mode"},            {"CBfinidentify", Kind::Check, -1, "identify"},
    {"MEfinbegindate", Kind::Masked, -1, "begindate"},   {"MEfinplanenddate", Kind::Masked, -1, "planenddate"},
    {"MEfinfactenddate", Kind::Masked, -1, "factenddate"}, {"MMfinplancontent", Kind::Memo, 600, "plancontent"},
    {"MMfinfactcontent", Kind::Memo, 600, "factcontent"}, {"MMfinplanaim", Kind::Memo, 600, "planaim"},
    {"MMfinfactaim", Kind::Memo, 600, "factaim"},        {"EDfinplansell", Kind::Figure, 20, "plansell"},
    {"EDfinplantax", Kind::Figure, 20, "plantax"},       {"EDfinplanexport", Kind::Figure, 20, "planexport"},
    {"EDfinfactsell", Kind::Edit, 20, "factsell"},       {"EDfinfacttax", Kind::Edit, 20, "facttax"},
    {"EDfinfactexport", Kind::Edit, 20, "factexport"},   {"EDfinplanpaper", Kind::Edit, 20, "planpaper"},
    {"EDfinplanliterature", Kind::Edit, 20, "planliterature"}, {"EDfinplanpatent", Kind::Edit, 20, "planpatent"},
    {"EDfinplanperson", Kind::Edit, 20, "planperson"},   {"EDfinfactpaper", Kind::Figure, 20, "factpaper"},
    {"EDfinfactliterature", Kind::Figure, 20, "factliterature"}, {"EDfinfactpatent", Kind::Figure, 20, "factpatent"},
    {"EDfinfactperson", Kind::Figure, 20, "factperson"}, {"EDfinplansamplekind", Kind::Edit, 20, "plansamplekind"},
    {"EDfinplansamplenum", Kind::Edit, 20, "plansamplenum"}, {"EDfinplanswatchkind", Kind::Edit, 20, "planswatchkind"},
    {"EDfinplanswatchnum", Kind::Edit, 20, "planswatchnum"}, {"EDfinplancommkind", Kind::Edit, 20, "plancommkind"},
    {"EDfinplancommnum", Kind::Edit, 20, "plancommnum"}, {"EDfinfactsamplekind", Kind::Edit, 20, "factsamplekind"},
    {"EDfinfactsamplenum", Kind::Edit, 20, "factsamplenum"}, {"EDfinfactswatchkind", Kind::Edit, 20, "factswatchkind"},
    {"EDfinfactswatchnum", Kind::Edit, 20, "factswatchnum"}, {"EDfinfactcommkind", Kind::Edit, 20, "factcommkind"},
    {"EDfinfactcommnum", Kind::Edit, 20, "factcommnum"}, {"MMfinproductionbrief", Kind::Memo, 2000, "productionbrief"},
    {"EDfinnumber1", Kind::Figure, -1, "number1"},       {"EDfinnumber2", Kind::Figure, -1, "number2"},
    {"EDfinnumber3", Kind::Figure, -1, "number3"},       {"EDfinnumber4", Kind::Figure, -1, "number4"},
    {"EDfinnumber5", Kind::Figure, -1, "number5"},       {"EDfinnumber6", Kind::Figure, -1, "number6"},
    {"EDfinnumber7", Kind::Figure, -1, "number7"},       {"EDfinnumber8", Kind::Figure, -1, "number8"},
    {"EDfinnumber9", Kind::Figure, -1, "number9"},       {"EDfinnumber10", Kind::Figure, -1, "number10"},
    {"EDfinnumber11", Kind::Figure, -1, "number11"},     {"EDfinnumber13", Kind::Figure, -1, "number13"},
    {"EDfinnumber14", Kind::Figure, -1, "number14"},     {"EDfinattachunit1", Kind::Edit, 50, "attachunit1"},
    {"EDfinattachunit2", Kind::Edit, 50, "attachunit2"}, {"EDfinfilelistother", Kind::Edit, 100, "filelistother"},
    {"EDfinminustotal", Kind::Edit, -1, "minustotal", "budget"},
    {"EDfinminuscity", Kind::Edit, -1, "minuscity", "budget"},
    {"MMfinexplain", Kind::Memo, 1000, "explain", "budget"},
    {"MMfinattitude", Kind::Memo, 2000, "attitude", "ExpertCensor"},
    {"EDfinapplyerards", Kind::Figure, -1, "ards", "SimpleTable"},
    {"EDfinattendhigh", Kind::Figure, -1, "attendhigh", "SimpleTable"},
    {"EDfinattendhalfhigh", Kind::Figure, -1, "attendhalfhigh", "SimpleTable"},
    {"EDfinattendmid", Kind::Figure, -1, "attendmid", "SimpleTable"},
    {"EDfinattendlow", Kind::Figure, -1, "attendlow", "SimpleTable"},
    {"EDfinattendpostdoctor", Kind::Figure, -1, "attendpostdoctor", "SimpleTable"},
    {"EDfinattenddoctor", Kind::Figure, -1, "attenddoctor", "SimpleTable"},
    {"EDfinattendmaster", Kind::Figure, -1, "attendmaster", "SimpleTable"},
    {"EDfinimburseamount", Kind::Figure, -1, "imburseamount", "SimpleTable"},
    {"EDfinexpendamount", Kind::Figure, -1, "expendamount", "SimpleTable"},
    {"EDfinplantime", Kind::Figure, -1, "plantime", "SimpleTable"},
    {"EDfinfacttime", Kind::Figure, -1, "facttime", "SimpleTable"},
    {"EDfininterinvite", Kind::Figure, -1, "interinvite", "SimpleTable"},
    {"EDfinintergroup", Kind::Figure, -1, "intergroup", "SimpleTable"},
    {"EDfinhomeinvite", Kind::Figure, -1, "homeinvite", "SimpleTable"},
    {"EDfinhomegroup", Kind::Figure, -1, "homegroup", "SimpleTable"},
    {"EDfinnational", Kind::Figure, -1, "national", "SimpleTable"},
    {"EDfinabroad", Kind::Figure, -1, "abroad", "SimpleTable"},
    {"EDfinalready", Kind::Figure, -1, "already", "SimpleTable"},
    {"EDfinfruitnum", Kind::Figure, -1, "fruitnum", "SimpleTable"},
    {"EDfinawardnum", Kind::Figure, -1, "awardnum", "SimpleTable"},
    {"EDfinutilityapply", Kind::Figure, -1, "utilityapply", "SimpleTable"},
    {"EDfinutilitypass", Kind::Figure, -1, "utilitypass", "SimpleTable"},
    {"EDfininventapply", Kind::Figure, -1, "inventapply", "SimpleTable"},
    {"EDfininventpass", Kind::Figure, -1, "inventpass", "SimpleTable"},
    {"EDfinhomenature", Kind::Figure, -1, "homenature", "SimpleTable"},
    {"EDfinhomeprogress", Kind::Figure, -1, "homeprogress", "SimpleTable"},
    {"EDfinhomeinvent", Kind::Figure, -1, "homeinvent", "SimpleTable"},
    {"EDfinhomecooperate", Kind::Figure, -1, "homecooperate", "SimpleTable"},
    {"EDfinpartnature", Kind::Figure, -1, "partnature", "SimpleTable"},
    {"EDfinpartprogress", Kind::Figure, -1, "partprogress", "SimpleTable"},
    {"EDfinpartinvent", Kind::Figure, -1, "partinvent", "SimpleTable"},
    {"EDfinpartcooperate", Kind::Figure, -1, "partcooperate", "SimpleTable"},
    {"EDfinother", Kind::Figure, -1, "other", "SimpleTable"},
    {"EDfinpostdoctor", Kind::Figure, -1, "postdoctor", "SimpleTable"},
    {"EDfindoctor", Kind::Figure, -1, "doctor", "SimpleTable"},
    {"EDfinmaster", Kind::Figure, -1, "master", "SimpleTable"},
    {"EDfinsci", Kind::Figure, -1, "sci", "SimpleTable"},
    {"EDfinistp", Kind::Figure, -1, "istp", "SimpleTable"},
    {"EDfinei", Kind::Figure, -1, "ei", "SimpleTable"},
};

// Mirrors of other fields, which carry no element of their own.
inline const char* const kMirrorFields[] = {"EDfintitle2", "EDfintitle3", "EDfinacceptID3",
                                            "EDfinapplyer3", "EDfinunit", "EDfinmainunit2"};

// The fixed row groups: the list, its parent ("" the root), its rows, and per column the
// control stem and element; the first column is the key.
struct ExpectedGroup {
    const char* list;
    const char* parent;
    // Both bounds are included, and they are the numbers at the end of the control names rather
    // than positions in the list. Leader and member share the same stems, which is why member
    // starts at 4: the first member's name is in EDfinexpert4.
    int firstRow;
    int lastRow;
    QList<QPair<QString, QString>> columns;  // stem, element
};
// The table is built on the first call and kept for the rest of the run, so the returned reference
// stays valid and the loops over it make no copy.
inline const QList<ExpectedGroup>& expectedGroups() {
    static const QList<ExpectedGroup> groups = {
        {"person", "", 1, 5,
         {{"EDfinpersonname", "name"}, {"EDfinpersonold", "old"}, {"MEfinpersontime", "time"},
          {"EDfinpersonschool", "school"}, {"CBoxfinpersondegree", "degree"}}},
        {"fruit", "", 1, 3, {{"EDfinfruitname", "name"}, {"EDfinfruitcheckunit", "checkunit"}, {"MEfinfruitdate", "date"}}},
        {"awardfruit", "", 1, 3,
         {{"EDfinawardfruit", "fruit"}, {"CBoxfinawardname", "name"}, {"CBoxfinawardgrade", "grade"},
          {"MEfinawarddate", "date"}}},
        {"leader", "expert", 1, 3,
         {{"EDfinexpert", "name"}, {"EDfinexpertold", "old"}, {"CBoxfinexpertards", "ards"},
          {"EDfinexpertduty", "duty"}, {"EDfinexpertunit", "unit"}, {"EDfinexpertfield", "field"}}},
        {"member", "expert", 4, 12,
         {{"EDfinexpert", "name"}, {"EDfinexpertold", "old"}, {"CBoxfinexpertards", "ards"},
          {"EDfinexpertduty", "duty"}, {"EDfinexpertunit", "unit"}, {"EDfinexpertfield", "field"}}},
    };
    return groups;
}
// Joins stem and row number: column 1 of the person group in row 2 gives EDfinpersonold2. The
// column counts from 0 and must be within the group's columns, while the row is used as it stands,
// without checking it against firstRow and lastRow.
inline QString groupControl(const ExpectedGroup& g, int column, int row) { return g.columns[column].first + QString::number(row); }

// The record grids: control, element, key column, headings, the element of each column.
struct ExpectedGrid {
    const char* control;
    const char* tag;
    // Counts from 0 into the two lists below. It is 1, the name or title, for most grids, but 0,
    // the sequencenumber column, for meeting and AfterImburse.
    int keyColumn;
    QStringList headings;
    // Runs parallel to the headings, so the entry at index c belongs to grid column c. Both lists
    // must have the same length; patent, for instance, has 13 of each. fillEveryField indexes this
    // list by the grid's column number, so it must not be shorter than the grid is wide.
    QStringList elements;
};
inline const QList<ExpectedGrid>& expectedGrids() {
    static const QList<ExpectedGrid> grids = {
        {"Gridfinpatent", "patent", 1,
         {"序号", "专利名称", "申请国别", "专利类别", "发明人", "申请人", "专利申请号", "公开号", "专利批准号",
          "专利状态", "申请日期", "公开日期", "批准日期"},
         {"sequencenumber", "name", "nation", "kind", "inventor", "applyer", "applynumber", "publicnumber",
          "passnumber", "state", "applydate", "publicdate", "passdate"}},
        {"Gridfinpaper", "paper", 1,
         {"序号", "论文名称", "期刊名称", "期刊国别", "期刊种类", "发表时间", "全部作者", "卷期编号",
          "连续期刊出版号ISSN/CN", "申请人作者排位", "期刊影响因子", "三大检索收录情况", "收录号", "他引数",
          "自引数", "是否标注", "是否学位论文"},
         {"sequencenumber", "name", "magazine", "nation", "kind", "date", "author", "bianhao", "ISSN", "number",
          "gene", "embody", "embodynumber", "cite1", "cite2", "label", "degree"}},
        {"Gridfinliterature", "literature", 1,
         {"序号", "著作名称", "国际标准书号ISBN", "第一作者", "申请人角色", "申请人作者排位", "论著类别",
          "出版年度", "出版社名称", "出版社地址", "页数", "印数"},
         {"sequencenumber", "name", "ISBN", "firstauthor", "role", "number", "kind", "date", "company",
          "companyaddress", "page", "quantity"}},
        {"Gridfinmeeting", "meeting", 0,
         {"序号", "题名", "第一作者", "第一作者单位", "申请人作者排位", "会议名称", "会议时间", "会议地点",
          "会议性质", "会议规模", "主办单位", "会议录名称", "是否收录到会议录中", "出版单位", "出版日期",
          "是否标注", "是否大会特邀报告", "是否分组报告或展示"},
         {"sequencenumber", "title", "firstauthor", "authorunit", "number", "name", "date", "place", "property",
          "scale", "mainunit", "note", "embodynote", "publishunit", "publishdate", "label", "teyao", "fenzu"}},
        {"GridfinUnpublish", "Unpublish", 1, {"序号", "题目", "第一作者", "第一作者单位", "申请人作者排位", "撰写时间"},
         {"sequencenumber", "title", "firstauthor", "firstunit", "number", "date"}},
        {"Gridfinequipment", "equipment", 1,
         {"序号", "仪器设备名称", "规格与型号", "生成国别", "制造厂家", "购买时间", "单价（万元）", "购置台数", "存放地点"},
         {"sequencenumber", "name", "type", "nation", "factory", "date", "price", "quantity", "place"}},
        {"GridfinAfterImburse", "AfterImburse", 0,
         {"序号", "项目名称", "计划类别", "负责人", "第一承担单位", "项目总经费", "资助经费", "计划下达单位", "起止年月"},
         {"sequencenumber", "name", "type", "applyer", "firstunit", "totalfee", "imbursefee", "chargeunit",
          "beginandenddate"}},
    };
    return grids;
}

// The rating groups of ExpertCensor: element, button stem, words in button order.
struct ExpectedRating {
    const char* element;
    const char* stem;
    // Buttons are numbered from 1, so the word at index i belongs to button stem plus i + 1: 合理 is
    // RBfinfee1. The groups differ in size, with three words for fee, five for totalattitude and
    // four for the rest, so loops must go by the list's size.
    QStringList words;
};
inline const QList<ExpectedRating>& expectedRatings() {
    static const QList<ExpectedRating> ratings = {
        {"value", "RBfinvalue", {"重大", "重要", "比较重要", "一般"}},
        {"content", "RBfincontent", {"完整", "比较完整", "不全面", "不充分"}},
        {"discover", "RBfindiscover", {"很高", "高", "较高", "不明显"}},
        {"complex", "RBfincomplex", {"高", "较高", "一般", "较低"}},
        {"theory", "RBfintheory", {"很高", "高", "较高", "不明显"}},
        {"promote", "RBfinpromote", {"高", "较高", "一般", "不明显"}},
        {"cite", "RBfincite", {"很多", "较多", "一般", "较少"}},
        {"infection", "RBfininfection", {"高", "较高", "一般", "低"}},
        {"fee", "RBfinfee", {"合理", "基本合理", "不合理"}},
        {"totalattitude", "RBfintotalattitude", {"国际领先", "国际先进", "国内领先", "国内先进", "一般成果"}},
    };
    return ratings;
}

// The closing materials' fixed names, boxes 1 to 10.
inline const QStringList kExpectedMaterials = {"验收结题申请表", "工作总结报告", "技术总结报告", "发表论文著作原文（复印件）",
                                           "成果查新报告", "专利申请（证书）复印件", "测试（检测）报告", "用户应用证明",
                                           "成果鉴定证书", "项目结题报告"};

// The order of a saved report's root children, every optional element present; "*" marks
// the items of a list (none or more side by side).
inline const QStringList& expectedStoreOrder() {
    // Only the root's own children are listed; what is inside budget, expert, ExpertCensor or
    // SimpleTable isn't. The starred names are spelled as foldedChildNames writes them. That
    // function gives no entry for an empty list, so its result can equal this one only if each
    // starred list has at least one item.
    static const QStringList order = {
        "acceptID", "title", "applyer", "mainunit", "imburse", "telephone", "email", "chargeunit", "date", "sort",
        "mode", "identify", "begindate", "planenddate", "factenddate", "plancontent", "factcontent", "planaim",
        "factaim", "plansell", "plantax", "planexport", "factsell", "facttax", "factexport", "planpaper",
        "planliterature", "planpatent", "planperson", "factpaper", "factliterature", "factpatent", "factperson",
        "plansamplekind", "plansamplenum", "planswatchkind", "planswatchnum", "plancommkind", "plancommnum",
        "factsamplekind", "factsamplenum", "factswatchkind", "factswatchnum", "factcommkind", "factcommnum",
        "productionbrief", "person*", "fruit*", "awardfruit*", "patent*", "number1", "number2", "number3", "number4",
        "number5", "number6", "number7", "number8", "paper*", "literature*", "meeting*", "Unpublish*", "number9",
        "number10", "number11", "number13", "number14", "budget", "equipment*", "attachunit1", "attachunit2",
        "researchpeople*", "AfterImburse*", "filelist", "filelistother", "expert", "ExpertCensor", "SimpleTable",
        "jgstr"};
    return order;
}

// Names of an element's children in document order, runs of one list's items folded into "tag*".
inline QStringList foldedChildNames(const pugi::xml_node& element) {
    // Names that may repeat side by side, at whatever level the function is called on: leader and
    // member, for example, are found under expert, not under the root. A list missing here would
    // show each of its items separately and without the star.
    static const QStringList lists = {"person",  "fruit",     "awardfruit", "patent",         "paper",
                                      "literature", "meeting", "Unpublish", "equipment",      "researchpeople",
                                      "AfterImburse", "feebudget", "budgetdetail", "leader", "member"};
    QStringList names;
    // Goes over all child nodes, not just elements. A node without a name, such as text, would
    // appear in the result as an empty string.
    for (pugi::xml_node c = element.first_child(); c; c = c.next_sibling()) {
        const QString name = QString::fromUtf8(c.name());
        const QString shown = lists.contains(name) ? name + u'*' : name;
        // A name is dropped only if it belongs to a list and repeats the entry just before it. The
        // children person, person, fruit, person give person*, fruit*, person*, so a list split by
        // another element stays visible. Two neighbouring title elements are both kept, which lets
        // a comparison notice the duplicate.
        if (names.isEmpty() || names.last() != shown || !lists.contains(name))
            names << shown;
    }
    return names;
}

// Resets the caller's document first, so nothing from an earlier load or edit is carried into the
// root. The document stays the caller's.
inline model::Element freshRoot(XmlDocument& doc) {
    doc.reset();
    return finish::getFinishReporting(doc);
}

// Like freshRoot, but starts from the given bytes, which finishXml can supply.
inline model::Element loadedRoot(XmlDocument& doc, const QByteArray& xml) {
    doc.loadFromBytes(xml);
    return finish::getFinishReporting(doc);
}

// Puts the children in as they stand, with no escaping and no XML declaration, so they must
// already be well-formed markup. Empty children give an empty root element.
inline QByteArray finishXml(const QByteArray& children) { return "<FinishReporting>" + children + "</FinishReporting>"; }

// Every data control's value, every rating's check, every grid's rows and cells.
inline QMap<QString, QString> finishSnapshot(const FinishPage& page) {
    // Keyed by control name, with grids adding keys of their own such as Gridfinpatent.rows and
    // Gridfinpatent[1,0]. Two snapshots can be compared as whole maps, and a differing key names
    // the control or cell at fault.
    QMap<QString, QString> shown;
    const auto add = [&](const QString& control) { shown.insert(control, page.fieldText(control)); };
    for (const ExpectedField& f : kExpectedFields)
        add(QString::fromLatin1(f.control));
    // Mirrors have no element, so a comparison of the XML alone can't show whether they follow
    // their source; here their shown text is captured as well.
    for (const char* mirror : kMirrorFields)
        add(QString::fromLatin1(mirror));
    // Leader and member use the same stems, but rows 1 to 3 and 4 to 12 don't overlap, so no entry
    // overwrites another in the map.
    for (const ExpectedGroup& g : expectedGroups())
        for (int row = g.firstRow; row <= g.lastRow; ++row)
            for (int column = 0; column < g.columns.size(); ++column)
                add(groupControl(g, column, row));
    // Captures each button, not just the chosen one, so a second button left checked in a group
    // would show up too.
    for (const ExpectedRating& r : expectedRatings())
        for (int i = 1; i <= r.words.size(); ++i)
            add(QString::fromLatin1(r.stem) + QString::number(i));
    // Eleven boxes, although kExpectedMaterials has only ten names: the last box has no fixed
    // name.
    for (int box = 1; box <= 11; ++box)
        add(QStringLiteral("CBoxfinfilelist%1").arg(box));
    // These controls appear in none of the tables above, so they must be named here to be
    // captured.
    for (const char* leader : {"EDfinapplyer2", "EDfinapplyerID", "CBoxfinapplyerards", "EDfinapplyerduty",
                               "EDfinapplyerunit", "EDfinapplyerwork"})
        add(QString::fromLatin1(leader));
    // These three have no ExpectedGrid entry and are added by hand. All the names, those of the
    // record grids included, are then looked up through the page's grid().
    QStringList grids{"Gridfinbudget", "Gridfinbudgetdetail", "Gridfinmember"};
    for (const ExpectedGrid& g : expectedGrids())
        grids << QString::fromLatin1(g.control);
    for (const QString& name : grids) {
        const fields::StringGrid& grid = *page.grid(name);
        shown.insert(name + QStringLiteral(".rows"), QString::number(grid.rowCount()));
        // Starts at row 0, whereas the fill functions put records and members in from row 1. A
        // change in the top row therefore counts as a difference as well.
        for (int r = 0; r < grid.rowCount(); ++r)
            for (int c = 0; c < grid.columnCount(); ++c)
                shown.insert(QStringLiteral("%1[%2,%3]").arg(name).arg(r).arg(c), grid.cell(r, c));
    }
    return shown;
}

// Just what the save's checks ask of a report but its leader's name, which each test gives:
// the cover, the three year-months and the leader's identity number (no row group, member or
// budget amount is needed).
inline void fillRequiredFields(const FinishPage& page) {
    // Neither EDfinapplyer1 nor EDfinapplyer2 is among these, so a test that wants the save to go
    // through has to add the leader's name itself. The begin month, 2015-04, lies before the two
    // end months, both 2018-03; keep that order when changing them.
    const std::pair<const char*, const char*> values[] = {
        {"EDfinacceptID1", "QN-1"},   {"EDfintitle1", "课题"},       {"EDfinmainunit1", "大学"},
        {"EDfinimburse", "8"},        {"EDfintelephone", "022-1"},  {"EDfinemail", "a@b.cn"},
        {"EDfinchargeunit", "教委"},  {"MEfinbegindate", "2015-04"}, {"MEfinplanenddate", "2018-03"},
        {"MEfinfactenddate", "2018-03"}, {"EDfinapplyerID", "120101198405123016"},
    };
    // The names are ASCII, but some values are Chinese. Reading those as Latin-1 would turn each
    // of their bytes into a separate character, hence fromUtf8 for the value.
    for (const auto& [control, value] : values)
        page.setFieldText(QString::fromLatin1(control), QString::fromUtf8(value));
}

// A report with every field, row group and grid filled, every rating chosen and every
// closing material ticked; it passes every check of the save.
inline void fillEveryField(const FinishPage& page) {
    const auto set = [&](const QString& control, const QString& value) { page.setFieldText(control, value); };
    const auto setL = [&](const char* control, const QString& value) { set(QString::fromLatin1(control), value); };
    // The text comes from the element's name, for example v-title, so a value that ends up under
    // the wrong element can be recognised. It also has to fit the limits: the longest names under
    // a limit of 20, such as planliterature with 14 letters, give 16 bytes.
    for (const ExpectedField& f : kExpectedFields) {
        switch (f.kind) {
        case Kind::Edit:
        case Kind::Figure:
        case Kind::Memo: setL(f.control, QStringLiteral("v-") + QString::fromLatin1(f.element)); break;
        // The first letter of the element tells the begin date from the two end dates: begindate
        // becomes 2014-04, planenddate and factenddate become 2014-09. The begin thus stays before
        // the end.
        case Kind::Masked: setL(f.control, QStringLiteral("2014-0") + QString::number(f.element[0] == 'b' ? 4 : 9)); break;
        default: break;
        }
    }
    // Replaces the v-explain written by the loop, so it has to come after it. The value has a line
    // break, which the generated texts lack.
    setL("MMfinexplain", QStringLiteral("第一行\r\n第二行"));
    // This line and the next three cover the Date, Combo and Check fields that the loop passed
    // over.
    setL("DTfindate", QStringLiteral("2014-10-08"));
    setL("CBoxfinsort", QStringLiteral("Sorvane计划青年基金项目"));
    setL("CBoxfinmode", QStringLiteral("会议评审验收"));
    setL("CBfinidentify", QStringLiteral("y"));
    // Every row of every group, each cell its own value; the combos hold listed items.
    for (const ExpectedGroup& g : expectedGroups())
        for (int row = g.firstRow; row <= g.lastRow; ++row)
            for (int column = 0; column < g.columns.size(); ++column) {
                const QString& element = g.columns[column].second;
                // The element decides the value, and the first match wins. Dates use the row as a
                // two-digit month, so row 3 gives 2013-03. A name is a listed prize only in
                // awardfruit, where its control is a combo; elsewhere it falls through to the
                // general text, such as name-person2. The ards value ends in a blank that the
                // title file doesn't have. Comparing through QByteArray compares the characters of
                // the list name, not two pointers.
                const QString value = element == QLatin1String("time") || element == QLatin1String("date")
                                          ? QStringLiteral("2013-%1").arg(row, 2, 10, QLatin1Char('0'))
                                      : element == QLatin1String("degree") ? QStringLiteral("博士学位")
                                      : element == QLatin1String("ards")   ? QStringLiteral("副编审 ")
                                      : element == QLatin1String("name") && QByteArray(g.list) == "awardfruit"
                                          ? QStringLiteral("自然科学奖")
                                      : element == QLatin1String("grade") ? QStringLiteral("国家一等奖")
                                                                          : QStringLiteral("%1-%2%3").arg(element).arg(g.list).arg(row);
                set(groupControl(g, column, row), value);
            }
    // The list's size is also the number of the last button, so this picks the last word of each
    // group: RBfinfee3, RBfinvalue4, RBfintotalattitude5.
    for (const ExpectedRating& r : expectedRatings())
        set(QStringLiteral("%1%2").arg(r.stem).arg(r.words.size()), QStringLiteral("y"));
    for (int box = 1; box <= 11; ++box)
        set(QStringLiteral("CBoxfinfilelist%1").arg(box), QStringLiteral("y"));
    // Overrides the generated v-filelistother from the first loop.
    setL("EDfinfilelistother", QStringLiteral("其它材料"));
    setL("EDfinapplyer2", QStringLiteral("张三"));
    setL("EDfinapplyerID", QStringLiteral("110101199001011234"));
    setL("CBoxfinapplyerards", QStringLiteral("教授"));
    setL("EDfinapplyerduty", QStringLiteral("主任"));
    setL("EDfinapplyerwork", QStringLiteral("总体设计"));
    // Column 1 takes an identity number whose last two digits are the row, so the members end in
    // 01 and 02 and the leader, set above, in 34: no two people share a number. Column 2 takes a
    // title from the title level files. The other cells name their place, such as m1-3.
    fields::StringGrid& members = *page.grid(QStringLiteral("Gridfinmember"));
    for (int row = 1; row <= 2; ++row)
        for (int c = 0; c < members.columnCount(); ++c)
            members.setCell(row, c, c == 1   ? QStringLiteral("1101011990010112%1").arg(row, 2, 10, QLatin1Char('0'))
                                    : c == 2 ? QStringLiteral("讲师")
                                             : QStringLiteral("m%1-%2").arg(row).arg(c));
    for (const char* budget : {"Gridfinbudget", "Gridfinbudgetdetail"}) {
        fields::StringGrid& grid = *page.grid(QString::fromLatin1(budget));
        // Each cell gets ten times its row plus its column, row 0 and column 0 included. Row 13,
        // column 2 thus works out at 132 and row 10, column 2 at 102. Five per cent of 132 is 6.6,
        // so 102 would be far too much for the fee; the 6 set after the loops is within it and has
        // to be written after them.
        for (int r = 0; r < grid.rowCount(); ++r)
            for (int c = 0; c < grid.columnCount(); ++c)
                grid.setCell(r, c, QString::number(r * 10 + c));
    }
    // The city's management fee within 5 per cent of its share (132), as the save's check wants.
    page.grid(QStringLiteral("Gridfinbudgetdetail"))->setCell(10, 2, QStringLiteral("6"));
    for (const ExpectedGrid& g : expectedGrids()) {
        records::RecordGrid& grid = *page.recordGrid(QString::fromLatin1(g.control));
        // Grown before any cell is set, so that rows 1 and 2 are there to be written.
        grid.growTo(4);
        // Cells hold the column's element name and the row, for example inventor2, which tells
        // both a swapped column and a swapped row.
        for (int r = 1; r <= 2; ++r)
            for (int c = 0; c < grid.columnCount(); ++c)
                grid.setCell(r, c, QStringLiteral("%1%2").arg(g.elements[c]).arg(r));
    }
    // Citations by others are counted: a number, or "无".
    page.recordGrid(QStringLiteral("Gridfinpaper"))->setCell(1, 13, QStringLiteral("3"));
    // Column 13, counted from 0, is cite1 in the paper entry of expectedGrids. The loop had left
    // cite11 and cite12 there, which are neither a number nor 无, so both cells are replaced after
    // it, one with each accepted form. If a paper column is inserted before this one, the index
    // must move along.
    page.recordGrid(QStringLiteral("Gridfinpaper"))->setCell(2, 13, QStringLiteral("无"));
}

}  // namespace finishtest
