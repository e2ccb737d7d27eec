// The subject-code panel of the acceptance application through the real widgets: which list
// each subject edit opens and where, what a choice writes into the four read-only edits,
// and a cancel giving them back what they held before.
#include "CheckApplyPageSupport.h"
#include "CodePanelFixture.h"

#include <QPushButton>
#include <QSignalSpy>

namespace {

// Puts the acceptance page in a real, active window over two small lists in a temporary folder,
// then works it as a user would. Moving the focus into a subject edit opens the panel, a mouse
// click on a tree entry makes a choice, and the edits' texts are compared with what is expected.
// The title edit serves as neutral ground: focusing it closes the panel, so the next subject edit
// starts a new opening.
QString str(const char* text) { return QString::fromUtf8(text); }

class SubjectPanel : public CodePanelFixture {
protected:
    void SetUp() override {
        // The tab makes A01 a child of A. The last entry has no blank to split at, and the two
        // lists share no entry, so a click finds its text only if the right list is open.
        writeList("nationalcode1.ini", "A 数理科学部\n\tA01 数学\n无空格条目\n");
        writeList("nationalcode2.ini", "B 化学科学部\n\tB01 无机化学\n");
        p.state.templateDir = folder.path();
        showPage(p.page.get(), "PanelfinaCode", "TVfinacode");
    }
    // Expanding comes first because an entry inside a closed branch has no visible rectangle for
    // the mouse click to aim at.
    void choose(const char* text) const {
        tree->expandAll();
        click(text);
    }
    QPushButton* button(const char* name) const { return panel->findChild<QPushButton*>(str(name)); }

    // As a member of the derived class, the page is destroyed before the fixture's temporary
    // folder is removed.
    CheckApplyUnderTest p;
};

TEST_F(SubjectPanel, EachSubjectEditOpensItsListUnderItsCodeEdit) {
    const struct {
        const char* field;
        const char* list;
        // Name edit and code edit share one anchor, so the panel stands in the same place
        // whichever of the two is entered.
        const char* anchor;
    } cases[] = {
        {"EDfinasubject1", "nationalcode1", "EDfinasubject1_code1"},
        {"EDfinasubject1_code1", "nationalcode1", "EDfinasubject1_code1"},
        {"EDfinasubject2", "nationalcode2", "EDfinasubject2_code2"},
        {"EDfinasubject2_code2", "nationalcode2", "EDfinasubject2_code2"},
    };
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(button("suiButton2")->text(), QStringLiteral("确定"));
    EXPECT_EQ(button("suiButton3")->text(), QStringLiteral("取消"));
    QSignalSpy modified(p.page.get(), &DocumentPage::modified);
    for (const auto& c : cases) {
        // Without this step the panel from the previous row would still be open, and the next
        // check could pass on it.
        focus("EDfinatitle");
        EXPECT_FALSE(panel->isVisible()) << "leaving a subject edit closes the panel";
        expectOpens(c.field, c.list, c.anchor);
    }
    EXPECT_EQ(modified.count(), 0) << "opening a list changes nothing";
}

TEST_F(SubjectPanel, AChoiceFillsTheFourReadOnlyEdits) {
    // An entry is split at its first blank: "A01 数学" gives the name "数学" and the code "A01 ",
    // blank included. With no blank, the whole text is the name and the code is empty.
    const Choice choices[] = {
        {"EDfinasubject1", "A01 数学", "EDfinasubject1", "数学", "EDfinasubject1_code1", "A01 "},
        {"EDfinasubject1_code1", "无空格条目", "EDfinasubject1", "无空格条目", "EDfinasubject1_code1", ""},
        {"EDfinasubject2", "B 化学科学部", "EDfinasubject2", "化学科学部", "EDfinasubject2_code2", "B "},
        {"EDfinasubject2_code2", "B01 无机化学", "EDfinasubject2", "无机化学", "EDfinasubject2_code2", "B01 "},
    };
    for (const Choice& c : choices) {
        focus("EDfinatitle");
        // The helper first puts "old" into the code edit, so the empty code of the second row
        // proves that the edit was really overwritten.
        expectChoiceWritten(c);
    }
    button("suiButton2")->click();
    EXPECT_FALSE(panel->isVisible());
    // This value comes from the second row: neither the later picks for the other subject nor the
    // OK button may change it.
    EXPECT_EQ(p.text("EDfinasubject1"), QStringLiteral("无空格条目"));
    EXPECT_EQ(p.text("EDfinasubject2_code2"), QStringLiteral("B01 "));
}

TEST_F(SubjectPanel, CancelGivesTheSubjectBackWhatItHeldBeforeThePanelOpened) {
    const struct {
        const char* field;
        const char* entries[2];
        const char* nameField;
        const char* codeField;
    } cases[] = {
        {"EDfinasubject1", {"A01 数学", "无空格条目"}, "EDfinasubject1", "EDfinasubject1_code1"},
        {"EDfinasubject2_code2", {"B01 无机化学", "B 化学科学部"}, "EDfinasubject2", "EDfinasubject2_code2"},
    };
    for (const auto& c : cases) {
        // All four edits are filled before the panel opens, since those are the values a cancel
        // has to bring back.
        p.set("EDfinasubject1", QStringLiteral("旧学科"));
        p.set("EDfinasubject1_code1", QStringLiteral("Z1 "));
        p.set("EDfinasubject2", QStringLiteral("旧相关学科"));
        p.set("EDfinasubject2_code2", QStringLiteral("Z2 "));
        focus("EDfinatitle");
        focus(c.field);
        choose(c.entries[0]);
        // After the second click the edits' previous content is the first choice, so a cancel that
        // undid only one step would show up here.
        choose(c.entries[1]);  // two choices, one pick
        button("suiButton3")->click();
        EXPECT_FALSE(panel->isVisible()) << c.field;
        EXPECT_EQ(p.text("EDfinasubject1"), QStringLiteral("旧学科")) << c.field;
        EXPECT_EQ(p.text("EDfinasubject1_code1"), QStringLiteral("Z1 ")) << c.field;
        // Both subjects are checked in each row, so a cancel that disturbed the pair not being
        // edited would fail too.
        EXPECT_EQ(p.text("EDfinasubject2"), QStringLiteral("旧相关学科")) << c.field;
        EXPECT_EQ(p.text("EDfinasubject2_code2"), QStringLiteral("Z2 ")) << c.field;
    }
}

TEST_F(SubjectPanel, AMissingListOpensNothingAndSaysNothing) {
    // The file still existed during SetUp and goes only now, before the first opening.
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("nationalcode2.ini"))));
    focus("EDfinasubject2");
    EXPECT_EQ(shownList(), QString());
    EXPECT_TRUE(p.dialogs.shown.isEmpty());
    // A failed opening must not block the next one: the other list still opens.
    focus("EDfinasubject1");
    EXPECT_EQ(shownList(), QStringLiteral("nationalcode1"));
}

TEST_F(SubjectPanel, ClearingOrLoadingThePageClosesThePanel) {
    focus("EDfinasubject1");
    choose("A01 数学");
    p.page->clearPage();
    EXPECT_FALSE(panel->isVisible());
    // Empty is the only right result here: neither the choice just clicked nor a restored value
    // may survive the clearing.
    EXPECT_EQ(p.text("EDfinasubject1"), QString());
    focus("EDfinasubject2");
    XmlDocument doc;
    // Loading happens with the panel open, and the text from the document must stand, not one put
    // back by the ending pick.
    p.page->loadDocument(loadedApplication(doc, "<finasubject2>化学</finasubject2>"));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(p.text("EDfinasubject2"), QStringLiteral("化学"));
}

}  // namespace
