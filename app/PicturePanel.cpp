#include "app/PicturePanel.h"

#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

PicturePanel::PicturePanel(QWidget* parent) : QWidget(parent) {}

QFont PicturePanel::titleFont(int pixelSize, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"),
                      QStringLiteral("AR PL UMing CN"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QLabel* PicturePanel::addLabel(const QString& objectName, const QString& text, int left, int top, int pixelSize,
                               bool bold) {
    auto* label = new QLabel(text, this);
    label->setObjectName(objectName);
    label->setFont(titleFont(pixelSize, bold));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->move(left, top);
    label->adjustSize();
    return label;
}

void PicturePanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();

    // Sky: a calm blue fading into a pale morning tone.
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0.0, QColor(0x1f, 0x5f, 0xa8));
    sky.setColorAt(0.55, QColor(0x9c, 0xc8, 0xea));
    sky.setColorAt(1.0, QColor(0xf4, 0xf1, 0xe4));
    p.fillRect(r, sky);

    // Sun glow in the upper right.
    const QPointF sun(r.width() * 0.82, r.height() * 0.16);
    QRadialGradient glow(sun, r.width() * 0.35);
    glow.setColorAt(0.0, QColor(255, 244, 214, 220));
    glow.setColorAt(1.0, QColor(255, 244, 214, 0));
    p.fillRect(r, glow);

    // Two soft hills along the bottom: the young green of the scheme's emblem.
    auto hill = [&](double top, double bend, const QColor& color) {
        QPainterPath path;
        path.moveTo(0, r.height());
        path.lineTo(0, r.height() * top);
        path.cubicTo(r.width() * 0.3, r.height() * (top - bend), r.width() * 0.6, r.height() * (top + bend),
                     r.width(), r.height() * (top - bend / 2));
        path.lineTo(r.width(), r.height());
        path.closeSubpath();
        p.fillPath(path, color);
    };
    hill(0.80, 0.06, QColor(0x8c, 0xc6, 0x7d, 170));
    hill(0.88, 0.04, QColor(0x4f, 0x9a, 0x5a, 190));

    // A thin frame, since the forms that carry the picture have no border of their own.
    p.setPen(QPen(QColor(0x16, 0x45, 0x7c), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(1, 1, -1, -1));
}

void PicturePanel::mousePressEvent(QMouseEvent* event) {
    // A label passes its clicks on to the picture; only the picture's own clicks count.
    pressedHere_ = childAt(event->position().toPoint()) == nullptr;
    event->accept();
}

void PicturePanel::mouseReleaseEvent(QMouseEvent* event) {
    const bool here = pressedHere_ && rect().contains(event->position().toPoint()) &&
                      childAt(event->position().toPoint()) == nullptr;
    pressedHere_ = false;
    event->accept();
    if (here)
        emit clicked();
}
