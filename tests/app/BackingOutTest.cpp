// Escape, or the close button on a box's title bar, backs out of a question whose 否 gives the
// clerk's work up: the box closes, the command stops, and the document, the page, the focus and
// what was typed stay as they were. A question whose 否 keeps everything keeps Escape as 否.
// Each through the real box, answered by the clerk's key.
#include "KeyAnsweredBoxes.h"
#include "KeyedDocument.h"
#include "MenuKeys.h"
#include "dialogs/CompanionEditForm.h"
#include "pages/fields/DatePicker.h"
#include "platform/TextCodec.h"
#include "support/SmallDocx.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>

namespace {

const QString kSaveQuestion = QStringLiteral("当前文档是否保存？");
const QString kExitQuestion = QStringLiteral("确定退出？");
const QString kOpenApplicationOffer = QStringLiteral(
    "如果您有申请书的压缩包文件，请打开申请书的压缩包，系统会自动给您转化成任务书！请问是否打开申请书的压缩包？");
const QString kTyped = QStringLiteral("X9");

// How the clerk takes a road to the save question, the questions asked before it and the keys
// that answer them.
struct Road {
    const char* name;
    std::function<void(MainWindow&)> take;
    QStringList askedBefore = {};
    QList<Qt::Key> before = {};
};

void clickTool(MainWindow& w, const char* name) {
    QTest::mouseClick(w.commandSet().toolButton(QString::fromLatin1(name)), Qt::LeftButton);
}

void menu(std::initializer_list<Qt::Key> letters) { menukeys::command(letters); }

// The roads that leave what is open, in either mode.
const Road kClose{"文件 → 关闭", [](MainWindow&) { menu({Qt::Key_F, Qt::Key_C}); }};
const Road kOpen{"文件 → 打开", [](MainWindow&) { menu({Qt::Key_F, Qt::Key_O}); }};
const Road kOpenUpload{"导出文档 → 打开上报文件", [](MainWindow&) { menu({Qt::Key_O, Qt::Key_U}); }};
const Road kOpenTool{"打开 on the toolbar", [](MainWindow& w) { clickTool(w, "TBopen"); }};
const Road kExit{"文件 → 退出, 是", [](MainWindow&) { menu({Qt::Key_F, Qt::Key_E}); }, {kExitQuestion}, {Qt::Key_Y}};
const Road kExitTool{"退出 on the toolbar, 是", [](MainWindow& w) { clickTool(w, "TBclose"); }, {kExitQuestion}, {Qt::Key_Y}};
const Road kWindowClose{"the window's close button, Alt+F4", [](MainWindow& w) { closeByWindowSystem(&w); }};

const Road kPersonalRoads[] = {
    kClose,
    {"文件 → 新建 → 项目申请书", [](MainWindow&) { menu({Qt::Key_F, Qt::Key_N, Qt::Key_A}); }},
    {"文件 → 新建 → 项目任务合同书", [](MainWindow&) { menu({Qt::Key_F, Qt::Key_N, Qt::Key_T}); }},
    // 否 at its first question, 是 to its offer to open an application: the open asks again.
    {"文件 → 新建 → 项目任务合同书, 否, 是", [](MainWindow&) { menu({Qt::Key_F, Qt::Key_N, Qt::Key_T}); },
     {kSaveQuestion, kOpenApplicationOffer}, {Qt::Key_N, Qt::Key_Y}},
    {"文件 → 新建 → 项目年度执行情况表", [](MainWindow&) { menu({Qt::Key_F, Qt::Key_N, Qt::Key_P}); }},
    {"文件 → 新建 → 项目验收结题申请表", [](MainWindow&) { menu({Qt::Key_F, Qt::Key_N, Qt::Key_C}); }},
    {"文件 → 新建 → 项目结题报告", [](MainWindow&) { menu({Qt::Key_F, Qt::Key_N, Qt::Key_F}); }},
    kOpen,
    kOpenUpload,
    kOpenTool,
    {"打开上报文件 on the toolbar", [](MainWindow& w) { clickTool(w, "TBdecompress"); }},
    kExit,
    kExitTool,
    kWindowClose,
};

const Road kUnitRoads[] = {
    {"文件 → 新建单位项目文档 → 项目申请书", [](MainWindow&) { menu({Qt::Key_F, Qt::Key_N, Qt::Key_A}); }},
    {"文件 → 新建单位项目文档 → 项目任务合同书", [](MainWindow&) { menu({Qt::Key_F, Qt::Key_N, Qt::Key_T}); }},
    kClose, kOpen, kOpenUpload, kExit, kWindowClose,
};

// The two ways out of a box that are no button of it.
const struct {
    const char* name;
    Qt::Key key;
} kWaysOut[] = {{"Escape", Qt::Key_Escape}, {"the box's close button", Qt::Key_Close}};

// Escape and the box's close button answer each kind of box as the scripted service's Escape
// answers it: No of Yes/No, Cancel of a box that has one, OK of an OK box, and Cancel of a
// question that backs out, whose buttons stay Yes and No.
TEST(EscapeAnswers, TheRealBoxAndTheScriptedOneAgree) {
    using D = Dialogs;
    const struct {
        const char* name;
        int flags;
        int answer;
    } cases[] = {
        {"OK", D::Ok | D::IconInformation, D::IdOk},
        {"OK/Cancel", D::OkCancel, D::IdCancel},
        {"Yes/No/Cancel", D::YesNoCancel | D::IconQuestion, D::IdCancel},
        {"Yes/No", D::YesNo | D::IconQuestion, D::IdNo},
        {"Yes/No, No the default", D::YesNo | D::IconWarning | D::DefaultButton2, D::IdNo},
        {"Yes/No backing out", D::YesNo | D::IconQuestion | D::EscapeBacksOut, D::IdCancel},
        {"Yes/No backing out, No the default", D::YesNo | D::IconWarning | D::DefaultButton2 | D::EscapeBacksOut,
         D::IdCancel},
    };
    for (const auto& c : cases)
        for (const auto& way : kWaysOut) {
            SCOPED_TRACE(std::string(c.name) + " / " + way.name);
            const auto ask = [&c] { return Dialogs::get().message(QStringLiteral("问"), QStringLiteral("提示"), c.flags); };
            ScriptedDialogs* scripted = &ScriptedDialogs::install();
            int real = 0;
            answeredByKeys({way.key}, [&] { real = ask(); }, scripted);
            EXPECT_EQ(real, c.answer);
            scripted->answers = {ScriptedDialogs::EscapeKey};
            EXPECT_EQ(ask(), c.answer);
        }
    const auto box =
        QtDialogs::messageBox(kSaveQuestion, QStringLiteral("提示"), D::YesNo | D::IconQuestion | D::EscapeBacksOut);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
}

class BackingOut : public KeyedDocument {
protected:
    QList<ScriptedDialogs::Shown> answeredBy(QList<Qt::Key> keys, const std::function<void()>& act) {
        return answeredByKeys(std::move(keys), act, dialogs);
    }
    // 合同编号 of the annual report, whatever is shown.
    QString contractNumber() const {
        return static_cast<FormPage*>(window->page(DocKind::MidCheck))->fieldText(QStringLiteral("EDMidID"));
    }
    // The projects of the institution's list in the tree; -1 without a list.
    int projects() const {
        const QTreeWidgetItem* root = window->projectTree()->topLevelItem(0);
        return root ? root->childCount() : -1;
    }
    static QStringList texts(const QList<ScriptedDialogs::Shown>& shown) {
        QStringList said;
        for (const ScriptedDialogs::Shown& s : shown)
            said << s.kind + QLatin1Char(':') + s.text;
        return said;
    }
    static QStringList asked(const QStringList& questions) {
        QStringList said;
        for (const QString& q : questions)
            said << QStringLiteral("message:") + q;
        return said;
    }
    // Takes the road with the focus in control, the save question answered by way: the boxes are
    // the road's and the save question, no file dialog came, and the window, the document, its
    // page and the focus are as they were.
    void backOut(const Road& road, Qt::Key way, const char* control) {
        const DocKind kind = window->state().curDocType;
        const QString file = window->state().curFileName;
        const int panel = window->state().curPage;
        const DocumentPage* page = window->shownPage();
        ASSERT_TRUE(window->state().docModified);
        ASSERT_TRUE(hasFocus(control)) << keyboard::focusedName().toStdString();
        const QList<ScriptedDialogs::Shown> shown = answeredBy(road.before + QList<Qt::Key>{way}, [&] { road.take(*window); });
        const QStringList expected = asked(road.askedBefore + QStringList{kSaveQuestion});
        EXPECT_EQ(texts(shown), expected);
        ASSERT_TRUE(window->isVisible());
        ASSERT_TRUE(window->isWorkAreaShown());
        EXPECT_EQ(window->shownPage(), page);
        EXPECT_EQ(window->state().curDocType, kind);
        EXPECT_EQ(window->state().curFileName, file);
        EXPECT_EQ(window->state().curPage, panel);
        EXPECT_TRUE(window->state().docModified);
        EXPECT_TRUE(hasFocus(control)) << keyboard::focusedName().toStdString();
    }
};

// The clerk types into 合同编号 of an annual report and takes a road that would put the report
// away; Escape, or the close button of the question's box, backs out.
TEST_F(BackingOut, TheSaveQuestionBacksOutOnEveryRoadOfThePersonalMode) {
    for (const Road& road : kPersonalRoads)
        for (const auto& way : kWaysOut) {
            SCOPED_TRACE(std::string(road.name) + " / " + way.name);
            newReport("P2");
            typeInto("EDMidID", -1, -1, "X9");
            ASSERT_EQ(contractNumber(), kTyped);
            backOut(road, way.key, "EDMidID");
            EXPECT_EQ(contractNumber(), kTyped);
            keyboard::type(QStringLiteral("7"));  // the next key goes on where the typing stopped
            EXPECT_EQ(contractNumber(), kTyped + QStringLiteral("7"));
        }
}

// The institution's list, a project added, the focus in the title it shows: its new-list
// commands and the roads that leave it back out the same way.
TEST_F(BackingOut, TheSaveQuestionBacksOutOnEveryRoadOfTheUnitMode) {
    const QString zip = out.filePath(QStringLiteral("甲.zip"));
    ZipArchive::write(zip, {{QStringLiteral("doc.xml"),
                             "<?xml version=\"1.0\" encoding=\"GB2312\"?>" +
                                 TextCodec::toGbk(completeapplication::storedItem(str("甲"), str("张三"),
                                                                                   QStringLiteral("a.docx")))},
                            {QStringLiteral("a.docx"), "a"}});
    for (const Road& road : kUnitRoads) {
        SCOPED_TRACE(road.name);
        start(QStringLiteral("unit"));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        menu({Qt::Key_F, Qt::Key_N, Qt::Key_A});  // 文件 → 新建单位项目文档 → 项目申请书
        dialogs->fileAnswers << zip;
        menu({Qt::Key_M, Qt::Key_A});  // 项目处理 → 添加个人文档
        ASSERT_EQ(projects(), 1);
        keyboard::tabTo(QStringLiteral("EDtitle"));
        backOut(road, Qt::Key_Escape, "EDtitle");
        EXPECT_EQ(projects(), 1);
        EXPECT_EQ(window->selectedProjectTitle(), str("甲"));
        EXPECT_EQ(applyPage().fieldText(QStringLiteral("EDtitle")), str("甲"));
    }
}

// Typing still open when the clerk takes a road away, backed out at its question or at the file
// dialog its 是 opens: the typing goes on where it stood, the cursor inside the typed text, in a
// grid cell's editor as in a memo.
TEST_F(BackingOut, TheTypingGoesOnWhereItStood) {
    const struct {
        const char* name;
        QList<Qt::Key> keys;  // the save question's answer; a 是 is followed by the file dialog, cancelled
        std::function<void(MainWindow&)> take;
    } ways[] = {
        {"文件 → 关闭, Escape", {Qt::Key_Escape}, kClose.take},
        {"Alt+F4, the box's close button", {Qt::Key_Close}, kWindowClose.take},
        {"文件 → 关闭, 是, the file dialog cancelled", {Qt::Key_Y}, kClose.take},
    };
    // Where the clerk types: goes there, and what the typing there reads.
    const struct {
        const char* name;
        std::function<void()> enter;
        std::function<QString()> typing;
    } places[] = {
        {"a member's cell", [this] { clickCell(grid("GridPerson"), 2, 6); },
         [this] {
             fields::StringGrid& members = grid("GridPerson");
             auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
             const bool there = editor && members.isAncestorOf(editor) &&
                                members.currentIndex() == members.model()->index(2, 6);
             return there ? editor->text() : QStringLiteral("(no editor at the cell: %1)").arg(keyboard::focusedName());
         }},
        {"the memo", [] { keyboard::tabTo(QStringLiteral("Mmcontent")); },
         [this] {
             const QString memo = applyPage().fieldText(QStringLiteral("Mmcontent"));
             if (!hasFocus("Mmcontent"))
                 return QStringLiteral("(not in the memo)");
             return memo.contains(QStringLiteral("X79")) ? QStringLiteral("X79") : memo;
         }},
    };
    for (const auto& place : places)
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(place.name) + " / " + way.name);
            newApplication();
            place.enter();
            keyboard::type(kTyped);
            keyboard::press(Qt::Key_Left);
            const QList<ScriptedDialogs::Shown> shown = answeredBy(way.keys, [&] { way.take(*window); });
            ASSERT_FALSE(shown.isEmpty());
            EXPECT_EQ(shown.first().text, kSaveQuestion);
            ASSERT_TRUE(window->isWorkAreaShown());
            EXPECT_TRUE(window->state().docModified);
            keyboard::type(QStringLiteral("7"));
            EXPECT_EQ(place.typing(), QStringLiteral("X79"));
        }
}

