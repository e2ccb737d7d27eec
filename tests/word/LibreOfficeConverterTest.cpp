// The converter around soffice, run against a stand-in script: a start that ends without
// writing the output is tried once more, and a conversion that fails twice says what soffice
// printed and how it ended.
#include "platform/AppError.h"
#include "platform/word/LibreOffice.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A stand-in for soffice: logs each start's files, answers "--version", then runs behaviour
// with $outdir, $ext and $files set as soffice's arguments give them.
const char kScript[] = R"(#!/bin/sh
here=$(dirname "$0")
[ "$1" = "--version" ] && { echo "LibreOffice 7.4.7.2"; exit 0; }
outdir=; ext=; files=; profile=
while [ $# -gt 0 ]; do
  case "$1" in
    -env:UserInstallation=file://*) profile=${1#-env:UserInstallation=file://}; shift ;;
    --outdir) outdir=$2; shift 2 ;;
    --convert-to) ext=${2%%:*}; shift 2 ;;
    -*) shift ;;
    *) files="$files $1"; shift ;;
  esac
done
echo "start:$files" >> "$here/starts.log"
convert() { for f in $files; do b=$(basename "$f"); echo converted > "$outdir/${b%.*}.$ext"; done; }
)";

class LibreOfficeConverter : public ::testing::Test {
protected:
    void TearDown() override { word::LibreOffice::setExecutableForTests({}); }

    // The behaviour is appended after the argument parsing, so it can use $files, $outdir, $ext,
    // $profile and the convert function. Opening for writing truncates the file, so a test may
    // call this again to replace the script.
    void standIn(const char* behaviour) {
        const QString script = dir.filePath(QStringLiteral("soffice"));
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(kScript) + behaviour + "\n");
        // Closed before it is run: the buffered text must reach the file, and Linux refuses to
        // execute a file still open for writing.
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        word::LibreOffice::setExecutableForTests(script);
    }
    QString source(const char* name) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("text");
        return path;
    }
    // One entry for each conversion start; the script answers --version and exits before it
    // reaches the log. A missing log counts as no starts.
    QStringList starts() {
        QFile log(dir.filePath(QStringLiteral("starts.log")));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    QString out() const { return dir.filePath(QStringLiteral("out")); }

    QTemporaryDir dir;
};

TEST_F(LibreOfficeConverter, FirstStartOnAFreshProfileThatConvertsNothingIsTriedAgain) {
    // The first start sets the profile up and ends (as soffice's restart after it does).
    standIn(R"(if [ ! -e "$profile/set-up" ]; then touch "$profile/set-up"; echo "profile set up"; exit 81; fi
convert)");
    // The first start finds no marker in the profile, leaves one and exits with 81 and no output;
    // the second finds it and converts both files. This works only if both starts are given the
    // same profile folder.
    const QStringList outputs =
        word::LibreOffice::convert({source("a.docx"), source("b.docx")}, QStringLiteral("txt:Text"), out());
    ASSERT_EQ(outputs.size(), 2);
    for (const QString& output : outputs)
        EXPECT_TRUE(QFile::exists(output)) << output.toStdString();
    EXPECT_EQ(starts().size(), 2);
}

TEST_F(LibreOfficeConverter, OnlyTheFilesLeftUnconvertedAreTriedAgain) {
    // The first start converts the first file only.
    standIn(R"(if [ ! -e "$profile/once" ]; then touch "$profile/once"; set -- $files; files=" $1"; fi
convert)");
    const QString a = source("a.docx"), b = source("b.docx");
    word::LibreOffice::convert({a, b}, QStringLiteral("txt:Text"), out());
    // The log line is written before the behaviour cuts $files down, so the first entry lists a
    // and b though only a is converted. The script puts a blank before each path, hence the one
    // after the colon.
    EXPECT_EQ(starts(), (QStringList{QStringLiteral("start: ") + a + QLatin1Char(' ') + b, QStringLiteral("start: ") + b}));
}

