// Values nobody typed stay as the file holds them: an Escape right after an open, a Tab
// passing through a field, a failed open.
#include "CompleteDocuments.h"
#include "KeyboardWindow.h"
#include "MenuKeys.h"
#include "platform/TextCodec.h"
#include "platform/XmlDocument.h"
#include "platform/ZipArchive.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

using completedocuments::Kind;
using completedocuments::kAcceptance;
using completedocuments::kAnnual;
using completedocuments::kApplication;
using completedocuments::kCompletion;
using completedocuments::kTask;

class UntypedChanges : public KeyboardWindow {
protected:
    void SetUp() override {
        KeyboardWindow::SetUp();
        startActive();
    }
    FormPage& page(DocKind kind) const { return *static_cast<FormPage*>(window->page(kind)); }
    // A complete document of the kind, saved by the window into zip.
    void saveComplete(const Kind& k, const QString& zip) {
        window->state().docModified = false;
        startNew(k.command);
        completedocuments::fill(page(k.kind), k);
        keyboard::settle();
        saveInto(zip, true);
        ASSERT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
    }
    // The XML entry of a document file.
    static QByteArray xmlOf(const QString& zip) {
        for (const ZipArchive::MemberData& m : ZipArchive::readAll(zip))
            if (m.name.endsWith(QStringLiteral(".xml")))
                return m.data;
        return {};
    }
    // Writes the document file again with its XML changed by edit, as an older program wrote it.
    static void rewriteXml(const QString& zip, const std::function<void(QByteArray&)>& edit) {
        QList<ZipArchive::MemberData> files = ZipArchive::readAll(zip);
        for (ZipArchive::MemberData& m : files)
            if (m.name.endsWith(QStringLiteral(".xml")))
                edit(m.data);
        ZipArchive::write(zip, files);
    }
    // Where two saves differ, with a little of the text around (empty when they are equal).
    static QString firstDifference(const QByteArray& saved, const QByteArray& expected) {
        const QString a = TextCodec::fromGbk(saved), b = TextCodec::fromGbk(expected);
        qsizetype at = 0;
        while (at < a.size() && at < b.size() && a[at] == b[at])
            ++at;
        if (at == a.size() && at == b.size())
            return {};
        return a.mid(qMax(0, at - 60), 120) + QStringLiteral("\n  instead of\n") + b.mid(qMax(0, at - 60), 120);
    }
    // Saves the document into its own file by the tool button; the messages shown.
    QStringList saveAgain() {
        dialogs->shown.clear();
        QTest::mouseClick(window->commandSet().toolButton(QStringLiteral("TBsave")), Qt::LeftButton);
        keyboard::settle();
        return dialogs->messageTexts();
    }
    // The grid's cell reached by the arrows from the cell Tab entered the grid at.
    fields::StringGrid& arrowsTo(const char* name, int row, int column) {
        fields::StringGrid& g = grid(name);
        // Bounded, so that keys going nowhere fail the test rather than hang it.
        for (int i = 0; i < 100 && g.currentRow() < row; ++i)
            keyboard::press(Qt::Key_Down);
        for (int i = 0; i < 100 && g.currentColumn() < column; ++i)
            keyboard::press(Qt::Key_Right);
        for (int i = 0; i < 100 && g.currentColumn() > column; ++i)
            keyboard::press(Qt::Key_Left);
        return g;
    }
    QStringList open(const QString& zip) {
        dialogs->fileAnswers << zip;
        const QStringList shown = run("O1");
        keyboard::settle();
        return shown;
    }
};