// A date being typed part by part: backed out, the next digits go on in the part it was typing,
// whatever of the part was typed (the year half typed, a month or a day begun with "0" or "1").
TEST_F(BackingOut, TheDateBeingTypedGoesOnInItsPart) {
    const struct {
        const char* before;  // typed before the save question
        const char* after;   // and once it is backed out
        const char* date;
    } typings[] = {
        {"201", "80612", "2018-06-12"},
        {"20171", "212", "2017-12-12"},
        {"20180", "512", "2018-05-12"},
        {"2018050", "9", "2018-05-09"},
    };
    const struct {
        const char* name;
        QList<Qt::Key> keys;
    } ways[] = {{"Escape", {Qt::Key_Escape}}, {"the box's close button", {Qt::Key_Close}}};
    for (const auto& typing : typings)
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(typing.before) + " / " + way.name);
            newReport("P2");
            startIn("EDMidTel");
            keyboard::type(QStringLiteral("7"));  // a change, so that closing asks whatever the date holds
            keyboard::press(Qt::Key_Tab);
            auto* picker = qobject_cast<fields::DatePicker*>(child("DTMiddate"));
            ASSERT_TRUE(picker && hasFocus(picker)) << keyboard::focusedName().toStdString();
            keyboard::type(QString::fromLatin1(typing.before));
            const QList<ScriptedDialogs::Shown> shown = answeredBy(way.keys, [this] { kClose.take(*window); });
            EXPECT_EQ(texts(shown), asked({kSaveQuestion}));
            ASSERT_TRUE(hasFocus(picker)) << keyboard::focusedName().toStdString();
            keyboard::type(QString::fromLatin1(typing.after));
            EXPECT_EQ(picker->date().toString(Qt::ISODate), QString::fromLatin1(typing.date)) << picker->text().toStdString();
        }
}

