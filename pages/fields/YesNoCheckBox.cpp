/*
 * Turns the tick into its stored text and back through the model's yes/no rules.
 */
#include "pages/fields/YesNoCheckBox.h"

#include "model/ValueRules.h"

namespace fields {

QString YesNoCheckBox::value() const { return model::yesNo(isChecked()); }

void YesNoCheckBox::setValue(const QString& text) { setChecked(model::isYes(text)); }

}  // namespace fields
