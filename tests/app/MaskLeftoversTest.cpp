// A masked field stores what the user typed and nothing of its mask: a period whose end is
// left empty is stored with its beginning alone, an untouched month or year as nothing, a
// year typed in part as its digits; and what is stored shows again as it was typed.
#include "KeyedDocument.h"
#include "pages/fields/MaskedEdit.h"

namespace {

class MaskLeftovers : public KeyedDocument {};

// The other funding of an annual report: the two months of its period, typed or left empty.
TEST_F(MaskLeftovers, AFundingPeriodStoresOnlyTheMonthsTyped) {
    const struct {
        const char* begin;
        const char* end;
        const char* stored;
    } cases[] = {
        {"202503", "", "2025-03至"},
        {"", "202512", "至2025-12"},
        {"", "", ""},
        {"2025", "", "2025至"},
        {"202503", "202512", "2025-03至2025-12"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.begin) + "/" + c.end);
        newReport("P2");
        // The period typed here is the report's only funding record.
        window->findChild<records::RecordGrid*>(QStringLiteral("GridMidOtherImburse"))->blank();
        QDialog* dialog = addRecord("GridMidOtherImburse_Add");
        ASSERT_NE(dialog, nullptr);
        // The name, six Tabs past the other fields, the period, and OK.
        keyboard::type(str("国家自然科学基金\t\t\t\t\t\t\t") + str(c.begin) + u'\t' + str(c.end) + u'\t');
        ASSERT_EQ(keyboard::focusedName(), QStringLiteral("AfterImburse_ok"));
        keyboard::press(Qt::Key_Space);
        ASSERT_FALSE(dialog->isVisible());
        EXPECT_EQ(row("GridMidOtherImburse", 1).value(7), str(c.stored));
        windowBack();
        const QString zip = out.filePath(QStringLiteral("funding%1.zip").arg(++n));
        EXPECT_EQ(saveByKeys(zip), QStringList{str("该文档已经保存成功！")});
        EXPECT_EQ(savedRecord(zip, "otherimburse", "beginandenddate"), str(c.stored));

        // Changed again without a touch, the period stays as it was stored.
        auto* funding = window->findChild<records::RecordGrid*>(QStringLiteral("GridMidOtherImburse"));
        funding->setCurrentCell(1, 1);
        window->findChild<QPushButton*>(QStringLiteral("GridMidOtherImburse_Change"))->click();
        keyboard::settle();
        dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QPushButton*>(QStringLiteral("AfterImburse_ok"))->click();
        keyboard::settle();
        EXPECT_EQ(row("GridMidOtherImburse", 1).value(7), str(c.stored));
    }
}

// A page's masked fields the save writes as typed: untouched ones empty, a year in part as its
// digits; opened again, they show what was typed.
TEST_F(MaskLeftovers, APagesMaskedFieldsStoreOnlyWhatWasTyped) {
    const struct {
        const char* command;
        const char* before;  // the field Tab leaves for the masked one
        const char* control;
        const char* typed;   // "" leaves it untouched
        const char* element;
        const char* shownAgain;
    } cases[] = {
        {"N33", "CBfinacheckform", "MEfinabegindate", "", "finabegindate", "    -  "},
        {"N33", "MEfinabegindate", "MEfinaenddate", "", "finaenddate", "    -  "},
        {"A2", "EDyear3", "EDyear4", "", "dunit", "    "},
        {"A2", "EDyear3", "EDyear4", "20", "dunit", "20  "},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " typed " + c.typed);
        newReport(c.command);
        auto* field = qobject_cast<fields::MaskedEdit*>(child(c.control));
        ASSERT_NE(field, nullptr);
        field->setMaskedText(QString());
        startIn(c.before);
        keyboard::press(Qt::Key_Tab);
        ASSERT_TRUE(hasFocus(c.control));
        keyboard::type(str(c.typed));
        const QString zip = out.filePath(QStringLiteral("masked%1.zip").arg(++n));
        EXPECT_EQ(saveByKeys(zip), QStringList{str("该文档已经保存成功！")});
        EXPECT_EQ(saved(zip, c.element), QString::fromLatin1(c.typed));

        window->state().docModified = false;
        dialogs->fileAnswers << zip;
        dialogs->shown.clear();
        action("O1")->trigger();
        keyboard::settle();
        EXPECT_EQ(qobject_cast<fields::MaskedEdit*>(child(c.control))->maskedText(), QString::fromLatin1(c.shownAgain));
    }
}

}  // namespace
