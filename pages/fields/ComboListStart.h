#pragma once
#include <QString>
#include <functional>

class QComboBox;

namespace fields {

// The list of a combo box opens at the item it shows, and while it shows none at item()
// (asked each time it opens), highlighted, rather than at its first item: a long list of
// years opens at this year.
void openListAt(QComboBox* combo, std::function<QString()> item);

}  // namespace fields
