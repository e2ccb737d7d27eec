// The program as a test drives it from another process, to be killed at a chosen moment: it
// starts as the program starts (the start form confirmed on the user type stored, the main
// window shown, what the start offers answered from the command line), then does what each line
// of its standard input says and answers each with one line. A line that pauses it answers
// "paused" once the program stands at that moment, and the helper then waits there for its kill.
//
// program_helper <work base> <answer>...   (answers to the start's boxes: yes, no, escape, pause)
//
// Commands: action <name> | fill (a complete application) | type <control> <text> | cell <grid> <row> <column> <text> |
// patent <add button> | companion <slot 0..2> <text> | save <file> | open <file> | wait-record |
// fields | words | state | said | pause-box (at the next box or file dialog) | pause-write (in the
// middle of writing the next record) | quit
#include "app/MainWindow.h"
#include "app/Program.h"
#include "app/Workspace.h"
#include "app/files/RecoveryRecords.h"
#include "app/files/WorkFolders.h"
#include "pages/DocumentPage.h"
#include "platform/AtomicFile.h"
#include "platform/FileMove.h"
#include "support/KeyStroke.h"
#include "support/ScriptedDialogs.h"
#include "support/SmallDocx.h"
#include "tests/app/CompleteApplication.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <iostream>
#include <string>
#include <thread>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

void reply(const QString& line) { std::cout << line.toStdString() << std::endl; }

[[noreturn]] void pauseForKill() {
    reply(QStringLiteral("paused"));
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

// The test's dialogs: scripted, and able to stand still at a box as a clerk who has not answered.
class HelperDialogs : public ScriptedDialogs {
public:
    bool pauseAtBox = false;

protected:
    int showMessage(const QString& text, const QString& caption, int flags) override {
        if (pauseAtBox)
            pauseForKill();
        return ScriptedDialogs::showMessage(text, caption, flags);
    }
    QString askSaveFileName(const QString& title, const QString& folder, const QString& proposedName,
                            const QString& filter) override {
        if (pauseAtBox)
            pauseForKill();
        return ScriptedDialogs::askSaveFileName(title, folder, proposedName, filter);
    }
};

using keystroke::settle;

// Types as the keyboard does, into whatever holds the focus.
void typeText(const QString& text) {
    for (const QChar c : text) {
        QWidget* w = QApplication::focusWidget();
        if (!w)
            return;
        keystroke::typeCharacter(w, c);
    }
}

// Every field of the page shown with what it shows, grids cell by cell.
QJsonObject fieldsOf(const DocumentPage* page) {
    QJsonObject fields;
    if (!page)
        return fields;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        if (auto* grid = qobject_cast<QTableWidget*>(w)) {
            QJsonArray rows;
            for (int r = 0; r < grid->rowCount(); ++r) {
                QJsonArray cells;
                for (int c = 0; c < grid->columnCount(); ++c)
                    cells.append(grid->item(r, c) ? grid->item(r, c)->text() : QString());
                rows.append(cells);
            }
            fields.insert(name, rows);
        } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
            fields.insert(name, line->text());
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
            fields.insert(name, plain->toPlainText());
        } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
            fields.insert(name, rich->toPlainText());
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            fields.insert(name, combo->currentText());
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
            fields.insert(name, spin->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isCheckable()) {
            fields.insert(name, button->isChecked());
        }
    }
    return fields;
}

QString compact(const QJsonObject& o) { return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)); }

QString md5Of(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
               ? QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex())
               : QString();
}

// The newest record's time in the folder of records, invalid when there is none.
QDateTime newestRecord(const QString& workBase) {
    QDateTime newest;
    for (const QFileInfo& file : QDir(QDir(workBase).filePath(QStringLiteral("recovery"))).entryInfoList({QStringLiteral("*.zip")}, QDir::Files))
        if (!newest.isValid() || file.lastModified() > newest)
            newest = file.lastModified();
    return newest;
}

