// The word processor for the companion files: found by its usual command names when no
// setting names one, and when none is found at all, the message says where to name it.
#include "AppFixture.h"
#include "pages/DocumentPage.h"

#include "dialogs/CompanionEditForm.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <csignal>

namespace {

class WordEditorTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Settings::setValue(QString::fromLatin1(WordEditor::kSetting), QString());
        ASSERT_TRUE(QDir(work.path()).mkpath(QStringLiteral("bin")));
        bin = QDir(work.filePath(QStringLiteral("bin")));
        WordEditor::setSearchFoldersForTests({bin.path()});
    }

    // A stand-in word processor under name: it writes its arguments into a file beside it.
    QString install(const char* name) {
        const QString path = bin.filePath(QString::fromLatin1(name));
        QFile script(path);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.part' && mv '%1.part' '%1'\n")
                         .arg(bin.filePath(QStringLiteral("arguments")))
                         .toUtf8());
        script.close();
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    QStringList arguments() {
        const QString path = bin.filePath(QStringLiteral("arguments"));
        if (!QTest::qWaitFor([&] { return QFile::exists(path); }, 5000))
            return {};
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    QDir bin;
};

TEST_F(WordEditorTest, AnInstalledWordProcessorIsFoundByItsUsualName) {
    EXPECT_TRUE(WordEditor::installedCommand().isEmpty());
    const QString soffice = install("soffice");
    EXPECT_EQ(WordEditor::installedCommand(), (QStringList{soffice, QStringLiteral("--writer")}));
    // The Writer's own command goes first.
    const QString writer = install("lowriter");
    EXPECT_EQ(WordEditor::installedCommand(), QStringList{writer});

    const QString file = work.filePath(QStringLiteral("带 空格.docx"));
    EXPECT_NO_THROW(static_cast<void>(WordEditor::open(file)));
    EXPECT_EQ(arguments(), QStringList{file});
    EXPECT_TRUE(opened.isEmpty());  // not handed to the desktop
}

TEST_F(WordEditorTest, TheSettingComesBeforeAnInstalledOne) {
    install("lowriter");
    Settings::setValue(QString::fromLatin1(WordEditor::kSetting), bin.filePath(QStringLiteral("missing-editor")));
    EXPECT_THROW(static_cast<void>(WordEditor::open(work.filePath(QStringLiteral("x.docx")))), AppError);
    EXPECT_FALSE(QFile::exists(bin.filePath(QStringLiteral("arguments"))));
}

