/*
 * Fills a frameless, fixed-size dialog with one picture that carries five texts, and ends it as
 * accepted when the picture reports a click.
 */
#include "app/AboutBox.h"

#include "app/PicturePanel.h"

#include <QScreen>

AboutBox::AboutBox(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setFixedSize(508, 391);
    auto* picture = new PicturePanel(this);
    picture->setObjectName(QStringLiteral("suiImagePanel1"));
    // rect() is the dialog's own area, so setFixedSize has to run before this.
    picture->setGeometry(rect());
    picture->addLabel(QStringLiteral("Label3"), QStringLiteral("Velmora市Sorvane计划 "), 35, 130, 27, true);
    picture->addLabel(QStringLiteral("Label2"), QStringLiteral("（青年项目）"), 176, 168, 27, true);
    picture->addLabel(QStringLiteral("Label4"), QStringLiteral("项目信息录入系统 "), 143, 210, 27, true);
    picture->addLabel(QStringLiteral("Label1"), QStringLiteral("Ver:14.0"), 248, 288, 11, true);
    picture->addLabel(QStringLiteral("Label5"), QStringLiteral("Velmora市科学技术委员会"), 214, 320, 12, false);
    connect(picture, &PicturePanel::clicked, this, &QDialog::accept);
}

void AboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centres on the screen's usable area: rect().center() is (253, 195) for 508 x 391.
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}