TEST_F(LibreOfficeConverter, TwoMissesFailWithWhatSofficeSaidAndHowItEnded) {
    // The second script exits with 134 itself, so it ends with a code like any other. The third
    // kills its own shell, which leaves neither an exit code nor any text. The first two print to
    // stdout and stderr respectively, and both streams must reach the message.
    const struct {
        const char* behaviour;
        const char* status;
        const char* printed;
    } cases[] = {
        // soffice ends with 0 when a document cannot be loaded.
        {"echo 'Error: source file could not be loaded'; exit 0", "soffice 退出码 0", "Error: source file could not be loaded"},
        {"echo 'Fatal exception: Signal 6' >&2; exit 134", "soffice 退出码 134", "Fatal exception: Signal 6"},
        {"kill -SEGV $$", "soffice 异常终止", "没有输出"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // The script appends to its log, so the starts of the case before would be added to this
        // one's count.
        QFile::remove(dir.filePath(QStringLiteral("starts.log")));
        standIn(c.behaviour);
        const QString document = source("验收.docx");
        try {
            word::LibreOffice::convert({document}, QStringLiteral("txt:Text"), out());
            ADD_FAILURE() << "converted";
        } catch (const AppError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("LibreOffice 未能转换文档“") + document)) << e.what();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.status))) << e.what();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.printed))) << e.what();
        }
        EXPECT_EQ(starts().size(), 2);
    }
}

}  // namespace

namespace {

// Which LibreOffice a word processor's command starts, and whether that build can show a
// window: Debian's -nogui build has no display backend and runs invisibly.
class LibreOfficeBuild : public ::testing::Test {
protected:
    void file(const QString& relative, const QByteArray& content = {}, bool executable = false) {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        if (executable)
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    QTemporaryDir dir;
};

TEST_F(LibreOfficeBuild, ItsProgramFolderIsFoundThroughLinksAndLauncherScripts) {
    file(QStringLiteral("office/program/soffice"), "#!/bin/sh\n", true);
    file(QStringLiteral("office/program/soffice.bin"));
    file(QStringLiteral("other/program/soffice"), "#!/bin/sh\n", true);  // no soffice.bin: not LibreOffice's
    const QString program = dir.filePath(QStringLiteral("office/program"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("office/program/soffice")), dir.filePath(QStringLiteral("soffice"))));
    // A launcher script counts when it names a soffice that has soffice.bin beside it, quoted or
    // not. Naming soffice.bin directly does not count, nor does the right path in a file that does
    // not begin with "#!". The ELF literal is split because the E would otherwise be read as part
    // of the hex escape.
    const struct {
        const char* name;
        QByteArray script;  // empty: the file is there already
        QString folder;
    } cases[] = {
        {"office/program/soffice", {}, program},
        {"soffice", {}, program},
        {"lowriter", "#!/bin/sh\n" + QFile::encodeName(program) + "/soffice --writer \"$@\"\n", program},
        {"quoted", "#!/bin/sh\nexec \"" + QFile::encodeName(program) + "/soffice\" --writer \"$@\"\n", program},
        {"other-writer", "#!/bin/sh\n" + QFile::encodeName(dir.filePath(QStringLiteral("other/program"))) + "/soffice \"$@\"\n", {}},
        {"bin-named", "#!/bin/sh\n" + QFile::encodeName(program) + "/soffice.bin \"$@\"\n", {}},
        {"editor", "#!/bin/sh\nexec some-editor \"$@\"\n", {}},
        {"not-a-script", "\x7f" "ELF " + QFile::encodeName(program) + "/soffice", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first two rows use the launcher and the link made above; writing to the link would
        // overwrite the launcher it leads to.
        if (!c.script.isEmpty())
            file(QString::fromLatin1(c.name), c.script, true);
        EXPECT_EQ(word::LibreOffice::programFolderOf(dir.filePath(QString::fromLatin1(c.name))), c.folder);
    }
    EXPECT_EQ(word::LibreOffice::programFolderOf(dir.filePath(QStringLiteral("missing"))), QString());
}

TEST_F(LibreOfficeBuild, OnlyABuildWithADisplayBackendShowsWindows) {
    // The files are empty, so the answer can come only from their names. The svp and headless
    // plugins do not count as a display, but one other plugin beside them is enough, as the X11
    // row shows. The Windows name has no "lib" prefix.
    const struct {
        const char* name;
        QStringList files;
        bool shows;
    } cases[] = {
        {"nogui", {QStringLiteral("soffice.bin"), QStringLiteral("libmergedlo.so")}, false},
        {"headless only", {QStringLiteral("libvclplug_svplo.so"), QStringLiteral("libvclplug_headlesslo.so")}, false},
        {"X11", {QStringLiteral("libvclplug_svplo.so"), QStringLiteral("libvclplug_genlo.so")}, true},
        {"GTK", {QStringLiteral("libvclplug_gtk3lo.so")}, true},
        {"Windows", {QStringLiteral("vclplug_winlo.dll")}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = QString::fromLatin1(c.name);
        QDir().mkpath(dir.filePath(folder));
        for (const QString& name : c.files)
            file(folder + QLatin1Char('/') + name);
        EXPECT_EQ(word::LibreOffice::showsWindows(dir.filePath(folder)), c.shows);
    }
}

}  // namespace
