// XML load+save and zip pack+unpack of a generated ~2 MB document with Chinese text.
#include "platform/XmlDocument.h"
#include "platform/ZipArchive.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QByteArray generatedDocument() {
    XmlDocument doc;
    doc.reset();
    pugi::xml_node root = doc.ensureRoot(QStringLiteral("applySheetList")).node;
    // The 25 characters take 3 bytes each in UTF-8, so eight repeats make 600 bytes; 300 items of
    // 20 fields then carry 3.6 million bytes of text before any tags.
    const QByteArray paragraph = QStringLiteral("本项目研究城市青年科技人才培养机制与应用基础研究，").repeated(8).toUtf8();
    for (int i = 0; i < 300; ++i) {
        pugi::xml_node item = root.append_child("applySheet");
        // Names run from field0 to field19 in each item. pugixml copies both name and text, so the
        // temporary string may go at the end of the statement.
        for (int f = 0; f < 20; ++f)
            item.append_child(("field" + std::to_string(f)).c_str()).text().set(paragraph.constData());
    }
    return doc.toBytes();
}

const QByteArray& document() {
    static const QByteArray bytes = generatedDocument();
    return bytes;
}

void BM_XmlLoadSave(benchmark::State& state) {
    // The folder and what was saved in it are deleted when the benchmark function returns.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.xml"));
    for (auto _ : state) {
        XmlDocument doc;
        doc.loadFromBytes(document());
        doc.save(path);
    }
    // Counts the document once per pass, though it is both parsed and written in that pass.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * document().size());
}
BENCHMARK(BM_XmlLoadSave)->Unit(benchmark::kMillisecond);

void BM_ZipPackUnpack(benchmark::State& state) {
    QTemporaryDir dir;
    const QString xml = dir.filePath(QStringLiteral("申请书.xml"));
    QFile f(xml);
    f.open(QIODevice::WriteOnly);
    f.write(document());
    // Closing flushes what QFile still buffers, so pack finds the whole document on disk.
    f.close();
    const QString zip = dir.filePath(QStringLiteral("doc.zip"));
    for (auto _ : state) {
        ZipArchive::pack(zip, {xml});
        ZipArchive::unpack(zip, dir.filePath(QStringLiteral("out")));
    }
    // The rate is in bytes of unpacked XML, not of the archive.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * document().size());
}
BENCHMARK(BM_ZipPackUnpack)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