TEST_F(WordEditorTest, WithoutAnyTheMessageNamesTheSettingsFileAndTheLine) {
    DesktopLauncher::setOpenerForTests([](const QString&) { return false; });
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    whenModalShown([](QWidget* form) {
        form->findChild<QPushButton*>(QStringLiteral("suiButton3"))->click();
        form->findChild<QPushButton*>(QStringLiteral("suiButton4"))->click();
    });
    dialogs->shown.clear();
    window->page(DocKind::Apply)->findChild<QPushButton*>(QStringLiteral("suiButton1"))->click();
    ASSERT_EQ(dialogs->shown.size(), 1);
    const QString text = dialogs->shown[0].text;
    const QString settingsFile =
        QSettings(QSettings::UserScope, QStringLiteral("Velmora科委系统"), QStringLiteral("Sorvane")).fileName();
    EXPECT_TRUE(text.contains(settingsFile)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("[General]"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nWordEditor="))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("libreoffice-writer"))) << text.toStdString();  // what to install
}

// What 编辑文档 -> 进入编辑状态 came to with the word processors of a case.
struct EditingStart {
    QStringList messages;
    QString hint;            // the form's LabelHint afterwards
    bool copyKept = false;   // the private copy still exists
    QByteArray workingCopy;  // the application's working copy afterwards
};

// Word processors a case installs: LibreOffice builds in folders of their own, with or without
// a display backend, reached through links and launcher scripts as Debian installs them.
class WordProcessorStart : public WordEditorTest {
public:  // the cases' tables call them
    // A LibreOffice program folder under work/name: soffice records its arguments and ends, as
    // a second start does once it has handed its file to the first.
    QString office(const char* name, bool showsWindows) {
        const QDir program(work.filePath(QString::fromLatin1(name) + QStringLiteral("/program")));
        EXPECT_TRUE(QDir().mkpath(program.path()));
        writeScript(program.filePath(QStringLiteral("soffice")),
                    QStringLiteral("printf '%s\\n' \"$@\" > '%1.part' && mv '%1.part' '%1'\n").arg(argumentsFile()));
        for (const char* library : {"soffice.bin", "libvclplug_svplo.so", "libmergedlo.so"})
            touch(program.filePath(QString::fromLatin1(library)));
        if (showsWindows)
            touch(program.filePath(QStringLiteral("libvclplug_genlo.so")));
        return program.filePath(QStringLiteral("soffice"));
    }
    // bin/soffice as a link to it, as Debian's /usr/bin/soffice is.
    void linkAsSoffice(const QString& soffice) {
        EXPECT_TRUE(QFile::link(soffice, bin.filePath(QStringLiteral("soffice"))));
    }
    // bin/lowriter as Debian's launcher script.
    void launcherAsLowriter(const QString& soffice) {
        writeScript(bin.filePath(QStringLiteral("lowriter")), soffice + QStringLiteral(" --writer \"$@\"\n"));
    }
    QString argumentsFile() const { return bin.filePath(QStringLiteral("arguments")); }
    // The desktop's program for Word files: bin/xdg-mime names a desktop entry whose line is
    // execLine; an empty execLine: it names none.
    void associate(const QString& execLine) {
        const QString id = QStringLiteral("sorvane-test-writer.desktop");
        writeScript(bin.filePath(QStringLiteral("xdg-mime")),
                    execLine.isEmpty() ? QStringLiteral("exit 0\n")
                                       : QStringLiteral("[ \"$1 $2 $3\" = 'query default "
                                                        "application/vnd.openxmlformats-officedocument.wordprocessingml.document' ] "
                                                        "&& echo %1\n")
                                             .arg(id));
        const QDir applications(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications"));
        EXPECT_TRUE(applications.mkpath(QStringLiteral(".")));
        QFile entry(applications.filePath(id));
        EXPECT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write((QStringLiteral("[Desktop Entry]\nType=Application\nName=Writer\n") + execLine + u'\n').toUtf8());
    }
    void TearDown() override {
        QFile::remove(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications/sorvane-test-writer.desktop"));
        WordEditorTest::TearDown();
    }

    static void touch(const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    }
    static void writeScript(const QString& path, const QString& body) {
        QFile script(path);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write((QStringLiteral("#!/bin/sh\n") + body).toUtf8());
        script.close();
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // 编辑文档 on the application page, 进入编辑状态 in its form, then 放弃修改.
    EditingStart enterEditing() {
        auto result = std::make_shared<EditingStart>();
        whenModalShown([result](QWidget* form) {
            form->findChild<QPushButton*>(QStringLiteral("suiButton3"))->click();
            result->hint = form->findChild<QLabel*>(QStringLiteral("LabelHint"))->text();
            const QString copy = static_cast<CompanionEditForm*>(form)->copyPath();
            result->copyKept = !copy.isEmpty() && QFile::exists(copy);
            form->findChild<QPushButton*>(QStringLiteral("suiButton4"))->click();
        });
        dialogs->shown.clear();
        window->page(DocKind::Apply)->findChild<QPushButton*>(QStringLiteral("suiButton1"))->click();
        result->messages = dialogs->messageTexts();
        QFile copy(QDir(window->paths().workTemplateDir()).filePath(QStringLiteral("temp.docx")));
        if (copy.open(QIODevice::ReadOnly))
            result->workingCopy = copy.readAll();
        return *result;
    }
    bool started() const { return QFile::exists(argumentsFile()); }
};

// What the form says once a word processor runs with the copy, and once the one started ended
// at once without an error, having handed the copy on.
const QString kOpened = QStringLiteral("文档的副本已在文字处理程序中打开");
const QString kHandedOn = QStringLiteral("可能把文档的副本交给了已经在运行的文字处理程序");

// A LibreOffice without a display backend (Debian's -nogui) runs invisibly and holds the copy:
// it counts as no word processor, whichever way it is reached, and the message names the build
// to install instead.
TEST_F(WordProcessorStart, ALibreOfficeThatShowsNoWindowIsNotStarted) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    const QByteArray blank = enterEditing().workingCopy;  // no word processor: the copy goes
    ASSERT_FALSE(blank.isEmpty());
    opened.clear();
    const struct {
        const char* name;
        std::function<void(WordProcessorStart&, const QString& soffice)> install;
    } routes[] = {
        {"soffice, a link", [](WordProcessorStart& t, const QString& soffice) { t.linkAsSoffice(soffice); }},
        {"lowriter, a launcher", [](WordProcessorStart& t, const QString& soffice) { t.launcherAsLowriter(soffice); }},
        {"the setting", [](WordProcessorStart&, const QString& soffice) {
             Settings::setValue(QString::fromLatin1(WordEditor::kSetting), QStringLiteral("\"%1\" --writer").arg(soffice));
         }},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.name);
        QDir(bin.path()).removeRecursively();
        QDir().mkpath(bin.path());
        Settings::setValue(QString::fromLatin1(WordEditor::kSetting), QString());
        route.install(*this, office("nogui", false));
        const EditingStart s = enterEditing();
        EXPECT_FALSE(started());
        ASSERT_EQ(s.messages.size(), 1);
        EXPECT_TRUE(s.messages[0].contains(QStringLiteral("libreoffice-writer"))) << s.messages[0].toStdString();
        EXPECT_TRUE(s.messages[0].contains(QDir::toNativeSeparators(work.filePath(QStringLiteral("nogui/program")))))
            << s.messages[0].toStdString();
        EXPECT_FALSE(s.hint.contains(kOpened) || s.hint.contains(kHandedOn));
        EXPECT_FALSE(s.copyKept);
        EXPECT_EQ(s.workingCopy, blank);
        EXPECT_TRUE(opened.isEmpty());  // nor is the desktop asked: it would hand the copy to that one
    }
    Settings::setValue(QString::fromLatin1(WordEditor::kSetting), QString());
}

// A LibreOffice that shows windows gets the copy, however it is reached, and is started so
// that it restores nothing of an earlier session: a copy left by a word processor killed
// mid-edit lay in a folder that is gone, and its recovery window would offer it.
TEST_F(WordProcessorStart, ALibreOfficeThatShowsWindowsGetsTheCopyAndRestoresNothing) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    const struct {
        const char* name;
        std::function<void(WordProcessorStart&)> install;
        QStringList before;  // its arguments before the file
    } routes[] = {
        {"lowriter, a launcher, beside a -nogui soffice",
         [](WordProcessorStart& t) {
             t.launcherAsLowriter(t.office("writer", true));
             t.linkAsSoffice(t.office("nogui", false));  // passed over for the one that shows windows
         },
         {QStringLiteral("--writer"), QStringLiteral("--norestore")}},
        {"soffice, a link", [](WordProcessorStart& t) { t.linkAsSoffice(t.office("writer", true)); },
         {QStringLiteral("--norestore"), QStringLiteral("--writer")}},
        {"the setting",
         [](WordProcessorStart& t) {
             Settings::setValue(QString::fromLatin1(WordEditor::kSetting),
                                QStringLiteral("\"%1\" --writer").arg(t.office("writer", true)));
         },
         {QStringLiteral("--norestore"), QStringLiteral("--writer")}},
        {"the desktop's program for Word files",
         [](WordProcessorStart& t) { t.associate(QStringLiteral("Exec=%1 --writer %U").arg(t.office("writer", true))); },
         {QStringLiteral("--norestore"), QStringLiteral("--writer")}},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.name);
        QDir(bin.path()).removeRecursively();
        QDir().mkpath(bin.path());
        QDir(work.filePath(QStringLiteral("writer"))).removeRecursively();
        QDir(work.filePath(QStringLiteral("nogui"))).removeRecursively();
        Settings::setValue(QString::fromLatin1(WordEditor::kSetting), QString());
        route.install(*this);
        const EditingStart s = enterEditing();
        EXPECT_TRUE(s.messages.isEmpty()) << s.messages.join(u'|').toStdString();
        EXPECT_TRUE(s.hint.contains(kHandedOn));  // the stand-in ends at once, as a second start does
        EXPECT_TRUE(s.copyKept);
        EXPECT_TRUE(QTest::qWaitFor([&] { return started(); }, 5000));
        const QStringList given = arguments();
        EXPECT_EQ(given.mid(0, given.size() - 1), route.before);
        EXPECT_TRUE(given.value(given.size() - 1).endsWith(QStringLiteral("/temp.docx"))) << given.join(u' ').toStdString();
    }
    // Another word processor gets no option of LibreOffice's.
    QFile::remove(argumentsFile());
    Settings::setValue(QString::fromLatin1(WordEditor::kSetting), install("editor"));
    EXPECT_TRUE(enterEditing().messages.isEmpty());
    EXPECT_EQ(arguments().size(), 1);
    Settings::setValue(QString::fromLatin1(WordEditor::kSetting), QString());
}

// The desktop's program for Word files is asked of the desktop (xdg-mime) and started and
// watched as any other: a copy is said to be open only when a program that shows it runs, never
// because the desktop was handed the file.
TEST_F(WordProcessorStart, TheDesktopsProgramForWordFilesIsStartedAndWatched) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    const QString failing = bin.filePath(QStringLiteral("failing-editor"));
    const QString spaced = work.filePath(QStringLiteral("带 空格/editor"));
    const struct {
        const char* name;
        std::function<void(WordProcessorStart&)> install;
        bool opens;
        QStringList arguments;  // given to the program, "FILE" for the copy
        QString said;           // in the message when it does not
    } cases[] = {
        {"no xdg-mime", [](WordProcessorStart&) {}, false, {}, QStringLiteral("没有找到可以编辑 Word 文档的文字处理程序")},
        {"no program for the type", [](WordProcessorStart& t) { t.associate({}); }, false, {},
         QStringLiteral("没有找到可以编辑 Word 文档的文字处理程序")},
        {"a program that ends at once",
         [failing](WordProcessorStart& t) {
             writeScript(failing, QStringLiteral("echo 'no display' >&2\nexit 1\n"));
             t.associate(QStringLiteral("Exec=%1 %f").arg(failing));
         },
         false, {}, QStringLiteral("no display")},
        {"a -nogui LibreOffice",
         [](WordProcessorStart& t) { t.associate(QStringLiteral("Exec=%1 --writer %U").arg(t.office("nogui", false))); },
         false, {}, QStringLiteral("libreoffice-writer")},
        {"a quoted program and field codes",
         [spaced](WordProcessorStart& t) {
             QDir().mkpath(QFileInfo(spaced).absolutePath());
             writeScript(spaced, QStringLiteral("printf '%s\\n' \"$@\" > '%1.part' && mv '%1.part' '%1'\n").arg(t.argumentsFile()));
             t.associate(QStringLiteral("Exec=\"%1\" --new %i --caption %c 100%% %F").arg(spaced));
         },
         true,
         {QStringLiteral("--new"), QStringLiteral("--caption"), QStringLiteral("Writer"), QStringLiteral("100%"),
          QStringLiteral("FILE")},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(bin.path()).removeRecursively();
        QDir().mkpath(bin.path());
        QDir(work.filePath(QStringLiteral("nogui"))).removeRecursively();
        opened.clear();
        c.install(*this);
        const EditingStart s = enterEditing();
        EXPECT_TRUE(opened.isEmpty());
        EXPECT_EQ(s.hint.contains(kHandedOn), c.opens);  // the stand-ins end at once
        EXPECT_EQ(s.copyKept, c.opens);
        if (c.opens) {
            EXPECT_TRUE(s.messages.isEmpty()) << s.messages.join(u'|').toStdString();
            EXPECT_TRUE(QTest::qWaitFor([&] { return started(); }, 5000));
            QStringList given = arguments();
            EXPECT_TRUE(given.value(given.size() - 1).endsWith(QStringLiteral("/temp.docx"))) << given.join(u' ').toStdString();
            given.last() = QStringLiteral("FILE");
            EXPECT_EQ(given, c.arguments);
        } else {
            ASSERT_EQ(s.messages.size(), 1);
            EXPECT_TRUE(s.messages[0].contains(c.said)) << s.messages[0].toStdString();
        }
    }
}

// A word processor that cannot be started, or ends at once with an error, is reported with its
// cause and what it said; the copy goes and the working copy stays as it was.
TEST_F(WordProcessorStart, AStartThatFailsIsToldWithWhatTheProgramSaid) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    const QByteArray blank = enterEditing().workingCopy;
    const QString failing = bin.filePath(QStringLiteral("failing-editor"));
    writeScript(failing, QStringLiteral("echo 'writer: cannot open display :0' >&2\nexit 3\n"));
    const QString crashing = bin.filePath(QStringLiteral("crashing-editor"));
    writeScript(crashing, QStringLiteral("echo 'about to fail'\nkill -SEGV $$\n"));
    const QString notExecutable = bin.filePath(QStringLiteral("not-executable"));
    touch(notExecutable);
    const struct {
        QString setting;
        QStringList said;  // each in the message
    } cases[] = {
        {failing, {QStringLiteral("writer: cannot open display :0"), QStringLiteral("退出码 3"), QStringLiteral("WordEditor")}},
        {crashing, {QStringLiteral("about to fail"), QStringLiteral("信号 11")}},
        {bin.filePath(QStringLiteral("no-such-editor")), {QStringLiteral("no-such-editor"), QStringLiteral("找不到这个程序")}},
        {notExecutable, {QStringLiteral("not-executable"), QStringLiteral("没有运行它的权限")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting.toStdString());
        Settings::setValue(QString::fromLatin1(WordEditor::kSetting), QStringLiteral("\"%1\"").arg(c.setting));
        const EditingStart s = enterEditing();
        ASSERT_EQ(s.messages.size(), 1);
        for (const QString& part : c.said)
            EXPECT_TRUE(s.messages[0].contains(part)) << s.messages[0].toStdString();
        EXPECT_TRUE(s.messages[0].contains(QStringLiteral("文档没有打开，也没有改动"))) << s.messages[0].toStdString();
        EXPECT_FALSE(s.hint.contains(kOpened) || s.hint.contains(kHandedOn));
        EXPECT_FALSE(s.copyKept);
        EXPECT_EQ(s.workingCopy, blank);
    }
    Settings::setValue(QString::fromLatin1(WordEditor::kSetting), QString());
}

// A word processor that ends at once with status 0 may have handed the copy to one already
// running: the form says so, names the copy and what to check when no window shows it, and
// keeps the copy. One that goes on running shows it.
TEST_F(WordProcessorStart, OneThatEndsAtOnceWithoutAnErrorMayHaveHandedTheCopyOn) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    const QString pidFile = bin.filePath(QStringLiteral("pid"));
    const QString running = bin.filePath(QStringLiteral("running-editor"));
    writeScript(running, QStringLiteral("echo $$ > '%1'\nexec sleep 30\n").arg(pidFile));
    const struct {
        QString setting;
        bool handedOn;
    } cases[] = {{install("editor"), true}, {running, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting.toStdString());
        Settings::setValue(QString::fromLatin1(WordEditor::kSetting), QStringLiteral("\"%1\"").arg(c.setting));
        auto hint = std::make_shared<QString>();
        auto copyPath = std::make_shared<QString>();
        whenModalShown([hint, copyPath](QWidget* form) {
            form->findChild<QPushButton*>(QStringLiteral("suiButton3"))->click();
            *hint = form->findChild<QLabel*>(QStringLiteral("LabelHint"))->text();
            *copyPath = static_cast<CompanionEditForm*>(form)->copyPath();
            EXPECT_TRUE(QFile::exists(*copyPath));
            form->findChild<QPushButton*>(QStringLiteral("suiButton4"))->click();
        });
        dialogs->shown.clear();
        window->page(DocKind::Apply)->findChild<QPushButton*>(QStringLiteral("suiButton1"))->click();
        EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
        EXPECT_EQ(hint->contains(kHandedOn), c.handedOn) << hint->toStdString();
        EXPECT_EQ(hint->contains(kOpened), !c.handedOn) << hint->toStdString();
        if (c.handedOn) {
            EXPECT_TRUE(hint->contains(QDir::toNativeSeparators(*copyPath))) << hint->toStdString();
            EXPECT_TRUE(hint->contains(QStringLiteral("如果没有窗口显示这个副本"))) << hint->toStdString();
        }
    }
    if (QFile pid(pidFile); QTest::qWaitFor([&] { return pid.exists(); }, 5000) && pid.open(QIODevice::ReadOnly))
        ::kill(pid_t(pid.readAll().trimmed().toInt()), SIGKILL);  // the test's own stand-in
    Settings::setValue(QString::fromLatin1(WordEditor::kSetting), QString());
}

