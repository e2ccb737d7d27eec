// Saves through the main window that the open of the same kind takes back, and saves that
// change no value nobody touched: a report's programme must be one the open accepts, a twin
// loaded empty keeps its filled partner, and a budget list shorter than the grid keeps its
// amount spent.
#include "CompleteApplication.h"
#include "CompleteReports.h"
#include "PersonalWindow.h"
#include "model/Element.h"
#include "pages/finish/FinishPage.h"
#include "platform/TextCodec.h"
#include "platform/XmlDocument.h"
#include "platform/ZipArchive.h"
#include "support/Typing.h"

#include <QComboBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

const QString kSaved = str("该文档已经保存成功！");
const QString kNotSaved = str("保存失败！");

class ReopenableSaves : public PersonalWindow {
protected:
    void SetUp() override {
        PersonalWindow::SetUp();
        startActive();
    }
    FormPage& page(DocKind kind) const { return *static_cast<FormPage*>(window->page(kind)); }
    QString shown(DocKind kind, const char* control) const { return page(kind).fieldText(QString::fromLatin1(control)); }
    QStringList saveTo(const QString& zip) {
        dialogs->fileAnswers << zip;
        const QStringList shownNow = run("S1");
        dialogs->fileAnswers.clear();  // a save that stops early asks for no file
        return shownNow;
    }
    QStringList open(const QString& zip) {
        dialogs->fileAnswers << zip;
        return run("O1");
    }
    // The document's XML in a saved file (its first entry).
    static model::Element savedRoot(XmlDocument& doc, const QString& zip) {
        doc.loadFromBytes(ZipArchive::readAll(zip).at(0).data);
        return model::Element(doc.root());
    }
    QString documentFile(const char* name, const QString& xml, const QList<ZipArchive::MemberData>& more = {}) {
        QList<ZipArchive::MemberData> files{
            {QStringLiteral("文档.xml"), "<?xml version=\"1.0\" encoding=\"GB2312\"?>" + TextCodec::toGbk(xml)}};
        files += more;
        const QString zip = out.filePath(QString::fromUtf8(name));
        ZipArchive::write(zip, files);
        return zip;
    }
    QTemporaryDir out;
};

// A completion report whose plan category was emptied (selected, then Backspace) is not
// saved: its open would refuse it.
TEST_F(ReopenableSaves, ACompletionReportWithoutItsPlanCategoryIsNotSaved) {
    action("N28")->trigger();
    completereports::set(page(DocKind::FinishReporting), completereports::kCompletionFields,
                         completereports::kCompletionRows);
    auto* sort = qobject_cast<QComboBox*>(child("CBoxfinsort"));
    sort->setFocus(Qt::OtherFocusReason);
    sort->lineEdit()->selectAll();
    QTest::keyClick(sort->lineEdit(), Qt::Key_Backspace);
    ASSERT_EQ(sort->currentText(), QString());
    child("EDfintitle1")->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();

    const QString zip = out.filePath(QStringLiteral("结题.zip"));
    EXPECT_EQ(saveTo(zip), QStringList{str("计划类别必须填写！")});
    EXPECT_EQ(dialogs->shown.value(0).caption, str("必填项"));
    EXPECT_TRUE(hasFocus("CBoxfinsort"));
    EXPECT_FALSE(QFile::exists(zip));
}

// An annual report whose plan category an input method committed in another letter case is
// listed for its box, but the open would refuse it: the save stops and names the field.
TEST_F(ReopenableSaves, AnAnnualReportWhoseProgrammeTheOpenRefusesIsNotSaved) {
    action("P2")->trigger();
    completereports::set(page(DocKind::MidCheck), completereports::kAnnualFields, completereports::kAnnualRows);
    auto* kind = qobject_cast<QComboBox*>(child("CBoxMidKind"));
    kind->setFocus(Qt::OtherFocusReason);
    kind->lineEdit()->selectAll();
    QInputMethodEvent commit;
    commit.setCommitString(str("sorvane计划青年基金项目"));
    QApplication::sendEvent(kind->lineEdit(), &commit);
    ASSERT_EQ(kind->currentText(), str("sorvane计划青年基金项目"));

    const QString zip = out.filePath(QStringLiteral("年度.zip"));
    const QStringList messages = saveTo(zip);
    ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();  // the refusal and kNotSaved in one box
    EXPECT_TRUE(messages[0].contains(str("计划类别"))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].endsWith(kNotSaved));
    EXPECT_FALSE(QFile::exists(zip));

    // With the box's own wording the report is saved and opens again.
    kind->setEditText(str("Sorvane计划青年基金项目"));
    EXPECT_EQ(saveTo(zip), QStringList{kSaved});
    window->state().docModified = false;
    EXPECT_TRUE(open(zip).isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    EXPECT_EQ(shown(DocKind::MidCheck, "CBoxMidKind"), str("Sorvane计划青年基金项目"));
}

