// What the start keeps of an edit nobody wrote back lands whole where its box says, or stays
// where it was: a document on another filesystem that is full, or a write cut short, never
// leaves a part under the kept name nor takes the only whole copy away. What it moves is told,
// whenever the start is killed.
#include "AppFixture.h"
#include "ClerksStart.h"
#include "app/files/AbandonedEdits.h"
#include "platform/AtomicFile.h"
#include "platform/word/editing/EditingCopy.h"
#include "support/ChildProcess.h"
#include "support/OwnFilesystems.h"
#include "support/RunAlone.h"
#include "support/SmallDocx.h"
#include "support/TempFolderOverride.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <functional>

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

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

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

    clerksstart::Started startProgram() { return clerksstart::start(*boxes, Paths{QStringLiteral(SORVANE_BIN_DIR), workBase}); }

    // A start in a process of its own, stopped for good where the keep of a file reaches step
    // (as a kill there would end it), then killed. Returns the file it was keeping.
    QString startKilledAt(AbandonedEdits::Step step) {
        QByteArray target;
        Child start = runInChild(
            [&](int tellTo) {
                AbandonedEdits::setStepWatchForTests([tellTo, step](AbandonedEdits::Step reached, const QString& file) {
                    if (reached != step)
                        return;
                    const QByteArray line = QFile::encodeName(file) + '\n';
                    [[maybe_unused]] const auto written = ::write(tellTo, line.constData(), size_t(line.size()));
                    for (;;)
                        pause();
                });
                startProgram();
                return QByteArray("the start went through");
            },
            &target);
        start.kill();
        return QFile::decodeName(target);
    }

    FocusTakingDialogs* boxes = nullptr;
    QString workBase = work.path();  // where the start keeps what it has to tell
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
    ownfs::expectNothingFound(report);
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
    ownfs::expectNothingFound(report);
}

// A start killed after it moved an edit, whole, beside a document on another disk, and before it
// said so (once before the copy's source went as well): the next start tells it once, over the
// window, leaves it the only copy, and a later one says nothing more.
TEST_F(StartKeepsWhole, AnEditMovedByAStartKilledBeforeItSaidSoIsToldByTheNextStart) {
    for (const bool sourceLeft : {false, true}) {
        SCOPED_TRACE(sourceLeft ? "its source left" : "its source gone");
        const QString copy = abandonedEdit();
        const QByteArray report = ownfs::inOwnMountNamespace([&] {
            ownfs::Findings found;
            if (!ownfs::mountSmall(documents(), "size=256k"))
                return QByteArray("skip: no tmpfs");
            smalldocx::write(document(), "PK the clerk's document");
            const QString moved = startKilledAt(AbandonedEdits::Step::Moved);
            const QString kept = keptIn(documents());
            found.expect(moved == kept, QStringLiteral("the killed start was keeping ") + moved);
            found.expect(read(kept) == edited, QStringLiteral("not whole beside the document"));
            if (sourceLeft)
                QFile::copy(kept, copy);  // the kill came before the copy's source went

            const clerksstart::Started next = startProgram();
            found.expect(next.overTheWindow.size() == 1 && next.overTheWindow.value(0).count(shown(kept)) == 1,
                         QStringLiteral("the next start: ") + next.overTheWindow.join(u'|') + next.alone.join(u'|'));
            found.expect(read(kept) == edited, QStringLiteral("not whole after the next start"));
            found.expect(!QFileInfo::exists(QFileInfo(copy).absolutePath()), QStringLiteral("the edit's folder stays"));
            found.expect(namesIn(documents()) == QStringList({QStringLiteral("申请书.zip"), QFileInfo(kept).fileName()}),
                         QStringLiteral("beside the document: ") + namesIn(documents()).join(u' '));
            const clerksstart::Started later = startProgram();
            found.expect(later.overTheWindow.isEmpty() && later.alone.isEmpty(),
                         QStringLiteral("a later start: ") + later.overTheWindow.join(u'|') + later.alone.join(u'|'));
            return found.report();
        });
        ownfs::expectNothingFound(report);
    }
}

