#pragma once
// Shared by the tests of the record grid commands and the record dialogs: both report pages
// in one window with the window's record dialogs, a fixed today, scripted message boxes, and
// the dialogs' fields and rows as the report's description gives them.
#include "dialogs/RecordDialog.h"
#include "dialogs/RecordDialogs.h"
#include "pages/fields/DatePicker.h"
#include "pages/fields/MaskedEdit.h"
#include "pages/finish/FinishPage.h"
#include "pages/midcheck/MidCheckPage.h"
#include "pages/records/RecordGrid.h"
#include "platform/Clock.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"
#include "support/Typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace recordtest {

inline QString u(const char* text) { return QString::fromUtf8(text); }

inline const QDate kToday(2014, 10, 8);
inline const char* const kTodayText = "2014-10-08";

// A value for a dialog's control: a text typed or picked, a date, or "y" to tick a box.
struct Entry {
    const char* control;
    const char* value;
};

// One dialog on one page: its add, change and delete buttons, its grid, what the user enters and the
// row that results (columns 1 and up).
struct DialogCase {
    const char* form;
    const char* caption;
    bool annual;
    const char* grid;
    const char* add;
    const char* change;
    const char* remove;
    std::vector<Entry> entries;
    std::vector<const char*> row;
};

// Names that the cases hand out as plain texts, kept as long as the tests run.
inline const char* kept(const std::string& text) {
    static std::set<std::string> texts;
    return texts.insert(text).first->c_str();
}

// A dialog case on the annual report page (its grid annualGrid) or on the completion report
// page; the buttons are named after the grid, as each page spells them.
inline DialogCase onPage(const char* form, const char* caption, bool annual, const char* annualGrid,
                         const char* completionGrid, std::vector<Entry> entries, std::vector<const char*> row) {
    const std::string grid = annual ? annualGrid : completionGrid;
    const auto button = [&](const char* annualSuffix, const char* completionSuffix) {
        return kept(grid + (annual ? annualSuffix : completionSuffix));
    };
    return {form,
            caption,
            annual,
            kept(grid),
            button("_Add", "_add"),
            button("_Change", "_change"),
            button("_Delete", "_delete"),
            std::move(entries),
            std::move(row)};
}

// The patent of the description: every field, the publication date left at today.
inline DialogCase patentCase(bool annual) {
    return onPage("Formpatent", "添加专利详细信息", annual, "GridMidPatent", "Gridfinpatent",
                  {{"patent_name", "一种装置"}, {"patent_nation", "美国"}, {"patent_kind", "发明专利"},
                   {"patent_inventor", "张三"}, {"patent_applyer", "某大学"}, {"patent_applynumber", "CN2010"},
                   {"patent_publicnumber", "P1"}, {"patent_passnumber", "Z9"}, {"patent_state", "授权"},
                   {"patent_applydate", "2010-03-05"}, {"patent_passdate", "2012-01-02"}},
                  {"一种装置", "美国", "发明专利", "张三", "某大学", "CN2010", "P1", "Z9", "授权", "2010-03-05", kTodayText,
                   "2012-01-02"});
}

inline DialogCase equipmentCase() {
    return onPage("FormEquipment", "大型仪器详细信息", false, nullptr, "Gridfinequipment",
                  {{"Equipment_name", "光谱仪"}, {"Equipment_type", "X-1"}, {"Equipment_nation", "德国"},
                   {"Equipment_factory", "某厂"}, {"Equipment_date", "2011-05-06"}, {"Equipment_price", "3.5"},
                   {"Equipment_quantity", "2"}, {"Equipment_place", "实验室"}},
                  {"光谱仪", "X-1", "德国", "某厂", "2011-05-06", "3.5", "2", "实验室"});
}