// An application whose address, postcode and telephone are filled but whose twins in the
// unit's part are empty (a file this program did not write) shows and saves the filled
// values in both; when both are filled, the unit's part decides as it always did.
TEST_F(ReopenableSaves, ATwinLoadedEmptyKeepsItsFilledPartner) {
    const QString companion = QStringLiteral("申请书-李明-附件.docx");
    QString item = completeapplication::storedItem(str("课题"), str("李明"), companion);
    const struct {
        const char* element;
        const char* twin;
        const char* value;
        const char* twinValue;
        const char* shown;
    } cases[] = {
        {"address", "unitadd", "学府路8号", "", "学府路8号"},
        {"postcode", "unitpostcode", "300072", "", "300072"},
        {"telephone", "unitphone", "", "022-27405555", "022-27405555"},
    };
    for (const auto& c : cases)
        for (const auto& [element, value] : {std::pair{c.element, c.value}, std::pair{c.twin, c.twinValue}}) {
            const QString tag = QString::fromLatin1(element);
            const qsizetype from = item.indexOf(QLatin1Char('<') + tag + QLatin1Char('>'));
            const qsizetype to = item.indexOf(QStringLiteral("</") + tag + QLatin1Char('>'));
            ASSERT_TRUE(from >= 0 && to > from) << element;
            item.replace(from, to - from, QLatin1Char('<') + tag + QLatin1Char('>') + str(value));
        }
    const QString zip = documentFile("申请书.zip", item, {{companion, "companion"}});
    EXPECT_TRUE(open(zip).isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    const std::pair<const char*, const char*> controls[] = {
        {"EDaddress", "EDunitadd"}, {"EDpostcode", "EDunitpostcode"}, {"EDtelephone", "EDunitphone"}};
    for (size_t i = 0; i < std::size(controls); ++i) {
        EXPECT_EQ(shown(DocKind::Apply, controls[i].first), str(cases[i].shown)) << controls[i].first;
        EXPECT_EQ(shown(DocKind::Apply, controls[i].second), str(cases[i].shown)) << controls[i].second;
    }
    window->state().docModified = true;
    EXPECT_EQ(saveTo(zip), QStringList{kSaved});
    XmlDocument doc;
    const model::Element root = savedRoot(doc, zip);
    for (const auto& c : cases) {
        EXPECT_EQ(root.textOf(c.element), str(c.shown)) << c.element;
        EXPECT_EQ(root.textOf(c.twin), str(c.shown)) << c.twin;
    }

    // Both filled: the unit's address, loaded later, is shown and saved in both.
    item.replace(str("<address>学府路8号"), str("<address>旧地址"));
    item.replace(str("<unitadd>"), str("<unitadd>新地址"));
    const QString both = documentFile("两处.zip", item, {{companion, "companion"}});
    EXPECT_TRUE(open(both).isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    EXPECT_EQ(shown(DocKind::Apply, "EDaddress"), str("新地址"));
}

// A completion report of an older version holds nine budget items: the grid's totals row is
// worked out when it is opened, and a save without an edit keeps the amount spent. A totals
// row the file holds is shown as stored.
TEST_F(ReopenableSaves, ABudgetListShorterThanTheGridKeepsTheAmountSpent) {
    const auto report = [](const QString& budget, const char* spent) {
        return str("<FinishReporting><acceptID>QN-1</acceptID><title>课题</title><applyer>甲</applyer>"
                   "<mainunit>大学</mainunit><imburse>10</imburse><telephone>022-1</telephone>"
                   "<email>a@b.cn</email><chargeunit>教委</chargeunit><date>2014-10-08</date>"
                   "<sort>Sorvane计划青年基金项目</sort><begindate>2015-04</begindate>"
                   "<planenddate>2018-03</planenddate><factenddate>2018-03</factenddate>") +
               budget +
               str("<researchpeople><role>applyer</role><name>甲</name><ID>120101198405123016</ID></researchpeople>"
                   "<SimpleTable><expendamount>%1</expendamount></SimpleTable>"
                   "<jgstr><jguidstr>技术报告-甲.docx</jguidstr><gguidstr>工作报告-甲.docx</gguidstr></jgstr>"
                   "</FinishReporting>")
                   .arg(str(spent));
    };
    const auto item = [](const char* plan, const char* spent) {
        return QStringLiteral("<budgetdetail><plan>%1</plan><fact>%2</fact><plancity>%1</plancity>"
                              "<adjustcity>%1</adjustcity><factcity>%2</factcity></budgetdetail>")
            .arg(str(plan), str(spent));
    };
    const char* const spent[] = {"1.5", "2", "1", "0.8", "1.2", "0.9", "0.6", "1", "0.8"};  // 9.8 in all
    QString nine = str("<budget><feebudget><plan>10</plan><adjust>10</adjust><fact>9.8</fact></feebudget>");
    for (const char* s : spent)
        nine += item("1.2", s);
    nine += str("</budget>");
    const QList<ZipArchive::MemberData> reports{{str("技术报告-甲.docx"), "t"}, {str("工作报告-甲.docx"), "w"}};
    const QString zip = documentFile("结题.zip", report(nine, "9.8"), reports);
    EXPECT_TRUE(open(zip).isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    auto& finish = static_cast<FinishPage&>(page(DocKind::FinishReporting));
    fields::StringGrid& spending = *finish.grid(QStringLiteral("Gridfinbudgetdetail"));
    fields::StringGrid& sources = *finish.grid(QStringLiteral("Gridfinbudget"));
    EXPECT_EQ(spending.cell(13, 4), QStringLiteral("9.8"));
    EXPECT_EQ(spending.cell(13, 2), QStringLiteral("10.8"));
    EXPECT_EQ(sources.cell(7, 2), QStringLiteral("9.8"));

    EXPECT_EQ(saveTo(zip), QStringList{kSaved});
    XmlDocument doc;
    EXPECT_EQ(model::Element(savedRoot(doc, zip).child("SimpleTable")).textOf("expendamount"), QStringLiteral("9.8"));

    // A full list brings its own totals, shown as they are stored.
    QString full = str("<budget>");
    for (int i = 0; i < 13; ++i)
        full += item("1", "0.5");
    full += item("12", "7") + str("</budget>");
    const QString stored = documentFile("完整.zip", report(full, "7"), reports);
    EXPECT_TRUE(open(stored).isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    EXPECT_EQ(spending.cell(13, 4), QStringLiteral("7"));
    EXPECT_EQ(spending.cell(13, 0), QStringLiteral("12"));
}

}  // namespace
