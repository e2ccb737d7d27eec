#pragma once
// The edit form through the main window with a stand-in word processor that saves the edit's
// files where a real one may (beside the copy, in the home folder), carrying the edit's mark,
// and the steps a test takes in the form.
#include "CompanionEditWindow.h"
#include "dialogs/CompanionEditForm.h"
#include "platform/word/editing/DocumentText.h"
#include "platform/word/editing/EditMark.h"
#include "support/TempFolderOverride.h"

#include <QRegularExpression>
#include <functional>

namespace companionedit {

const QString kQuestion = QStringLiteral("当前文档是否保存？");
const QString kMark = QStringLiteral("（编辑后未写回的副本）");
// One object in every test file, so that a step names it by its address.
inline constexpr char kMainWindow[] = "the main window";

class CompanionOtherFiles : public CompanionEdit {
protected:
    const OwnTempFolder temp{work.path()};
    const QString& ownTemp = temp.path;

    void SetUp() override {
        CompanionEdit::SetUp();
        // The edit's mark is known beforehand, so that the stand-in can save files of the edit.
        word::EditMark::setNextForTests(kEditMark);
        odt = out.filePath(QStringLiteral("edit.odt"));
        odtBytes = odtOfTheEdit(odt, QStringLiteral("以 ODF 格式保存的修改"));
    }
    void TearDown() override {
        word::EditMark::setNextForTests({});
        CompanionEdit::TearDown();
    }

    // Files as the word processor saves them from the edit's copy: they carry its mark.
    static QByteArray wordFileOfTheEdit(const QString& path, const QString& text) {
        smalldocx::writeText(path, text);
        word::EditMark::put(path, kEditMark);
        return read(path);
    }
    static QByteArray odtOfTheEdit(const QString& path, const QString& text) {
        return smalldocx::writeOdt(path, text, {QStringLiteral("SorvaneEdit"), kEditMark});
    }
    // True when file holds the text written back, without the edit's mark.
    static bool writtenBack(const QString& file, const QString& text) {
        return word::documentText(file) == text && !word::EditMark::carries(file, kEditMark);
    }
    static inline const QString kEditMark = QStringLiteral("0E417000-5A1C-4DE7-8000-0000000000ED");

    // The stand-in word processor: saves the edits over the copy when saveCopy, and the ODF file
    // beside it under besideName (nothing when empty), or in the home folder under homeName.
    // (The file saved is source, else the edit's ODF file.)
    void wordProcessorSaves(bool saveCopy, const QString& besideName, const QString& homeName = {}, QString source = {}) {
        if (source.isEmpty())
            source = odt;
        const QString script = out.filePath(QStringLiteral("beside-editor.sh"));
        QString body = QStringLiteral("#!/bin/sh\n");
        if (!besideName.isEmpty())
            body += QStringLiteral("cp '%1' \"$(dirname \"$1\")/%2\"\n").arg(source, besideName);
        if (!homeName.isEmpty())
            body += QStringLiteral("cp '%1' \"$HOME/%2\"\n").arg(source, homeName);
        if (saveCopy)
            body += QStringLiteral("cp '%1' \"$1.part\" && mv \"$1.part\" \"$1\"\n").arg(replacement);
        smalldocx::write(script, body.toUtf8());
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Settings::setValue(QString::fromLatin1(WordEditor::kSetting), script);
    }

