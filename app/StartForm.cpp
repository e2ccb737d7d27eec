/*
 * Lays out a frameless form at fixed pixel positions on one picture and keeps its radio buttons in
 * step with the stored user type. The constructor only builds and connects. Each show centres the
 * form and then reads the stored type back to check and focus its button. A click goes the other
 * way and writes the type at once, apart from how the form is closed.
 */
#include "app/StartForm.h"

#include "app/FocusShown.h"
#include "app/PicturePanel.h"
#include "app/UserType.h"
#include "pages/fields/FocusRouter.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {

// The font is set before adjustSize, which measures the text with it; in the other order the
// larger text could be cut.
QRadioButton* choiceButton(QWidget* parent, const QString& name, const QString& text, int top) {
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(name);
    QFont font = button->font();
    font.setPixelSize(16);
    button->setFont(font);
    QPalette blue = button->palette();
    blue.setColor(QPalette::WindowText, QColor(0x10, 0x40, 0xc0));
    button->setPalette(blue);
    button->move(18, top);
    button->adjustSize();
    return button;
}

QPushButton* formButton(QWidget* parent, const QString& name, const QString& text, int left) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(left, 376, 90, 30);
    return button;
}

}  // namespace

StartForm::StartForm(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FormFlash"));
    FocusShown::install();  // the choice preselected shows its focus at once
    setFixedSize(521, 449);

    auto* picture = new PicturePanel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(0, 0, 521, 449);
    picture->addLabel(QStringLiteral("Label3"), QStringLiteral("Velmora市Sorvane计划 "), 37, 122, 27, true);
    picture->addLabel(QStringLiteral("Label5"), QStringLiteral("（青年项目）"), 176, 160, 27, true);
    picture->addLabel(QStringLiteral("Label4"), QStringLiteral("项目信息录入系统 "), 151, 210, 27, true);
    picture->addLabel(QStringLiteral("Label2"), QStringLiteral("Ver：14.0"), 227, 256, 16, true);
    picture->addLabel(QStringLiteral("Label1"), QStringLiteral("请选择用户类型："), 16, 328, 16, false);

    // Both buttons share the picture as parent, so they form one exclusive group.
    personal_ = choiceButton(picture, QStringLiteral("RBPersonal"), QStringLiteral("申请人用"), 360);
    unit_ = choiceButton(picture, QStringLiteral("RBUnit"), QStringLiteral("单位汇总用"), 392);
    // Connected to clicked, not toggled: setChecked emits no clicked, so preselecting the stored
    // choice never writes it back.
    connect(personal_, &QRadioButton::clicked, this, &StartForm::storeChoice);
    connect(unit_, &QRadioButton::clicked, this, &StartForm::storeChoice);

    QPushButton* ok = formButton(picture, QStringLiteral("suiButton1"), QStringLiteral("确认"), 160);
    QPushButton* cancel = formButton(picture, QStringLiteral("suiButton2"), QStringLiteral("取消"), 280);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enter confirms, unless the focus is on "取消", which Enter then presses.
    ok->setDefault(true);
}

// The clicked button is already checked when this runs and the group is exclusive, so testing one
// button settles both.
void StartForm::storeChoice() { UserType::store(personal_->isChecked() ? QStringLiteral("personal") : QStringLiteral("unit")); }

// Without a stored mode neither button is checked and the focus is not moved.
void StartForm::preselectStoredChoice() {
    switch (UserType::modeOf(UserType::readStored())) {
    case UserMode::Unit:
        unit_->setChecked(true);
        fields::FocusRouter::instance().programMoveTo(unit_);
        break;
    case UserMode::Personal:
        personal_->setChecked(true);
        fields::FocusRouter::instance().programMoveTo(personal_);
        break;
    case UserMode::None: break;
    }
}

void StartForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The form has no frame, so its rect is its whole size. On a free area of 1920 x 1040 at the
    // origin, (959, 519) less (260, 224) puts the top left corner at (699, 295).
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    preselectStoredChoice();
}
