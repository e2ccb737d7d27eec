// Windows that open large enough for what they show: message boxes for their captions,
// record dialogs for their captions and labels.
#include "RecordDialogsSupport.h"
#include "platform/ui/QtDialogs.h"

#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QStyleFactory>
#include <QStyleOptionTitleBar>
#include <QTextLayout>
#include <QtMath>
#include <memory>

namespace {

using namespace recordtest;

// Whether a title bar as wide as window shows its caption whole, measured on the title bar
// Qt draws itself (the one of a window inside a window) with each of its styles: the room
// the style leaves for the caption beside its icon and buttons (all three of them, as a
// desktop may show), against the caption in the font Qt writes title bars in. The desktop's
// own title bar cannot be measured here: the test platform draws none.
::testing::AssertionResult showsCaptionWhole(const QWidget& window) {
    const QString caption = window.windowTitle();
    const int text = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(caption);
    for (const QString& key : QStyleFactory::keys()) {
        const std::unique_ptr<QStyle> style(QStyleFactory::create(key));
        QStyleOptionTitleBar bar;
        bar.initFrom(&window);
        bar.text = caption;
        bar.icon = style->standardIcon(QStyle::SP_TitleBarMenuButton);
        bar.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                            Qt::WindowCloseButtonHint;
        bar.subControls = QStyle::SC_All;
        bar.rect = QRect(0, 0, window.width(), style->pixelMetric(QStyle::PM_TitleBarHeight, &bar));
        const int room = style->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel).width();
        if (room < text)
            return ::testing::AssertionFailure() << caption.toStdString() << ": " << text << " pixels of caption, "
                                                 << room << " of room in a " << key.toStdString() << " title bar "
                                                 << window.width() << " pixels wide";
    }
    return ::testing::AssertionSuccess();
}

TEST(MessageBoxes, ShowTheirCaptionsWhole) {
    const char* const captions[] = {"文档格式不符", "项目重复", "保存完毕", "错误", "打开文档失败",
                                    "Velmora市Sorvane计划青年项目信息录入系统2014年版-单位版"};
    for (const char* caption : captions) {
        // The box the real service shows, shown without its modal loop.
        const std::unique_ptr<QMessageBox> box = QtDialogs::messageBox(QStringLiteral("好"), u(caption), Dialogs::Ok);
        box->show();
        QApplication::processEvents();
        EXPECT_TRUE(showsCaptionWhole(*box));
        box->hide();
    }
}

// Whether every line of the label's text, laid out at the label's width as a word-wrapping
// label lays it out, stands within the label, and the label within its window.
::testing::AssertionResult wrapsInside(const QLabel& label) {
    const int width = label.contentsRect().width();
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        widest = std::max(widest, qCeil(line.naturalTextWidth()));
    }
    layout.endLayout();
    const QRect inWindow(label.mapTo(label.window(), QPoint(0, 0)), label.size());
    if (widest > width || !label.window()->rect().contains(inWindow))
        return ::testing::AssertionFailure() << "a line " << widest << " pixels wide in a label " << width << " wide at "
                                             << inWindow.x() << " in a window " << label.window()->width() << " wide";
    return ::testing::AssertionSuccess();
}

// A long name without spaces, in a sentence or alone, wraps inside the box.
TEST(MessageBoxes, WrapALongNameWithoutSpacesInside) {
    const QString name = QString(252, u'a') + QStringLiteral(".zip");  // 256 bytes
    const QString texts[] = {
        u("文件“/home/user/%1”已损坏：它不是有效的zip文件，无法读取").arg(name),
        name + u(" 已经存在！"),
        QString(300, u'W'),
    };
    for (const QString& text : texts) {
        const std::unique_ptr<QMessageBox> box = QtDialogs::messageBox(text, u("提示"), Dialogs::Ok);
        box->show();
        QApplication::processEvents();
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(wrapsInside(*label)) << text.toStdString();
        // Ctrl+C copies the text as it was given.
        QTest::keyClick(box.get(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
        box->hide();
    }
}

TEST_F(RecordFixture, EveryRecordDialogOpensLargeEnoughForItsCaptionAndLabels) {
    for (const DialogCase& c : allDialogCases()) {
        SCOPED_TRACE(c.form);
        showReport(c.annual);
        press(c.add);
        dialogs::RecordDialog* d = shownDialog();
        ASSERT_NE(d, nullptr);
        QApplication::processEvents();
        EXPECT_TRUE(showsCaptionWhole(*d));
        for (QLabel* label : d->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            // Each label on one line, whole.
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << label->text().toStdString();
        }
        button("_cancal")->click();
    }
}

}  // namespace
