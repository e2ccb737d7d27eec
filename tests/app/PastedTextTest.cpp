// Pasting through the clipboard into the application's fields: a field shows exactly what its
// save writes. Characters a field cannot hold are dropped or replaced as they come in, and a
// paste cut at the field's limit says so.
#include "KeyboardWindow.h"
#include "pages/fields/GbkMemo.h"

#include <QLineEdit>

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

// The field by its caption, and its limit in bytes.
QString tooLong(const char* field, int bytes) {
    return str("字数超过限制！“%1”最多可填%2个字节（一个汉字占2个字节）。").arg(str(field)).arg(bytes);
}

class PastedText : public KeyboardWindow {
protected:
    // Empties the field and pastes into it with Ctrl+V.
    void pasteInto(const char* control, const QString& text) {
        child(control)->setFocus(Qt::TabFocusReason);
        keyboard::settle();
        keyboard::press(Qt::Key_A, Qt::ControlModifier);
        keyboard::press(Qt::Key_Delete);
        dialogs->shown.clear();
        keyboard::paste(text);
    }
    // What the field holds once saved and opened again.
    QString reopened(const char* control) {
        const QString zip = out.filePath(QStringLiteral("pasted.zip"));
        QFile::remove(zip);
        saveInto(zip, true);
        EXPECT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
        EXPECT_TRUE(reopenApplication(zip).isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
        return applyPage().fieldText(QString::fromLatin1(control));
    }
};

TEST_F(PastedText, AOneLineFieldShowsWhatItsSaveWrites) {
    const struct {
        const char* pasted;
        const char* shown;
    } cases[] = {
        {"flood\x01warning", "floodwarning"},
        {"flood\x0bwarning", "floodwarning"},
        {"flood\rwarning", "flood warning"},
        {"flood\r\nwarning\nsystem", "flood warning system"},
        {"flood\twarning", "flood warning"},
        {"flood\x7f\xc2\x85warning", "floodwarning"},
        {"flood warning\r\n", "flood warning"},  // a cell copied from a sheet: its line break goes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        newApplication();
        pasteInto("EDenglishtitle", str(c.pasted));
        EXPECT_EQ(applyPage().fieldText(QStringLiteral("EDenglishtitle")), str(c.shown));
        EXPECT_TRUE(dialogs->messageTexts().isEmpty());
        EXPECT_EQ(reopened("EDenglishtitle"), str(c.shown));
    }
}

// The message names the field and its limit: a field by its caption, a grid's cell by its
// column's heading.
TEST_F(PastedText, APasteCutAtTheLimitSaysSo) {
    newApplication();
    // 英文名称 takes 200 bytes.
    pasteInto("EDenglishtitle", QString(250, u'a'));
    EXPECT_EQ(applyPage().fieldText(QStringLiteral("EDenglishtitle")), QString(200, u'a'));
    EXPECT_EQ(dialogs->messageTexts(), QStringList{tooLong("英文名称", 200)});
    // 主要研究内容 takes 150 characters.
    pasteInto("Mmcontent", QString(50000, QChar(0x6C34)));
    EXPECT_EQ(applyPage().fieldText(QStringLiteral("Mmcontent")), QString(150, QChar(0x6C34)));
    EXPECT_EQ(dialogs->messageTexts(), QStringList{tooLong("主要研究内容", 300)});
    // A second keyword shares the first one's caption.
    pasteInto("EDkeywords2", QString(30, QChar(0x6C34)));
    EXPECT_EQ(dialogs->messageTexts(), QStringList{tooLong("关键词", 20)});
    // The expenditure's basis takes 160 bytes.
    fields::StringGrid& detail = grid("Gridbudgetdetail");
    clickCell(detail, 2, 3);
    keyboard::press(Qt::Key_F2);
    dialogs->shown.clear();
    keyboard::paste(QString(100, QChar(0x6C34)));
    EXPECT_EQ(dialogs->messageTexts(), QStringList{tooLong("计算依据", 160)});
    // A paste that fits says nothing.
    pasteInto("Mmcontent", str("监测\r\n预警"));
    EXPECT_TRUE(dialogs->messageTexts().isEmpty());
}

TEST_F(PastedText, AMemoKeepsItsLinesAndDropsWhatItCannotHold) {
    newApplication();
    pasteInto("Mmcontent", str("监测\r预警\x01系统\r\n第二行\t完"));
    EXPECT_EQ(applyPage().fieldText(QStringLiteral("Mmcontent")), str("监测\r\n预警系统\r\n第二行\t完"));
    EXPECT_EQ(reopened("Mmcontent"), str("监测\r\n预警系统\r\n第二行\t完"));
}

}  // namespace
