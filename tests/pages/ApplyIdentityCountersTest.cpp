// The applicant's identity number, birth month and age, and the team counters and sums.
#include "ApplyPageSupport.h"
#include "BehaviourSupport.h"
#include "GridTyping.h"
#include "pages/TitleLevelLists.h"
#include "pages/fields/MaskedEdit.h"
#include "pages/fields/ReadOnlyLook.h"
#include "platform/AppError.h"
#include "platform/TextCodec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

// Title lists of the test's own: 教授 1, 副教授 2, 讲师 3.
void writeLists(const QString& dir, bool withLevels = true) {
    // Writes one list as GBK bytes. A failed ASSERT returns from the lambda alone, so writeLists
    // itself goes on to the next file.
    const auto write = [&](const char* name, const char* text) {
        QFile f(QDir(dir).filePath(u(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TextCodec::toGbk(u(text)));
    };
    // The two files are matched by line: line n of ards2.ini is the level of the title in line n
    // of ards1.ini.
    write("ards1.ini", "教授\r\n副教授\r\n讲师\r\n");
    if (withLevels)
        write("ards2.ini", "1\r\n2\r\n3\r\n");
}

// One applicant as entered (number, start month, kind, typed birth month) and what the page should
// make of it. A null typedBirth stands for a field left empty, and a null message for a number
// that passes its check.
struct IdentityCase {
    const char* number;
    const char* start;
    bool soldier;
    bool foreigner;
    const char* typedBirth;  // typed by a soldier or foreigner
    const char* birth;
    const char* age;
    const char* message;
};

// A 15-digit number has a two-digit year, so 800715 gives 1980-07 just as 19800715 does in an
// 18-character one; the 16-digit number gives neither birth month nor message. The ages come to
// start year minus birth year minus one, whatever the months: 2015 - 1980 - 1 = 34, 2016 - 1980 -
// 1 = 35, and 2015 - 1985 - 1 = 29 although March comes before April. "    -  " is the empty text
// of the masked field.
const IdentityCase kIdentityCases[] = {
    {"110101800715123", "2015-04", false, false, nullptr, "1980-07", "34", nullptr},
    {"110101198007151234", "2015-04", false, false, nullptr, "1980-07", "34", nullptr},
    {"11010119800715123X", "2016-04", false, false, nullptr, "1980-07", "35", nullptr},
    {"1101011980071512", "2015-04", false, false, nullptr, "    -  ", "", nullptr},
    {"", "2015-04", false, false, nullptr, "    -  ", "", nullptr},
    {"11010119a0071512x4", "2015-04", false, false, nullptr, "    -  ", "", "身份证号码不正确！"},
    {"110101198007151234", "2   -  ", false, false, nullptr, "1980-07", "", nullptr},  // no start year: no age
    {"A123", "2015-04", true, false, "1985-03", "1985-03", "29", nullptr},
    {"P12345", "2015-04", false, true, "1985-03", "1985-03", "29", nullptr},
    {"A123", "2015-04", true, false, "1985-  ", "1985-  ", "", nullptr},  // incomplete: no age
};

TEST(ApplyIdentity, BirthMonthAndAgeFollowTheNumberOrTheTypedBirthMonth) {
    QTemporaryDir lists;
    writeLists(lists.path());
    for (const IdentityCase& c : kIdentityCases) {
        // A new page for each case, so no birth month or age carries over from the one before.
        PageUnderTest p;
        p.state.templateDir = lists.path();
        // The kind goes in before the number, because a change of kind can empty the number, birth
        // month and age.
        p.set("CHBsoldier", c.soldier ? u("y") : u("n"));
        p.set("CHBforeigner", c.foreigner ? u("y") : u("n"));
        p.set("MEbegindate", u(c.start));
        p.set("EDIDcard", u(c.number));
        p.set("MEbirthday", c.typedBirth ? u(c.typedBirth) : QString());
        // A text no calculation gives, so an age that prepareForSave failed to replace or empty
        // would show.
        p.set("EDApplyerAge", u("old"));
        p.page->prepareForSave();  // as the save runs the fields' exits
        EXPECT_EQ(p.text("MEbirthday"), u(c.birth)) << c.number;
        EXPECT_EQ(p.text("EDApplyerAge"), u(c.age)) << c.number;
        // Deriving stays silent even for a malformed number; the box comes from
        // checkIdentityNumber, called next.
        EXPECT_TRUE(p.dialogs.messageTexts().isEmpty()) << c.number;
        EXPECT_EQ(p.page->checkIdentityNumber(), !c.message) << c.number;  // the number's own check
        EXPECT_EQ(p.dialogs.messageTexts(), c.message ? QStringList{u(c.message)} : QStringList()) << c.number;
        if (c.message) {
            EXPECT_EQ(p.dialogs.shown.first().caption, u("身份证号码"));
        }
    }
}

// Here the derivation runs when the focus leaves a field. No start month is set, so the ages 34
// and 29 rest on the one the page begins with, which must lie in 2015.
TEST(ApplyIdentity, LeavingTheFieldsDerivesAsTheSaveDoes) {
    PageUnderTest p;
    showActive(p.page.get());
    focusOn(p.page->control(u("EDIDcard")));
    typeText(p.page->control(u("EDIDcard")), u("110101800715123"));
    focusOn(p.page->control(u("EDtitle")));
    EXPECT_EQ(p.text("MEbirthday"), u("1980-07"));
    EXPECT_EQ(p.text("EDApplyerAge"), u("34"));

    p.page->findChild<QCheckBox*>(u("CHBsoldier"))->click();
    auto* birth = p.page->findChild<fields::MaskedEdit*>(u("MEbirthday"));
    focusOn(birth);
    // The mask has fixed places, so typing has to begin at the first: 198503 then fills 1985-03
    // around the dash.
    birth->setCursorPosition(0);
    typeText(birth, u("198503"));
    focusOn(p.page->control(u("EDtitle")));
    EXPECT_EQ(p.text("EDApplyerAge"), u("29"));
    typeText(p.page->control(u("EDIDcard")), u("110101800715123"));  // a soldier's number gives nothing
    // The number field is entered and left once more, so that its exit runs with the new number in
    // it. The typed birth month must survive that.
    focusOn(p.page->control(u("EDIDcard")));
    focusOn(p.page->control(u("EDtitle")));
    EXPECT_EQ(p.text("MEbirthday"), u("1985-03"));
}

TEST(ApplyIdentity, TheKindOfNumberStartsTheFieldsAfreshAndSetsTheCaption) {
    PageUnderTest p;
    ModifiedCount modified(p.page.get());
    auto* soldier = p.page->findChild<QCheckBox*>(u("CHBsoldier"));
    auto* foreigner = p.page->findChild<QCheckBox*>(u("CHBforeigner"));
    auto* caption = p.page->findChild<QLabel*>(u("LabIDCard"));
    auto* birth = p.page->findChild<fields::MaskedEdit*>(u("MEbirthday"));
    const auto fill = [&] {
        p.set("EDIDcard", u("110101800715123"));
        p.set("MEbirthday", u("1980-07"));
        p.set("EDApplyerAge", u("34"));
    };
    // An emptied birth month still shows the dash of its mask, so it is compared with that text
    // and not with an empty one.
    const auto emptied = [&] {
        return p.text("EDIDcard").isEmpty() && p.text("MEbirthday") == u("    -  ") && p.text("EDApplyerAge").isEmpty();
    };
    EXPECT_EQ(caption->text(), u("身份证号："));
    fill();
    soldier->click();
    EXPECT_TRUE(emptied());
    EXPECT_EQ(caption->text(), u("证件编号:"));
    EXPECT_TRUE(birth->isEnabled() && !birth->isReadOnly());
    EXPECT_TRUE(modified.marked());
    fill();
    // The two kinds exclude each other: ticking this box clears the soldier's, and the fields
    // start afresh again.
    foreigner->click();
    EXPECT_TRUE(emptied());
    EXPECT_FALSE(soldier->isChecked());
    EXPECT_EQ(caption->text(), u("护照号:"));
    fill();
    foreigner->click();
    EXPECT_TRUE(emptied());
    // Clearing the box brings back the ordinary caption with a half-width colon, while a new or
    // cleared page has the full-width one. The texts are compared exactly, so the two must not be
    // mixed up.
    EXPECT_EQ(caption->text(), u("身份证号:"));
    EXPECT_TRUE(!birth->isEnabled() && birth->isReadOnly());

    // A loaded soldier's application can have its birth month corrected at once.
    XmlDocument doc;
    // Loading sets the kind too, but unlike a click it must leave the stored birth month in place.
    p.page->loadDocument(loadedSheet(doc, "<applySheet><soldier>y</soldier><IDcard>A1</IDcard>"
                                          "<birthday>1985-03</birthday></applySheet>"));
    EXPECT_EQ(caption->text(), u("证件编号:"));
    EXPECT_TRUE(birth->isEnabled() && !birth->isReadOnly());
    EXPECT_EQ(p.text("MEbirthday"), u("1985-03"));
    p.page->clearPage();
    EXPECT_EQ(caption->text(), u("身份证号："));
    EXPECT_FALSE(birth->isEnabled());
}

TEST(ApplyCounters, TitlesAndDegreesOfAMixedTeam) {
    PageUnderTest p;
    QTemporaryDir dir;
    writeLists(dir.path());
    p.state.templateDir = dir.path();
    showActive(p.page.get());
    fields::StringGrid& members = p.grid("GridPerson");
    const char* team[][4] = {{"甲", "副教授", "博士学位", "日本"},
                             {"乙", "讲师", "硕士生", "无"},
                             {"丙", "工人", "博士后", ""},
                             {"  ", "讲师", "博士生", "美国"}};  // a name of blanks counts for its title only
    // Picks the grid columns for name, title, degree and country; the nested conditions turn
    // columns 0, 4, 5 and 8 into entries 0, 1, 2 and 3 of a team row.
    for (int r = 0; r < 4; ++r)
        for (int c : {0, 4, 5, 8})
            members.setCell(r + 1, c, u(team[r][c == 0 ? 0 : c == 4 ? 1 : c == 5 ? 2 : 3]));
    // The applicant's title, chosen, recounts the titles.
    auto* title = p.page->findChild<QComboBox*>(u("CBoxards"));
    focusOn(title);
    QTest::keyClick(title, Qt::Key_Down);
    EXPECT_EQ(p.text("CBoxards"), u("教授"));
    const auto counts = [&](std::initializer_list<const char*> names) {
        QStringList out;
        for (const char* n : names)
            out << p.text(n);
        return out;
    };
    // The applicant's 教授 has level 1 and 甲's 副教授 level 2. The two 讲师 have level 3, the one with
    // the blank name included. 丙's 工人 is not in the list and adds to none of the five.
    EXPECT_EQ(counts({"EDfullhigh", "EDhalfhigh", "EDmid", "EDlow", "EDother"}), (QStringList{"1", "1", "2", "0", "0"}));

    // A member typed into the grid recounts the degrees.
    p.set("CBoxdegree", u("博士学位"));
    p.grid("GridAbroad").setCell(1, 0, u("英国"));
    typeIntoCell(members, 5, 0, u("戊"));
    // The applicant, 甲, 乙, 丙 and the new 戊 make 5; the blank name is left out. 博士学位 is held by the
    // applicant and 甲, while 丙's 博士后 is not counted with them. 乙 is the one 硕士生. Abroad are the
    // applicant with 英国 and 甲 with 日本, as 无 does not count.
    EXPECT_EQ(counts({"EDtotalnum", "EDdoctor", "EDmaster", "EDondoctor", "EDonmaster", "EDAbroadNumber"}),
              (QStringList{"5", "2", "0", "0", "1", "2"}));
    p.grid("GridAbroad").setCell(1, 0, u("无"));
    p.page->prepareForSave();
    // With the applicant's stay changed to 无, 甲 alone is left.
    EXPECT_EQ(p.text("EDAbroadNumber"), u("1"));
}

// A save's counts with a list file missing. Without the level list, which feeds the counts
// alone, the title counts stay, the rest are made, a note names the file once in the run and
// the save goes on; without the title list, which the save's checks read too, the save stops
// with it.
TEST(ApplyCounters, AMissingListIsNamedAndTheCountsStay) {
    PageUnderTest p;
    // The note is given once in the run, so a test that ran earlier could have used it up.
    titlelevels::forgetNoteForTests();
    QTemporaryDir dir;
    writeLists(dir.path(), false);
    p.state.templateDir = dir.path();
    // A recount would give 1 for the applicant's 教授, so a 7 that is still there shows that the
    // title counts were left alone.
    p.set("EDfullhigh", u("7"));
    p.set("CBoxards", u("教授"));
    for (int save = 1; save <= 2; ++save) {
        p.dialogs.shown.clear();
        EXPECT_NO_THROW(p.page->prepareForSave());
        if (save == 1) {
            // Stops the test when the count is wrong, because the lines below index the first box.
            ASSERT_EQ(p.dialogs.shown.size(), 1);
            EXPECT_TRUE(p.dialogs.shown[0].text.startsWith(u("缺少文件“") + QDir::toNativeSeparators(QDir(dir.path()).filePath(u("ards2.ini")))))
                << p.dialogs.shown[0].text.toStdString();
            EXPECT_EQ(p.dialogs.shown[0].caption, u("提示"));
        } else {
            EXPECT_TRUE(p.dialogs.shown.isEmpty()) << "told once in the run";
        }
        EXPECT_EQ(p.text("EDfullhigh"), u("7"));
        EXPECT_EQ(p.text("EDtotalnum"), u("1"));  // the rest of the counts ran
    }

    ASSERT_TRUE(QFile::remove(QDir(dir.path()).filePath(u("ards1.ini"))));
    p.dialogs.shown.clear();
    // Caught by hand and not with EXPECT_THROW, so that the message can be checked for the file's
    // name.
    try {
        p.page->prepareForSave();
        ADD_FAILURE() << "the save's counts went on without the title list";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.message().startsWith(u("缺少文件“") + QDir::toNativeSeparators(QDir(dir.path()).filePath(u("ards1.ini")))))
            << e.message().toStdString();
    }
    // The page shows no box of its own here; the exception carries the message to the caller.
    EXPECT_TRUE(p.dialogs.messageTexts().isEmpty());
    EXPECT_EQ(p.text("EDfullhigh"), u("7"));
}

// Two sums build on others. EDpatentA1 2 and EDpatentA3 1 give LpreNumber3 = 3, and EDPreNumber4 4
// makes LpreNumber1 = 7. EDnormalmag 5 and EDcoremag 1 give LpreNumber8 = 6, and EDPreNumber7 2
// makes LpreNumber6 = 8.
TEST(ApplyCounters, PatentsAndPapersAddUpAsTheyAreTyped) {
    PageUnderTest p;
    const auto type = [&](const char* name, const char* text) { typeText(p.page->control(u(name)), u(text)); };
    type("EDpatentA1", "2");
    type("EDpatentA3", "1");
    EXPECT_EQ(p.text("LpreNumber3"), u("3"));
    EXPECT_EQ(p.text("LpreNumber1"), u("3"));
    type("EDPreNumber4", "4");
    EXPECT_EQ(p.text("LpreNumber1"), u("7"));
    type("EDnormalmag", "5a");  // the letter never reaches the field
    type("EDcoremag", "1");
    EXPECT_EQ(p.text("LpreNumber8"), u("6"));
    EXPECT_EQ(p.text("LpreNumber6"), u("6"));
    type("EDPreNumber7", "2");
    EXPECT_EQ(p.text("LpreNumber6"), u("8"));

    // A load shows the stored sums until something is typed.
    XmlDocument doc;
    // The stored 9 does not match the single patentA1 of 1, so a sum worked out during the load
    // would be noticed.
    p.page->loadDocument(loadedSheet(doc, "<applySheet><patentA1>1</patentA1><prenumber3>9</prenumber3></applySheet>"));
    EXPECT_EQ(p.text("LpreNumber3"), u("9"));
}

}  // namespace