// A foreign paper held by SCI and ISTP, cited, labelled.
inline DialogCase paperCase(bool annual) {
    return onPage("FormPaper", "论文详细信息", annual, "GridMidPaper", "Gridfinpaper",
                  {{"Paper_name", "论文甲"}, {"Paper_magazine", "期刊乙"}, {"Paper_nation", "y"}, {"Paper_language", "英语"},
                   {"Paper_issncn", "1234-5678"}, {"Paper_date", "2012-06-01"}, {"Paper_author", "张三,李四"},
                   {"Paper_bianhao", "2012,3(4):5-6"}, {"Paper_gene", "2.5"}, {"Paper_number", "1"}, {"Paper_SCI", "y"},
                   {"Paper_SCInumber", "A 1"}, {"Paper_ISTP", "y"}, {"Paper_ISTPnumber", "B2"}, {"paper_cite", "y"},
                   {"Paper_citenumber1", "7"}, {"Paper_label", "y"}},
                  {"论文甲", "期刊乙", "外国", "英语", "2012-06-01", "张三,李四", "2012,3(4):5-6", "1234-5678", "1", "2.5",
                   "SCI ISTP ", "A1 B2 ", "7", "0", "是", "否"});
}

inline DialogCase literatureCase(bool annual) {
    return onPage("FormLiterature", "著作详细信息", annual, "GridMidLiterature", "Gridfinliterature",
                  {{"Literature_name", "专著"}, {"Literature_role", "主编"}, {"Literature_companyaddress", "北京"},
                   {"Literature_number", "1"}, {"Literature_ISBN", "978-7"}, {"Literature_company", "科学出版社"},
                   {"Literature_firstauthor", "张三"}, {"Literature_kind", "合著"}, {"Literature_date", "2008"},
                   {"Literature_quantity", "3000"}, {"Literature_page", "250"}},
                  {"专著", "978-7", "张三", "主编", "1", "合著", "2008", "科学出版社", "北京", "250", "3000"});
}

// A meeting paper with proceedings, not in them, an invited talk.
inline DialogCase meetingCase(bool annual) {
    return onPage("FormMeeting", "学术会议文章详细信息", annual, "GridMidMeeting", "Gridfinmeeting",
                  {{"Meeting_title", "报告"}, {"Meeting_firstauthor", "张三"}, {"Meeting_name", "年会"},
                   {"Meeting_scale", "500人"}, {"Meeting_place", "上海"}, {"Meeting_date", "2013-04-05"},
                   {"Meeting_authorunit", "某大学"}, {"Meeting_havenote", "y"}, {"Meeting_number", "2"},
                   {"Meeting_property", "国内"}, {"Meeting_note", "会议录"}, {"Meeting_publishunit", "出版社"},
                   {"Meeting_mainunit", "学会"}, {"Meeting_teyao", "y"}},
                  {"报告", "张三", "某大学", "2", "年会", "2013-04-05", "上海", "国内", "500人", "学会", "会议录", "无", "出版社",
                   kTodayText, "无", "是", "否"});
}

inline DialogCase fundingCase(bool annual) {
    return onPage("FormAfterImburse", annual ? "项目获得其他资助情况" : "项目获得后期资助情况", annual, "GridMidOtherImburse", "GridfinAfterImburse",
                  {{"AfterImburse_name", "重点项目"}, {"AfterImburse_type", "863计划"}, {"AfterImburse_applyer", "张三"},
                   {"AfterImburse_firstunit", "某大学"}, {"AfterImburse_chargeunit", "科技部"},
                   {"AfterImburse_totalfee", "12.5"}, {"AfterImburse_imbursefee", "10"},
                   {"AfterImburse_begindate", "2010-03"}, {"AfterImburse_enddate", "2012-12"}},
                  {"重点项目", "863计划", "张三", "某大学", "12.5", "10", "科技部", "2010-03至2012-12"});
}

inline DialogCase unpublishedCase() {
    return onPage("FormUnpublish", "项目完成撰写论文及学术会议文章（尚未发表）", false, nullptr, "GridfinUnpublish",
                  {{"Unpublish_title", "未发表的文章"}, {"Unpublish_firstauthor", "张三"}, {"Unpublish_firstunit", "某大学"},
                   {"Unpublish_number", "3"}, {"Unpublish_date", "2014-01-02"}},
                  {"未发表的文章", "张三", "某大学", "3", "2014-01-02"});
}

// Every dialog, on each page that has its grid.
inline std::vector<DialogCase> allDialogCases() {
    return {patentCase(true),      patentCase(false),   equipmentCase(),    paperCase(true),
            paperCase(false),      literatureCase(true), literatureCase(false), meetingCase(true),
            meetingCase(false),    fundingCase(true),   fundingCase(false), unpublishedCase()};
}

