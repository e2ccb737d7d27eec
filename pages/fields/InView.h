#pragma once

class QWidget;

namespace fields {

// Scrolls the page a panel or list was just shown on (its nearest scroll box) until the whole
// of it is in view, or its top part where it is taller than the view: nothing opens below the
// visible part of a page, to be typed into blind. A list placed by the page's layout is laid
// out first.
void bringIntoView(QWidget* shown);

}  // namespace fields
