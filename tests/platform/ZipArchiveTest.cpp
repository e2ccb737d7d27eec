/*
 * Tests ZipArchive from both sides. Archives it packs are read back with minizip directly, so that
 * name bytes and flags are seen before any decoding, and archives built with minizip are handed to
 * it to list and unpack. Each test works in temporary folders of its own, so the tests share no
 * state and can run in any order. Where ZipArchive must refuse or fail, the tests expect an
 * AppError and then look at the disk for what was left behind.
 */
#include "platform/AppError.h"
#include "platform/TextCodec.h"
#include "platform/ZipArchive.h"
#include "support/OwnFilesystems.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <minizip/unzip.h>
#include <minizip/zip.h>

namespace {

// The parent folder must exist already, as QFile makes none. A failed ASSERT leaves only this
// helper, and the calling test goes on.
void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A file that is missing reads as empty too, so a comparison with non-empty content also proves
// that the file exists.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds a zip with raw entry names, as another program could write them.
void writeRawZip(const QString& path, const QList<QPair<QByteArray, QByteArray>>& entries, bool utf8Flag = false) {
    zipFile zf = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    ASSERT_NE(zf, nullptr);
    for (const auto& [name, data] : entries) {
        zip_fileinfo info{};
        // -MAX_WBITS gives the bare deflate stream a zip holds, without zlib's header. Bit 11 of
        // the flags declares the name to be UTF-8; without it the reader must settle the encoding
        // itself.
        zipOpenNewFileInZip4_64(zf, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 9, 0,
                                -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 0, utf8Flag ? (1 << 11) : 0, 0);
        zipWriteInFileInZip(zf, data.constData(), static_cast<unsigned>(data.size()));
        zipCloseFileInZip(zf);
    }
    // Writes the central directory, without which the entries could not be found again.
    zipClose(zf, nullptr);
}

struct RawEntry {
    QByteArray name;
    unsigned long flag;
    int method;
};

// Follows the central directory, so the entries come in the order they were added. A file that
// does not open gives an empty list, because minizip answers a null handle with an error code.
QList<RawEntry> rawEntries(const QString& path) {
    QList<RawEntry> out;
    unzFile uf = unzOpen64(QFile::encodeName(path).constData());
    for (int rc = unzGoToFirstFile(uf); rc == UNZ_OK; rc = unzGoToNextFile(uf)) {
        unz_file_info64 info{};
        // minizip ends the name with a zero only when it is shorter than the buffer, so this
        // helper is for names under 1024 bytes.
        char name[1024];
        unzGetCurrentFileInfo64(uf, &info, name, sizeof name, nullptr, 0, nullptr, 0);
        out.append({QByteArray(name), info.flag, static_cast<int>(info.compression_method)});
    }
    unzClose(uf);
    return out;
}

TEST(ZipArchive, PacksBareGbkNamesInOrderAtLevelNine) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("sub"));
    // Lies in a subfolder to show that pack stores the bare file name: "sub/" is gone from the
    // name expected below.
    const QString xml = dir.filePath(QStringLiteral("sub/申请书-说.xml"));
    const QString doc = dir.filePath(QStringLiteral("说.docx"));
    writeFile(xml, QByteArray(5000, 'x'));
    writeFile(doc, "word");
    const QString zip = dir.filePath(QStringLiteral("out.zip"));
    ZipArchive::pack(zip, {xml, doc});

    const auto raw = rawEntries(zip);
    ASSERT_EQ(raw.size(), 2);
    EXPECT_EQ(raw[0].name, TextCodec::toGbk(QStringLiteral("申请书-说.xml")));
    EXPECT_EQ(raw[1].name, TextCodec::toGbk(QStringLiteral("说.docx")));  // GBK bytes that are also valid UTF-8
    for (const auto& e : raw) {
        EXPECT_EQ(e.flag & (1 << 11), 0u);
        // minizip sets this same value for levels 8 and 9, so it does not tell the two apart.
        EXPECT_EQ(e.flag & 0x6, 0x2u);  // deflate flag bits of maximum compression
        EXPECT_EQ(e.method, Z_DEFLATED);
    }
    const auto listed = ZipArchive::list(zip);
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0].name, QStringLiteral("申请书-说.xml"));
    // 说 is CB B5 in GBK, which is also well-formed UTF-8 for U+02F5: taking every valid UTF-8 name
    // as UTF-8 would list a wrong name here.
    EXPECT_EQ(listed[1].name, QStringLiteral("说.docx"));
    // The unpacked size; 5000 equal bytes take far fewer in the archive.
    EXPECT_EQ(listed[0].size, 5000);

    QTemporaryDir out;
    ZipArchive::unpack(zip, out.path());
    EXPECT_EQ(readFile(out.filePath(QStringLiteral("说.docx"))), QByteArray("word"));
    EXPECT_EQ(readFile(out.filePath(QStringLiteral("申请书-说.xml"))).size(), 5000);
}

TEST(ZipArchive, HonoursUtf8FlagAndRecreatesFolders) {
    QTemporaryDir dir;
    const QString zip = dir.filePath(QStringLiteral("in.zip"));
    writeRawZip(zip, {{QStringLiteral("目录/").toUtf8(), {}}, {QStringLiteral("目录/文件.txt").toUtf8(), "x"}}, true);
    EXPECT_EQ(ZipArchive::list(zip).at(1).name, QStringLiteral("目录/文件.txt"));
    QTemporaryDir out;
    writeFile(out.filePath(QStringLiteral("old")), "keep");
    QDir(out.path()).mkpath(QStringLiteral("目录"));
    // Longer than the entry's "x", so writing over it without truncating would leave
    // "xverwritten".
    writeFile(out.filePath(QStringLiteral("目录/文件.txt")), "overwritten");
    ZipArchive::unpack(zip, out.path());
    EXPECT_EQ(readFile(out.filePath(QStringLiteral("目录/文件.txt"))), QByteArray("x"));
    EXPECT_EQ(readFile(out.filePath(QStringLiteral("old"))), QByteArray("keep"));
}

