// The stay-abroad dates of the application, typed into their grid: a date with or without
// separators is stored as yyyy-mm-dd, an emptied cell as nothing, and any other text is
// refused with a message as a date that does not exist is, the cell keeping its date; Escape
// gives a cell back what it held, whatever its check thinks of it.
#include "KeyboardWindow.h"
#include "platform/TextCodec.h"
#include "platform/ZipArchive.h"

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

class KeyboardAbroadDates : public KeyboardWindow {};

TEST_F(KeyboardAbroadDates, ADateIsStoredWithSeparatorsAndOtherTextIsRefused) {
    const QString kept = QStringLiteral("2010-09-01");  // the first stay's departure
    const struct {
        const char* typed;  // "": the cell's text deleted
        const char* stored;
        bool refused;
    } cases[] = {
        {"20160504", "2016-05-04", false},
        {"2016/9/1", "2016-09-01", false},
        {"2016.09.01", "2016-09-01", false},
        {"2016-5-4", "2016-05-04", false},
        {"", "", false},
        {"2016年5月", "2010-09-01", true},
        {"next May", "2010-09-01", true},
        {"2016-05", "2010-09-01", true},  // a month is no date
        {"201605", "2010-09-01", true},
        {"20160231", "2010-09-01", true},  // no such day
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        newApplication();
        fields::StringGrid& abroad = grid("GridAbroad");
        ASSERT_EQ(abroad.cell(1, 1), kept);
        clickCell(abroad, 1, 1);
        dialogs->shown.clear();
        if (*c.typed) {
            keyboard::type(str(c.typed) + u'\n');
        } else {
            keyboard::press(Qt::Key_F2);
            keyboard::press(Qt::Key_A, Qt::ControlModifier);
            keyboard::press(Qt::Key_Backspace);
            keyboard::press(Qt::Key_Return);
        }
        EXPECT_EQ(abroad.cell(1, 1), str(c.stored));
        EXPECT_EQ(dialogs->messageTexts().size(), c.refused ? 1 : 0) << dialogs->messageTexts().join(u'|').toStdString();
    }

    // The file holds the date as the cell shows it.
    newApplication();
    fields::StringGrid& abroad = grid("GridAbroad");
    clickCell(abroad, 2, 2);
    keyboard::type(QStringLiteral("20120705\n"));
    const QString zip = out.filePath(QStringLiteral("abroad.zip"));
    saveInto(zip, true);
    ASSERT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
    const QList<ZipArchive::MemberData> files = ZipArchive::readAll(zip);
    QString xml;
    for (const ZipArchive::MemberData& f : files)
        if (f.name.endsWith(QLatin1String(".xml")))
            xml = TextCodec::fromGbk(f.data);
    EXPECT_TRUE(xml.contains(QStringLiteral("<comedate>2012-07-05</comedate>"))) << xml.toStdString();
}

// A cell holding a date its check would refuse, as an older version wrote it, is given back
// exactly by Escape after its text was rubbed out: the document stays unmarked, and a save would
// write the date it held.
TEST_F(KeyboardAbroadDates, EscapeGivesBackADateTheCheckWouldRefuse) {
    newApplication();
    fields::StringGrid& abroad = grid("GridAbroad");
    abroad.setCell(1, 1, str("2010年9月"));  // as an opened document of an older version holds it
    window->state().docModified = false;
    clickCell(abroad, 1, 1);
    keyboard::press(Qt::Key_F2);
    keyboard::press(Qt::Key_A, Qt::ControlModifier);
    keyboard::press(Qt::Key_Backspace);
    ASSERT_EQ(abroad.cell(1, 1), QString());
    keyboard::press(Qt::Key_Escape);
    EXPECT_EQ(abroad.cell(1, 1), str("2010年9月"));
    EXPECT_FALSE(window->state().docModified);
    keyboard::press(Qt::Key_Tab);
    EXPECT_EQ(abroad.cell(1, 1), str("2010年9月"));
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
}

}  // namespace
