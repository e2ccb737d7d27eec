/*
 * Names the scroll area and lets its content follow the view's size.
 */
#include "pages/PageScrollBox.h"

PageScrollBox::PageScrollBox(const QString& name, QWidget* parent) : QScrollArea(parent) {
    setObjectName(name);
    setWidgetResizable(true);
    setFocusPolicy(Qt::ClickFocus);
}