TEST(ZipArchive, RefusesHostileNamesAndWritesNothing) {
    const char* hostile[] = {"../evil", "/abs", "C:\\x", "a/../../x", "..\\evil", "a\\..\\..\\x", "C:x"};
    for (const char* name : hostile) {
        QTemporaryDir dir;
        const QString zip = dir.filePath(QStringLiteral("bad.zip"));
        // The good entry comes first: if names were checked only as each entry is written,
        // good.xml would already be on disk when the bad name is met.
        writeRawZip(zip, {{"good.xml", "<r/>"}, {name, "pwned"}});
        // Two levels deep, so that "../evil" would land in a/evil, still inside the temporary
        // folder, where it is looked for below.
        const QString dest = dir.filePath(QStringLiteral("a/b"));
        EXPECT_FALSE(ZipArchive::isSafeEntryName(QString::fromLatin1(name))) << name;
        try {
            ZipArchive::unpack(zip, dest);
            ADD_FAILURE() << "accepted " << name;
        } catch (const AppError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(name))) << e.what();
        }
        EXPECT_FALSE(QFile::exists(dest + QStringLiteral("/good.xml"))) << name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{QStringLiteral("bad.zip")}) << name;
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("a/evil")))) << name;
    }
    // Two dots count only as a whole path component, and a backslash is fine where it does not
    // climb out.
    for (const char* fine : {"a.xml", "sub/a.xml", "a..b.xml", "sub\\a.xml"})
        EXPECT_TRUE(ZipArchive::isSafeEntryName(QString::fromLatin1(fine))) << fine;
}

// Names are up to 64 KiB long in a zip: a long one is read whole, never past its end.
TEST(ZipArchive, ListsANameLongerThanAnyPathWhole) {
    QTemporaryDir dir;
    const QString zip = dir.filePath(QStringLiteral("long.zip"));
    const QByteArray name = QByteArray(5000, 'n') + ".xml";
    writeRawZip(zip, {{name, "x"}, {"short.xml", "y"}});
    const auto listed = ZipArchive::list(zip);
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0].name, QString::fromLatin1(name));
    // The short name after the long one shows that nothing of the 5004 bytes before it is carried
    // over.
    EXPECT_EQ(listed[1].name, QStringLiteral("short.xml"));
    QTemporaryDir out;
    EXPECT_THROW(ZipArchive::unpack(zip, out.path()), AppError);  // no file system takes such a name
}

TEST(ZipArchive, FailedPackLeavesOldFile) {
    QTemporaryDir dir;
    const QString zip = dir.filePath(QStringLiteral("doc.zip"));
    writeFile(zip, "old");
    EXPECT_THROW(ZipArchive::pack(zip, {dir.filePath(QStringLiteral("missing.xml"))}), AppError);
    EXPECT_EQ(readFile(zip), QByteArray("old"));
    // Hidden files are counted too, so a temporary file left under a dot name would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_THROW(ZipArchive::list(dir.filePath(QStringLiteral("doc.zip"))), AppError);  // not a zip
}

TEST(ZipArchive, MemoryRoundTrip) {
    QTemporaryDir dir;
    const QString zip = dir.filePath(QStringLiteral("m.zip"));
    // Unlike pack, write keeps the folder in a member's name.
    ZipArchive::write(zip, {{QStringLiteral("[Content_Types].xml"), "a"}, {QStringLiteral("word/document.xml"), "b"}});
    const auto members = ZipArchive::readAll(zip);
    ASSERT_EQ(members.size(), 2);
    EXPECT_EQ(members[1].name, QStringLiteral("word/document.xml"));
    EXPECT_EQ(members[1].data, QByteArray("b"));
}

// An entry cut short by a limit on file sizes fails the unpack and leaves no part of itself.
TEST(ZipArchive, AnEntryCutShortFailsTheUnpack) {
    QTemporaryDir dir;
    const QString zip = dir.filePath(QStringLiteral("m.zip"));
    ZipArchive::write(zip, {{QStringLiteral("a.xml"), QByteArray(6000, 'a')}});
    const QString out = dir.filePath(QStringLiteral("out"));
    // The limit holds for a whole process and cannot simply be lifted again, so it is set in a
    // child. A gtest failure there would not reach this process, hence the findings sent back as
    // text.
    const QByteArray report = ownfs::inChild([&] {
        ownfs::Findings found;
        // Set after the archive is written, so it cuts only the unpacking: 6000 bytes pass the
        // limit of 4096 by 1904.
        found.expect(ownfs::limitFileSizes(4096), QStringLiteral("no limit"));
        try {
            ZipArchive::unpack(zip, out);
            found.expect(false, QStringLiteral("unpacked"));
        } catch (const AppError& e) {
            found.expect(e.message().contains(QStringLiteral("a.xml")), e.message());
        }
        return found.report();
    });
    // A child that was killed by a signal or never started also leaves text in the report, and so
    // fails here.
    EXPECT_EQ(report, QByteArray()) << report.constData();
    EXPECT_FALSE(QFile::exists(QDir(out).filePath(QStringLiteral("a.xml"))));
}

}  // namespace
