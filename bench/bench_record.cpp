// The record of unsaved changes: what it costs the window's thread (the page read into a
// document) beside the whole record written on its own thread, for a full application with a
// 30 MB Word file and for a completion report of 3,000 long records; and the longest a key
// waits while the clerk types with records being taken, beside the same typing with no record.
#include "app/DocumentRecorder.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "app/files/RecoveryRecords.h"
#include "app/files/WorkFolders.h"
#include "platform/AppError.h"
#include "support/BenchTable.h"
#include "support/BenchWindow.h"
#include "tests/app/CompleteApplication.h"
#include "tests/app/LargeReport.h"
#include "tests/support/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr qint64 kWordFileBytes = 30 * 1024 * 1024;

ScriptedDialogs& dialogs() { return static_cast<ScriptedDialogs&>(Dialogs::get()); }

class Fixtures {
public:
    // A full application, never saved, its Word file 30 MB.
    MainWindow& application() {
        if (!application_) {
            application_ = makeWindow(QStringLiteral("application"));
            application_->commandSet().action(QStringLiteral("A2"))->trigger();
            completeapplication::fill(*static_cast<ApplyPage*>(application_->page(DocKind::Apply)));
            QFile copy(WorkFolders::workingCopy(application_->paths(), WorkFolders::Companion::ApplyAttachment));
            if (!copy.open(QIODevice::WriteOnly))
                throw AppError(QStringLiteral("no working copy"));
            QByteArray bytes(kWordFileBytes, '\0');
            QRandomGenerator(89).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);  // as packed as a .docx
            copy.write(bytes);
        }
        return *application_;
    }
    // A completion report of 3,000 long records, opened.
    MainWindow& report() {
        if (!report_) {
            const QString file = root_.filePath(QStringLiteral("report.zip"));
            const QString blanks = QCoreApplication::applicationDirPath() + QStringLiteral("/Template/");
            largereport::write(file, root_.filePath(QStringLiteral("made")), 3000, blanks + QStringLiteral("jsbg.docx"),
                               blanks + QStringLiteral("gzbg.docx"));
            report_ = makeWindow(QStringLiteral("report"));
            dialogs().fileAnswers << file;
            report_->commandSet().action(QStringLiteral("O1"))->trigger();
            if (report_->state().curDocType != DocKind::FinishReporting)
                throw AppError(QStringLiteral("the report did not open"));
        }
        return *report_;
    }
    QString path(const QString& name) const { return root_.filePath(name); }

private:
    std::unique_ptr<MainWindow> makeWindow(const QString& work) const {
        return bench::shownWindow(QStringLiteral("personal"), root_.filePath(work));
    }

    QTemporaryDir root_;
    std::unique_ptr<MainWindow> application_;
    std::unique_ptr<MainWindow> report_;
};

std::unique_ptr<Fixtures> fixtures;

MainWindow& windowOf(int document) { return document == 0 ? fixtures->application() : fixtures->report(); }
const char* fieldOf(int document) { return document == 0 ? "EDtitle" : "EDfinapplyer1"; }

template <typename Body>
void guarded(benchmark::State& state, Body body) {
    try {
        body();
    } catch (const AppError& e) {
        state.SkipWithError(e.message().toStdString().c_str());
    }
}

// The window's part of a record: the page read into a document of its own.
void BM_RecordTake(benchmark::State& state) {
    guarded(state, [&] {
        MainWindow& window = windowOf(int(state.range(0)));
        for (auto _ : state)
            benchmark::DoNotOptimize(window.workspace().currentContents());
    });
}
BENCHMARK(BM_RecordTake)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole record: the page read, serialised, packed with its Word files, written and flushed.
void BM_RecordWrite(benchmark::State& state) {
    guarded(state, [&] {
        MainWindow& window = windowOf(int(state.range(0)));
        const QString target = fixtures->path(QStringLiteral("record-%1.zip").arg(state.range(0)));
        RecoveryRecords::Origin origin;
        origin.name = QStringLiteral("document");
        for (auto _ : state)
            RecoveryRecords::write(target, window.workspace().currentContents(), origin, QDateTime::currentDateTime(),
                                   [] { return false; });
        state.counters["MB"] = double(QFileInfo(target).size()) / (1024 * 1024);
    });
}
BENCHMARK(BM_RecordWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The clerk types into a field of the document: a key every 60 ms for 5 s (the longest a
// change waits for its record passes, so a record is taken amid the typing), a pause of 1.2 s
// (a record is taken in the pause), then 20 keys more. A key's wait: how late the window's thread
// came to it past the moment it was pressed, and its handling. The longest, with records on
// (range 1) or none.
void BM_KeyWait(benchmark::State& state) {
    guarded(state, [&] {
        MainWindow& window = windowOf(int(state.range(0)));
        std::unique_ptr<DocumentRecorder> recorder;
        if (state.range(1))
            recorder = std::make_unique<DocumentRecorder>(window.workspace());
        auto* field = window.findChild<QLineEdit*>(QString::fromLatin1(fieldOf(int(state.range(0)))));
        if (!field)
            throw AppError(QStringLiteral("no field"));
        double longest = 0;
        int records = 0;
        if (recorder)
            QObject::connect(recorder.get(), &DocumentRecorder::recorded, [&] { ++records; });
        for (auto _ : state) {
            field->setFocus();
            field->clear();
            QElapsedTimer clock;
            clock.start();
            qint64 due = 0;
            for (int key = 0; key < 105; ++key) {
                due += key == 84 ? 1200 : 60;
                if (const qint64 now = clock.elapsed(); now < due) {
                    QEventLoop wait;
                    QTimer::singleShot(int(due - now), &wait, &QEventLoop::quit);
                    wait.exec();
                }
                QTest::keyClick(field, char('a' + key % 26));
                QApplication::processEvents();
                longest = std::max(longest, double(clock.elapsed() - due));
            }
            // What is still being written ends before the next round.
            QTest::qWait(DocumentRecorder::kPauseMs + 500);
        }
        state.counters["longest ms"] = longest;
        state.counters["records"] = records;
        window.workspace().setModified(false);
    });
}
BENCHMARK(BM_KeyWait)->Args({0, 1})->Args({0, 0})->Args({1, 1})->Args({1, 0})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

const benchtable::Row kTable[] = {
    {"Record of a full application with a 30 MB Word file: the window's part (reference: the whole record written on its own thread)",
     "BM_RecordTake/0", "BM_RecordWrite/0", {benchtable::Goal::ProgramAtMost, 50}},
    {"Record of a completion report of 3,000 long records: the window's part (reference: the whole record written)",
     "BM_RecordTake/1", "BM_RecordWrite/1", {benchtable::Goal::ProgramAtMost, 50}},
    {"Longest wait of a key typed into a full application, records taken (reference: no record)", "BM_KeyWait/0/1",
     "BM_KeyWait/0/0", {benchtable::Goal::ProgramAtMost, 100}, "longest ms"},
    {"Longest wait of a key typed into a report of 3,000 long records, records taken (reference: no record)",
     "BM_KeyWait/1/1", "BM_KeyWait/1/0", {benchtable::Goal::ProgramAtMost, 100}, "longest ms"},
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    Program::setupApplication(app);
    ScriptedDialogs::install();
    fixtures = std::make_unique<Fixtures>();
    const int code = benchtable::run(argc, argv, kTable);
    fixtures.reset();
    return code;
}
