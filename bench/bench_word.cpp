// The word layer at export size: a template with 600 bookmarks is opened, typed at every
// bookmark, given a companion file and saved; and the application's own export, every bookmark
// of the youth form filled from a full page, with the companion file and sixteen team tables.
// Beside each, one headless LibreOffice conversion of the same output, the cost of starting a
// real word processor; the table at the end gives the ratios.
// Then inserting companion files of 1,000 to 8,000 links: the time grows with the links, linearly.
#include "support/BenchTable.h"
#include "output/export/WordExport.h"
#include "platform/word/package/Document.h"
#include "platform/word/LibreOffice.h"
#include "platform/word/package/Ooxml.h"
#include "platform/word/package/Package.h"
#include "platform/word/package/Protection.h"
#include "platform/word/package/Selection.h"
#include "platform/word/templatewriter/TemplateSource.h"
#include "platform/word/templatewriter/TemplateWriter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 200;  // three bookmarks a row

QTemporaryDir& workDir() {
    static QTemporaryDir dir;
    return dir;
}

QString templatePath() {
    static const QString path = [] {
        const QString file = workDir().filePath(QStringLiteral("bench.docx"));
        const QString source = QStringLiteral(
                                   "= 基准模板\n"
                                   "| 序号 | 名称 | 单位 | 备注 |\n"
                                   "[1..%1] | # | {a#} | {b#} | {c#} |\n"
                                   "{wordinsert}\n")
                                   .arg(kRows);
        word::writeTemplate(word::TemplateSource::parse(source, QStringLiteral("bench.tpl")), file);
        return file;
    }();
    return path;
}

// The program's blank companion file.
QString companionPath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/Template/applyword.docx"); }