// A cell's edit given back after the question was backed out is the visit's own: Escape in it
// gives the cell back what it held when the visit began, not what the edit held as the question
// came, and the document its mark as the visit found it; the edit given back is no step, and
// Ctrl+Z then takes back the member typed before it.
TEST_F(BackingOut, EscapeInTheCellsEditGivenBackGivesBackWhatTheVisitBeganWith) {
    const struct {
        const char* name;
        QList<Qt::Key> keys;  // the save question's answer; a 是 is followed by the file dialog, cancelled
    } ways[] = {{"Escape", {Qt::Key_Escape}}, {"是, the file dialog cancelled", {Qt::Key_Y}}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        newApplication();
        fields::StringGrid& members = grid("GridPerson");
        members.setCell(2, 0, str("李堃"));
        const QString third = members.cell(3, 0);
        clickCell(members, 3, 0);
        keyboard::type(str("王\t"));
        ASSERT_EQ(members.cell(3, 0), str("王"));
        window->state().docModified = false;
        clickCell(members, 2, 0);
        keyboard::press(Qt::Key_F2);  // the cell's text opened, the cursor at its end
        keyboard::type(QStringLiteral("X"));
        ASSERT_EQ(members.cell(2, 0), str("李堃X"));
        ASSERT_TRUE(window->state().docModified);
        const QList<ScriptedDialogs::Shown> shown = answeredBy(way.keys, [this] { kClose.take(*window); });
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.first().text, kSaveQuestion);
        ASSERT_TRUE(window->isWorkAreaShown());
        ASSERT_NE(QApplication::focusWidget(), &members) << "the cell's edit is not given back";
        keyboard::press(Qt::Key_Escape);
        EXPECT_EQ(members.cell(2, 0), str("李堃"));
        EXPECT_FALSE(window->state().docModified);
        keyboard::press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(members.cell(3, 0), third);
        EXPECT_EQ(members.cell(2, 0), str("李堃"));
    }
}

