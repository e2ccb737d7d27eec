// "重点项目编辑预算书": the book, once written, opens in the edit form for the applicant to
// complete; each project has a book of its own, so the next project's book neither asks about
// nor replaces the previous project's.
#include "AppFixture.h"
#include "CompleteApplication.h"
#include "pages/apply/ApplyPage.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString kBookDone = QStringLiteral("预算表已经成功导出，请补充完整！");

class BudgetBook : public AppFixture {
protected:
    ApplyPage& page() const { return *static_cast<ApplyPage*>(window->page(DocKind::Apply)); }

    void newKeyProject(const QString& title) {
        action("A2")->trigger();
        completeapplication::fill(page());
        completeapplication::makeKeyProject(page());
        page().setFieldText(QStringLiteral("EDtitle"), title);
        dialogs->shown.clear();
    }
    // Presses the button; the edit form, when one opens, is left by "放弃修改". Returns the
    // file the form shows ("" when none opened) and the text it showed.
    QString editedBook(QString* shownText = nullptr) {
        auto file = std::make_shared<QString>();
        auto text = std::make_shared<QString>();
        whenModalShown([file, text](QWidget* form) {
            if (auto* label = form->findChild<QLabel*>(QStringLiteral("LabelWordFile")))
                *file = label->text();
            if (auto* shown = form->findChild<QPlainTextEdit*>(QStringLiteral("OleContainer1")))
                *text = shown->toPlainText();
            if (auto* discard = form->findChild<QPushButton*>(QStringLiteral("suiButton4")))
                discard->click();
        });
        page().findChild<QPushButton*>(QStringLiteral("BTPlan"))->click();
        QTest::qWait(50);
        if (shownText)
            *shownText = *text;
        return *file;
    }
};

TEST_F(BudgetBook, TheBookOpensInTheEditFormAndEachProjectHasItsOwn) {
    start(QStringLiteral("personal"));
    newKeyProject(QStringLiteral("甲项目"));
    QString text;
    const QString book = editedBook(&text);
    EXPECT_EQ(dialogs->messageTexts(), QStringList{kBookDone});
    ASSERT_FALSE(book.isEmpty()) << "the edit form did not open";
    EXPECT_TRUE(read(book).startsWith("PK"));
    EXPECT_TRUE(text.contains(QStringLiteral("甲项目"))) << text.toStdString();

    // The same project again: the applicant's additions are not replaced without a question.
    dialogs->shown.clear();
    dialogs->answers = {Dialogs::IdNo};
    page().findChild<QPushButton*>(QStringLiteral("BTPlan"))->click();
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("预算书“%1”已经存在，是否覆盖？").arg(QFileInfo(book).fileName())});

    // The next project starts a book of its own: no question, and nothing of the first.
    newKeyProject(QStringLiteral("乙项目"));
    EXPECT_FALSE(QFileInfo::exists(book));
    const QString second = editedBook(&text);
    EXPECT_EQ(dialogs->messageTexts(), QStringList{kBookDone});
    EXPECT_TRUE(text.contains(QStringLiteral("乙项目")));
    EXPECT_FALSE(text.contains(QStringLiteral("甲项目")));
    EXPECT_TRUE(read(second).startsWith("PK"));
}

}  // namespace
