// The curricula grid (item thirteen) follows the members' names typed, pasted or deleted by
// the keyboard, without a mouse press in the member grid; each curriculum stays with its
// person: an opened application's curricula keep the names its file gives them, also when
// they are out of step with its members, and deleting, moving or renaming a member moves no
// curriculum to another person.
#include "KeyboardWindow.h"
#include "platform/TextCodec.h"
#include "platform/ZipArchive.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

// The curricula of the complete application: name and studies.
const char* const kCurricula[][2] = {
    {"李明", "2002-2006 海滨大学 学士；2006-2011 海滨大学 博士"},
    {"王芳", "2005-2013 海滨大学 博士"},
    {"刘洋", "2006-2012 海滨大学 硕士"},
    {"陈静", "2008-2012 海滨大学 学士；2012-2015 海滨大学 硕士"},
};

class KeyboardCurriculaNames : public KeyboardWindow {
protected:
    QStringList curriculaNames(int rows) {
        QStringList names;
        for (int r = 1; r <= rows; ++r)
            names << grid("GridTeamCondition").cell(r, 0);
        return names;
    }
    static QStringList names(std::initializer_list<const char*> texts) {
        QStringList list;
        for (const char* t : texts)
            list << str(t);
        return list;
    }
    // The items of a repeated element of a document's XML text, in order, as written.
    static QStringList items(const QString& xml, const QString& tag) {
        QStringList found;
        const QRegularExpression item(QStringLiteral("<%1>.*?</%1>").arg(tag),
                                      QRegularExpression::DotMatchesEverythingOption);
        for (auto it = item.globalMatch(xml); it.hasNext();)
            found << it.next().captured();
        return found;
    }
    static QString documentXml(const QList<ZipArchive::MemberData>& files) {
        for (const ZipArchive::MemberData& f : files)
            if (f.name.endsWith(QLatin1String(".xml")))
                return TextCodec::fromGbk(f.data);
        return {};
    }
    // The texts of the paragraphs of an exported Word file, table cells included, in order.
    static QStringList paragraphs(const QString& docx) {
        QByteArray body;
        for (const ZipArchive::MemberData& f : ZipArchive::readAll(docx))
            if (f.name == QLatin1String("word/document.xml"))
                body = f.data;
        QStringList texts;
        QString paragraph;
        for (QXmlStreamReader xml(body); !xml.atEnd();) {
            xml.readNext();
            if (xml.isStartElement() && xml.qualifiedName() == QLatin1String("w:t"))
                paragraph += xml.readElementText();
            else if (xml.isEndElement() && xml.qualifiedName() == QLatin1String("w:p"))
                texts << std::exchange(paragraph, QString());
        }
        return texts;
    }
};

TEST_F(KeyboardCurriculaNames, TheCurriculaFollowTheNamesTypedAndKeepThoseOfTheFile) {
    // A complete application whose curricula hold the applicant and the first member only, as
    // one typed before this program copied every name: the open keeps them so.
    newApplication();
    grid("GridTeamCondition").clearCells(3, 0);
    const QString zip = out.filePath(QStringLiteral("team.zip"));
    saveInto(zip, true);
    ASSERT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
    ASSERT_TRUE(reopenApplication(zip).isEmpty());
    EXPECT_EQ(curriculaNames(5), (QStringList{str("李明"), str("王芳"), QString(), QString(), QString()}));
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
    EXPECT_EQ(curriculaNames(7), (QStringList{str("李明"), str("王芳"), QString(), QString(), str("赵雪"),
                                              str("孙浩"), QString()}));

    keyboard::press(Qt::Key_Left);
    ASSERT_EQ(members.cell(members.currentRow(), members.currentColumn()), str("孙浩"));
    keyboard::press(Qt::Key_F2);
    keyboard::press(Qt::Key_A, Qt::ControlModifier);
    keyboard::press(Qt::Key_Backspace);  // the member just pasted deleted, and the name of his empty curriculum
    keyboard::type(QStringLiteral("\n"));
    EXPECT_EQ(curriculaNames(7), (QStringList{str("李明"), str("王芳"), QString(), QString(), str("赵雪"),
                                              QString(), QString()}));
    EXPECT_TRUE(window->state().docModified);
}

