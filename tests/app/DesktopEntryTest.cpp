// The command a desktop entry runs to open a file: its Exec line split as a desktop splits it,
// its field codes filled in.
#include "app/DesktopEntry.h"
#include "support/QtPrinters.h"

#include <QFile>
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

}  // namespace
