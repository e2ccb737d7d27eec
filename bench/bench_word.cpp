// The word layer at export size: a template with 600 bookmarks is opened, typed at every
// bookmark, given a companion file and saved. Beside it, one headless LibreOffice conversion of
// the same output, the cost of starting a real word processor; the ratio is printed at the end.
#include "platform/word/Document.h"
#include "platform/word/LibreOffice.h"
#include "platform/word/Selection.h"
#include "platform/word/TemplateSource.h"
#include "platform/word/TemplateWriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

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

// The shared companion file made by a real word processor, else the program's blank one.
QString companionPath() {
    const QString shared = QFileInfo(QStringLiteral(__FILE__)).absolutePath() +
                           QStringLiteral("/../../shared/testdata/companion-rich.docx");
    if (QFileInfo::exists(shared))
        return shared;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Template/applyword.docx");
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

double fillSeconds = 0;
double convertSeconds = 0;

void BM_FillTemplate600Bookmarks(benchmark::State& state) {
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state)
        fillOnce();
    fillSeconds = timer.nsecsElapsed() / 1e9 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FillTemplate600Bookmarks)->Unit(benchmark::kMillisecond);

void BM_LibreOfficeConvertOutput(benchmark::State& state) {
    if (!word::LibreOffice::isInstalled()) {
        state.SkipWithError("LibreOffice is not installed");
        return;
    }
    fillOnce();
    const QString txt = workDir().filePath(QStringLiteral("txt"));
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state)
        word::LibreOffice::convert({outputPath()}, QStringLiteral("txt:Text"), txt);
    convertSeconds = timer.nsecsElapsed() / 1e9 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LibreOfficeConvertOutput)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (fillSeconds > 0 && convertSeconds > 0)
        std::printf("LibreOffice conversion / word layer fill: %.1f ms / %.1f ms = %.1fx\n", convertSeconds * 1e3,
                    fillSeconds * 1e3, convertSeconds / fillSeconds);
    return 0;
}
