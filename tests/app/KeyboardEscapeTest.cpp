// Escape gives a plain field (a line, a memo, a masked field) back what it held when the clerk's
// visit of it began, as a list or a cell does: a stray key typed over a selected text is undone.
#include "KeyboardWindow.h"

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

class KeyboardEscape : public KeyboardWindow {};

TEST_F(KeyboardEscape, GivesAPlainFieldBackWhatItHeldWhenTheVisitBegan) {
    const struct {
        const char* control;
        const char* stray;
        const char* follower;  // a field that follows the control's changes, or null
    } cases[] = {
        {"EDtitle", "x", nullptr},       // Tab selects the title: the key replaces it
        {"Mmcontent", "x", nullptr},     // a memo
        {"EDdegreeyear", "1999", nullptr},  // a masked field
        {"EDpatentA1", "7", "LpreNumber3"},  // a count whose sum follows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        newApplication();
        const QString control = str(c.control);
        const QString held = applyPage().fieldText(control);
        const QString followed = c.follower ? applyPage().fieldText(str(c.follower)) : QString();
        keyboard::tabTo(control);
        keyboard::type(str(c.stray));
        ASSERT_NE(applyPage().fieldText(control), held);
        keyboard::press(Qt::Key_Escape);
        EXPECT_EQ(applyPage().fieldText(control), held);
        if (c.follower) {
            EXPECT_EQ(applyPage().fieldText(str(c.follower)), followed);
        }
        EXPECT_EQ(keyboard::focusedName(), control);
        keyboard::press(Qt::Key_Escape);  // nothing left to give back
        EXPECT_EQ(applyPage().fieldText(control), held);
    }
}

// Escape throws no typing away for good: what it gives back is one edit of the field's, and
// Ctrl+Z right after it brings back all that the visit typed, a memo's sentences and line breaks
// included.
TEST_F(KeyboardEscape, CtrlZAfterEscapeBringsBackWhatTheVisitTyped) {
    const struct {
        const char* control;
        const char* typed;
    } cases[] = {
        {"Mmcontent", "The first sentence of the content. A second one follows it.\n"
                      "第二段写了两句话。这是第二句。\nAnd a third paragraph, typed on."},
        {"EDtitle", "A title typed anew, 共十二个字"},
        {"EDdegreeyear", "1999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        newApplication();
        const QString control = str(c.control);
        const QString held = applyPage().fieldText(control);
        keyboard::tabTo(control);
        keyboard::type(str(c.typed));
        const QString typed = applyPage().fieldText(control);
        ASSERT_NE(typed, held);
        keyboard::press(Qt::Key_Escape);
        ASSERT_EQ(applyPage().fieldText(control), held);
        keyboard::press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(applyPage().fieldText(control), typed);
        EXPECT_EQ(keyboard::focusedName(), control);
    }
}

// A box that starts the identity number afresh (现役军人, 外国籍) empties it as an edit of the
// field's: back in the field, Ctrl+Z brings the number typed there back.
TEST_F(KeyboardEscape, ANumberEmptiedByAKindOfNumberComesBackByCtrlZ) {
    for (const char* box : {"CHBsoldier", "CHBforeigner"}) {
        SCOPED_TRACE(box);
        newApplication();
        keyboard::tabTo(QStringLiteral("EDIDcard"));
        keyboard::type(QStringLiteral("110101199003071234"));
        const QString typed = applyPage().fieldText(QStringLiteral("EDIDcard"));
        for (int i = 0; i < 4 && keyboard::focusedName() != QLatin1String(box); ++i)
            keyboard::press(Qt::Key_Backtab, Qt::ShiftModifier);
        keyboard::press(Qt::Key_Space);
        ASSERT_EQ(applyPage().fieldText(QStringLiteral("EDIDcard")), QString());
        keyboard::tabTo(QStringLiteral("EDIDcard"), 3);
        keyboard::press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(applyPage().fieldText(QStringLiteral("EDIDcard")), typed);
    }
}

// A text the program shows in the field meanwhile (a document loaded, a page emptied) is what
// the field holds from then on: Escape never brings back the one before.
TEST_F(KeyboardEscape, GivesBackWhatTheProgramShowedSince) {
    for (const char* control : {"EDtitle", "Mmcontent", "EDdegreeyear"}) {
        SCOPED_TRACE(control);
        newApplication();
        keyboard::tabTo(str(control));
        keyboard::type(QStringLiteral("1"));
        applyPage().setFieldText(str(control), QStringLiteral("2012"));
        keyboard::type(QStringLiteral("3"));
        keyboard::press(Qt::Key_Escape);
        EXPECT_EQ(applyPage().fieldText(str(control)), QStringLiteral("2012"));
    }
}

}  // namespace
