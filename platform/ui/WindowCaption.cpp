#include "platform/ui/WindowCaption.h"

#include <QApplication>
#include <QFontMetrics>

namespace WindowCaption {

namespace {
// The icon, the margins and three buttons of common title bars (46 pixels each on Windows).
constexpr int kTitleBarFurniture = 180;
}  // namespace

int widthFor(const QString& caption) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(caption) + kTitleBarFurniture;
}

}  // namespace WindowCaption