// Right after an open the focus stands in the page's first field; an Escape there keeps what
// the file holds, a value no list offers included, and leaves the document unmodified.
TEST_F(UntypedChanges, EscapeRightAfterAnOpenKeepsWhatTheFileHolds) {
    const struct {
        const Kind& kind;
        const char* element;  // given a value the program's lists do not offer
        const char* value;
    } cases[] = {
        {kApplication, nullptr, nullptr},
        {kTask, nullptr, nullptr},
        {kAnnual, "year1", "2002"},
        {kAcceptance, nullptr, nullptr},
        {kCompletion, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.command);
        const QString zip = out.filePath(QString::fromLatin1(c.kind.command) + QStringLiteral(".zip"));
        saveComplete(c.kind, zip);
        if (c.element)
            rewriteXml(zip, [&](QByteArray& xml) {
                const QByteArray open = QByteArray("<") + c.element + ">";
                const qsizetype from = xml.indexOf(open) + open.size();
                xml.replace(from, xml.indexOf('<', from) - from, TextCodec::toGbk(str(c.value)));
            });
        const QByteArray before = xmlOf(zip);
        EXPECT_TRUE(open(zip).isEmpty());
        const QString first = keyboard::focusedName();
        keyboard::press(Qt::Key_Escape);
        EXPECT_FALSE(window->state().docModified) << first.toStdString();
        EXPECT_EQ(saveAgain(), QStringList{str("该文档已经保存成功！")}) << first.toStdString();
        EXPECT_EQ(firstDifference(xmlOf(zip), before), QString()) << first.toStdString();
    }
}

}  // namespace