// A start killed while it copied an edit beside a document on another disk leaves a hidden part
// of the copy there; the clerk then removes the document. The next start keeps the edit where
// the file dialogs start, tells it once, and leaves nothing hidden beside the document.
TEST_F(StartKeepsWhole, NoPartOfACopyCutShortByAKillStaysBesideTheDocument) {
    const QString copy = abandonedEdit();
    const QByteArray report = ownfs::inOwnMountNamespace([&] {
        ownfs::Findings found;
        if (!ownfs::mountSmall(documents(), "size=256k"))
            return QByteArray("skip: no tmpfs");
        smalldocx::write(document(), "PK the clerk's document");
        const QString target = startKilledAt(AbandonedEdits::Step::BeforeMove);
        found.expect(target == keptIn(documents()), QStringLiteral("the killed start was to keep ") + target);
        // What the copy had written when the kill came, under the temporary name of its write.
        const QString part = QDir(documents()).filePath(QStringLiteral(".sorvane-save.%1.0123456789abcdef0123456789abcdef.tmp")
                                                            .arg(QFileInfo(target).fileName()));
        smalldocx::write(part, edited.left(2048));
        found.expect(AtomicFile::isTemporaryName(QFileInfo(part).fileName()), QStringLiteral("not a temporary's name"));
        QFile::remove(document());

        const clerksstart::Started next = startProgram();
        const QString kept = keptIn(startFolder());
        found.expect(read(kept) == edited, QStringLiteral("not whole where the file dialogs start"));
        found.expect(namesIn(documents()).isEmpty(), QStringLiteral("beside the document: ") + namesIn(documents()).join(u' '));
        found.expect(next.overTheWindow.size() == 1 && next.overTheWindow.value(0).count(shown(kept)) == 1 &&
                         !next.overTheWindow.value(0).contains(shown(target)),
                     QStringLiteral("the next start: ") + next.overTheWindow.join(u'|') + next.alone.join(u'|'));
        found.expect(!QFileInfo::exists(QFileInfo(copy).absolutePath()), QStringLiteral("the edit's folder stays"));
        return found.report();
    });
    ownfs::expectNothingFound(report);
}

