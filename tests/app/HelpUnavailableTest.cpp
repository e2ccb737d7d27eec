// Help that cannot be shown says so and names its file, for either help command.
#include "AppFixture.h"

#include <QDir>

namespace {

class HelpUnavailable : public AppFixture {
protected:
    // Runs a help command and returns the one message it showed.
    ScriptedDialogs::Shown help(const char* command) {
        dialogs->shown.clear();
        action(command)->trigger();
        EXPECT_EQ(dialogs->shown.size(), 1) << command;
        return dialogs->shown.value(0);
    }
};

TEST_F(HelpUnavailable, WithoutABrowserTheMessageNamesTheHelpFile) {
    start(QStringLiteral("personal"));
    DesktopLauncher::setOpenerForTests([](const QString&) { return false; });
    const struct {
        const char* command;
        const char* file;
    } cases[] = {{"C2", "NorvikHhelp.html"}, {"N17", "code_hlp.html"}};
    for (const auto& c : cases) {
        const ScriptedDialogs::Shown shown = help(c.command);
        const QString file = QDir::toNativeSeparators(QDir(QStringLiteral(SORVANE_BIN_DIR)).filePath(
            QStringLiteral("Template/help/") + QString::fromLatin1(c.file)));
        EXPECT_TRUE(shown.text.contains(file)) << shown.text.toStdString();
        EXPECT_TRUE(shown.text.contains(QStringLiteral("无法打开帮助文件"))) << shown.text.toStdString();
        EXPECT_EQ(shown.flags, Dialogs::Ok | Dialogs::IconWarning);
    }
}

TEST_F(HelpUnavailable, AMissingHelpFileIsNamedAndNotHandedToTheDesktop) {
    // A program folder without the help files.
    QTemporaryDir program;
    startIn(program.path(), QStringLiteral("personal"));
    const ScriptedDialogs::Shown shown = help("C2");
    EXPECT_TRUE(shown.text.contains(QStringLiteral("找不到帮助文件"))) << shown.text.toStdString();
    EXPECT_TRUE(shown.text.contains(QDir::toNativeSeparators(program.filePath(QStringLiteral("Template/help/NorvikHhelp.html")))))
        << shown.text.toStdString();
    EXPECT_TRUE(opened.isEmpty());
}

}  // namespace
