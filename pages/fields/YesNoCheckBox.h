#pragma once
#include <QCheckBox>

namespace fields {

// A check box stored as "y" (ticked) or "n". Exactly "y" ticks it; any other text, the
// empty text included, leaves it unticked. Setting the value from code runs no click.
class YesNoCheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

    QString value() const;
    void setValue(const QString& text);
};

}  // namespace fields
