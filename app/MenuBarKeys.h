#pragma once

class QMenuBar;

// The menu bar worked by the keys (a lone Alt, Escape out of one of its menus) holds them only
// for a while. Escape gives them back to the control that had them, where they were (Qt's own
// way). Tab and Shift+Tab, which the menu bar would swallow, give them back too and go on from
// that control as they would have without the slip of the thumb.
namespace MenuBarKeys {

void install(QMenuBar* bar);

}  // namespace MenuBarKeys
