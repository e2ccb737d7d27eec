// Every box of the edit form that gives the clerk steps, followed exactly as its words say, with the
// word processor still running and with it closed: the steps lead to the edit written back.
#include "CompanionOtherFiles.h"
#include "platform/word/LibreOffice.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

using namespace companionedit;

class CompanionBoxSteps : public CompanionOtherFiles {
protected:
    void TearDown() override {
        smalldocx::write(release, "");  // a stand-in still running ends
        word::LibreOffice::setExecutableForTests({});
        CompanionOtherFiles::TearDown();
    }

    // The stand-in word processor: saves each (source, path) as the clerk's Save As would; running,
    // it goes on showing the last file it saved (its lock file beside it) until the test closes it
    // (closeTheCopyThere()), else it ends at once.
    void wordProcessorSavesAs(const QList<QPair<QString, QString>>& saves, bool running) {
        QFile::remove(release);
        QFile::remove(released);
        QString body = QStringLiteral("#!/bin/sh\n");
        for (const auto& [source, path] : saves)
            body += QStringLiteral("cp '%1' '%2.part' && mv '%2.part' '%2'\n").arg(source, path);
        if (running) {
            const QString shown = saves.isEmpty() ? QString() : saves.last().second;
            const QString lock = shown.isEmpty() ? QString()
                                                 : QFileInfo(shown).dir().filePath(QStringLiteral(".~lock.") +
                                                                                   QFileInfo(shown).fileName() + u'#');
            if (!lock.isEmpty())
                body += QStringLiteral(": > '%1'\n").arg(lock);
            body += QStringLiteral("i=0\nwhile [ ! -e '%1' ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\n").arg(release);
            if (!lock.isEmpty())
                body += QStringLiteral("rm -f '%1'\n").arg(lock);
            body += QStringLiteral(": > '%1'\n").arg(released);
        }
        const QString script = out.filePath(QStringLiteral("save-as-editor.sh"));
        smalldocx::write(script, body.toUtf8());
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Settings::setValue(QString::fromLatin1(WordEditor::kSetting), script);
    }
    // A Word file of the edit saved at path a few seconds from now (the latest of the saves).
    static bool savedLatest(const QString& path, const QString& text) {
        wordFileOfTheEdit(path, text);
        QFile file(path);
        return file.open(QIODevice::ReadWrite) &&
               file.setFileTime(QDateTime::currentDateTime().addSecs(3), QFileDevice::FileModificationTime);
    }
    // The first capture of pattern in box, "" where the box says no such step.
    static QString step(const QString& box, const QString& pattern) {
        return QRegularExpression(pattern).match(box).captured(1);
    }
    void freshDocument() {
        smalldocx::write(workingCopy("temp.docx"), blank);
        window->state().docModified = false;
    }

    QByteArray blank;
};

const struct {
    const char* name;
    bool running;
} kWordProcessor[] = {{"the word processor closed", false}, {"the word processor still running", true}};