// A question whose 否 keeps everything keeps Escape as 否: the exit question leaves the window
// open and asks nothing more, a record's delete question deletes nothing.
TEST_F(BackingOut, EscapeStaysNoWhereNoKeepsEverything) {
    newReport("P2");
    typeInto("EDMidID", -1, -1, "X9");
    QList<ScriptedDialogs::Shown> boxes = answeredBy({Qt::Key_Escape}, [] { menu({Qt::Key_F, Qt::Key_E}); });
    EXPECT_EQ(texts(boxes), asked({kExitQuestion}));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(contractNumber(), kTyped);

    fields::StringGrid& patents = grid("GridMidPatent");
    const QString first = patents.cell(1, 1);
    const int rows = patents.rowCount();
    clickCell(patents, 1, 1);
    boxes = answeredBy({Qt::Key_Escape}, [&] { QTest::mouseClick(child("GridMidPatent_Delete"), Qt::LeftButton); });
    EXPECT_EQ(texts(boxes), asked({str("您确认删除当前的专利“管网水质异常预警方法”吗！")}));
    EXPECT_EQ(patents.rowCount(), rows);
    EXPECT_EQ(patents.cell(1, 1), first);
}

// The edit form of a companion Word file, over a copy the word processor changed: its close
// (the title bar's button, Escape in the form) and 放弃修改 ask whether to save; Escape or the
// box's close button there leaves the form open with the copy and its change, the file as it was.
class BackingOutOfTheEditForm : public ::testing::Test {
protected:
    void SetUp() override { dialogs = &ScriptedDialogs::install(); }

