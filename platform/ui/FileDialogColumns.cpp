#include "platform/ui/FileDialogColumns.h"

#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace FileDialogColumns {

namespace {

enum Column { Name = 0, Size = 1, Type = 2, Changed = 3 };

// About as wide as a date and time the view draws: the model shows them in the system's short
// form. The column itself grows to what it draws once the files are read.
int changedWidth(const QTreeView& view) {
    const QString widest = QLocale::system().toString(QDateTime(QDate(2028, 12, 28), QTime(20, 58, 58)), QLocale::ShortFormat);
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    return view.fontMetrics().horizontalAdvance(widest) + 2 * margin;
}

// About as wide as a file's size the view draws, in the system's form ("1023.99 KiB").
int sizeWidth(const QTreeView& view) {
    const QString widest = QLocale::system().formattedDataSize(1023 * 1024 + 1013);
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    return view.fontMetrics().horizontalAdvance(widest) + 2 * margin;
}

// Widens the dialog, as it shows (laid out, before the window comes and is placed), by what its
// detailed view lacks for names of the width Qt gives them beside the other columns.
class Widening : public QObject {
public:
    Widening(QFileDialog& dialog, QTreeView& view) : QObject(&dialog), dialog_(dialog), view_(view) {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &dialog_ && event->type() == QEvent::Show) {
            dialog_.removeEventFilter(this);
            widen();
        }
        return false;
    }

private:
    void widen() {
        const QHeaderView* header = view_.header();
        const int names = view_.fontMetrics().horizontalAdvance(QStringLiteral("wwwwwwwwwwwwwwwwwwwwwwwwww"));
        const int wanted = names + std::max(header->sectionSize(Size), sizeWidth(view_)) +
                           header->sectionSize(Type) + std::max(header->sectionSize(Changed), changedWidth(view_)) +
                           view_.verticalScrollBar()->sizeHint().width();
        const int lacking = wanted - view_.viewport()->width();
        if (lacking <= 0)
            return;
        int width = dialog_.width() + lacking;
        if (const QScreen* screen = dialog_.screen())
            width = std::min(width, screen->availableGeometry().width() - (dialog_.frameGeometry().width() - dialog_.width()));
        if (width > dialog_.width())
            dialog_.resize(width, dialog_.height());
    }

    QFileDialog& dialog_;
    QTreeView& view_;
};

}  // namespace

void fit(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        return;
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(Name, QHeaderView::Stretch);
    for (const Column column : {Size, Type, Changed})
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    new Widening(dialog, *view);
}

}  // namespace FileDialogColumns
