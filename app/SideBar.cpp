/*
 * Builds a fixed column of page buttons once and turns a click on one into a signal carrying its
 * index; which buttons are seen is switched later without rebuilding them.
 */
#include "app/SideBar.h"

#include "pages/fields/ButtonEnter.h"

#include <QPushButton>
#include <QVBoxLayout>

SideBar::SideBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SCApply"));
    setFixedWidth(72);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 8, 4, 8);
    column->setSpacing(4);
    for (int i = 0; i < buttonCount; ++i) {
        auto* button = new QPushButton(i == 0 ? QStringLiteral("首页") : QStringLiteral("第%1页").arg(i), this);
        button->setObjectName(QStringLiteral("FB%1").arg(i));
        button->setFlat(true);
        button->setFixedHeight(28);
        // Tab reaches a page button, Enter or Space presses it; a click never takes the focus
        // from a field.
        button->setFocusPolicy(Qt::TabFocus);
        fields::pressOnEnter(button);
        connect(button, &QPushButton::clicked, this, [this, i] { emit pageButtonClicked(i); });
        column->addWidget(button);
        // Appended in index order, so buttons_[i] is FBi, which showButtons relies on.
        buttons_.append(button);
    }
    column->addStretch();
}

// A count of 3 shows 首页, 第1页 and 第2页; 0 hides every button, 11 or more shows them all.
void SideBar::showButtons(int count) {
    for (int i = 0; i < buttonCount; ++i)
        buttons_[i]->setVisible(i < count);
}
