// Windows that open large enough for what they show: message boxes for their captions,
// record dialogs for their captions and labels.
#include "RecordDialogsSupport.h"
#include "platform/ui/QtDialogs.h"

#include <QLabel>
#include <QMessageBox>

namespace {

using namespace recordtest;

// The width of a caption in a bold title font, without the title bar's icon and buttons.
int captionTextWidth(const QString& caption) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(caption);
}

// Room for a title bar's icon and its buttons beside the caption.
constexpr int kTitleBarButtons = 150;

TEST(MessageBoxes, ShowTheirCaptionsWhole) {
    const char* const captions[] = {"文档格式不符", "项目重复", "保存完毕", "错误", "打开文档失败"};
    for (const char* caption : captions) {
        // The box the real service shows, shown without its modal loop.
        const std::unique_ptr<QMessageBox> box = QtDialogs::messageBox(QStringLiteral("好"), u(caption), Dialogs::Ok);
        box->show();
        QApplication::processEvents();
        EXPECT_GE(box->width(), captionTextWidth(u(caption)) + kTitleBarButtons) << caption;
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
        EXPECT_GE(d->width(), captionTextWidth(d->windowTitle()) + kTitleBarButtons);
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
