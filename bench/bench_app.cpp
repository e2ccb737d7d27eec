// The program through its main window on Qt's offscreen platform, each measurement beside
// its floor in the same run: the open of an institution's list of 1,000 complete
// applications against bare unzip + iconv + pugixml, the saves against zip -9 of the same
// files, the statistics against a bare walk of the list, the statistics window against a
// plain table widget, the clicks through the project tree, the start to the shown window
// and the peak memory of the open (both in child processes).
#include "app/CommandSet.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "app/StatisticsWindow.h"
#include "app/files/WorkFolders.h"
#include "output/statistics/ProjectTables.h"
#include "pages/apply/ApplyPage.h"
#include "platform/AppError.h"
#include "platform/Settings.h"
#include "support/BenchTable.h"
#include "support/BenchWindow.h"
#include "support/InstitutionListFile.h"
#include "support/Probe.h"
#include "tests/app/CompleteApplication.h"
#include "tests/app/LargeReport.h"
#include "tests/support/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <iconv.h>
#include <map>
#include <memory>
#include <minizip/unzip.h>

namespace {

constexpr int kProjects = 1000;
constexpr int kClicks = 100;

const QString kSaved = QStringLiteral("该文档已经保存成功！");

QString companionFile() { return QStringLiteral(SOURCE_DIR "/tests/output/data/companion-rich.docx"); }

ScriptedDialogs& dialogs() { return static_cast<ScriptedDialogs&>(Dialogs::get()); }

void trigger(MainWindow& window, const char* command) {
    window.commandSet().action(QString::fromLatin1(command))->trigger();
}

// Runs a command that answers a file dialog with file; false when it showed a message
// other than expected.
bool runWithFile(MainWindow& window, const char* command, const QString& file, const QString& expected = {}) {
    dialogs().shown.clear();
    if (!file.isEmpty())
        dialogs().fileAnswers << file;
    trigger(window, command);
    const QStringList messages = dialogs().messageTexts();
    return expected.isEmpty() ? messages.isEmpty() : messages == QStringList{expected};
}

// The windows and files the measurements share, made on first use; they live in one
// temporary folder and go before the application does.
class Fixtures {
public:
    QString path(const QString& name) const { return root_.filePath(name); }

    // The institution's list of 1,000 complete applications, each with its companion file.
    const QString& list() {
        if (list_.isEmpty()) {
            list_ = path(QStringLiteral("list.zip"));
            QDir().mkpath(path(QStringLiteral("made")));
            benchlist::writeList(list_, path(QStringLiteral("made")), kProjects, companionFile());
        }
        return list_;
    }

    // A window of the unit mode with the list open.
    MainWindow& listWindow() {
        if (!unit_) {
            unit_ = makeWindow(QStringLiteral("unit"), QStringLiteral("unit"));
            if (!runWithFile(*unit_, "O1", list()) || projects().size() != kProjects)
                throw AppError(QStringLiteral("the list did not open"));
        }
        return *unit_;
    }
    QList<QTreeWidgetItem*> projects() const {
        QList<QTreeWidgetItem*> nodes;
        QTreeWidgetItem* root = unit_->projectTree()->topLevelItem(0);
        for (int i = 0; root && i < root->childCount(); ++i)
            nodes << root->child(i);
        return nodes;
    }

    // A completion report of count long records with its two companion reports.
    const QString& report(int count) {
        QString& file = reports_[count];
        if (file.isEmpty()) {
            file = path(QStringLiteral("report-%1.zip").arg(count));
            const QString blanks = QCoreApplication::applicationDirPath() + QStringLiteral("/Template/");
            largereport::write(file, path(QStringLiteral("report-%1").arg(count)), count,
                               blanks + QStringLiteral("jsbg.docx"), blanks + QStringLiteral("gzbg.docx"));
        }
        return file;
    }
    // A window of the personal mode, for opening reports.
    MainWindow& reportWindow() {
        if (!reader_)
            reader_ = makeWindow(QStringLiteral("personal"), QStringLiteral("reader"));
        return *reader_;
    }