// A save by the menu's keys, from wherever the user was typing, leaves the document
// unmodified: closing it straight after asks nothing.
TEST_F(UntypedChanges, ASuccessfulSaveLeavesNothingToAskAtTheClose) {
    const struct {
        const Kind& kind;
        const char* control;  // reached by Tab from the page's first field
        Qt::Key key;  // a letter typed, Escape, or F2 opening a cell's editor
    } cases[] = {
        {kApplication, "EDtitle", Qt::Key_A},        {kApplication, "CBoxdegree", Qt::Key_Escape},
        {kApplication, "Gridbudget", Qt::Key_F2},    {kApplication, "GridPerson", Qt::Key_F2},
        {kApplication, "Gridbudgetdetail", Qt::Key_F2},
        {kTask, "EDtitle0", Qt::Key_A},              {kTask, "GridPerson0", Qt::Key_F2},
        {kAnnual, "EDMidApplyer", Qt::Key_A},        {kAnnual, "CBoxMidYear2", Qt::Key_Escape},
        {kAcceptance, "EDfinaapplyer", Qt::Key_A},
        {kCompletion, "EDfinapplyer1", Qt::Key_A},   {kCompletion, "Gridfinbudget", Qt::Key_F2},
        {kCompletion, "Gridfinmember", Qt::Key_F2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        const QString zip = out.filePath(QString::fromLatin1(c.control) + QStringLiteral(".zip"));
        saveComplete(c.kind, zip);
        EXPECT_TRUE(open(zip).isEmpty());
        keyboard::tabTo(QString::fromLatin1(c.control), 4000);
        dialogs->boxesTakeFocus = true;
        keyboard::press(c.key);
        dialogs->shown.clear();
        menukeys::command({Qt::Key_F, Qt::Key_S});
        EXPECT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
        EXPECT_FALSE(window->state().docModified);
        dialogs->shown.clear();
        menukeys::command({Qt::Key_F, Qt::Key_C});
        EXPECT_EQ(dialogs->messageTexts(), QStringList()) << "asked at the close";
        dialogs->boxesTakeFocus = false;
        window->state().docModified = false;
    }
}

// A cell typed into and given back by Escape leaves the document as unmarked as a field given
// back does: the close asks nothing. A field typed into before keeps the document marked. So
// does a cell whose list laid over it is typed into and given back.
TEST_F(UntypedChanges, ACellGivenBackByEscapeLeavesNothingToAskAtTheClose) {
    const struct {
        const Kind& kind;
        const char* grid;
        int row, column;
        const char* typed;
        const char* field;  // typed into first for a change kept
    } cases[] = {
        {kApplication, "GridPerson", 1, 1, "X", "EDtitle"},
        {kApplication, "Gridbudget", 1, 1, "7", "EDtitle"},  // the totals follow the key, and Escape
        {kApplication, "GridTeamCondition", 2, 3, "X", "EDtitle"},  // the curricula's larger editor
        {kCompletion, "Gridfinmember", 1, 1, "X", "EDfinapplyer1"},
        {kApplication, "GridPerson", 1, 4, "助", "EDtitle"},  // the titles' list
        {kApplication, "GridOtherNature", 2, 3, "负", "EDtitle"},
        {kCompletion, "Gridfinmember", 1, 2, "助", "EDfinapplyer1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid);
        const QString zip = out.filePath(QString::fromLatin1(c.grid) + QStringLiteral(".zip"));
        saveComplete(c.kind, zip);
        for (const bool typedBefore : {false, true}) {
            EXPECT_TRUE(open(zip).isEmpty());
            fields::StringGrid& g = grid(c.grid);
            if (typedBefore) {
                keyboard::tabTo(QString::fromLatin1(c.field), 4000);
                keyboard::type(QStringLiteral("1"));
            }
            const QString held = g.cell(c.row, c.column);
            clickCell(g, c.row, c.column);
            keyboard::type(str(c.typed));
            ASSERT_NE(g.cell(c.row, c.column), held);
            keyboard::press(Qt::Key_Escape);
            ASSERT_EQ(g.cell(c.row, c.column), held);
            EXPECT_EQ(window->state().docModified, typedBefore);
            dialogs->shown.clear();
            menukeys::command({Qt::Key_F, Qt::Key_C});
            EXPECT_EQ(dialogs->messageTexts(), typedBefore ? QStringList{str("当前文档是否保存？")} : QStringList())
                << (typedBefore ? "typed before" : "nothing typed before");
        }
    }
}

// An older file's date in a grid stays in the form it was written in while the keys only pass
// through its cell: opened for editing by F2 or by a Tab from the cell before, left by Tab.
TEST_F(UntypedChanges, ATabThroughAGridDateChangesNothing) {
    const QString zip = out.filePath(QStringLiteral("older.zip"));
    saveComplete(kApplication, zip);
    rewriteXml(zip, [](QByteArray& xml) {
        xml.replace("<goabroaddate>2010-09-01</goabroaddate>", "<goabroaddate>2010-9-1</goabroaddate>");
    });
    const QByteArray before = xmlOf(zip);
    ASSERT_TRUE(before.contains("<goabroaddate>2010-9-1</goabroaddate>"));
    EXPECT_TRUE(open(zip).isEmpty());
    keyboard::tabTo(QStringLiteral("GridAbroad"));
    keyboard::press(Qt::Key_F2);  // the country's editor
    for (int cell = 0; cell < 3; ++cell)
        keyboard::press(Qt::Key_Tab);  // each the next cell's editor: the dates, the reason
    EXPECT_EQ(grid("GridAbroad").cell(1, 1), QStringLiteral("2010-9-1"));
    EXPECT_FALSE(window->state().docModified);
    EXPECT_EQ(saveAgain(), QStringList{str("该文档已经保存成功！")});
    EXPECT_EQ(firstDifference(xmlOf(zip), before), QString());
}

// An open that fails leaves the page shown as it was, what its save would leave out included:
// a stay abroad whose country is not yet typed keeps its dates.
TEST_F(UntypedChanges, AFailedOpenLeavesThePageWhole) {
    const QString zip = out.filePath(QStringLiteral("other.zip"));
    saveComplete(kApplication, zip);
    window->state().docModified = false;
    action("A2")->trigger();
    fields::StringGrid& abroad = grid("GridAbroad");
    abroad.setCell(3, 1, QStringLiteral("2013-05-01"));
    abroad.setCell(3, 2, QStringLiteral("2013-06-30"));
    window->state().docModified = false;  // the open asks nothing
    // The companion file's working copy cannot be written: the open fails halfway.
    const QString copy = QDir(window->paths().workTemplateDir()).filePath(QStringLiteral("temp.docx"));
    QFile::remove(copy);
    ASSERT_TRUE(QDir().mkpath(copy));
    const QStringList shown = open(zip);
    QDir(copy).removeRecursively();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(str("无法打开该文档"))) << shown.first().toStdString();
    EXPECT_EQ(abroad.cell(3, 1), QStringLiteral("2013-05-01"));
    EXPECT_EQ(abroad.cell(3, 2), QStringLiteral("2013-06-30"));
}

// Escape giving a field back what it held when the visit began, nothing else changed since,
// leaves the document as unmodified as the visit found it: the close asks nothing and a save
// writes what the file holds, its version not raised. Another field typed into, or the typing
// saved before the Escape, keeps it modified.
TEST_F(UntypedChanges, EscapeGivingAFieldBackLeavesTheModifiedMarkAsItWas) {
    const struct {
        const char* control;
        const char* typed;
        const char* first;    // a field typed into before, or null
        bool savedMeanwhile;  // the typing saved by the menu's keys before the Escape
        bool modified;        // after the Escape
    } cases[] = {
        {"EDtitle", "x", nullptr, false, false},
        {"Mmcontent", "Two sentences typed. 又写了一句。", nullptr, false, false},
        {"EDdegreeyear", "1999", nullptr, false, false},
        {"EDpatentA1", "7", nullptr, false, false},  // a count whose sum follows
        {"Mmcontent", "More.", "EDtitle", false, true},
        {"EDtitle", "x", nullptr, true, true},
    };
    const QString zip = out.filePath(QStringLiteral("escape.zip"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.control) + (c.first ? " after " + std::string(c.first) : "") +
                     (c.savedMeanwhile ? " saved" : ""));
        QFile::remove(zip);
        saveComplete(kApplication, zip);
        const QByteArray before = xmlOf(zip);
        EXPECT_TRUE(open(zip).isEmpty());
        if (c.first) {
            keyboard::tabTo(QString::fromLatin1(c.first), 4000);
            keyboard::type(QStringLiteral("y"));
        }
        keyboard::tabTo(QString::fromLatin1(c.control), 4000);
        const QString held = page(DocKind::Apply).fieldText(QString::fromLatin1(c.control));
        keyboard::type(str(c.typed));
        if (c.savedMeanwhile) {
            dialogs->shown.clear();
            menukeys::command({Qt::Key_F, Qt::Key_S});
            EXPECT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
        }
        keyboard::press(Qt::Key_Escape);
        ASSERT_EQ(page(DocKind::Apply).fieldText(QString::fromLatin1(c.control)), held);
        EXPECT_EQ(window->state().docModified, c.modified);
        if (!c.modified) {
            EXPECT_EQ(saveAgain(), QStringList{str("该文档已经保存成功！")});
            EXPECT_EQ(firstDifference(xmlOf(zip), before), QString());
        }
        dialogs->shown.clear();
        menukeys::command({Qt::Key_F, Qt::Key_C});
        EXPECT_EQ(dialogs->messageTexts().isEmpty(), !c.modified) << dialogs->messageTexts().join(u'|').toStdString();
    }
}

