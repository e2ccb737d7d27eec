#include "app/ProjectPane.h"

#include "app/ProjectTree.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A label whose lines break between words, and inside a word too long for one line (a Latin
// name with no space), so that the whole text shows at any width: QLabel cuts such a word.
class WrappedLabel : public QLabel {
public:
    explicit WrappedLabel(QWidget* parent) : QLabel(parent) { setWordWrap(true); }

    int heightForWidth(int width) const override {
        QTextLayout layout;
        return laidOut(layout, width - frameWidth() * 2 - margin() * 2) + frameWidth() * 2 + margin() * 2;
    }
    QSize minimumSizeHint() const override {
        const int narrowest = fontMetrics().horizontalAdvance(QChar(0x4E2D)) * 2 + frameWidth() * 2 + margin() * 2;
        return {narrowest, heightForWidth(narrowest)};
    }
    QSize sizeHint() const override { return {minimumSizeHint().width(), heightForWidth(width())}; }

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        QTextLayout layout;
        laidOut(layout, room.width());
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        layout.draw(&painter, room.topLeft());
    }

private:
    // Lays the text out in lines of width; returns their height.
    int laidOut(QTextLayout& layout, int width) const {
        layout.setText(text());
        layout.setFont(font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        qreal height = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(width, 1));
            line.setPosition({0, height});
            height += line.height();
        }
        layout.endLayout();
        return int(std::ceil(height));
    }
};

}  // namespace

ProjectPane::ProjectPane(QWidget* parent) : QWidget(parent), tree_(new ProjectTree(this)), title_(new WrappedLabel(this)) {
    setObjectName(QStringLiteral("PanelProject"));
    title_->setObjectName(QStringLiteral("LabelProjectTitle"));
    title_->setMargin(3);
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // never widens the pane
    title_->hide();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(tree_, 1);
    column->addWidget(title_);
    tree_->installEventFilter(this);
}

bool ProjectPane::eventFilter(QObject* watched, QEvent* event) {
    // The tree is what the window hides and shows.
    if (watched == tree_ && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        setVisible(event->type() == QEvent::ShowToParent);
    return QWidget::eventFilter(watched, event);
}

void ProjectPane::showTitle(const QString& title) {
    title_->setText(title);
    title_->setVisible(!title.isEmpty());
}