    // A window of the personal mode with a complete application saved once.
    MainWindow& applicationWindow() {
        if (!personal_) {
            personal_ = makeWindow(QStringLiteral("personal"), QStringLiteral("personal"));
            trigger(*personal_, "A2");
            completeapplication::fill(*static_cast<ApplyPage*>(personal_->page(DocKind::Apply)));
            const QString copy = WorkFolders::workingCopy(personal_->paths(), WorkFolders::Companion::ApplyAttachment);
            QFile::remove(copy);
            QFile::copy(companionFile(), copy);
            personal_->state().docModified = true;
            if (!runWithFile(*personal_, "S1", path(QStringLiteral("application.zip")), kSaved))
                throw AppError(QStringLiteral("the application was not saved"));
        }
        return *personal_;
    }

private:
    std::unique_ptr<MainWindow> makeWindow(const QString& userType, const QString& work) const {
        return bench::shownWindow(userType, path(work));
    }

    QTemporaryDir root_;
    QString list_;
    std::unique_ptr<MainWindow> unit_;
    std::unique_ptr<MainWindow> personal_;
    std::map<int, QString> reports_;
    std::unique_ptr<MainWindow> reader_;
};

std::unique_ptr<Fixtures> fixtures;

// Runs the benchmark's body, turning a failure into the benchmark's error.
template <typename Body>
void guarded(benchmark::State& state, Body body) {
    try {
        body();
    } catch (const AppError& e) {
        state.SkipWithError(e.message().toStdString().c_str());
    }
}

// ---- the floors' plain tools ----

// Converts text between encodings with iconv.
std::string convert(const std::string& text, const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    std::string out(text.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

void writeFile(const std::string& path, const std::string& data) {
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data.data(), 1, data.size(), f);
        std::fclose(f);
    }
}

// zip -9 of files under their bare names into a new archive.
void zip9(const QString& archive, const QStringList& files) {
    QFile::remove(archive);
    QProcess zip;
    zip.start(QStringLiteral("zip"), QStringList{QStringLiteral("-9"), QStringLiteral("-j"), QStringLiteral("-q"), archive} + files);
    if (!zip.waitForFinished(120000) || zip.exitCode() != 0)
        throw AppError(QStringLiteral("zip failed"));
}

bool hasZip() { return !QStandardPaths::findExecutable(QStringLiteral("zip")).isEmpty(); }

// The format's floor of an open: every entry unzipped into folder, the XML decoded from GBK
// by iconv and parsed by pugixml. Returns the number of the list's items.
size_t bareOpen(const QString& archive, const QString& folder) {
    QDir().mkpath(folder);
    unzFile zip = unzOpen64(QFile::encodeName(archive).constData());
    std::string xml;
    for (int rc = unzGoToFirstFile(zip); rc == UNZ_OK; rc = unzGoToNextFile(zip)) {
        char name[4096];
        unz_file_info64 info{};
        unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0);
        std::string data(info.uncompressed_size, '\0');
        unzOpenCurrentFile(zip);
        unzReadCurrentFile(zip, data.data(), static_cast<unsigned>(data.size()));
        unzCloseCurrentFile(zip);
        writeFile(QFile::encodeName(folder).toStdString() + '/' + convert(name, "UTF-8", "GB18030"), data);
        if (xml.empty())
            xml = std::move(data);
    }
    unzClose(zip);
    std::string text = convert(xml, "UTF-8", "GB18030");
    pugi::xml_document doc;
    doc.load_buffer_inplace(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    return static_cast<size_t>(std::distance(doc.document_element().begin(), doc.document_element().end()));
}

// ---- open ----

void BM_OpenList(benchmark::State& state) {
    guarded(state, [&] {
        MainWindow& window = fixtures->listWindow();
        for (auto _ : state) {
            if (!runWithFile(window, "O1", fixtures->list()))
                throw AppError(QStringLiteral("the list did not open"));
            QCoreApplication::processEvents();  // the first page painted
        }
        if (fixtures->projects().size() != kProjects)
            throw AppError(QStringLiteral("the list did not open"));
    });
}
BENCHMARK(BM_OpenList)->Unit(benchmark::kMillisecond);

void BM_OpenListFloor(benchmark::State& state) {
    guarded(state, [&] {
        const QString list = fixtures->list();
        const QString folder = fixtures->path(QStringLiteral("bare-open"));
        for (auto _ : state) {
            state.PauseTiming();
            QDir(folder).removeRecursively();
            state.ResumeTiming();
            if (bareOpen(list, folder) != kProjects)
                throw AppError(QStringLiteral("the bare open read another list"));
        }
    });
}
BENCHMARK(BM_OpenListFloor)->Unit(benchmark::kMillisecond);

// A completion report of count long records opened in the personal mode, its page shown.
void BM_OpenReport(benchmark::State& state, int count) {
    guarded(state, [&] {
        MainWindow& window = fixtures->reportWindow();
        const QString report = fixtures->report(count);
        // The first open of a kind builds its trial page, once for the program's life.
        if (!runWithFile(window, "O1", report))
            throw AppError(QStringLiteral("the report did not open: ") + dialogs().messageTexts().join(u'|'));
        for (auto _ : state) {
            if (!runWithFile(window, "O1", report))
                throw AppError(QStringLiteral("the report did not open: ") + dialogs().messageTexts().join(u'|'));
            QCoreApplication::processEvents();  // the page painted
        }
        if (window.state().curDocType != DocKind::FinishReporting)
            throw AppError(QStringLiteral("the report did not open"));
    });
}
BENCHMARK_CAPTURE(BM_OpenReport, 100, 100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenReport, 1000, 1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenReport, 3000, 3000)->Unit(benchmark::kMillisecond);

// Its floor: the same file unzipped, decoded and parsed.
void BM_OpenReportFloor(benchmark::State& state, int count) {
    guarded(state, [&] {
        const QString report = fixtures->report(count);
        const QString folder = fixtures->path(QStringLiteral("bare-report"));
        for (auto _ : state) {
            state.PauseTiming();
            QDir(folder).removeRecursively();
            state.ResumeTiming();
            if (bareOpen(report, folder) < static_cast<size_t>(count))
                throw AppError(QStringLiteral("the bare open read another report"));
        }
    });
}
BENCHMARK_CAPTURE(BM_OpenReportFloor, 100, 100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenReportFloor, 1000, 1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenReportFloor, 3000, 3000)->Unit(benchmark::kMillisecond);

// ---- clicks through the project tree ----

void BM_ClickThroughProjects(benchmark::State& state) {
    guarded(state, [&] {
        MainWindow& window = fixtures->listWindow();
        QTreeWidget* tree = window.projectTree();
        const QList<QTreeWidgetItem*> nodes = fixtures->projects();
        dialogs().shown.clear();
        for (auto _ : state)
            for (int i = 0; i < kClicks; ++i) {
                QTreeWidgetItem* node = nodes[i * kProjects / kClicks];
                tree->scrollToItem(node);
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
                QCoreApplication::processEvents();
            }
        if (!dialogs().shown.isEmpty() || tree->currentItem() != nodes[(kClicks - 1) * kProjects / kClicks])
            throw AppError(QStringLiteral("the clicks did not show their projects"));
    });
}
BENCHMARK(BM_ClickThroughProjects)->Unit(benchmark::kMillisecond);

// Every text of an element and its descendants, decoded.
qsizetype readTexts(pugi::xml_node element) {
    qsizetype size = 0;
    for (pugi::xml_node child : element.children())
        size += child.type() == pugi::node_pcdata ? QString::fromUtf8(child.value()).size() : readTexts(child);
    return size;
}

// The floor of a click: every text of the project's item read.
void BM_ClickThroughProjectsFloor(benchmark::State& state) {
    guarded(state, [&] {
        const pugi::xml_node list = fixtures->listWindow().workspace().xmlDoc().root().node;
        std::vector<pugi::xml_node> items(list.begin(), list.end());
        for (auto _ : state)
            for (int i = 0; i < kClicks; ++i)
                benchmark::DoNotOptimize(readTexts(items[static_cast<size_t>(i * kProjects / kClicks)]));
    });
}
BENCHMARK(BM_ClickThroughProjectsFloor)->Unit(benchmark::kMillisecond);

// ---- statistics ----

XmlNode listRoot() { return fixtures->listWindow().workspace().xmlDoc().root(); }

void BM_Statistics(benchmark::State& state) {
    guarded(state, [&] {
        const XmlNode root = listRoot();
        for (auto _ : state) {
            benchmark::DoNotOptimize(statistics::projectList(root));
            benchmark::DoNotOptimize(statistics::statisticsTable(root));
        }
    });
}
BENCHMARK(BM_Statistics)->Unit(benchmark::kMillisecond);

QString textOf(pugi::xml_node item, const char* name) { return QString::fromUtf8(item.child(name).child_value()); }

// The floor of the statistics: a bare walk reading the texts the two tables show, each row
// a list of texts, and the domain letters of each guide code counted.
void BM_StatisticsFloor(benchmark::State& state) {
    guarded(state, [&] {
        const pugi::xml_node root = listRoot().node;
        for (auto _ : state) {
            QList<QStringList> rows;
            int letters[128] = {};
            for (pugi::xml_node item : root.children("applySheet")) {
                pugi::xml_node third = item.child("feebudget").next_sibling("feebudget").next_sibling("feebudget");
                rows.append({QString::number(rows.size() + 1), textOf(item, "title"), textOf(item, "applyer"),
                             textOf(item, "kind"), textOf(item, "subject1"), textOf(third, "budgetsum")});
                for (QChar c : textOf(item, "guideID"))
                    ++letters[c.unicode() & 127];
            }
            benchmark::DoNotOptimize(rows);
            benchmark::DoNotOptimize(letters);
        }
    });
}
BENCHMARK(BM_StatisticsFloor)->Unit(benchmark::kMillisecond);

model::CellTable projectTable() { return statistics::projectList(listRoot()); }

// The project list of 1,000 rows in the statistics window, shown (the command's own path up
// to its modal loop).
void BM_StatisticsWindow(benchmark::State& state) {
    guarded(state, [&] {
        const model::CellTable table = projectTable();
        for (auto _ : state) {
            StatisticsWindow window(fixtures->listWindow().paths(), &fixtures->listWindow());
            window.showTable(statistics::TableKind::ProjectList, table, QStringLiteral("Velmora理工大学"));
            window.show();
            QCoreApplication::processEvents();
        }
    });
}
BENCHMARK(BM_StatisticsWindow)->Unit(benchmark::kMillisecond);

// Its floor: a plain table widget given the same texts, its columns fitted to them as the
// window fits its own, shown.
void BM_StatisticsWindowFloor(benchmark::State& state) {
    guarded(state, [&] {
        const model::CellTable table = projectTable();
        for (auto _ : state) {
            QTableWidget grid(static_cast<int>(table.rows.size()), static_cast<int>(table.rows.first().size()),
                              &fixtures->listWindow());
            grid.setWindowFlag(Qt::Dialog);
            for (int r = 0; r < table.rows.size(); ++r)
                for (int c = 0; c < table.rows[r].size(); ++c)
                    grid.setItem(r, c, new QTableWidgetItem(table.rows[r][c]));
            grid.resizeColumnsToContents();
            grid.show();
            QCoreApplication::processEvents();
        }
    });
}
BENCHMARK(BM_StatisticsWindowFloor)->Unit(benchmark::kMillisecond);

// ---- saves ----

void BM_SaveList(benchmark::State& state) {
    guarded(state, [&] {
        MainWindow& window = fixtures->listWindow();
        if (!runWithFile(window, "N7", fixtures->path(QStringLiteral("saved-list.zip")), kSaved))
            throw AppError(QStringLiteral("the list was not saved"));
        for (auto _ : state)
            if (!runWithFile(window, "S1", QString(), kSaved))
                throw AppError(QStringLiteral("the list was not saved"));
    });
}
BENCHMARK(BM_SaveList)->Unit(benchmark::kMillisecond);

// pugixml writer into a string.
struct StringWriter : pugi::xml_writer {
    std::string data;
    void write(const void* bytes, size_t size) override { data.append(static_cast<const char*>(bytes), size); }
};

// The floor of a list's save: the same tree serialised by pugixml, encoded to GBK by iconv,
// written, and zipped by zip -9 with the same companion files.
void BM_SaveListFloor(benchmark::State& state) {
    if (!hasZip())
        return state.SkipWithError("zip is not installed");
    guarded(state, [&] {
        MainWindow& window = fixtures->listWindow();
        const QDir work(window.paths().tempFilesDir());
        const QString folder = fixtures->path(QStringLiteral("bare-save"));
        QDir().mkpath(folder);
        const QString xml = QDir(folder).filePath(QStringLiteral("temp.xml"));
        QStringList files{xml};
        for (pugi::xml_node item : window.workspace().xmlDoc().root().node.children("applySheet"))
            files << work.filePath(QString::fromUtf8(item.child("GUIDstr").child_value()));
        for (auto _ : state) {
            StringWriter writer;
            window.workspace().xmlDoc().tree()->save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
            writeFile(QFile::encodeName(xml).toStdString(),
                      "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n" + convert(writer.data, "CP936", "UTF-8"));
            zip9(QDir(folder).filePath(QStringLiteral("list.zip")), files);
        }
    });
}
BENCHMARK(BM_SaveListFloor)->Unit(benchmark::kMillisecond);

void BM_SaveApplication(benchmark::State& state) {
    guarded(state, [&] {
        MainWindow& window = fixtures->applicationWindow();
        for (auto _ : state) {
            window.state().docModified = true;  // as after the user's typing
            if (!runWithFile(window, "S1", QString(), kSaved))
                throw AppError(QStringLiteral("the application was not saved"));
        }
    });
}
BENCHMARK(BM_SaveApplication)->Unit(benchmark::kMillisecond);

// The floor of an application's save: zip -9 of its XML file and its companion file.
void BM_SaveApplicationFloor(benchmark::State& state) {
    if (!hasZip())
        return state.SkipWithError("zip is not installed");
    guarded(state, [&] {
        MainWindow& window = fixtures->applicationWindow();
        const QStringList files{window.state().workXmlFile,
                                QDir(window.paths().tempFilesDir()).filePath(window.state().attachFileName)};
        for (auto _ : state)
            zip9(fixtures->path(QStringLiteral("bare-application.zip")), files);
    });
}
BENCHMARK(BM_SaveApplicationFloor)->Unit(benchmark::kMillisecond);

// ---- start and memory, in child processes ----

void startToShown(benchmark::State& state, const QString& probe) {
    guarded(state, [&] {
        Settings::setUserType(QStringLiteral("unit"));
        for (auto _ : state)
            state.SetIterationTime(probe::secondsToShown({probe}));
    });
}

void BM_StartToShownWindow(benchmark::State& state) { startToShown(state, probe::kStart); }
BENCHMARK(BM_StartToShownWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Its floor: a bare Qt main window started and shown.
void BM_StartToShownWindowFloor(benchmark::State& state) { startToShown(state, probe::kBareStart); }
BENCHMARK(BM_StartToShownWindowFloor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void peakMemory(benchmark::State& state, const QStringList& arguments) {
    guarded(state, [&] {
        Settings::setUserType(QStringLiteral("unit"));
        double megabytes = 0;
        for (auto _ : state)
            megabytes = probe::peakMegabytes(arguments);
        state.counters["MB"] = megabytes;
    });
}

void BM_PeakMemoryOfOpen(benchmark::State& state) { peakMemory(state, {probe::kOpen, fixtures->list()}); }
BENCHMARK(BM_PeakMemoryOfOpen)->Unit(benchmark::kMillisecond)->Iterations(1);

// Its floor: the same window shown, nothing opened.
void BM_PeakMemoryOfOpenFloor(benchmark::State& state) { peakMemory(state, {probe::kStart}); }
BENCHMARK(BM_PeakMemoryOfOpenFloor)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// Where no floor of the same content exists (a click, the memory), the goal is the program's
// own figure: a tenth of a second to show a project (a response that feels immediate), 150 MB
// at the peak. The start's floor is a bare window: the program's start may take twice as long.
const benchtable::Row kTable[] = {
    {"Open of the 1,000-project list, first page shown (floor: unzip + iconv + pugixml)", "BM_OpenList",
     "BM_OpenListFloor", {benchtable::Goal::RatioAtMost, 1.5}},
    {"Open of a completion report of 100 long records, page shown (floor: unzip + iconv + pugixml)",
     "BM_OpenReport/100", "BM_OpenReportFloor/100", {benchtable::Goal::RatioAtMost, 1.5}},
    {"Open of a completion report of 1,000 long records, page shown (floor: unzip + iconv + pugixml)",
     "BM_OpenReport/1000", "BM_OpenReportFloor/1000", {benchtable::Goal::RatioAtMost, 1.5}},
    {"Open of a completion report of 3,000 long records, page shown (floor: unzip + iconv + pugixml)",
     "BM_OpenReport/3000", "BM_OpenReportFloor/3000", {benchtable::Goal::RatioAtMost, 1.5}},
    {"Save of an application (floor: zip -9 of its files)", "BM_SaveApplication", "BM_SaveApplicationFloor",
     {benchtable::Goal::RatioAtMost, 1.5}},
    {"Save of the 1,000-project list (floor: pugixml + iconv + zip -9)", "BM_SaveList", "BM_SaveListFloor",
     {benchtable::Goal::RatioAtMost, 1.5}},
    {"Statistics over 1,000 projects, both tables (floor: a bare walk of the list)", "BM_Statistics",
     "BM_StatisticsFloor", {benchtable::Goal::RatioAtMost, 2}},
    {"Statistics window of 1,000 rows shown (floor: a plain table widget, columns fitted)", "BM_StatisticsWindow",
     "BM_StatisticsWindowFloor", {benchtable::Goal::RatioAtMost, 2}},
    {"Start to the shown main window (floor: a bare Qt window)", "BM_StartToShownWindow", "BM_StartToShownWindowFloor",
     {benchtable::Goal::RatioAtMost, 2}},
    {"One click of 100 through the project tree, page shown (floor: the item's texts read)",
     "BM_ClickThroughProjects", "BM_ClickThroughProjectsFloor", {benchtable::Goal::ProgramAtMost, 100}, "ms", kClicks},
    {"Peak memory of the 1,000-project open (floor: the window alone)", "BM_PeakMemoryOfOpen",
     "BM_PeakMemoryOfOpenFloor", {benchtable::Goal::ProgramAtMost, 150}, "MB"},
};

namespace {

QtMessageHandler qtMessages = nullptr;

// The offscreen platform's note that it cannot size native windows says nothing here.
void withoutOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.contains(QLatin1String("propagateSizeHints")))
        qtMessages(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (const std::optional<int> probed = probe::runIfAsked(argc, argv))
        return *probed;
    qtMessages = qInstallMessageHandler(withoutOffscreenNotes);
    // The bench's settings (the user type, the folders last chosen) never touch the user's;
    // its children share them.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    Program::setupApplication(app);
    ScriptedDialogs::install();
    fixtures = std::make_unique<Fixtures>();
    const int code = benchtable::run(argc, argv, kTable);
    fixtures.reset();
    return code;
}
