// What the start keeps of an edit nobody wrote back lands whole where its box says, or stays
// where it was: a document on another filesystem that is full, or a write cut short, never
// leaves a part under the kept name nor takes the only whole copy away.
#include "AppFixture.h"
#include "ClerksStart.h"
#include "platform/word/EditingCopy.h"
#include "support/ChildProcess.h"
#include "support/OwnFilesystems.h"
#include "support/RunAlone.h"
#include "support/SmallDocx.h"
#include "support/TempFolderOverride.h"

#include <QDir>
#include <QFileInfo>

namespace {

QByteArray read(const QString& path) { return smalldocx::read(path); }

// What the word processor saved: as long as the edit the issue lost (5,851 bytes).
QByteArray editedBytes() {
    QByteArray bytes;
    for (int i = 0; bytes.size() < 5851; ++i)
        bytes += QByteArray::number(i * 7919 % 10007) + ' ';
    return bytes.left(5851);
}

// Every name in folder, hidden ones too.
QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

class StartKeepsWhole : public AppFixture {
protected:
    const OwnTempFolder temp{work.path()};
    const QString& ownTemp = temp.path;

    void SetUp() override {
        if (runalone::ranElsewhere())
            GTEST_SKIP() << "run alone in a process of its own, with the result there";
        AppFixture::SetUp();
        boxes = &installFocusTakingDialogs();
        dialogs = boxes;
        Settings::setUserType(QStringLiteral("personal"));
        original = work.filePath(QStringLiteral("temp.docx"));
        smalldocx::writeText(original, QStringLiteral("第四五六项"));
        ASSERT_TRUE(QDir().mkpath(startFolder()));
        Dialogs::rememberFolderOf(QDir(startFolder()).filePath(QStringLiteral("last.zip")));
    }

    QString documents() const { return out.filePath(QStringLiteral("U盘")); }
    QString document() const { return QDir(documents()).filePath(QStringLiteral("申请书.zip")); }
    QString startFolder() const { return out.filePath(QStringLiteral("起始")); }
    QString keptIn(const QString& folder) const {
        return QDir(folder).filePath(QStringLiteral("申请书—第四五六项内容（编辑后未写回的副本）.docx"));
    }

    // An edit of the document's companion whose program was killed after the word processor
    // saved edited over its copy. Returns the copy.
    QString abandonedEdit() {
        QByteArray told;
        Child editor = runInChild(
            [&](int) {
                auto* editing = new word::EditingCopy(original, {document(), QStringLiteral("第四五六项内容"), {}, {}});
                editing->make();  // lives until the process is killed
                return QFile::encodeName(editing->path());
            },
            &told);
        editor.kill();
        const QString copy = QFile::decodeName(told);
        smalldocx::write(copy, edited);
        return copy;
    }

    clerksstart::Started startProgram() { return clerksstart::start(*boxes, Paths{QStringLiteral(SORVANE_BIN_DIR), work.path()}); }

    FocusTakingDialogs* boxes = nullptr;
    QTemporaryDir out;
    QString original;
    const QByteArray edited = editedBytes();
};

// The document lies on a small filesystem of its own, full to its last byte: the edit lands
// whole in the folder the file dialogs start in, nothing of it on the full one, and the box
// names where it is.
TEST_F(StartKeepsWhole, AnEditWhoseDocumentsDiskIsFullLandsWholeWhereTheFileDialogsStart) {
    const QString copy = abandonedEdit();
    ASSERT_EQ(read(copy), edited);
    const QByteArray report = ownfs::inOwnMountNamespace([&] {
        ownfs::Findings found;
        if (!ownfs::mountSmall(documents(), "size=16k"))
            return QByteArray("skip: no tmpfs");
        smalldocx::write(document(), "PK the clerk's document");
        ownfs::fill(documents());
        const clerksstart::Started started = startProgram();
        const QString kept = keptIn(startFolder());
        found.expect(read(kept) == edited, QStringLiteral("not whole in the start folder: %1 bytes").arg(read(kept).size()));
        found.expect(namesIn(documents()) == QStringList({QStringLiteral("filler"), QStringLiteral("申请书.zip")}),
                     QStringLiteral("on the full disk: ") + namesIn(documents()).join(u' '));
        found.expect(!QFileInfo::exists(QFileInfo(copy).absolutePath()), QStringLiteral("the edit's folder stays"));
        found.expect(started.overTheWindow.size() == 1 && started.overTheWindow.value(0).contains(QDir::toNativeSeparators(kept)),
                     QStringLiteral("the box: ") + started.overTheWindow.join(u'|') + started.alone.join(u'|'));
        return found.report();
    });
    if (report.startsWith("skip: "))
        GTEST_SKIP() << report.constData();
    EXPECT_EQ(report, QByteArray()) << report.constData();
}

// Every write is cut short past 4 KiB (a limit on file sizes) and both the document's folder and
// the folder the file dialogs start in lie on other filesystems: no part of the edit lands in
// either, its copy stays whole where it was, and the box says that it lies there.
TEST_F(StartKeepsWhole, AnEditWhoseCopyIsCutShortStaysWholeWhereItWasAndTheBoxSaysSo) {
    const QString copy = abandonedEdit();
    const QByteArray report = ownfs::inOwnMountNamespace([&] {
        ownfs::Findings found;
        if (!ownfs::mountSmall(documents(), "size=256k") || !ownfs::mountSmall(startFolder(), "size=256k"))
            return QByteArray("skip: no tmpfs");
        smalldocx::write(document(), "PK the clerk's document");
        found.expect(ownfs::limitFileSizes(4096), QStringLiteral("no limit on file sizes"));
        const clerksstart::Started started = startProgram();
        found.expect(read(copy) == edited, QStringLiteral("the copy is no longer whole where it was"));
        found.expect(namesIn(documents()) == QStringList{QStringLiteral("申请书.zip")},
                     QStringLiteral("beside the document: ") + namesIn(documents()).join(u' '));
        found.expect(namesIn(startFolder()).isEmpty(), QStringLiteral("in the start folder: ") + namesIn(startFolder()).join(u' '));
        found.expect(started.overTheWindow.size() == 1 && started.overTheWindow.value(0).contains(QDir::toNativeSeparators(copy)),
                     QStringLiteral("the box: ") + started.overTheWindow.join(u'|') + started.alone.join(u'|'));
        return found.report();
    });
    if (report.startsWith("skip: "))
        GTEST_SKIP() << report.constData();
    EXPECT_EQ(report, QByteArray()) << report.constData();
}

}  // namespace
