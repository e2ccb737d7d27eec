// The private copy a word processor edits: made beside nothing of the document, written back
// only when complete and changed, in one step.
#include "support/SmallDocx.h"
#include "WordTestSupport.h"
#include "platform/AppError.h"
#include "platform/word/editing/DocumentText.h"
#include "platform/word/editing/EditMark.h"
#include "platform/word/editing/EditingCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

using wordtest::Workspace;

const QByteArray kWord97("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

TEST(EditingCopy, IsAPrivateCopyUnderTheOriginalsNameAndGoesWhenDropped) {
    Workspace space;
    const QString original = space.path(QStringLiteral("temp.docx"));
    const QByteArray before = smalldocx::writeText(original, QStringLiteral("原文"));
    word::EditingCopy copy(original);
    EXPECT_FALSE(copy.exists());
    EXPECT_EQ(copy.path(), QString());
    copy.make();
    ASSERT_TRUE(copy.exists());
    EXPECT_EQ(QFileInfo(copy.path()).fileName(), QStringLiteral("temp.docx"));
    EXPECT_NE(QFileInfo(copy.path()).absolutePath(), QFileInfo(original).absolutePath());
    // The original's text, and the edit's mark, which a file saved from the copy keeps.
    EXPECT_EQ(word::documentText(copy.path()), QStringLiteral("原文"));
    EXPECT_FALSE(copy.mark().isEmpty());
    EXPECT_TRUE(word::EditMark::carries(copy.path(), copy.mark()));
    EXPECT_FALSE(copy.writeBack());  // nothing changed, nothing written

    const QString folder = QFileInfo(copy.path()).absolutePath();
    copy.drop();
    EXPECT_FALSE(copy.exists());
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(smalldocx::read(original), before);

    word::EditingCopy missing(space.path(QStringLiteral("none.docx")));
    EXPECT_THROW(missing.make(), AppError);
    EXPECT_FALSE(missing.exists());
}

TEST(EditingCopy, OnlyACompleteChangedDocxIsWrittenBack) {
    Workspace space;
    const QString original = space.path(QStringLiteral("temp.docx"));
    const QByteArray before = smalldocx::writeText(original, QStringLiteral("原文"));
    word::EditingCopy copy(original);
    copy.make();
    const QByteArray edited = smalldocx::bytes(smalldocx::paragraph(QStringLiteral("修改后的正文")));

    // Half a save: refused, and both files stay as they are.
    ASSERT_TRUE(smalldocx::write(copy.path(), edited.left(edited.size() - 30)));
    EXPECT_THROW(copy.writeBack(), AppError);
    EXPECT_EQ(smalldocx::read(original), before);
    EXPECT_TRUE(copy.exists());
    EXPECT_EQ(QDir(space.path(QString())).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("temp.docx")});

    ASSERT_TRUE(smalldocx::write(copy.path(), edited));
    EXPECT_TRUE(copy.writeBack());
    EXPECT_EQ(smalldocx::read(original), edited);
}

TEST(EditingCopy, ALegacyCopyIsWrittenBackWithItsSignatureOnceItsSizeStaysPut) {
    Workspace space;
    const QString original = space.path(QStringLiteral("temp.doc"));
    const QByteArray before = kWord97 + QByteArray(504, 'a');
    ASSERT_TRUE(smalldocx::write(original, before));
    word::EditingCopy copy(original);
    copy.setSettleTimeMs(150);
    copy.make();

    ASSERT_TRUE(smalldocx::write(copy.path(), QByteArray(512, 'b')));  // no signature yet
    EXPECT_THROW(copy.writeBack(), AppError);
    EXPECT_EQ(smalldocx::read(original), before);

    // Still growing while it is looked at.
    ASSERT_TRUE(smalldocx::write(copy.path(), kWord97));
    std::atomic<bool> stop = false;
    std::thread writer([&] {
        QFile f(copy.path());
        if (!f.open(QIODevice::Append))
            return;
        while (!stop) {
            f.write(QByteArray(64, 'c'));
            f.flush();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    EXPECT_THROW(copy.writeBack(), AppError);
    stop = true;
    writer.join();
    EXPECT_EQ(smalldocx::read(original), before);

    const QByteArray edited = kWord97 + QByteArray(1024, 'd');
    ASSERT_TRUE(smalldocx::write(copy.path(), edited));
    EXPECT_TRUE(copy.writeBack());
    EXPECT_EQ(smalldocx::read(original), edited);
}

// A legacy copy takes a Word 97 file of its own format as it is, and refuses one without its
// signature, naming it, the copy as it was. A temporary that a take killed halfway left beside
// the copy is none of the clerk's files.
TEST(EditingCopy, ALegacyCopyTakesALegacyFileWholeAndLeavesNoTemporaryAsTheClerks) {
    Workspace space;
    const QString original = space.path(QStringLiteral("temp.doc"));
    const QByteArray before = kWord97 + QByteArray(504, 'a');
    ASSERT_TRUE(smalldocx::write(original, before));
    word::EditingCopy copy(original);
    copy.make();

    const QString broken = space.path(QStringLiteral("另存的.doc"));
    ASSERT_TRUE(smalldocx::write(broken, QByteArray(512, 'b')));
    try {
        copy.take(broken);
        ADD_FAILURE() << "a file without the signature was taken";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(broken))) << e.message().toStdString();
    }
    EXPECT_EQ(smalldocx::read(copy.path()), before);

    const QString saved = space.path(QStringLiteral("另存的修改.doc"));
    const QByteArray edited = kWord97 + QByteArray(1024, 'c');
    ASSERT_TRUE(smalldocx::write(saved, edited));
    copy.take(saved);
    EXPECT_EQ(smalldocx::read(copy.path()), edited);
    EXPECT_TRUE(copy.isChanged());
    EXPECT_TRUE(copy.otherFiles().isEmpty());

    const QString left = QFileInfo(copy.path()).dir().filePath(QStringLiteral(".sorvane-save.temp.doc.") +
                                                              QString(32, u'0') + QStringLiteral(".tmp"));
    ASSERT_TRUE(smalldocx::write(left, edited.left(100)));
    EXPECT_TRUE(copy.otherFiles().isEmpty()) << copy.otherFiles().join(u' ').toStdString();
}

}  // namespace
