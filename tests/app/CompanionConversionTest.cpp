// An ODF file taken at the offer of 保存修改 is converted by LibreOffice, which may take a minute or
// two: a stand-in converter that takes its time shows the form working and the clerk stopping it.
#include "CompanionOtherFiles.h"
#include "platform/word/LibreOffice.h"

#include <QFile>
#include <QProgressBar>
#include <QTimer>

#include <csignal>
#include <memory>

namespace {

using namespace companionedit;

// True once process id has ended (a child nobody waited for yet counts as ended too).
bool ended(pid_t id) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(id));
    if (::kill(id, 0) != 0 || !stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
}

class CompanionConversion : public CompanionOtherFiles {
protected:
    void SetUp() override {
        CompanionOtherFiles::SetUp();
        // Answers the question for its version at once; a conversion starts a child of its own,
        // as soffice starts the converter, tells both and waits ten seconds, converting nothing.
        const QString script = out.filePath(QStringLiteral("soffice"));
        smalldocx::write(script, QStringLiteral("#!/bin/sh\n"
                                                "case \"$1\" in --version) echo 'LibreOffice 7.4'; exit 0;; esac\n"
                                                "sleep 10 &\n"
                                                "echo $$ $! > '%1.part' && mv '%1.part' '%1'\n"
                                                "wait\n")
                                     .arg(converters)
                                     .toUtf8());
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        word::LibreOffice::setExecutableForTests(script);
    }
    void TearDown() override {
        word::LibreOffice::setExecutableForTests({});
        CompanionOtherFiles::TearDown();
    }
    // The converter's processes, as it told them (none before it started).
    QList<pid_t> converterProcesses() const {
        QList<pid_t> ids;
        for (const QByteArray& id : read(converters).trimmed().split(' '))
            if (id.toInt() > 0)
                ids << pid_t(id.toInt());
        return ids;
    }

    const QString converters = out.filePath(QStringLiteral("converters"));
};

// What the clerk saw while the conversion ran, and did.
struct Watched {
    bool shown = false;         // a progress box stood over the form, modal
    QString text;               // what it said
    bool barMoves = false;      // its bar shows work of unknown length
    bool formStartedNothing = true;  // 放弃修改 pressed meanwhile started nothing
    QList<pid_t> converters;    // the converter's processes running as the clerk stopped it
};

// 是 at the offer of an ODF file saved in the home folder: the conversion shows a box over the form,
// naming the file, with a moving bar; the form starts nothing meanwhile; 停止 (or Escape) ends
// the converter and what it started at once, and a box says it stopped; the copy, its folder,
// the working file and the document are as they were, and the form stays open.
TEST_F(CompanionConversion, TheConversionShowsItWorksAndTheClerkMayStopIt) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    window->state().docModified = false;
    const QByteArray blank = read(workingCopy("temp.docx"));
    const QString inHome = QDir(home.path).filePath(QStringLiteral("temp.odt"));
    const struct {
        const char* name;
        bool byEscape;  // else the button
    } cases[] = {{"停止", false}, {"Escape", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(converters);
        QFile::remove(inHome);
        wordProcessorSavesInHome({{odt, QStringLiteral("temp.odt")}}, false);
        auto watched = std::make_shared<Watched>();
        const auto watchTheConversion = [this, watched, byEscape = c.byEscape] {
            auto* timer = new QTimer(qApp);
            timer->setInterval(10);
            auto tries = std::make_shared<int>(0);
            ScriptedDialogs* shown = dialogs;
            QObject::connect(timer, &QTimer::timeout, [this, timer, tries, watched, shown, byEscape] {
                QWidget* box = QApplication::activeModalWidget();
                const bool found = box && box->objectName() == QLatin1String("ProgressBox") &&
                                   !converterProcesses().isEmpty();
                if (!found && ++*tries < 500)
                    return;
                timer->stop();
                timer->deleteLater();
                if (!found)
                    return;
                watched->shown = box->isVisible() && box->windowModality() != Qt::NonModal;
                watched->text = box->findChild<QLabel*>()->text();
                const auto* bar = box->findChild<QProgressBar*>();
                watched->barMoves = bar && bar->minimum() == 0 && bar->maximum() == 0;
                auto* form = qobject_cast<CompanionEditForm*>(box->parentWidget());
                const qsizetype said = shown->shown.size();
                if (form)
                    form->findChild<QPushButton*>(QStringLiteral("suiButton4"))->click();
                watched->formStartedNothing = form && form->isVisible() && shown->shown.size() == said;
                watched->converters = converterProcesses();
                if (byEscape)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                else
                    box->findChild<QPushButton*>(QStringLiteral("ButtonStop"))->click();
            });
            timer->start();
        };
        // The copy and its folder before the take and after it.
        struct Copy {
            QByteArray bytes;
            QStringList folder;
        };
        QList<Copy> copies;
        const auto seeTheCopy = [&copies] {
            const QString copy = static_cast<CompanionEditForm*>(QApplication::activeModalWidget())->copyPath();
            copies.append({read(copy), QDir(QFileInfo(copy).absolutePath()).entryList(QDir::Files | QDir::Hidden)});
        };
        const Run run = editAndPress(button(DocKind::Apply, "suiButton1"), false, {},
                                     {{"suiButton1", {Dialogs::IdYes}, [&] {
                                           seeTheCopy();
                                           watchTheConversion();
                                       }},
                                      {nullptr, {}, seeTheCopy}},
                                     inHome);
        ASSERT_EQ(run.steps.size(), 2);
        EXPECT_TRUE(watched->shown) << "no progress box over the form";
        EXPECT_TRUE(watched->text.contains(QStringLiteral("“%1”").arg(QDir::toNativeSeparators(inHome)))) << watched->text.toStdString();
        EXPECT_TRUE(watched->barMoves);
        EXPECT_TRUE(watched->formStartedNothing);
        ASSERT_EQ(watched->converters.size(), 2);
        for (const pid_t id : watched->converters)
            EXPECT_TRUE(ended(id)) << "the converter's process " << id << " runs on";

        const QStringList said = run.steps[0].said;
        ASSERT_EQ(said.size(), 2) << said.join(u'|').toStdString();
        EXPECT_TRUE(said[1].contains(QStringLiteral("转换已停止"))) << said[1].toStdString();
        EXPECT_TRUE(said[1].contains(QStringLiteral("文档和副本都没有改动"))) << said[1].toStdString();
        EXPECT_TRUE(run.steps[0].formOpen);
        ASSERT_EQ(copies.size(), 2);
        EXPECT_EQ(copies[1].bytes, copies[0].bytes) << "the copy changed";
        EXPECT_EQ(copies[1].folder, copies[0].folder);
        EXPECT_EQ(read(workingCopy("temp.docx")), blank);
        EXPECT_FALSE(window->state().docModified);
        EXPECT_EQ(read(inHome), odtBytes);
    }
}

}  // namespace
