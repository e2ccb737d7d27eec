// How the pages stand in the main window: captions read as sentences, the wheel and the
// code pickers keep what the user works on in view, the project tree can be widened.
#include "AppFixture.h"
#include "app/InstitutionList.h"
#include "pages/DocumentPage.h"
#include "pages/fields/CodePanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeWidget>

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

class PageLayoutWindow : public AppFixture {
protected:
    void showApplication() {
        start(QStringLiteral("personal"));
        window->resize(724, 738);
        action("A2")->trigger();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QApplication::processEvents();
    }
    QScrollArea* scrollBox() const { return window->shownPage()->scrollBox(); }
    // The widget's rectangle in the visible part of the page.
    QRect inView(const QWidget* w) const { return QRect(w->mapTo(scrollBox()->viewport(), QPoint(0, 0)), w->size()); }
    bool wholeInView(const QWidget* w) const { return scrollBox()->viewport()->rect().contains(inView(w)); }
};

TEST_F(PageLayoutWindow, AMemosCaptionReadsAsOneSentenceWithItsLimitAfterIt) {
    showApplication();
    const struct {
        const char* memo;
        const char* caption;
        const char* limit;
    } cases[] = {
        {"Mmfoundation",
         "与本项目有关的研究工作积累和具备的研究基础（包括有利因素和不利因素的分析。包括已发表相关文章专利情况（三篇以内））",
         "（此栏限定1500字）"},
        {"Mmcondition", "已具备的实验条件（需要进行动物实验者，应注明动物实验室级别），尚缺乏的实验条件和拟解决的途径",
         "（此栏限定300字）"},
    };
    for (const auto& c : cases) {
        auto* memo = window->findChild<QPlainTextEdit*>(QString::fromLatin1(c.memo));
        ASSERT_NE(memo, nullptr) << c.memo;
        QLabel* caption = nullptr;
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->text().startsWith(str(c.caption)))
                caption = label;
        ASSERT_NE(caption, nullptr) << c.memo;
        // One text: the sentence, then its limit.
        EXPECT_EQ(caption->text(), str(c.caption) + str(c.limit)) << c.memo;
        // Over the memo's whole width, wrapping only at its end, every line shown.
        EXPECT_GE(caption->width(), memo->width()) << c.memo;
        EXPECT_GE(caption->height(), caption->heightForWidth(caption->width())) << c.memo;
        const int lines = caption->heightForWidth(caption->width()) / caption->fontMetrics().lineSpacing();
        const int textWidth = caption->fontMetrics().horizontalAdvance(caption->text());
        EXPECT_LE(lines, textWidth / caption->width() + 1) << c.memo;
    }
}

TEST_F(PageLayoutWindow, TheWheelMovesTheLongPagesByLinesOfText) {
    showApplication();
    QScrollBar* bar = scrollBox()->verticalScrollBar();
    bar->setValue(0);
    auto* title = window->findChild<QLineEdit*>(QStringLiteral("EDtitle"));
    for (int notch = 0; notch < 25; ++notch)
        spinWheel(scrollBox()->viewport(), 1);
    // 25 notches of three lines each: far more than the 200 pixels of eight-pixel steps.
    EXPECT_EQ(bar->value(), std::min(bar->maximum(), 25 * QApplication::wheelScrollLines() *
                                                         QFontMetrics(title->font()).lineSpacing()));
    EXPECT_GT(bar->value(), 25 * 3 * 12);
}

TEST_F(PageLayoutWindow, ACodePickerOpenedNearTheBottomIsScrolledIntoView) {
    showApplication();
    auto* panel = window->findChild<fields::CodePanel*>(QStringLiteral("PanelCode"));
    ASSERT_NE(panel, nullptr);
    for (const char* name : {"EDsubject1", "EDchargeunit"}) {
        auto* field = window->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(field, nullptr) << name;
        // The field stands on the last line of the visible part of the page.
        window->clickPageButton(0);
        QScrollBar* bar = scrollBox()->verticalScrollBar();
        bar->setValue(bar->value() + inView(field).bottom() - scrollBox()->viewport()->height() + 2);
        ASSERT_TRUE(wholeInView(field)) << name;
        field->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(panel->isVisible()) << name;
        EXPECT_TRUE(wholeInView(panel)) << name;
        EXPECT_TRUE(wholeInView(panel->okButton())) << name;
        EXPECT_TRUE(wholeInView(panel->cancelButton())) << name;
        EXPECT_TRUE(wholeInView(field)) << name;  // what it was opened from stays in view
        panel->cancelButton()->click();
    }
}

TEST_F(PageLayoutWindow, TheProjectTreeStartsAtItsWidthAndCanBeDraggedWider) {
    start(QStringLiteral("unit"));
    action("A1")->trigger();  // a new application list
    QApplication::processEvents();
    QTreeWidget* tree = window->projectTree();
    ASSERT_TRUE(tree->isVisible());
    EXPECT_EQ(tree->width(), 112);
    auto* splitter = window->findChild<QSplitter*>(QStringLiteral("SplitterProject"));
    ASSERT_NE(splitter, nullptr);
    QWidget* handle = splitter->handle(1);
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, grip + QPoint(90, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(90, 0));
    QApplication::processEvents();
    EXPECT_EQ(tree->width(), 202);
    // Widening the window widens the pages, not the tree.
    window->resize(window->width() + 50, window->height());
    QApplication::processEvents();
    EXPECT_EQ(tree->width(), 202);
}

}  // namespace
