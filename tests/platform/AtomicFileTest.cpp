// Saves through a hidden temporary file beside the target, and the removal of the temporaries
// a killed save left: exactly those of the same target, nothing else beside it.
#include "platform/AtomicFile.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

TEST(AtomicFile, WritesThroughAHiddenTemporaryOfTheTarget) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("申请书.zip"));
    QString temporary;
    AtomicFile::write(target, [&](const QString& temp) {
        temporary = QFileInfo(temp).fileName();
        writeFile(temp, "new");
    });
    const QRegularExpression pattern(QStringLiteral("^\\.sorvane-save\\.申请书\\.zip\\.[0-9a-f]{32}\\.tmp$"));
    EXPECT_TRUE(pattern.match(temporary).hasMatch()) << temporary.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("申请书.zip")});
}

TEST(AtomicFile, ASaveRemovesOnlyTheLeftoversOfItsOwnTarget) {
    const QString tag = QStringLiteral("0123456789abcdef0123456789abcdef");
    const struct {
        QString name;
        bool removed;
    } cases[] = {
        {QStringLiteral(".sorvane-save.doc.zip.") + tag + QStringLiteral(".tmp"), true},
        {QStringLiteral(".sorvane-save.other.zip.") + tag + QStringLiteral(".tmp"), false},  // another document's
        {QStringLiteral(".sorvane-save.doc.zip.") + tag.toUpper() + QStringLiteral(".tmp"), false},
        {QStringLiteral(".sorvane-save.doc.zip.0123.tmp"), false},
        {QStringLiteral(".sorvane-save.doc.zip.") + tag + QStringLiteral(".tmp.bak"), false},
        {QStringLiteral("sorvane-save.doc.zip.") + tag + QStringLiteral(".tmp"), false},
        {QStringLiteral(".doc.zip.") + tag + QStringLiteral(".tmp"), false},
    };
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("doc.zip"));
    writeFile(target, "old");
    for (const auto& c : cases)
        writeFile(dir.filePath(c.name), "left");
    AtomicFile::write(target, [](const QString& temp) { writeFile(temp, "new"); });
    for (const auto& c : cases)
        EXPECT_EQ(QFile::exists(dir.filePath(c.name)), !c.removed) << c.name.toStdString();
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("new"));
}

// The leftovers of every target in a folder go at once (a start, an open of the folder):
// names of exactly the pattern, files only, never a link nor the user's own files.
TEST(AtomicFile, TheLeftoversOfEveryTargetInAFolderGo) {
    const QString tag = QStringLiteral("0123456789abcdef0123456789abcdef");
    const struct {
        QString name;
        bool removed;
    } cases[] = {
        {QStringLiteral(".sorvane-save.申请书.zip.") + tag + QStringLiteral(".tmp"), true},
        {QStringLiteral(".sorvane-save.temp.xml.") + tag + QStringLiteral(".tmp"), true},
        {QStringLiteral(".sorvane-save.长~0a1b2c3d.") + tag + QStringLiteral(".tmp"), true},  // a long name's
        {QStringLiteral(".sorvane-save..") + tag + QStringLiteral(".tmp"), false},            // no target
        {QStringLiteral(".sorvane-save.doc.zip.") + tag.toUpper() + QStringLiteral(".tmp"), false},
        {QStringLiteral(".sorvane-save.doc.zip-") + tag + QStringLiteral(".tmp"), false},
        {QStringLiteral(".sorvane-save.doc.zip.") + tag.left(31) + QStringLiteral(".tmp"), false},
        {QStringLiteral(".sorvane-save.doc.zip.") + tag + QStringLiteral(".TMP"), false},
        {QStringLiteral(".Sorvane-save.doc.zip.") + tag + QStringLiteral(".tmp"), false},
        {QStringLiteral("申请书.zip"), false},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        writeFile(dir.filePath(c.name), "left");
        EXPECT_EQ(AtomicFile::isTemporaryName(c.name), c.removed) << c.name.toStdString();
    }
    // A link and a folder of the pattern are not what a save leaves.
    QTemporaryDir elsewhere;
    const QString linked = elsewhere.filePath(QStringLiteral("kept"));
    writeFile(linked, "kept");
    const QString link = dir.filePath(QStringLiteral(".sorvane-save.link.zip.") + tag + QStringLiteral(".tmp"));
    ASSERT_TRUE(QFile::link(linked, link));
    const QString folder = dir.filePath(QStringLiteral(".sorvane-save.folder.zip.") + tag + QStringLiteral(".tmp"));
    ASSERT_TRUE(QDir().mkdir(folder));

    AtomicFile::removeLeftoversIn(dir.path());
    for (const auto& c : cases)
        EXPECT_EQ(QFile::exists(dir.filePath(c.name)), !c.removed) << c.name.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo(linked).isFile());
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

