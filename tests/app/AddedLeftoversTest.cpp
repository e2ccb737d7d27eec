// The institution's add chooses an applicant's file that is a leftover of the applicant's killed
// save: a whole document is kept beside it under a name the clerk can open, said once, and
// added from there; one that is not whole is refused and goes.
#include "ListWindow.h"

#include <QDir>
#include <QFile>

namespace {

using namespace listwindow;

class AddedLeftovers : public ListWindow {
protected:
    // A leftover of a killed save of the applicant's file holding bytes, beside it.
    QString leftoverOf(const QString& zip, const QByteArray& bytes) const {
        const QString path = QFileInfo(zip).dir().filePath(QStringLiteral(".sorvane-save.%1.0123456789abcdef0123456789abcdef.tmp")
                                                               .arg(QFileInfo(zip).fileName()));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
};

TEST_F(AddedLeftovers, AWholeOneIsKeptAndAddedAPartialOneIsRefused) {
    start(QStringLiteral("personal"));
    const QString zip = personalApplication(str("城市供水管网研究"), str("李明"), richCompanion());
    const QByteArray bytes = read(zip);
    ASSERT_TRUE(QFile::remove(zip));  // the killed save was its first
    start(QStringLiteral("unit"));
    action("A1")->trigger();

    const QString half = leftoverOf(zip, bytes.left(bytes.size() / 2));
    add(half);
    ASSERT_EQ(dialogs->messageTexts().size(), 1);
    EXPECT_TRUE(dialogs->messageTexts()[0].contains(str("临时文件"))) << dialogs->messageTexts()[0].toStdString();
    EXPECT_TRUE(nodes().isEmpty());
    EXPECT_FALSE(QFile::exists(half));

    const QString whole = leftoverOf(zip, bytes);
    const QStringList before = QDir(out.path()).entryList(QDir::Files);
    add(whole);
    QStringList added = QDir(out.path()).entryList(QDir::Files);
    for (const QString& name : before)
        added.removeAll(name);
    ASSERT_EQ(added.size(), 1) << dialogs->messageTexts().join(u'|').toStdString();
    const QString kept = out.filePath(added[0]);
    EXPECT_TRUE(kept.endsWith(QStringLiteral(".zip")));
    EXPECT_EQ(read(kept), bytes);
    EXPECT_FALSE(QFile::exists(whole));
    EXPECT_EQ(dialogs->messageTexts().filter(QDir::toNativeSeparators(kept)).size(), 1)
        << dialogs->messageTexts().join(u'|').toStdString();
    EXPECT_EQ(nodes(), QStringList{str("城市供水管网研究")});
}

}  // namespace
