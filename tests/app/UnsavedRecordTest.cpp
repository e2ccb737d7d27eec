// The record of unsaved changes in one process: it is written once the typing pauses, and goes
// with the changes (a save, 否 at the save question, 清空文档); what a start finds of it is offered
// with what the clerk must know (a file changed since), 否 keeps it beside its document where the
// box says, Escape leaves it for the next start; a record that cannot be written is told once.
#include "CompleteApplication.h"
#include "PersonalWindow.h"
#include "app/DocumentLife.h"
#include "app/DocumentRecorder.h"
#include "app/RecoveryOffer.h"
#include "app/files/RecoveryRecords.h"
#include "support/Keyboard.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace {

const QString kOfferCaption = QStringLiteral("恢复没有保存的修改");

class UnsavedRecord : public PersonalWindow {
protected:
    void SetUp() override {
        PersonalWindow::SetUp();
        ASSERT_TRUE(QDir().mkpath(documents()));
    }
    void TearDown() override {
        recorder.reset();
        PersonalWindow::TearDown();
    }
    QString documents() const { return work.filePath(QStringLiteral("我的文档")); }
    QString records() const { return RecoveryRecords::folderIn(work.path()); }
    QStringList recordFiles() const { return QDir(records()).entryList({QStringLiteral("*.zip")}, QDir::Files); }

    // The program as it starts: its window, its recorder, and what its start offers.
    void startRecording() {
        startActive();
        recorder = std::make_unique<DocumentRecorder>(*workspace);
    }
    void offer(QList<int> answers) {
        dialogs->shown.clear();
        dialogs->answers = std::move(answers);
        RecoveryOffer::offerAtStart(*workspace, *recorder);
    }
    QStringList offers() const {
        QStringList texts;
        for (const ScriptedDialogs::Shown& box : dialogs->shown)
            if (box.caption == kOfferCaption)
                texts << box.text;
        return texts;
    }
    void typeInto(const char* control, const QString& text, bool replacing = false) {
        auto* field = window->findChild<QLineEdit*>(QString::fromLatin1(control));
        field->setFocus();
        if (replacing)
            field->selectAll();
        keyboard::type(text);
    }
    bool recorded() { return QTest::qWaitFor([this] { return recorder->upToDate() && !recordFiles().isEmpty(); }, 10000); }
    // The program killed: its record stays as it was written (the lock of a dead program is
    // no one's), the window goes without its clean end.
    void killProgram() {
        const QString file = recorder->recordFile();
        const QString kept = work.filePath(QStringLiteral("kept.zip"));
        ASSERT_TRUE(QFile::copy(file, kept));
        recorder.reset();
        window.reset();
        workspace.reset();
        ASSERT_TRUE(QFile::rename(kept, file));
    }
    QString fieldText(const char* control) const {
        return window->findChild<QLineEdit*>(QString::fromLatin1(control))->text();
    }

    std::unique_ptr<DocumentRecorder> recorder;
};

TEST_F(UnsavedRecord, TheChangesGivenUpOrSavedEndTheRecordAndABackedOutQuestionKeepsIt) {
    const struct {
        const char* name;
        std::function<void()> act;
        bool kept;
    } cases[] = {
        {"saved", [this] {
             completeapplication::fill(*static_cast<ApplyPage*>(window->page(DocKind::Apply)));
             window->state().docModified = true;
             dialogs->fileAnswers << QDir(documents()).filePath(QStringLiteral("申请书-李明.zip"));
             action("S1")->trigger();
         }, false},
        {"given up at the close", [this] {
             dialogs->answers = {Dialogs::IdNo};
             action("N15")->trigger();
         }, false},
        {"cleared on purpose", [this] {
             dialogs->answers = {Dialogs::IdYes};  // 清空文档 asks over typed work
             window->documentLife().clearPage();
         }, false},
        {"clearing backed out", [this] {
             dialogs->answers = {Dialogs::IdNo};
             window->documentLife().clearPage();
         }, true},
        {"the save question backed out", [this] {
             dialogs->answers = {ScriptedDialogs::EscapeKey};
             action("N15")->trigger();
         }, true},
    };
    startRecording();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->answers = {Dialogs::IdNo};
        action("A2")->trigger();
        typeInto("EDapplyer", QStringLiteral("李明"));
        ASSERT_TRUE(recorded());
        c.act();
        QApplication::processEvents();
        EXPECT_EQ(recordFiles().size(), c.kept ? 1 : 0);
        EXPECT_EQ(dialogs->messageTexts().filter(QStringLiteral("记录")), QStringList());
    }
}