// A sweep asks the caller of each leftover no save writes, which it may keep; the name of the
// file each was written for is read from its own.
TEST(AtomicFile, ASweepKeepsTheLeftoversTheCallerKeeps) {
    const QString tag = QStringLiteral("0123456789abcdef0123456789abcdef");
    const struct {
        QString name;
        QString target;
        bool kept;
    } cases[] = {
        {QStringLiteral(".sorvane-save.申请书.zip.") + tag + QStringLiteral(".tmp"), QStringLiteral("申请书.zip"), true},
        {QStringLiteral(".sorvane-save.a.b.zip.") + tag + QStringLiteral(".tmp"), QStringLiteral("a.b.zip"), true},
        {QStringLiteral(".sorvane-save.temp.xml.") + tag + QStringLiteral(".tmp"), QStringLiteral("temp.xml"), false},
        {QStringLiteral(".sorvane-save.长~0a1b2c3d.") + tag + QStringLiteral(".tmp"), QStringLiteral("长~0a1b2c3d"), false},
    };
    QTemporaryDir dir;
    for (const auto& c : cases)
        writeFile(dir.filePath(c.name), "left");
    QStringList asked;
    AtomicFile::removeLeftoversIn(dir.path(), [&](const QString& leftover) {
        const QString target = AtomicFile::targetNameOf(QFileInfo(leftover).fileName());
        asked << target;
        return target.endsWith(QStringLiteral(".zip"));
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_TRUE(asked.contains(c.target));
        EXPECT_EQ(QFile::exists(dir.filePath(c.name)), c.kept);
    }
    EXPECT_EQ(asked.size(), std::size(cases));
    EXPECT_TRUE(AtomicFile::targetNameOf(QStringLiteral("申请书.zip")).isEmpty());
}

}  // namespace

namespace {

// A name the file system takes, too long to be repeated inside the temporary's name: it is
// written, and a leftover of a killed save of it goes with the next save, not one of another.
TEST(AtomicFile, ATargetOfALongNameIsWrittenAndItsLeftoversGo) {
    QTemporaryDir dir;
    const QString name = QString(80, QChar(u'长')) + QStringLiteral(".zip");  // 244 bytes
    const QString other = QString(80, QChar(u'长')) + QStringLiteral(".xls");
    ASSERT_LE(QFile::encodeName(name).size(), 255);
    QString temporary;
    const auto save = [&](const QString& target) {
        AtomicFile::write(dir.filePath(target), [&](const QString& temp) {
            temporary = QFileInfo(temp).fileName();
            writeFile(temp, target.toUtf8());
        });
    };
    save(name);
    EXPECT_TRUE(temporary.startsWith(QStringLiteral(".sorvane-save.长"))) << temporary.toStdString();
    EXPECT_LE(QFile::encodeName(temporary).size(), 255);
    const QString ownLeftover = temporary;
    save(other);
    const QString othersLeftover = temporary;
    EXPECT_NE(ownLeftover.left(ownLeftover.size() - 36), othersLeftover.left(othersLeftover.size() - 36));
    writeFile(dir.filePath(ownLeftover), "left");
    writeFile(dir.filePath(othersLeftover), "left");
    save(name);
    EXPECT_FALSE(QFile::exists(dir.filePath(ownLeftover)));
    EXPECT_TRUE(QFile::exists(dir.filePath(othersLeftover)));
    QFile saved(dir.filePath(name));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), name.toUtf8());
}

}  // namespace