// A paste is taken whole or refused whole: a number field, a number column, a masked field or a
// list takes the pasted text only when it takes every character of it (full-width digits and point read as
// digits and point, the blanks and line break it was copied with dropped, thousands separators
// read as such); a text refused leaves the field as it was and the document unmodified, so a word
// never stands where a number belongs, a number is never made of a word's digits, and a comma
// is never a decimal point. Ctrl+V, the context menu's 粘贴 and a drop take the same text.
TEST_F(UntypedChanges, APasteIsTakenWholeOrRefusedWhole) {
    enum class Via { CtrlV, Menu, Drop };
    const struct {
        const Kind& kind;
        const char* control;
        int row, column;  // of a grid's cell, whose editor F2 opens (a list's cell: no editor)
        const char* pasted;
        const char* shown;
        Via via = Via::CtrlV;
    } cases[] = {
        {kApplication, "EDpatentA1", -1, -1, "10-20", "2"},
        {kApplication, "EDpatentA1", -1, -1, "2015年3月", "2"},
        {kApplication, "EDpatentA1", -1, -1, "两项", "2"},
        {kApplication, "EDpatentA1", -1, -1, "3项", "2"},
        {kApplication, "EDpatentA1", -1, -1, " 12\r\n", "12"},
        {kApplication, "EDpatentA1", -1, -1, "\xef\xbc\x93", "3"},  // a full-width 3
        {kApplication, "EDpatentA1", -1, -1, "1,200", "1200"},
        {kApplication, "EDpatentA1", -1, -1, "1,200", "1200", Via::Menu},
        {kApplication, "EDpatentA1", -1, -1, " 12 ", "12", Via::Menu},
        {kApplication, "EDpatentA1", -1, -1, "\xef\xbc\x91\xef\xbc\x92", "12", Via::Menu},  // a full-width 12
        {kApplication, "EDpatentA1", -1, -1, "3项", "2", Via::Menu},
        {kApplication, "EDpatentA1", -1, -1, "3项", "2", Via::Drop},
        {kApplication, "EDhomephone", -1, -1, "10-20", "10-20"},
        {kApplication, "EDbankID", -1, -1, "0302/0001 09", "0302000109004567890"},
        {kApplication, "EDPreNumber9", -1, -1, "\xef\xbc\x91\xef\xbc\x8e\xef\xbc\x95", "1.5"},  // full-width 1.5
        {kApplication, "EDPreNumber9", -1, -1, "1,5", "0"},
        {kApplication, "EDPreNumber9", -1, -1, "12,000", "12000"},
        {kApplication, "EDPreNumber9", -1, -1, "1,200.50", "1200.50", Via::Menu},
        {kApplication, "FMEapplydate", -1, -1, "2015年3月1日", "2014-09-30"},
        {kApplication, "FMEapplydate", -1, -1, "2015年3月1日", "2014-09-30", Via::Menu},
        {kApplication, "FMEapplydate", -1, -1, "2015年3月1日", "2014-09-30", Via::Drop},
        {kApplication, "FMEapplydate", -1, -1, "2015-03-01\r\n", "2015-03-01"},
        {kApplication, "FMEapplydate", -1, -1, "2015-03-01\r\n", "2015-03-01", Via::Menu},
        {kApplication, "FMEapplydate", -1, -1, "20150301", "2015-03-01"},
        {kApplication, "FMEapplydate", -1, -1, "20150301", "2015-03-01", Via::Drop},
        {kApplication, "FMEapplydate", -1, -1, "2015/03/01", "2014-09-30"},
        {kApplication, "CBoxproperty", -1, -1, "B.应用研究\n", "B.应用研究"},
        {kApplication, "CBoxproperty", -1, -1, "B.应用研究\n", "B.应用研究", Via::Menu},
        {kApplication, "CBoxproperty", -1, -1, "应用研究", "A.应用基础研究"},
        {kApplication, "CBoxproperty", -1, -1, "应用研究", "A.应用基础研究", Via::Menu},
        {kApplication, "CBoxproperty", -1, -1, "应用研究", "A.应用基础研究", Via::Drop},
        {kApplication, "GridPerson", 1, 3, "3十1", "27"},
        {kApplication, "GridPerson", 1, 3, "三十", "27"},
        {kApplication, "GridPerson", 1, 3, "\xef\xbc\x93\xef\xbc\x91", "31"},  // a full-width 31
        {kApplication, "GridPerson", 1, 3, " 31 ", "31", Via::Menu},
        {kApplication, "GridPerson", 1, 4, "副教授\r\n", "副教授"},
        {kApplication, "GridPerson", 1, 4, "教授级", "讲师"},
        {kApplication, "Gridbudgetdetail", 2, 1, "一万", "1.5"},
        {kApplication, "Gridbudgetdetail", 2, 1, "1,5元", "1.5"},
        {kApplication, "Gridbudgetdetail", 2, 1, "2,5", "1.5"},  // no thousands, and never a point
        {kApplication, "Gridbudgetdetail", 2, 1, "2,5", "1.5", Via::Menu},
        {kTask, "EDpatentA10", -1, -1, "三", "2"},
        {kTask, "EDnumber4", -1, -1, "1-2", "0"},  // a count takes digits only, however it is put in
        // A budget's amounts (of a grid no check compares when it is left).
        {kCompletion, "Gridfinbudget", 1, 0, "1,200", "1200"},
        {kCompletion, "Gridfinbudget", 1, 0, "12,000", "12000", Via::Menu},
        {kCompletion, "Gridfinbudget", 1, 0, "1,200.50", "1200.50"},
        {kCompletion, "Gridfinbudget", 1, 0, "\xef\xbc\x91\xef\xbc\x92", "12", Via::Menu},
        {kAcceptance, "GridfinaInformationList", 1, 2, " 12 ", "12"},  // 页数
        {kAcceptance, "GridfinaInformationList", 1, 2, "\xef\xbc\x91\xef\xbc\x92", "12", Via::Menu},
        {kAcceptance, "GridfinaInformationList", 1, 2, "1,200", "1200"},
        {kAcceptance, "GridfinaInformationList", 1, 2, "12页", "18", Via::Menu},
    };
    QString opened;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.pasted + (c.via == Via::Menu ? " by the menu" : c.via == Via::Drop ? " dropped" : ""));
        const QString zip = out.filePath(QString::fromLatin1(c.kind.command) + QStringLiteral("-paste.zip"));
        if (opened != zip) {
            saveComplete(c.kind, zip);
            opened = zip;
        }
        window->state().docModified = false;
        const QStringList told = open(zip);
        EXPECT_TRUE(told.isEmpty()) << told.join(u'|').toStdString();
        keyboard::tabTo(QString::fromLatin1(c.control), 4000);
        const auto pasteIt = [&c] {
            if (c.via == Via::Menu)
                keyboard::pasteByMenu(str(c.pasted));
            else if (c.via == Via::Drop)
                keyboard::dropText(str(c.pasted));
            else
                keyboard::paste(str(c.pasted));
        };
        QString before, shown;
        if (c.row >= 0) {
            fields::StringGrid& g = arrowsTo(c.control, c.row, c.column);
            before = g.cell(c.row, c.column);
            // The menu is the editor's: F2 opens it over the cell.
            if (g.columnEditor(c.column) != fields::StringGrid::Editor::Text || c.via == Via::Menu) {
                keyboard::press(Qt::Key_F2);
                keyboard::press(Qt::Key_A, Qt::ControlModifier);
            }
            pasteIt();
            keyboard::press(Qt::Key_Return);
            shown = g.cell(c.row, c.column);
        } else {
            before = page(c.kind.kind).fieldText(QString::fromLatin1(c.control));
            if (c.via != Via::Drop)
                keyboard::press(Qt::Key_A, Qt::ControlModifier);
            pasteIt();
            shown = page(c.kind.kind).fieldText(QString::fromLatin1(c.control));
        }
        EXPECT_EQ(shown, str(c.shown));
        EXPECT_EQ(window->state().docModified, shown != before);
    }
}