    QTemporaryDir folder;
    ScriptedDialogs* dialogs = nullptr;
};

TEST_F(BackingOutOfTheEditForm, TheSaveQuestionBacksOut) {
    const struct {
        const char* name;
        std::function<void(CompanionEditForm&)> leave;
    } roads[] = {
        {"the title bar's close", [](CompanionEditForm& form) { closeByWindowSystem(&form); }},
        {"Escape in the form", [](CompanionEditForm&) { keyboard::press(Qt::Key_Escape); }},
        {"放弃修改", [](CompanionEditForm& form) {
             QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("suiButton4")), Qt::LeftButton);
         }},
    };
    const QString edit = QStringLiteral("在文字处理程序中改写的文字");
    for (const auto& road : roads)
        for (const auto& way : kWaysOut) {
            SCOPED_TRACE(std::string(road.name) + " / " + way.name);
            const QString file = folder.filePath(QStringLiteral("temp.docx"));
            const QByteArray before = smalldocx::writeText(file, QStringLiteral("原来的文字"));
            QString copy;
            CompanionEditForm form(file, [&copy](const QString& f) {
                copy = f;
                return CompanionEditForm::EditorStart::Showing;
            });
            form.show();
            form.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
            QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("suiButton3")), Qt::LeftButton);
            ASSERT_FALSE(copy.isEmpty());
            const QByteArray edited = smalldocx::writeText(copy, edit);
            auto* text = form.findChild<QPlainTextEdit*>(QStringLiteral("OleContainer1"));
            ASSERT_TRUE(QTest::qWaitFor([&] { return text->toPlainText() == edit; }, 10000));
            const QList<ScriptedDialogs::Shown> shown = answeredByKeys({way.key}, [&] { road.leave(form); }, dialogs);
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown.first().text, kSaveQuestion);
            EXPECT_TRUE(form.isVisible());
            EXPECT_FALSE(form.savedChanges());
            EXPECT_EQ(form.copyPath(), copy);
            EXPECT_EQ(smalldocx::read(copy), edited);
            EXPECT_EQ(smalldocx::read(file), before);
            EXPECT_EQ(text->toPlainText(), edit);
            // The edit is still there to be written back.
            QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("suiButton1")), Qt::LeftButton);
            EXPECT_TRUE(form.savedChanges());
            EXPECT_EQ(smalldocx::read(file), edited);
        }
}

}  // namespace