int serve(MainWindow& window, HelperDialogs& dialogs, const QString& workBase) {
    Workspace& workspace = window.workspace();
    std::string raw;
    while (std::getline(std::cin, raw)) {
        const QString line = QString::fromStdString(raw);
        const QString command = line.section(QLatin1Char(' '), 0, 0);
        const QString rest = line.section(QLatin1Char(' '), 1);
        const auto arg = [&](int i) { return line.section(QLatin1Char(' '), i, i); };
        const auto from = [&](int i) { return line.section(QLatin1Char(' '), i); };
        if (command == QLatin1String("action")) {
            window.commandSet().action(rest)->trigger();
            settle();
            reply(QStringLiteral("ok"));
        } else if (command == QLatin1String("fill")) {
            completeapplication::fill(*static_cast<ApplyPage*>(window.page(DocKind::Apply)));
            workspace.setModified(true);
            settle();
            reply(QStringLiteral("ok"));
        } else if (command == QLatin1String("type")) {
            QWidget* field = window.findChild<QWidget*>(arg(1));
            if (!field) {
                reply(QStringLiteral("no field ") + arg(1));
                continue;
            }
            field->setFocus(Qt::OtherFocusReason);
            settle();
            typeText(from(2));
            reply(QStringLiteral("ok"));
        } else if (command == QLatin1String("cell")) {
            auto* grid = window.findChild<QTableWidget*>(arg(1));
            if (!grid) {
                reply(QStringLiteral("no grid ") + arg(1));
                continue;
            }
            grid->setFocus(Qt::OtherFocusReason);
            grid->setCurrentCell(arg(2).toInt(), arg(3).toInt());
            settle();
            typeText(from(4));
            if (QWidget* w = QApplication::focusWidget())
                QTest::keyClick(w, Qt::Key_Return);  // the cell takes what was typed
            settle();
            reply(QStringLiteral("ok"));
        } else if (command == QLatin1String("patent")) {
            window.findChild<QPushButton*>(rest)->click();
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                reply(QStringLiteral("no dialog"));
                continue;
            }
            for (const auto& [name, text] : {std::pair{"patent_name", "城市管网监测专利"}, {"patent_inventor", "李明"}, {"patent_applyer", "城市大学"}})
                dialog->findChild<QLineEdit*>(u(name))->setText(u(text));
            for (const auto& [name, item] : {std::pair{"patent_nation", 0}, {"patent_kind", 0}, {"patent_state", 3}})
                dialog->findChild<QComboBox*>(u(name))->setCurrentIndex(item);
            dialog->findChild<QPushButton*>(QStringLiteral("patent_ok"))->click();
            settle();
            reply(QStringLiteral("ok"));
        } else if (command == QLatin1String("companion")) {
            // What 保存修改 of the edit form does: the edited file written back over the working copy.
            const auto slot = static_cast<WorkFolders::Companion>(arg(1).toInt());
            const DocumentState& state = workspace.state();
            const QString& name = slot == WorkFolders::Companion::ApplyAttachment ? state.attachFileName
                                  : slot == WorkFolders::Companion::TechReport    ? state.techReportFile
                                                                                  : state.workReportFile;
            const QString copy = WorkFolders::workingCopy(workspace.paths(), slot, name);
            const QByteArray bytes = smalldocx::bytes(smalldocx::paragraph(from(2)));
            AtomicFile::write(copy, [&](const QString& temp) { FileMove::writeWhole(temp, bytes); });
            workspace.setModified(true);
            settle();
            reply(QStringLiteral("ok"));
        } else if (command == QLatin1String("save")) {
            dialogs.fileAnswers << rest;
            window.commandSet().action(QStringLiteral("S1"))->trigger();
            settle();
            reply(QStringLiteral("ok"));
        } else if (command == QLatin1String("open")) {
            dialogs.fileAnswers << rest;
            window.commandSet().action(QStringLiteral("O1"))->trigger();
            settle();
            reply(QStringLiteral("ok"));
        } else if (command == QLatin1String("pause-write")) {
            RecoveryRecords::setWriteWatchForTests([](const QString&) { pauseForKill(); });
            reply(QStringLiteral("ok"));
        } else if (command == QLatin1String("wait-record")) {
            // A record written after this moment, once the typing has paused.
            const QDateTime asked = QDateTime::currentDateTime().addMSecs(-50);
            const bool recorded = QTest::qWaitFor([&] {
                const QDateTime newest = newestRecord(workBase);
                return newest.isValid() && newest >= asked;
            }, 15000);
            QTest::qWait(100);
            reply(recorded ? QStringLiteral("recorded") : QStringLiteral("no record"));
        } else if (command == QLatin1String("fields")) {
            reply(compact(fieldsOf(window.shownPage())));
        } else if (command == QLatin1String("words")) {
            QJsonObject words;
            for (const auto slot : {WorkFolders::Companion::ApplyAttachment, WorkFolders::Companion::TechReport,
                                    WorkFolders::Companion::WorkReport})
                for (const char* ext : {".docx", ".doc"})
                    if (const QString copy = WorkFolders::workingCopy(workspace.paths(), slot, u(ext)); QFileInfo(copy).isFile())
                        words.insert(QFileInfo(copy).fileName(), md5Of(copy));
            reply(compact(words));
        } else if (command == QLatin1String("state")) {
            const DocumentState& state = workspace.state();
            reply(compact({{QStringLiteral("modified"), state.docModified},
                           {QStringLiteral("file"), state.curFileName},
                           {QStringLiteral("kind"), int(state.curDocType)},
                           {QStringLiteral("caption"), window.windowTitle()}}));
        } else if (command == QLatin1String("said")) {
            QJsonArray said;
            for (const ScriptedDialogs::Shown& box : dialogs.shown)
                if (box.kind == QLatin1String("message"))
                    said.append(QJsonObject{{QStringLiteral("caption"), box.caption}, {QStringLiteral("text"), box.text}});
            dialogs.shown.clear();
            reply(QString::fromUtf8(QJsonDocument(said).toJson(QJsonDocument::Compact)));
        } else if (command == QLatin1String("pause-box")) {
            dialogs.pauseAtBox = true;
            reply(QStringLiteral("ok"));
        } else if (command == QLatin1String("quit")) {
            dialogs.answers = {Dialogs::IdNo};  // a document not saved is given up, as the clerk's 否 does
            window.close();
            settle();
            reply(window.isVisible() ? QStringLiteral("still open") : QStringLiteral("bye"));
            return 0;
        } else {
            reply(QStringLiteral("unknown ") + command);
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Program::setupApplication(app);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2)
        return 2;
    auto owned = std::make_unique<HelperDialogs>();
    HelperDialogs& dialogs = *owned;
    Dialogs::install(std::move(owned));
    for (const QString& answer : args.mid(2)) {
        if (answer == QLatin1String("yes"))
            dialogs.answers << Dialogs::IdYes;
        else if (answer == QLatin1String("no"))
            dialogs.answers << Dialogs::IdNo;
        else if (answer == QLatin1String("escape"))
            dialogs.answers << ScriptedDialogs::EscapeKey;
        else if (answer == QLatin1String("pause"))
            dialogs.pauseAtBox = true;
    }
    // The start form, confirmed on the user type stored.
    QTimer confirm;
    QObject::connect(&confirm, &QTimer::timeout, [] {
        if (auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            form->accept();
    });
    confirm.start(10);
    std::unique_ptr<MainWindow> window = Program::startMainWindow(Paths{QStringLiteral(SORVANE_BIN_DIR), args.at(1)});
    confirm.stop();
    if (!window)
        return 3;
    window->show();
    // What the start tells and offers comes over the window once it is shown.
    QTest::qWait(300);
    reply(QStringLiteral("started"));
    return serve(*window, dialogs, args.at(1));
}