// The desktop's program is asked for with the window answering meanwhile: a desktop slow to
// answer holds up nothing, and its answer is taken.
TEST_F(WordProcessorStart, TheDesktopIsAskedWithoutFreezingTheWindow) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    const QString go = bin.filePath(QStringLiteral("go"));
    associate(QStringLiteral("Exec=%1 %U").arg(install("editor")));
    // It answers once the window has run a timer of its own, so an answer that comes proves the
    // window went on meanwhile.
    QFile::rename(bin.filePath(QStringLiteral("xdg-mime")), bin.filePath(QStringLiteral("xdg-mime-answer")));
    writeScript(bin.filePath(QStringLiteral("xdg-mime")),
                QStringLiteral("i=0\nwhile [ ! -e '%1' ] && [ $i -lt 400 ]; do sleep 0.05; i=$((i+1)); done\nexec '%2' \"$@\"\n")
                    .arg(go, bin.filePath(QStringLiteral("xdg-mime-answer"))));
    QString shownMeanwhile;
    QTimer answering;
    answering.setInterval(50);
    QObject::connect(&answering, &QTimer::timeout, [&] {
        // The edit form waits for the word processor, and says so.
        if (auto* hint = QApplication::activeModalWidget() ? QApplication::activeModalWidget()->findChild<QLabel*>(QStringLiteral("LabelHint")) : nullptr;
            hint && hint->text().startsWith(QStringLiteral("正在启动"))) {
            shownMeanwhile = hint->text();
            touch(go);
            answering.stop();
        }
    });
    answering.start();
    const EditingStart s = enterEditing();
    answering.stop();
    EXPECT_FALSE(shownMeanwhile.isEmpty());
    EXPECT_TRUE(s.messages.isEmpty()) << s.messages.join(u'|').toStdString();
    EXPECT_TRUE(s.copyKept);
    EXPECT_TRUE(QTest::qWaitFor([&] { return started(); }, 5000));
}

