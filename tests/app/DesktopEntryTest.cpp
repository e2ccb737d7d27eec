// The command a desktop entry runs to open a file: its Exec line split as a desktop splits it,
// its field codes filled in; and the entry of a desktop-file ID, found as the desktop finds it.
#include "app/DesktopEntry.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(DesktopEntry, TheExecLineOpensTheFile) {
    QTemporaryDir dir;
    const QString entry = dir.filePath(QStringLiteral("editor.desktop"));
    const QString file = QStringLiteral("/tmp/带 空格/temp.docx");
    const struct {
        const char* lines;       // of the entry, after its group line
        QStringList command;     // "FILE" for the file, "ENTRY" for the entry's path
    } cases[] = {
        {"Exec=soffice --writer %U", {"soffice", "--writer", "FILE"}},
        {"Exec=\"/opt/my editor/ed\" %f", {"/opt/my editor/ed", "FILE"}},
        {"Exec=ed --title=\"a \\\"b\\\" \\\\\\\\c\" %u", {"ed", "--title=a \"b\" \\c", "FILE"}},  // a backslash: four
        {"Exec=ed", {"ed", "FILE"}},
        {"Exec=env A=1 ed %F --new", {"env", "A=1", "ed", "FILE", "--new"}},
        {"Name=编辑器\nIcon=ed.png\nExec=ed %i %c %k %d 100%%", {"ed", "--icon", "ed.png", "编辑器", "ENTRY", "100%", "FILE"}},
        {"Exec=ed %i", {"ed", "FILE"}},  // no icon
        {"Exec=/opt/two\\swords --x", {"/opt/two", "words", "--x", "FILE"}},
        {"Name=Ed", {}},
        {"Exec=\n[Desktop Action new]\nExec=ed --new %U", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        QFile written(entry);
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        written.write("[Desktop Entry]\nType=Application\n" + QByteArray(c.lines) + "\n");
        written.close();
        QStringList expected = c.command;
        expected.replaceInStrings(QStringLiteral("FILE"), file).replaceInStrings(QStringLiteral("ENTRY"), entry);
        EXPECT_EQ(DesktopEntry::commandFor(entry, file), expected);
    }
    EXPECT_TRUE(DesktopEntry::commandFor(dir.filePath(QStringLiteral("missing.desktop")), file).isEmpty());
}

// A desktop-file ID is the entry's path below an applications folder with each "/" made a
// "-": "kde4-foo.desktop" may be "kde4/foo.desktop". The first folder that holds it wins.
TEST(DesktopEntry, AnIdFindsItsEntryInTheFirstFolderThatHoldsIt) {
    QTemporaryDir dir;
    const QString user = dir.filePath(QStringLiteral("user/applications"));
    const QString system = dir.filePath(QStringLiteral("system/applications"));
    const QStringList entries = {
        QStringLiteral("system/applications/writer.desktop"),
        QStringLiteral("system/applications/kde4/writer.desktop"),
        QStringLiteral("system/applications/org.example-office/writer-new.desktop"),
        QStringLiteral("system/applications/a/b/c.desktop"),
        QStringLiteral("system/applications/both.desktop"),
        QStringLiteral("user/applications/both.desktop"),
        QStringLiteral("system/outside.desktop"),
    };
    for (const QString& entry : entries) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(dir.filePath(entry)).absolutePath()));
        QFile file(dir.filePath(entry));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const struct {
        const char* id;
        const char* found;  // below the temporary folder; nullptr for none
    } cases[] = {
        {"writer.desktop", "system/applications/writer.desktop"},
        {"kde4-writer.desktop", "system/applications/kde4/writer.desktop"},
        {"org.example-office-writer-new.desktop", "system/applications/org.example-office/writer-new.desktop"},
        {"a-b-c.desktop", "system/applications/a/b/c.desktop"},
        {"both.desktop", "user/applications/both.desktop"},
        {"kde5-writer.desktop", nullptr},
        {"..-outside.desktop", nullptr},
        {"../outside.desktop", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(DesktopEntry::locate(QString::fromUtf8(c.id), {user, system}),
                  c.found ? QFileInfo(dir.filePath(QString::fromUtf8(c.found))).absoluteFilePath() : QString());
    }
}

}  // namespace