TEST_F(UnsavedRecord, NoKeepsItBesideItsDocumentAndSaysWhereEscapeAsksAgainAtTheNextStart) {
    startRecording();
    action("A2")->trigger();
    typeInto("EDapplyer", QStringLiteral("李明"));
    ASSERT_TRUE(recorded());
    killProgram();

    startRecording();
    offer({ScriptedDialogs::EscapeKey});
    ASSERT_EQ(offers().size(), 1);
    EXPECT_TRUE(offers().first().contains(QStringLiteral("申请书-李明"))) << offers().first().toStdString();
    EXPECT_EQ(recordFiles().size(), 1);
    recorder.reset();  // a clean end keeps what Escape left

    startRecording();
    Dialogs::rememberFolderOf(QDir(documents()).filePath(QStringLiteral("x.zip")));  // a new document's file dialogs start there
    offer({Dialogs::IdNo});
    ASSERT_EQ(offers().size(), 1);
    EXPECT_EQ(recordFiles(), QStringList());
    const QStringList kept = QDir(documents()).entryList({QStringLiteral("申请书-李明（未保存的修改，*）.zip")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    const QString keptPath = QDir(documents()).filePath(kept.first());
    EXPECT_TRUE(dialogs->messageTexts().last().contains(QDir::toNativeSeparators(keptPath)));
    // The program opens it as the document it was.
    dialogs->fileAnswers << keptPath;
    action("O1")->trigger();
    EXPECT_EQ(fieldText("EDapplyer"), QStringLiteral("李明"));

    recorder.reset();
    startRecording();
    offer({});
    EXPECT_EQ(offers(), QStringList());
}

TEST_F(UnsavedRecord, AFileChangedSinceIsSaidBeforeAnythingIsReplacedAndYesSavesToIt) {
    startRecording();
    action("A2")->trigger();
    completeapplication::fill(*static_cast<ApplyPage*>(window->page(DocKind::Apply)));
    window->state().docModified = true;
    const QString document = QDir(documents()).filePath(QStringLiteral("申请书-李明.zip"));
    dialogs->fileAnswers << document;
    action("S1")->trigger();
    ASSERT_FALSE(window->state().docModified);
    typeInto("EDtitle", QStringLiteral("新的题目"), true);
    ASSERT_TRUE(recorded());
    killProgram();
    // Saved again elsewhere meanwhile.
    QFile file(document);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("x");
    file.close();

    startRecording();
    offer({Dialogs::IdYes});
    ASSERT_EQ(offers().size(), 1);
    EXPECT_TRUE(offers().first().contains(QStringLiteral("又被改动过"))) << offers().first().toStdString();
    EXPECT_TRUE(offers().first().contains(QStringLiteral("页面上填写的内容")));
    EXPECT_EQ(fieldText("EDtitle"), QStringLiteral("新的题目"));
    EXPECT_TRUE(window->state().docModified);
    EXPECT_EQ(window->state().curFileName, document);
    // A save writes what a save writes, into the document's own file, and ends the record.
    dialogs->shown.clear();
    action("S1")->trigger();
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("该文档已经保存成功！")});
    EXPECT_EQ(recordFiles(), QStringList());
    dialogs->fileAnswers << document;
    action("O1")->trigger();
    EXPECT_EQ(fieldText("EDtitle"), QStringLiteral("新的题目"));
}

TEST_F(UnsavedRecord, ARecordThatCannotBeWrittenIsToldOnceWithItsFolderAndTheWorkGoesOn) {
    // A file stands where the folder of records should be.
    QFile blocker(records());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    startRecording();
    action("A2")->trigger();
    for (const QString& text : {QStringLiteral("李"), QStringLiteral("明")}) {
        typeInto("EDapplyer", text);
        QTest::qWait(DocumentRecorder::kPauseMs + 300);
    }
    const QStringList told = dialogs->messageTexts().filter(QStringLiteral("无法在文件夹"));
    ASSERT_EQ(told.size(), 1) << dialogs->messageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(told.first().contains(QDir::toNativeSeparators(records())));
    EXPECT_EQ(fieldText("EDapplyer"), QStringLiteral("李明"));
}

}  // namespace
