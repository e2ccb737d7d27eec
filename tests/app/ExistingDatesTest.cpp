// Dates that do not exist, through the main window: the masked-date rules of every kind
// refuse them with the rule's own format message, and a date typed into a date picker is
// never taken as another date.
#include "CompleteDocuments.h"
#include "PersonalWindow.h"
#include "pages/fields/DatePicker.h"

#include <QLineEdit>

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

const QString kPassed = str("数据合法性检查通过。");

using Document = completedocuments::Kind;
using completedocuments::kAnnual;
using completedocuments::kApplication;
using completedocuments::kCompletion;
using completedocuments::kTask;

class ExistingDates : public PersonalWindow {
protected:
    void SetUp() override {
        PersonalWindow::SetUp();
        startActive();
    }
    FormPage& newComplete(const Document& d) {
        window->state().docModified = false;  // the document shown before is let go unasked
        startNew(d.command);
        auto& page = *static_cast<FormPage*>(window->page(d.kind));
        completedocuments::fill(page, d);
        return page;
    }
};

TEST_F(ExistingDates, MaskedDateRulesRefuseDatesThatDoNotExist) {
    const struct {
        const Document& document;
        const char* control;
        const char* text;
        const char* message;  // nullptr: the date exists and the check passes
    } cases[] = {
        {kApplication, "FMEapplydate", "2026-13-45", "申请时间格式填写错误！"},
        {kApplication, "FMEapplydate", "2026-02-29", "申请时间格式填写错误！"},
        {kApplication, "FMEapplydate", "2026-04-00", "申请时间格式填写错误！"},
        {kApplication, "FMEapplydate", "2028-02-29", nullptr},
        {kTask, "MEbegindate0", "2015-13", "起始年月格式填写错误！"},
        {kTask, "MEenddate00", "2018-00", "终止年月格式填写错误！"},
        {kAnnual, "MEMidEnddate", "2018-00", "终止日期格式填写错误！"},
        {kAnnual, "MEMidBegindate", "2015-12", nullptr},
        {kCompletion, "MEfinbegindate", "2015-13", "起始时间格式填写错误！"},
        {kCompletion, "MEfinpersontime2", "2018-00", "孙浩毕业时间格式填写错误"},
        {kCompletion, "MEfinawarddate1", "2017-01", nullptr},
    };
    for (const auto& c : cases) {
        newComplete(c.document).setFieldText(QString::fromLatin1(c.control), str(c.text));
        const QStringList shown = run("I1");
        ASSERT_FALSE(shown.isEmpty()) << c.control << " " << c.text;
        EXPECT_EQ(shown.first(), c.message ? str(c.message) : kPassed) << c.control << " " << c.text;
        EXPECT_EQ(dialogs->shown.first().caption, c.message ? str("必填项") : str("检查")) << c.control;
    }
}

// A day or month that does not exist, typed into the completion date, is not taken as
// another date: the picker keeps the date it showed and says why.
TEST_F(ExistingDates, ADatePickerNeverTakesATypedDateAsAnother) {
    const struct {
        const char* typed;
        const char* shown;
        bool refused;
    } cases[] = {
        {"20190230", "2018-04-20", true},   // the 0 of the 30th: February 3 is not the date typed
        {"20210229", "2018-04-20", true},   // nor is February 28
        {"201913", "2018-04-20", true},     // a 13th month
        {"20200229", "2020-02-29", false},  // a leap day exists
    };
    newComplete(kCompletion);
    auto* picker = qobject_cast<fields::DatePicker*>(child("DTfindate"));
    ASSERT_NE(picker, nullptr);
    for (const auto& c : cases) {
        picker->setDateText(QStringLiteral("2018-04-20"));
        child("EDfintitle1")->setFocus(Qt::OtherFocusReason);
        picker->setFocus(Qt::OtherFocusReason);  // the year is selected
        QApplication::processEvents();
        dialogs->shown.clear();
        QTest::keyClicks(picker, QString::fromLatin1(c.typed));
        child("EDfintitle1")->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(picker->dateText(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(dialogs->messageTexts(), c.refused ? QStringList{str("填写的日期不存在，请重新填写！")} : QStringList())
            << c.typed;
    }
}

}  // namespace