// A desktop entry in a sub-folder of the applications folder is found by its desktop-file ID,
// the sub-folders joined to the name by "-", as the desktop finds it.
TEST_F(WordProcessorStart, ADesktopEntryInASubFolderIsFoundByItsId) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    const struct {
        const char* id;
        const char* path;  // below the applications folder
    } cases[] = {
        {"kde4-sorvanewriter.desktop", "kde4/sorvanewriter.desktop"},
        {"sorvane-office-writer.desktop", "sorvane/office/writer.desktop"},
    };
    const QDir applications(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        QDir(bin.path()).removeRecursively();
        QDir().mkpath(bin.path());
        const QString editor = install("editor");
        writeScript(bin.filePath(QStringLiteral("xdg-mime")), QStringLiteral("echo %1\n").arg(QString::fromLatin1(c.id)));
        const QString entry = applications.filePath(QString::fromLatin1(c.path));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(entry).absolutePath()));
        {
            QFile file(entry);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Writer\nExec=%1 %f\n").arg(editor).toUtf8());
        }
        const EditingStart s = enterEditing();
        EXPECT_TRUE(s.messages.isEmpty()) << s.messages.join(u'|').toStdString();
        EXPECT_TRUE(s.copyKept);
        EXPECT_TRUE(QTest::qWaitFor([&] { return started(); }, 5000));
        QDir(applications.filePath(QString::fromLatin1(c.path).section(u'/', 0, 0))).removeRecursively();
    }
}

TEST(WordEditorSetting, TheLineTheMessageNamesIsTheOneTheProgramReads) {
    // What the message tells the user to write, written by hand into the settings file.
    const QString file =
        QSettings(QSettings::UserScope, QStringLiteral("Velmora科委系统"), QStringLiteral("Sorvane")).fileName();
    QFile::remove(file);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write("[General]\nWordEditor=/opt/editor/bin/writer --new\n");
    written.close();
    EXPECT_EQ(Settings::value(QString::fromLatin1(WordEditor::kSetting)).toString(),
              QStringLiteral("/opt/editor/bin/writer --new"));
    QFile::remove(file);
}

}  // namespace