TEST_F(KeyboardCurriculaNames, AFileWhoseCurriculaAreOutOfStepKeepsThemUnderTheirOwnNames) {
    // A complete application whose second member, 刘洋, was deleted after the curricula were
    // written: his curriculum is still the third, 陈静's the fourth, while she is now the second member.
    newApplication();
    const QString written = out.filePath(QStringLiteral("written.zip"));
    saveInto(written, true);
    ASSERT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
    QList<ZipArchive::MemberData> files = ZipArchive::readAll(written);
    QString xml = documentXml(files);
    const QStringList members = items(xml, QStringLiteral("mainTeamer"));
    ASSERT_EQ(members.size(), 3);
    ASSERT_TRUE(members[1].contains(str("<tname>刘洋</tname>")));
    xml.remove(members[1]);
    for (ZipArchive::MemberData& f : files)
        if (f.name.endsWith(QLatin1String(".xml")))
            f.data = TextCodec::toGbk(xml);
    const QString outOfStep = out.filePath(QStringLiteral("outofstep.zip"));
    ZipArchive::write(outOfStep, files);
    const QStringList curricula = items(xml, QStringLiteral("teamoperation"));
    ASSERT_EQ(curricula.size(), 4);

    window.reset();
    startActive();
    dialogs->fileAnswers << outOfStep;
    ASSERT_TRUE(run("O1").isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    EXPECT_EQ(grid("GridPerson").cell(2, 0), str("陈静"));
    EXPECT_EQ(curriculaNames(5), (names({"李明", "王芳", "刘洋", "陈静", ""})));
    EXPECT_FALSE(window->state().docModified);

    // Saved with no edit: the curricula are written as the file held them.
    saveInto(outOfStep, true);
    ASSERT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
    dialogs->fileAnswers.clear();
    const QString resaved = documentXml(ZipArchive::readAll(outOfStep));
    EXPECT_EQ(items(resaved, QStringLiteral("teamoperation")), curricula);
    EXPECT_EQ(items(resaved, QStringLiteral("mainTeamer")), items(xml, QStringLiteral("mainTeamer")));

    // The Word export prints each curriculum under its own name.
    const QString exported = out.filePath(QStringLiteral("export.docx"));
    dialogs->fileAnswers << exported;
    ASSERT_EQ(run("W1"), QStringList{str("文档已经成功导出！")});
    // Each curriculum's table: "姓名：" beside the name, "主要学历：" beside the studies.
    const QStringList printed = paragraphs(exported);
    QStringList tables;
    for (qsizetype at = printed.indexOf(str("姓名：")); at >= 0; at = printed.indexOf(str("姓名："), at + 1))
        tables << printed.mid(at + 1, 3).join(u'|');
    QStringList expected;
    for (const auto& [name, studies] : kCurricula)
        expected << str(name) + str("|主要学历：|") + str(studies);
    EXPECT_EQ(tables, expected);
}

// Through the keys: a member renamed takes their curriculum along; one whose curriculum has
// text, deleted or moved to another row, keeps it under their name; a member added gets a
// curriculum of their own, which goes again with the name while it holds nothing else.
TEST_F(KeyboardCurriculaNames, EditingMembersMovesNoCurriculumToAnotherPerson) {
    newApplication();
    fields::StringGrid& members = grid("GridPerson");
    const auto retype = [&](int row, const char* name) {
        clickCell(members, row, 0);
        keyboard::press(Qt::Key_F2);
        keyboard::press(Qt::Key_A, Qt::ControlModifier);
        keyboard::press(Qt::Key_Backspace);
        keyboard::type(str(name) + u'\n');
    };
    retype(1, "王芳华");  // a name corrected
    EXPECT_EQ(curriculaNames(5), (names({"李明", "王芳华", "刘洋", "陈静", ""})));
    retype(2, "");  // 刘洋 deleted
    EXPECT_EQ(curriculaNames(5), (names({"李明", "王芳华", "刘洋", "陈静", ""})));
    retype(2, "陈静");  // 陈静 moved up into his row
    retype(3, "");
    EXPECT_EQ(curriculaNames(5), (names({"李明", "王芳华", "刘洋", "陈静", ""})));
    retype(4, "赵雪");  // a member added
    EXPECT_EQ(curriculaNames(6), (names({"李明", "王芳华", "刘洋", "陈静", "赵雪", ""})));
    retype(4, "");
    EXPECT_EQ(curriculaNames(6), (names({"李明", "王芳华", "刘洋", "陈静", "", ""})));
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(grid("GridTeamCondition").cell(row, 1), str(kCurricula[row - 1][1])) << row;
}

}  // namespace