    // The stand-in word processor saving elsewhere: with lockName it opens the copy (its lock
    // file lies beside it) and holds it until the test's release file appears; it saves each
    // file of saves into the home folder under its name, and the edits over the copy when
    // saveCopy.
    void wordProcessorSavesInHome(const QList<QPair<QString, QString>>& saves, bool saveCopy,
                                  const QString& lockName = {}) {
        const QString script = out.filePath(QStringLiteral("home-editor.sh"));
        QString body = QStringLiteral("#!/bin/sh\n");
        if (!lockName.isEmpty())
            body += QStringLiteral("lock=\"$(dirname \"$1\")\"/'%1'\n: > \"$lock\"\n").arg(lockName);
        for (const auto& [source, name] : saves)
            body += QStringLiteral("cp '%1' \"$HOME/%2.part\" && mv \"$HOME/%2.part\" \"$HOME/%2\"\n").arg(source, name);
        if (saveCopy)
            body += QStringLiteral("cp '%1' \"$1.part\" && mv \"$1.part\" \"$1\"\n").arg(replacement);
        if (!lockName.isEmpty())
            body += QStringLiteral("i=0\nwhile [ ! -e '%1' ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\n"
                                   "rm -f \"$lock\"\n: > '%2'\n")
                        .arg(release, released);
        smalldocx::write(script, body.toUtf8());
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Settings::setValue(QString::fromLatin1(WordEditor::kSetting), script);
    }
    // Has the word processor close the copy, as the clerk does there, and waits until it has.
    std::function<void()> closeTheCopyThere() const {
        return [release = release, released = released] {
            smalldocx::write(release, "");
            EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(released); }, 15000));
        };
    }

    // One step in the form: a button pressed (none: the title bar's close) with queued answers,
    // and what it left.
    struct Step {
        const char* button;  // kMainWindow: the program's windows close, as at the end of a session
        QList<int> answers;
        std::function<void()> first = {};  // done before the press
    };
    struct Seen {
        QStringList said;
        bool formOpen = false;
        bool copyThere = false;
    };
    struct Run {
        QString copy;
        QString beside;  // the file the word processor saved beside the copy
        QList<Seen> steps;
    };
    // Opens the page's edit form, enters editing, waits for the word processor's saves, then
    // presses each step's button in turn while the form is open.
    // The word processor's saves may be waited for by another file it writes (savedFile).
    Run editAndPress(QPushButton* pageButton, bool saveCopy, const QString& besideName, const QList<Step>& steps,
                     const QString& savedFile = {}) {
        auto run = std::make_shared<Run>();
        ScriptedDialogs* shown = dialogs;
        whenModalShown([run, shown, saveCopy, besideName, steps, savedFile](QWidget* form) {
            auto* edit = static_cast<CompanionEditForm*>(form);
            edit->findChild<QPushButton*>(QStringLiteral("suiButton3"))->click();
            run->copy = edit->copyPath();
            run->beside = besideName.isEmpty() ? QString() : QFileInfo(run->copy).dir().filePath(besideName);
            EXPECT_TRUE(QTest::qWaitFor([&] {
                return (run->beside.isEmpty() || QFile::exists(run->beside)) && (savedFile.isEmpty() || QFile::exists(savedFile)) &&
                       (!saveCopy || textOf(form) == kEdited);
            }, 15000));
            for (const Step& step : steps) {
                if (!form->isVisible())
                    break;
                if (step.first)
                    step.first();
                shown->shown.clear();
                shown->answers = step.answers;
                if (step.button == kMainWindow)
                    QApplication::closeAllWindows();
                else if (step.button)
                    edit->findChild<QPushButton*>(QString::fromLatin1(step.button))->click();
                else
                    form->close();
                run->steps.append({shown->messageTexts(), form->isVisible(), QFile::exists(run->copy)});
            }
            if (form->isVisible())
                form->close();
        });
        dialogs->shown.clear();
        pageButton->click();
        return *run;
    }

    // A saved application: its document file in out.
    QString savedApplication() {
        start(QStringLiteral("personal"));
        action("A2")->trigger();
        completeapplication::fill(applyPage());
        window->state().docModified = true;
        const QString zip = out.filePath(QStringLiteral("申请书.zip"));
        dialogs->fileAnswers << zip;
        action("S1")->trigger();
        EXPECT_FALSE(window->state().docModified) << dialogs->messageTexts().join(u'|').toStdString();
        window->state().docModified = false;
        return zip;
    }
    QStringList keptBeside(const QString& zip) const {
        return QDir(QFileInfo(zip).absolutePath()).entryList({QStringLiteral("*") + kMark.chopped(1) + QStringLiteral("*")},
                                                             QDir::Files, QDir::Name);
    }

    // Follows the box of 保存修改 over a copy nobody changed as the clerk reads it: saves the edit
    // as a Word file into the folder it names, presses 保存修改 again and 是 at the offer. What
    // went wrong, "" for nothing.
    QString savedWhereTheBoxSays() {
        const QString wordFile = out.filePath(QStringLiteral("taken.docx"));
        const QByteArray bytes = wordFileOfTheEdit(wordFile, QStringLiteral("按提示另存的立项依据"));
        const QByteArray before = read(workingCopy("temp.docx"));
        wordProcessorSavesInHome({}, false);
        const auto saved = std::make_shared<bool>(false);
        const auto saveAsTheBoxSays = [this, bytes, saved] {
            const QRegularExpressionMatch named =
                QRegularExpression(QStringLiteral("保存到[^“”]*“([^”]+)”中（文件名任取）")).match(dialogs->messageTexts().value(0));
            *saved = named.hasMatch() && smalldocx::write(QDir(named.captured(1)).filePath(QStringLiteral("我的修改.docx")), bytes);
        };
        const Run run = editAndPress(button(DocKind::Apply, "suiButton1"), false, {},
                                     {{"suiButton1", {}}, {"suiButton1", {Dialogs::IdYes}, saveAsTheBoxSays}});
        QStringList wrong;
        const QString box = run.steps.value(0).said.value(0);
        if (!*saved)
            wrong << QStringLiteral("no file saved where the box says: ") + box;
        if (run.steps.size() != 2 || run.steps[1].formOpen)
            wrong << QStringLiteral("the form stays open: ") + run.steps.value(1).said.join(u'|');
        if (!writtenBack(workingCopy("temp.docx"), QStringLiteral("按提示另存的立项依据")))
            wrong << QStringLiteral("not written back");
        smalldocx::write(workingCopy("temp.docx"), before);
        return wrong.join(u'\n');
    }

    QString odt;
    QByteArray odtBytes;
    QString release = out.filePath(QStringLiteral("release"));
    QString released = out.filePath(QStringLiteral("released"));
};

}  // namespace companionedit
