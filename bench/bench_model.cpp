// An institution's list of 500 generated applications: load and bind it, then read every
// text element of every item once through the schema table.
#include "model/ValueRules.h"
#include "model/apply/ApplySheetList.h"
#include "platform/XmlDocument.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int applicationCount = 500;

// Writes through a const record, so the temporary that add() returns can be passed straight in.
// Each value is the given text followed by the element's name, so a text element x filled with "1"
// holds "1x"; elements of other kinds are left alone.
template <typename Record>
void fillTexts(const Record& record, const QString& text) {
    for (const model::ElementInfo& info : Record::schema())
        if (info.kind == model::ElementKind::Text)
            record.setTextOf(info.name, text + QString::fromUtf8(info.name));
}

// Reads every text element of a record once; returns the characters read.
template <typename Record>
qsizetype readTexts(const Record& record) {
    qsizetype size = 0;
    for (const model::ElementInfo& info : Record::schema())
        if (info.kind == model::ElementKind::Text)
            size += record.textOf(info.name).size();
    return size;
}

QByteArray generatedList() {
    XmlDocument personal;
    personal.reset();
    const apply::ApplySheet sheet = apply::getApplySheet(personal);
    fillTexts(sheet, QStringLiteral("本项目研究城市青年科技人才培养机制，"));
    for (int i = 0; i < 3; ++i)
        fillTexts(sheet.mainTeamer().add(), QStringLiteral("成员"));
    for (int i = 0; i < 8; ++i)
        fillTexts(sheet.feebudget().add(), QStringLiteral("1"));
    for (int i = 0; i < 14; ++i)
        fillTexts(sheet.budgetdetail().add(), QStringLiteral("2"));
    model::storeKeywords(sheet.keywords(), {QStringLiteral("人才"), QStringLiteral("机制")});

    XmlDocument listDoc;
    listDoc.reset();
    const apply::ApplySheetList list = apply::getApplySheetList(listDoc);
    // The one filled sheet serves for all copies and only its title changes, set before the copy
    // is added: the titles run from 项目0 to 项目499, and BM_FindLastTitle relies on the last of them.
    for (int i = 0; i < applicationCount; ++i) {
        sheet.setTitle(QStringLiteral("项目%1").arg(i));
        list.addCopy(sheet);
    }
    return listDoc.toBytes();
}

// Generated on the first call and kept until the program ends, so the benchmarks all load the same
// bytes.
const QByteArray& listBytes() {
    static const QByteArray bytes = generatedList();
    return bytes;
}

qsizetype readAll(const apply::ApplySheetList& list) {
    qsizetype size = 0;
    for (int i = 0, n = list.count(); i < n; ++i)
        size += readTexts(list.item(i));
    return size;
}

void BM_LoadBindAndReadEveryText(benchmark::State& state) {
    for (auto _ : state) {
        // A new document each pass puts parsing and binding into the measured time, along with the
        // reading.
        XmlDocument doc;
        doc.loadFromBytes(listBytes());
        // The sum has no other use; DoNotOptimize keeps the compiler from dropping the reads that
        // produce it.
        benchmark::DoNotOptimize(readAll(apply::getApplySheetList(doc)));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * listBytes().size());
}
BENCHMARK(BM_LoadBindAndReadEveryText)->Unit(benchmark::kMillisecond);

// Loading and binding come before the loop, so only the walk through the bound list is timed.
void BM_ReadEveryText(benchmark::State& state) {
    XmlDocument doc;
    doc.loadFromBytes(listBytes());
    const apply::ApplySheetList list = apply::getApplySheetList(doc);
    for (auto _ : state)
        benchmark::DoNotOptimize(readAll(list));
}
BENCHMARK(BM_ReadEveryText)->Unit(benchmark::kMillisecond);

void BM_FindLastTitle(benchmark::State& state) {
    XmlDocument doc;
    doc.loadFromBytes(listBytes());
    const apply::ApplySheetList list = apply::getApplySheetList(doc);
    // With 500 applications this is 项目499, the title added last, so a search from the front passes
    // the 499 others first.
    const QString last = QStringLiteral("项目%1").arg(applicationCount - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(list.indexOfTitle(last));
}
BENCHMARK(BM_FindLastTitle)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Has to come before the run: it takes options such as --benchmark_filter from the command
    // line, and these decide what runs.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