// A key refused by the field it is typed into changes nothing, so it marks nothing: the close
// asks nothing, and no save raises the version of a document nobody changed.
TEST_F(UntypedChanges, ARefusedKeyMarksNothing) {
    const struct {
        const char* control;
        int row, column;  // of a grid's cell, reached by the arrows
        const char* typed;
    } cases[] = {
        {"CBoxproperty", -1, -1, "5"},    // begins no item of the box
        {"GridPerson", 1, 4, "5"},        // nor of the titles over the cell
        {"GridPerson", 1, 3, "a"},        // an age takes digits
        {"EDsamplenum", -1, -1, "a"},     // a count too
        {"EDtotalnum", -1, -1, "7"},      // counted by the program: shown only
    };
    const QString zip = out.filePath(QStringLiteral("refused.zip"));
    saveComplete(kApplication, zip);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_TRUE(open(zip).isEmpty());
        keyboard::tabTo(QString::fromLatin1(c.control), 4000);
        QString before;
        if (c.row >= 0) {
            before = arrowsTo(c.control, c.row, c.column).cell(c.row, c.column);
        } else {
            before = page(DocKind::Apply).fieldText(QString::fromLatin1(c.control));
        }
        keyboard::type(str(c.typed));
        keyboard::press(Qt::Key_Tab);
        EXPECT_EQ(c.row >= 0 ? grid(c.control).cell(c.row, c.column) : page(DocKind::Apply).fieldText(QString::fromLatin1(c.control)),
                  before);
        EXPECT_FALSE(window->state().docModified);
        dialogs->shown.clear();
        action("N15")->trigger();
        EXPECT_EQ(dialogs->messageTexts(), QStringList()) << "asked at the close";
    }
}
