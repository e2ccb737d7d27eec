// The word processor for the companion files: found by its usual command names when no
// setting names one, and when none is found at all, the message says where to name it.
#include "AppFixture.h"
#include "pages/DocumentPage.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>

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
    EXPECT_TRUE(WordEditor::open(file));
    EXPECT_EQ(arguments(), QStringList{file});
    EXPECT_TRUE(opened.isEmpty());  // not handed to the desktop
}

TEST_F(WordEditorTest, TheSettingComesBeforeAnInstalledOne) {
    install("lowriter");
    Settings::setValue(QString::fromLatin1(WordEditor::kSetting), bin.filePath(QStringLiteral("missing-editor")));
    EXPECT_FALSE(WordEditor::open(work.filePath(QStringLiteral("x.docx"))));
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