// A companion file of n paragraphs, each a hyperlink with a relationship of its own, as Word
// writes it.
QString linksCompanion(int n) {
    const QString file = workDir().filePath(QStringLiteral("links%1.docx").arg(n));
    if (QFileInfo::exists(file))
        return file;
    const QString main = QStringLiteral("word/document.xml");
    QString body;
    for (int i = 1; i <= n; ++i)
        body += QStringLiteral("<w:p><w:hyperlink r:id=\"rId%1\"><w:r><w:t>链接%1</w:t></w:r></w:hyperlink></w:p>").arg(i);
    word::Package pkg = word::Package::create();
    pkg.addXmlPart(main,
                   QStringLiteral("<w:document xmlns:w=\"%1\" xmlns:r=\"%2\" xmlns:mc=\"%3\" "
                                      "xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\" mc:Ignorable=\"w14\">"
                                      "<w:body>%4<w:sectPr/></w:body></w:document>")
                       .arg(QLatin1String(word::ooxml::kWordNs), QLatin1String(word::ooxml::kRelNs),
                            QLatin1String(word::ooxml::kMcNs), body)
                       .toUtf8(),
                   QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"));
    pkg.addRelationship(QString(), QLatin1String(word::ooxml::kRelOfficeDocument), main);
    for (int i = 1; i <= n; ++i)
        pkg.addRelationship(main, QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink"),
                            QStringLiteral("http://example.org/page%1").arg(i), true, QStringLiteral("rId%1").arg(i));
    pkg.save(file);
    return file;
}

QString outputPath() { return workDir().filePath(QStringLiteral("filled.docx")); }

void fillOnce() {
    word::Document doc(templatePath());
    word::Selection& sel = doc.selection();
    for (int row = 1; row <= kRows; ++row)
        for (const char* stem : {"a", "b", "c"}) {
            sel.goTo(QString::fromLatin1(stem) + QString::number(row));
            sel.typeText(QStringLiteral("第%1行的填写内容 %2").arg(row).arg(QString::fromLatin1(stem)));
        }
    sel.goTo(QStringLiteral("wordinsert"));
    sel.insertFile(companionPath());
    doc.saveAs(outputPath());
}

// Every control of the application page filled, every grid row keyed, every box ticked.
class FullApplication : public PageValues {
public:
    QString text(const QString& control) const override { return QStringLiteral("填写内容") + control; }
    bool isChecked(const QString&) const override { return true; }
    QString caption(const QString& box) const override { return box; }
    int rowCount(const QString& grid) const override {
        static const QHash<QString, int> rows{{QStringLiteral("GridPerson"), 16},       {QStringLiteral("Gridbudget"), 8},
                                              {QStringLiteral("Gridbudgetdetail"), 15}, {QStringLiteral("GridEquipDetail"), 12},
                                              {QStringLiteral("GridPlan"), 7},          {QStringLiteral("GridTeamCondition"), 17},
                                              {QStringLiteral("GridOtherNature"), 6},   {QStringLiteral("GridOtherProject"), 6}};
        return rows.value(grid, 4);
    }
    QString cell(const QString& grid, int row, int column) const override {
        return QStringLiteral("%1第%2行第%3列").arg(grid).arg(row).arg(column);
    }
};

QString applicationPath() { return workDir().filePath(QStringLiteral("application.docx")); }

void exportApplication() {
    const QString templates = QCoreApplication::applicationDirPath() + QStringLiteral("/Template");
    wordexport::exportDocument(wordexport::exportFor(DocKind::Apply, QStringLiteral("青年项目")), templates,
                               FullApplication(), {companionPath()}, applicationPath());
}

void BM_ExportFullApplication(benchmark::State& state) {
    for (auto _ : state)
        exportApplication();
}
BENCHMARK(BM_ExportFullApplication)->Unit(benchmark::kMillisecond);

// The part of the export that hashes the protection password: 100,000 rounds of SHA-512, the
// spin count Word writes, which makes guessing the password slow.
void BM_ProtectionHash(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(word::protectionHash(QStringLiteral("abcdef1234"), QByteArray(16, 'x'), word::kProtectionSpinCount));
}
BENCHMARK(BM_ProtectionHash)->Unit(benchmark::kMillisecond);

// Headless LibreOffice conversions of the document to text.
void timeConversion(benchmark::State& state, const QString& document) {
    const QString txt = workDir().filePath(QStringLiteral("txt"));
    for (auto _ : state)
        word::LibreOffice::convert({document}, QStringLiteral("txt:Text"), txt);
}

void BM_LibreOfficeConvertApplication(benchmark::State& state) {
    if (!word::LibreOffice::isInstalled()) {
        state.SkipWithError("LibreOffice is not installed");
        return;
    }
    exportApplication();
    timeConversion(state, applicationPath());
}
BENCHMARK(BM_LibreOfficeConvertApplication)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FillTemplate600Bookmarks(benchmark::State& state) {
    for (auto _ : state)
        fillOnce();
}
BENCHMARK(BM_FillTemplate600Bookmarks)->Unit(benchmark::kMillisecond);

void BM_LibreOfficeConvertOutput(benchmark::State& state) {
    if (!word::LibreOffice::isInstalled()) {
        state.SkipWithError("LibreOffice is not installed");
        return;
    }
    fillOnce();
    timeConversion(state, outputPath());
}
BENCHMARK(BM_LibreOfficeConvertOutput)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_InsertLinks(benchmark::State& state) {
    const int links = static_cast<int>(state.range(0));
    const QString companion = linksCompanion(links);
    for (auto _ : state) {
        state.PauseTiming();
        word::Document doc(templatePath());
        state.ResumeTiming();
        doc.selection().goTo(QStringLiteral("wordinsert"));
        doc.selection().insertFile(companion);
    }
    state.SetComplexityN(links);
}
BENCHMARK(BM_InsertLinks)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

// The exports should be at least 100 times faster than starting a real word processor once.
const benchtable::Row kTable[] = {
    {"Word export of a full application, 100× faster than the floor (one LibreOffice conversion)", "BM_ExportFullApplication",
     "BM_LibreOfficeConvertApplication", {benchtable::Goal::RatioAtMost, 0.01}},
    {"Word layer: 600 bookmarks and a companion file, 100× faster than the floor (one LibreOffice conversion)",
     "BM_FillTemplate600Bookmarks",
     "BM_LibreOfficeConvertOutput", {benchtable::Goal::RatioAtMost, 0.01}},
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return benchtable::run(argc, argv, kTable);
}