// Both report pages in one window with its record dialogs.
class RecordFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dialogs = &ScriptedDialogs::install();
        Clock::setTodayForTests(kToday);
        window = std::make_unique<QWidget>();
        annual = new MidCheckPage(state, window.get());
        completion = new FinishPage(state, window.get());
        recordDialogs = new dialogs::RecordDialogs(state, window.get());
        for (DocumentPage* page : {static_cast<DocumentPage*>(annual), static_cast<DocumentPage*>(completion)})
            QObject::connect(page, &DocumentPage::modified, [this] { state.docModified = true; });
    }
    void TearDown() override {
        window.reset();
        Clock::setTodayForTests(QDate());
    }

    // The report shown: the dialogs work on its page's grids.
    void showReport(bool annualReport) { state.midCheckMode = annualReport ? 1 : 0; }

    template <typename W = QWidget>
    W* child(const char* name) const {
        return window->findChild<W*>(u(name));
    }
    records::RecordGrid& grid(const char* name) const { return *child<records::RecordGrid>(name); }
    QString field(const char* name) const {
        auto* report = annual->control(u(name)) ? static_cast<FormPage*>(annual) : static_cast<FormPage*>(completion);
        return report->fieldText(u(name));
    }
    void press(const char* button) const { child<QPushButton>(button)->click(); }

    // The record dialog shown, or nullptr.
    dialogs::RecordDialog* shownDialog() const {
        for (auto* d : window->findChildren<dialogs::RecordDialog*>())
            if (d->isVisible())
                return d;
        return nullptr;
    }
    template <typename W = QWidget>
    W* inDialog(const char* name) const {
        dialogs::RecordDialog* d = shownDialog();
        return d ? d->findChild<W*>(u(name)) : nullptr;
    }
    QString dialogText(const char* name) const { return shownDialog()->form().text(u(name)); }

    // Enters a value as the user does: types into edits, picks from lists, picks dates, ticks boxes.
    void enter(const Entry& e) const {
        QWidget* w = inDialog(e.control);
        ASSERT_NE(w, nullptr) << e.control;
        const QString value = u(e.value);
        if (auto* box = qobject_cast<QCheckBox*>(w)) {
            if (box->isChecked() != (value == QLatin1String("y")))
                box->click();
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (value.isEmpty()) {
                combo->setCurrentIndex(-1);
                combo->setEditText(QString());
                return;
            }
            const int index = combo->findText(value);
            ASSERT_GE(index, 0) << e.control;
            combo->setCurrentIndex(index);
            emit combo->textActivated(value);
        } else if (auto* picker = qobject_cast<fields::DatePicker*>(w)) {
            picker->setDate(QDate::fromString(value, Qt::ISODate));
        } else if (auto* masked = qobject_cast<fields::MaskedEdit*>(w)) {
            masked->setMaskedText(value);
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            edit->clear();
            typeText(edit, value);
        }
    }
    void enterAll(const DialogCase& c) const {
        for (const Entry& e : c.entries)
            enter(e);
    }
    // The shown dialog's button whose name ends so ("_ok", "_cancal").
    QPushButton* button(const char* suffix) const {
        for (auto* b : shownDialog()->findChildren<QPushButton*>())
            if (b->objectName().endsWith(QLatin1String(suffix)))
                return b;
        return nullptr;
    }
    void ok() const { button("_ok")->click(); }

    // Row r of a grid, columns 1 and up.
    QStringList row(const char* gridName, int r) const {
        QStringList cells;
        const records::RecordGrid& g = grid(gridName);
        for (int c = 1; c < g.columnCount(); ++c)
            cells << g.cell(r, c);
        return cells;
    }
    static QStringList texts(const std::vector<const char*>& list) {
        QStringList out;
        for (const char* t : list)
            out << u(t);
        return out;
    }
    void select(const char* gridName, int r) const { grid(gridName).setCurrentCell(r, 1); }
    // Adds the case's record through its dialog.
    void addRecord(const DialogCase& c) {
        showReport(c.annual);
        press(c.add);
        enterAll(c);
        ok();
    }

    ScriptedDialogs* dialogs = nullptr;
    DocumentState state;
    std::unique_ptr<QWidget> window;
    MidCheckPage* annual = nullptr;
    FinishPage* completion = nullptr;
    dialogs::RecordDialogs* recordDialogs = nullptr;
};

}  // namespace recordtest