// Where the edit cannot be kept, the start tells it where it stays and why for each folder it
// tried, naming each folder once: under a limit on file sizes set as the shell sets it (the
// program must not end by the signal the limit sends, and leaves no part of its copy), on a
// full disk, on a disk that is only read.
TEST_F(StartKeepsWhole, AnEditThatCannotBeKeptIsToldWithTheCauseOfEachFolderTried) {
    const struct {
        const char* name;
        bool besideTheDocument;  // the file dialogs start in the document's folder
        const char* cause;
        std::function<bool(const QString& documents)> prepare;  // the document's disk, the document on it
    } cases[] = {
        {"a limit on file sizes", false, "超过了系统允许", [](const QString&) { return ownfs::limitFileSizesAsTheShellDoes(4096); }},
        {"a full disk", true, "磁盘已满",
         [](const QString& documents) {
             ownfs::fill(documents);
             return true;
         }},
        {"a disk only read", true, "只能读取", [](const QString& documents) { return ownfs::makeReadOnly(documents); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString copy = abandonedEdit();
        if (c.besideTheDocument)
            Dialogs::rememberFolderOf(document());
        const QByteArray report = ownfs::inOwnMountNamespace([&] {
            ownfs::Findings found;
            if (!ownfs::mountSmall(documents(), "size=64k") || (!c.besideTheDocument && !ownfs::mountSmall(startFolder(), "size=64k")))
                return QByteArray("skip: no tmpfs");
            smalldocx::write(document(), "PK the clerk's document");
            const QStringList before = namesIn(documents()) << QStringLiteral("filler");
            found.expect(c.prepare(documents()), QStringLiteral("not prepared"));
            const clerksstart::Started started = startProgram();
            found.expect(read(copy) == edited, QStringLiteral("the copy is no longer whole where it was"));
            QStringList after = namesIn(documents());
            found.expect(QSet<QString>(after.begin(), after.end()).subtract(QSet<QString>(before.begin(), before.end())).isEmpty(),
                         QStringLiteral("beside the document: ") + after.join(u' '));
            found.expect(c.besideTheDocument || namesIn(startFolder()).isEmpty(),
                         QStringLiteral("in the start folder: ") + namesIn(startFolder()).join(u' '));
            const QString box = started.overTheWindow.value(0);
            found.expect(started.overTheWindow.size() == 1 && box.contains(shown(copy)),
                         QStringLiteral("the box: ") + started.overTheWindow.join(u'|') + started.alone.join(u'|'));
            found.expect(box.count(QString::fromUtf8(c.cause)) == (c.besideTheDocument ? 1 : 2),
                         QStringLiteral("the cause of each folder tried: ") + box);
            // The document's folder is named in the document's path.
            found.expect(box.count(shown(documents())) == 1 && (c.besideTheDocument || box.count(shown(startFolder())) == 1),
                         QStringLiteral("a folder named twice: ") + box);
            return found.report();
        });
        ownfs::expectNothingFound(report);
        QDir(QFileInfo(copy).absolutePath()).removeRecursively();
        Dialogs::rememberFolderOf(QDir(startFolder()).filePath(QStringLiteral("last.zip")));
    }
}

// A work base full to its last byte takes no notice of a move, and a start killed after a move
// it could not record would leave the edit told by nobody: the edit stays where it is, and this
// start tells where it lies and why it is not beside its document. Once there is room, the next
// start keeps it there and tells that.
TEST_F(StartKeepsWhole, NothingMovesUntoldWhileTheWorkBaseIsFull) {
    const QString copy = abandonedEdit();
    const QByteArray report = ownfs::inOwnMountNamespace([&] {
        ownfs::Findings found;
        workBase = out.filePath(QStringLiteral("work base"));
        if (!ownfs::mountSmall(documents(), "size=256k") || !ownfs::mountSmall(workBase, "size=16k"))
            return QByteArray("skip: no tmpfs");
        smalldocx::write(document(), "PK the clerk's document");
        ownfs::fill(workBase);
        const clerksstart::Started started = startProgram();
        found.expect(read(copy) == edited, QStringLiteral("the copy is no longer whole where it was"));
        found.expect(namesIn(documents()) == QStringList{QStringLiteral("申请书.zip")},
                     QStringLiteral("beside the document: ") + namesIn(documents()).join(u' '));
        const QString box = started.overTheWindow.value(0);
        found.expect(started.overTheWindow.size() == 1 && box.count(shown(copy)) == 1 && box.contains(shown(workBase)) &&
                         box.contains(QStringLiteral("磁盘已满")),
                     QStringLiteral("this start: ") + started.overTheWindow.join(u'|') + started.alone.join(u'|'));
        QFile::remove(QDir(workBase).filePath(QStringLiteral("filler")));

        const clerksstart::Started next = startProgram();
        const QString kept = keptIn(documents());
        found.expect(read(kept) == edited, QStringLiteral("not whole beside the document"));
        found.expect(next.overTheWindow.size() == 1 && next.overTheWindow.value(0).count(shown(kept)) == 1,
                     QStringLiteral("the next start: ") + next.overTheWindow.join(u'|') + next.alone.join(u'|'));
        return found.report();
    });
    ownfs::expectNothingFound(report);
}

// Under a limit on file sizes of 4 KiB the record of what the start tells still takes six edits
// kept beside their document, each said once.
TEST_F(StartKeepsWhole, SixEditsAreKeptAndToldUnderALimitOnFileSizes) {
    for (int i = 0; i < 6; ++i)
        abandonedEdit();
    ASSERT_TRUE(QDir().mkpath(documents()));
    smalldocx::write(document(), "PK the clerk's document");
    const QByteArray report = ownfs::inChild([&] {
        ownfs::Findings found;
        found.expect(ownfs::limitFileSizes(4096), QStringLiteral("no limit on file sizes"));
        const clerksstart::Started started = startProgram();
        const QString box = started.overTheWindow.value(0);
        for (int n = 1; n <= 6; ++n) {
            const QString kept = QDir(documents()).filePath(
                n == 1 ? QStringLiteral("申请书—第四五六项内容（编辑后未写回的副本）.docx")
                       : QStringLiteral("申请书—第四五六项内容（编辑后未写回的副本%1）.docx").arg(n));
            found.expect(read(kept) == edited && box.count(shown(kept)) == 1, QStringLiteral("not kept and told: ") + kept);
        }
        found.expect(started.overTheWindow.size() == 1, QStringLiteral("the boxes: ") + started.overTheWindow.join(u'|') + started.alone.join(u'|'));
        return found.report();
    });
    EXPECT_EQ(report, QByteArray()) << report.constData();
}

}  // namespace
