// The curricula grid (item thirteen) lists the applicant and the members in the member grid's
// order, however the names came in: loaded with the document, typed, pasted or deleted by the
// keyboard, without a mouse press in the member grid.
#include "KeyboardWindow.h"

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

class KeyboardCurriculaNames : public KeyboardWindow {
protected:
    QStringList curriculaNames(int rows) {
        QStringList names;
        for (int r = 1; r <= rows; ++r)
            names << grid("GridTeamCondition").cell(r, 0);
        return names;
    }
};

TEST_F(KeyboardCurriculaNames, TheCurriculaListTheMembersHoweverTheirNamesCameIn) {
    // A complete application whose curricula hold the applicant and the first member only, as
    // one typed before this program copied every name.
    newApplication();
    grid("GridTeamCondition").clearCells(3, 0);
    const QString zip = out.filePath(QStringLiteral("team.zip"));
    saveInto(zip, true);
    ASSERT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
    ASSERT_TRUE(reopenApplication(zip).isEmpty());
    EXPECT_EQ(curriculaNames(5), (QStringList{str("李明"), str("王芳"), str("刘洋"), str("陈静"), QString()}));
    EXPECT_FALSE(window->state().docModified);

    // From the field before the member grid on, keys only.
    QTest::mouseClick(child("MMOtherExplain"), Qt::LeftButton, {}, QPoint(8, 8));
    keyboard::settle();
    keyboard::press(Qt::Key_Tab);
    fields::StringGrid& members = grid("GridPerson");
    ASSERT_TRUE(hasFocus(&members)) << keyboard::focusedName().toStdString();
    for (int i = 0; i < 3; ++i)
        keyboard::press(Qt::Key_Down);
    keyboard::type(str("赵雪\t"));  // typed into the fourth member's row
    keyboard::press(Qt::Key_Escape);
    keyboard::press(Qt::Key_Down);
    keyboard::press(Qt::Key_Left);
    keyboard::paste(str("孙浩"));  // pasted into the fifth
    keyboard::type(QStringLiteral("\n"));
    EXPECT_EQ(curriculaNames(7), (QStringList{str("李明"), str("王芳"), str("刘洋"), str("陈静"), str("赵雪"),
                                              str("孙浩"), QString()}));

    for (int i = 0; i < 3; ++i)
        keyboard::press(Qt::Key_Up);
    keyboard::press(Qt::Key_Left);
    ASSERT_EQ(members.cell(members.currentRow(), members.currentColumn()), str("刘洋"));
    keyboard::press(Qt::Key_F2);
    keyboard::press(Qt::Key_A, Qt::ControlModifier);
    keyboard::press(Qt::Key_Backspace);  // the second member's name deleted
    keyboard::type(QStringLiteral("\n"));
    EXPECT_EQ(curriculaNames(7), (QStringList{str("李明"), str("王芳"), QString(), str("陈静"), str("赵雪"),
                                              str("孙浩"), QString()}));
    EXPECT_TRUE(window->state().docModified);
}

}  // namespace
