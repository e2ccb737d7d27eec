#include "AppFixture.h"
#include "pages/DocumentPage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// An application page with a listed combo box ("CBoxsex"), an unlisted one and an edit on
// its second panel.
class ComboWheel : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        start(QStringLiteral("personal"));
        action("A2")->trigger();
        QWidget* panel = window->shownPage()->panels().at(1);
        auto* layout = new QVBoxLayout(panel);
        listed = addCombo(panel, "CBoxsex");
        unlisted = addCombo(panel, "CBoxSomethingElse");
        edit = new QLineEdit(panel);
        layout->addWidget(listed);
        layout->addWidget(unlisted);
        layout->addWidget(edit);
        layout->addStretch();
        QApplication::processEvents();
        window->clickPageButton(1);
        window->activateWindow();
    }
    static QComboBox* addCombo(QWidget* parent, const char* name) {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(QString::fromLatin1(name));
        combo->addItems({QStringLiteral("男"), QStringLiteral("女"), QStringLiteral("其它")});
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
    EXPECT_EQ(scroll(), before + 8);
    spinWheel(edit, 1);
    EXPECT_EQ(scroll(), before + 16);
}

TEST_F(ComboWheel, OtherComboBoxesKeepQtsWheel) {
    focus(unlisted);
    spinWheel(unlisted, 1);
    EXPECT_EQ(unlisted->currentIndex(), 2);
}

}  // namespace
