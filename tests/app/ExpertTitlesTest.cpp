// The expert panel's title boxes of the completion report, through the main window: they
// offer their own list of titles, 25 of which end in blanks, and a title picked there is
// saved with its blanks.
#include "AppFixture.h"
#include "CompleteReports.h"
#include "model/Element.h"
#include "platform/XmlDocument.h"
#include "platform/ZipArchive.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

// Nothing is trimmed, so the blanks at the end of a literal stay part of the title.
QStringList strings(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* t : texts)
        list << str(t);
    return list;
}

// The expert panel's 79 titles as the report's description lists them.
const QStringList kExpertTitles = strings({
    "教授", "副教授", "讲师 ", "助教 ", "高级讲师", "助理讲师", "教员", "研究员", "副研究员 ", "助理研究员",
    "研究实习员", "高级实验师", "实验师 ", "助理实验师", "实验员", "正高级工程师", "高级工程师", "工程师",
    "助理工程师", "技术员", "高级农艺师", "农艺师", "助理农艺师", "农业技术员", "高级兽医师", "兽医师",
    "助理兽医师", "兽医技术员", "高级畜牧师", "畜牧师", "助理畜牧师", "畜牧技术员", "高级经济师", "经济师",
    "助理经济师 ", "经济员", "高级会计师  ", "会计师 ", "助理会计师", "会计员", "高级统计师", "统计师 ",
    "助理统计师", "统计员 ", "编审", "副编审 ", "编辑", "助理编辑 ", "技术编辑", "助理技术编辑 ", "技术设计员",
    "研究馆员", "副研究馆员", "馆员 ", "助理馆员", "管理员", "主任医师 ", "副主任医师", "主治医师", "医师 ",
    "医士", "主任药师  ", "副主任药师 ", "主管药师", "药师 ", "药士", "主任护师 ", "副主任护师", "主管护师",
    "护师 ", "护士", "主任技师 ", "副主任技师 ", "主管技师", "技师 ", "技士", "博士后", "博士生 ", "硕士生 ",
});

// Keeps the box's order and blanks, so comparing two lists checks both as well as the wording.
QStringList itemsOf(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

class ExpertTitles : public AppFixture {};

TEST_F(ExpertTitles, ThePanelOffersItsOwnTitlesAndSavesThemWithTheirBlanks) {
    // Checks the table itself first: a comma left out between two literals would join them into
    // one title and make the count 78.
    ASSERT_EQ(kExpertTitles.size(), 79);
    start(QStringLiteral("personal"));
    action("N28")->trigger();
    for (int row = 1; row <= 12; ++row) {
        auto* box = window->findChild<QComboBox*>(QStringLiteral("CBoxfinexpertards%1").arg(row));
        // Stops before a missing box is read through a null pointer.
        ASSERT_NE(box, nullptr) << row;
        EXPECT_EQ(itemsOf(box), kExpertTitles) << row;
    }
    // The leader's title keeps the shared list, whose lecturer has no blank.
    EXPECT_TRUE(itemsOf(window->findChild<QComboBox*>(QStringLiteral("CBoxfinapplyerards"))).contains(str("讲师")));

    auto& page = *static_cast<FormPage*>(window->page(DocKind::FinishReporting));
    // The report is filled before the title is picked, so that filling cannot overwrite the
    // choice.
    completereports::set(page, completereports::kCompletionFields, completereports::kCompletionRows);
    auto* box = window->findChild<QComboBox*>(QStringLiteral("CBoxfinexpertards4"));
    box->setFocus(Qt::OtherFocusReason);
    box->showPopup();
    QAbstractItemView* list = box->view();
    // The search matches the whole text, blank included: the lecturer is the third title, so row 2
    // of the list. A title not found would give -1 and an invalid index.
    const QModelIndex lecturer = list->model()->index(int(kExpertTitles.indexOf(str("讲师 "))), 0);
    // This only moves the highlight in the open list; the Return key then makes it the box's
    // choice.
    list->setCurrentIndex(lecturer);
    QTest::keyClick(list, Qt::Key_Return);
    // Lets pending events run before the box's text is read.
    QApplication::processEvents();
    EXPECT_EQ(box->currentText(), str("讲师 "));

    // The folder is deleted with this object, so the archive has to be read before the test ends.
    QTemporaryDir out;
    const QString zip = out.filePath(QStringLiteral("结题.zip"));
    dialogs->fileAnswers << zip;
    // Drops earlier messages, so the check after the save sees only what the save reports.
    dialogs->shown.clear();
    action("S1")->trigger();
    ASSERT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
    XmlDocument doc;
    // Reads the archive's first entry as the report's XML, so the title is checked as stored and
    // not as the box shows it.
    doc.loadFromBytes(ZipArchive::readAll(zip).at(0).data);
    const model::Element member(model::Element(model::Element(doc.root()).child("expert")).child("member"));
    EXPECT_EQ(member.textOf("ards"), str("讲师 "));
}

}  // namespace
