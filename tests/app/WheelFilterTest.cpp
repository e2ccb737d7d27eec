/*
 * Sends wheel steps to combo boxes on the application page and watches two things, the box's
 * chosen index and the page's scroll position. The outcome depends on which widget has the focus
 * and on whether the page lists the box. A listed box keeps its choice either way: focused it
 * stops the wheel, unfocused it lets the page scroll. An unlisted box changes its choice as Qt's
 * own does. Each test therefore sets the focus before it spins.
 */
#include "AppFixture.h"
#include "pages/DocumentPage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QLayout>

namespace {

// The application page's listed combo box "CBoxsex", an unlisted one added beside it and
// the page's edit "EDIDcard".
class ComboWheel : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        start(QStringLiteral("personal"));
        action("A2")->trigger();
        listed = window->findChild<QComboBox*>(QStringLiteral("CBoxsex"));
        edit = window->findChild<QLineEdit*>(QStringLiteral("EDIDcard"));
        ASSERT_TRUE(listed && edit);
        listed->setCurrentIndex(1);
        unlisted = addCombo(listed->parentWidget(), "CBoxSomethingElse");
        listed->parentWidget()->layout()->addWidget(unlisted);
        // Lets the layout place the added box before a test focuses it or spins over it.
        QApplication::processEvents();
        window->clickPageButton(1);
        window->activateWindow();
    }
    static QComboBox* addCombo(QWidget* parent, const char* name) {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(QString::fromLatin1(name));
        combo->addItems({QStringLiteral("男"), QStringLiteral("女"), QStringLiteral("其它")});
        // The middle of three entries, so a wheel step in either direction would show as a changed
        // index.
        combo->setCurrentIndex(1);
        return combo;
    }
    void focus(QWidget* w) {
        w->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), w);
    }
    int scroll() const { return window->shownPage()->scrollBox()->verticalScrollBar()->value(); }

    QComboBox* listed = nullptr;
    QComboBox* unlisted = nullptr;
    QLineEdit* edit = nullptr;
};

TEST_F(ComboWheel, FocusedListedComboSwallowsTheWheel) {
    focus(listed);
    const int before = scroll();
    spinWheel(listed, 1);
    spinWheel(edit, 1);  // the wheel goes nowhere while the combo box has the focus
    EXPECT_EQ(listed->currentIndex(), 1);
    EXPECT_EQ(scroll(), before);
}

TEST_F(ComboWheel, UnfocusedListedComboPassesTheWheelToThePage) {
    focus(edit);
    const int before = scroll();
    spinWheel(listed, 1);
    EXPECT_EQ(listed->currentIndex(), 1);
    EXPECT_GT(scroll(), before);
    // The step is measured rather than fixed, and a spin over the edit must then add the same
    // distance again.
    const int notch = scroll() - before;
    spinWheel(edit, 1);
    EXPECT_EQ(scroll(), before + 2 * notch);
}

TEST_F(ComboWheel, OtherComboBoxesKeepQtsWheel) {
    focus(unlisted);
    spinWheel(unlisted, 1);
    EXPECT_EQ(unlisted->currentIndex(), 2);
}

}  // namespace
