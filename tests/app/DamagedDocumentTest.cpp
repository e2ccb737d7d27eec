// A document file whose XML cannot be read is reported in Chinese as a damaged file, by its
// name, whether it is opened or added to a list; what is shown stays as it was.
#include "ListWindow.h"

#include <QDir>

namespace {

using namespace listwindow;

class DamagedDocument : public ListWindow {
protected:
    // A zip file whose XML is cut off mid-element, on one long line as saves write it.
    QString damaged(const QString& name) const {
        QString body = application("项目", "申请人", "");
        body.insert(body.indexOf(QStringLiteral("<title>")), QStringLiteral("<note>") + QString(2000, u'长'));
        return archive(name, body);
    }
    void expectDamageReported(const QString& zip) const {
        ASSERT_FALSE(dialogs->shown.isEmpty());
        const QString text = dialogs->shown.last().text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("文件“%1”已损坏").arg(QDir::toNativeSeparators(zip))))
            << text.toStdString();
        EXPECT_LT(text.size(), 600) << "the detail stays short";
    }
};

TEST_F(DamagedDocument, OpeningNamesTheDamagedFile) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    applyPage().setFieldText(QStringLiteral("EDtitle"), QStringLiteral("显示中的项目"));
    const QString zip = damaged(QStringLiteral("坏的申请书.zip"));
    open(zip);
    expectDamageReported(zip);
    EXPECT_EQ(field("EDtitle"), QStringLiteral("显示中的项目"));
}

TEST_F(DamagedDocument, AddingToAListNamesTheDamagedFile) {
    start(QStringLiteral("unit"));
    action("A1")->trigger();
    const QString zip = damaged(QStringLiteral("坏的个人文档.zip"));
    add(zip);
    expectDamageReported(zip);
    EXPECT_TRUE(nodes().isEmpty());
}

}  // namespace