// 保存修改 over a copy nobody changed where nothing of the edit is found (it went into a folder not
// looked in, or is not saved yet): the box's 否 changes nothing; its steps for an edit saved
// elsewhere (the word processor running on or closed) and for one not saved yet (the word
// processor still running, one that leaves no lock file) write the edit back.
TEST_F(CompanionBoxSteps, TheStepsOfTheBoxOfNothingFoundWriteTheEditBack) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    blank = read(workingCopy("temp.docx"));
    const QString elsewhere = madeFolder(out.filePath(QStringLiteral("桌面")));  // looked in by nobody
    const QString text = QStringLiteral("另存到别处的立项依据");
    const QString source = out.filePath(QStringLiteral("edit-source.docx"));
    wordFileOfTheEdit(source, text);
    const struct {
        const char* name;
        bool running;
        bool saved;  // the edit was saved into the folder looked in by nobody
    } cases[] = {
        {"saved elsewhere, the word processor closed", false, true},
        {"saved elsewhere, the word processor still running", true, true},
        {"not saved yet, the word processor still running", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshDocument();
        const QString savedThere = QDir(elsewhere).filePath(QStringLiteral("我的修改.docx"));
        QFile::remove(savedThere);
        wordProcessorSavesAs(c.saved ? QList<QPair<QString, QString>>{{source, savedThere}} : QList<QPair<QString, QString>>{},
                             c.running);
        QString followed;  // the step taken, "" where the box gives none
        const auto followTheBox = [&] {
            const QString box = dialogs->messageTexts().value(0);
            if (c.saved) {
                if (box.contains(QStringLiteral("点击“是”，在随后的对话框中选择那个文件"))) {
                    followed = QStringLiteral("是, the file chosen");
                    dialogs->fileAnswers = {savedThere};
                }
            } else if (const QString folder = step(box, QStringLiteral("另存为”以 Word 或 ODF 格式保存到“([^”]+)”[^，]*中（文件名任取），再点击“保存修改”"));
                       !folder.isEmpty() && savedLatest(QDir(folder).filePath(QStringLiteral("按提示另存.docx")), text)) {
                followed = QStringLiteral("saved as into ") + folder + QStringLiteral(", 保存修改, 是 at the offer");
            }
        };
        const Run run = editAndPress(button(DocKind::Apply, "suiButton1"), false, {},
                                     {{"suiButton1", {}}, {"suiButton1", {Dialogs::IdYes}, followTheBox}},
                                     c.saved ? savedThere : QString());
        ASSERT_EQ(run.steps.size(), 2);
        const QString box = run.steps[0].said.value(0);
        EXPECT_EQ(run.steps[0].said.size(), 1) << run.steps[0].said.join(u'|').toStdString();
        EXPECT_TRUE(box.contains(QStringLiteral("点击“否”，什么也不写回"))) << box.toStdString();
        EXPECT_TRUE(run.steps[0].formOpen && run.steps[0].copyThere);
        EXPECT_FALSE(followed.isEmpty()) << "no step the clerk can follow: " << box.toStdString();
        EXPECT_FALSE(run.steps[1].formOpen) << run.steps[1].said.join(u'|').toStdString();
        EXPECT_TRUE(writtenBack(workingCopy("temp.docx"), text)) << followed.toStdString();
        EXPECT_TRUE(window->state().docModified);
        for (const QString& name : QDir(home.path).entryList({QStringLiteral("*.docx")}, QDir::Files))
            QFile::remove(QDir(home.path).filePath(name));
        if (c.running)
            closeTheCopyThere()();
    }
}

// A take that fails (LibreOffice converts nothing): the box's steps, open the file in the word
// processor, save it as Word where it says and press 保存修改 again, lead to the offer of that file,
// and 是 writes the edit back without a conversion.
TEST_F(CompanionBoxSteps, TheStepsOfTheBoxOfAFailedTakeWriteTheEditBack) {
    const QString converter = out.filePath(QStringLiteral("soffice"));
    smalldocx::write(converter, "#!/bin/sh\nexit 0\n");  // ends at once, converting nothing
    QFile::setPermissions(converter, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    word::LibreOffice::setExecutableForTests(converter);
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    blank = read(workingCopy("temp.docx"));
    const QString text = QStringLiteral("以 ODF 格式保存的修改");  // the edit's ODF file holds it
    const QString inHome = QDir(home.path).filePath(QStringLiteral("temp.odt"));
    for (const auto& c : kWordProcessor) {
        SCOPED_TRACE(c.name);
        freshDocument();
        QFile::remove(inHome);
        wordProcessorSavesAs({{odt, inHome}}, c.running);
        QString savedAsWord;
        const auto followTheBox = [&] {
            const QString box = dialogs->messageTexts().value(1);
            const QRegularExpressionMatch steps =
                QRegularExpression(QStringLiteral("在文字处理程序中打开“([^”]+)”，用“另存为”以 Word 格式（\\.docx）保存到“([^”]+)”[^，]*中（文件名任取），"
                                                  "再点击“保存修改”"))
                    .match(box);
            // The word processor opens the file named and saves it as Word, the edit's mark kept.
            if (steps.hasMatch() && steps.captured(1) == QDir::toNativeSeparators(inHome) &&
                savedLatest(QDir(steps.captured(2)).filePath(QStringLiteral("转换的修改.docx")), text))
                savedAsWord = QDir(steps.captured(2)).filePath(QStringLiteral("转换的修改.docx"));
        };
        const Run run = editAndPress(button(DocKind::Apply, "suiButton1"), false, {},
                                     {{"suiButton1", {Dialogs::IdYes}}, {"suiButton1", {Dialogs::IdYes}, followTheBox}}, inHome);
        ASSERT_EQ(run.steps.size(), 2);
        const QStringList failed = run.steps[0].said;
        ASSERT_EQ(failed.size(), 2) << failed.join(u'|').toStdString();
        EXPECT_TRUE(failed[1].contains(QStringLiteral("文档和副本都没有改动"))) << failed[1].toStdString();
        ASSERT_FALSE(savedAsWord.isEmpty()) << "no step the clerk can follow: " << failed[1].toStdString();
        const QString offer = run.steps[1].said.value(0);
        EXPECT_TRUE(offer.contains(QStringLiteral("最近保存的“%1”").arg(QDir::toNativeSeparators(savedAsWord)))) << offer.toStdString();
        EXPECT_FALSE(run.steps[1].formOpen) << run.steps[1].said.join(u'|').toStdString();
        EXPECT_TRUE(writtenBack(workingCopy("temp.docx"), text));
        EXPECT_TRUE(window->state().docModified);
        QFile::remove(savedAsWord);
        if (c.running)
            closeTheCopyThere()();
    }
}

// The close names a file saved from the copy that was not written back, with steps to bring its
// edit in: 编辑文档, 进入编辑状态, its content pasted into the document edited there and saved in
// its own format, 保存修改. Followed, they write the edit back.
TEST_F(CompanionBoxSteps, TheStepsAtTheCloseForAFileSavedElsewhereWriteTheEditBack) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    blank = read(workingCopy("temp.docx"));
    const QString saved = out.filePath(QStringLiteral("saved.docx"));
    wordFileOfTheEdit(saved, kEdited);
    const QString inHome = QDir(home.path).filePath(QStringLiteral("我的修改.docx"));
    const QStringList named = {QStringLiteral("编辑文档"), QStringLiteral("进入编辑状态"), QStringLiteral("保存修改")};
    for (const auto& c : kWordProcessor) {
        SCOPED_TRACE(c.name);
        freshDocument();
        QFile::remove(inHome);
        wordProcessorSavesAs({{saved, inHome}}, c.running);
        const Run closed = editAndPress(button(DocKind::Apply, "suiButton1"), false, {}, {{nullptr, {}}}, inHome);
        ASSERT_EQ(closed.steps.size(), 1);
        const QString box = closed.steps[0].said.value(0);
        ASSERT_TRUE(box.contains(QStringLiteral("“%1”").arg(QDir::toNativeSeparators(inHome)))) << box.toStdString();
        ASSERT_TRUE(box.contains(QStringLiteral("点击“编辑文档”，再点击“进入编辑状态”；在文字处理程序中另外打开那个文件，全选并复制其内容，"
                                                "粘贴到正在编辑的文档中替换原来的内容，按原来的格式保存后关闭；再点击“保存修改”")))
            << box.toStdString();
        EXPECT_EQ(button(DocKind::Apply, "suiButton1")->text(), named[0]);

        // The word processor started on the new copy: the content pasted, saved in its format.
        wordProcessorSaves(true, {});
        QStringList captions;
        const Run again = editAndPress(button(DocKind::Apply, "suiButton1"), true, {},
                                       {{"suiButton1", {}, [&captions] {
                                             for (const char* name : {"suiButton3", "suiButton1"})
                                                 captions << QApplication::activeModalWidget()
                                                                 ->findChild<QPushButton*>(QString::fromLatin1(name))
                                                                 ->text();
                                         }}});
        EXPECT_EQ(captions, named.mid(1));
        ASSERT_EQ(again.steps.size(), 1);
        EXPECT_FALSE(again.steps[0].formOpen) << again.steps[0].said.join(u'|').toStdString();
        EXPECT_EQ(read(workingCopy("temp.docx")), edited);
        EXPECT_TRUE(window->state().docModified);
        if (c.running)
            closeTheCopyThere()();
    }
}

}  // namespace
