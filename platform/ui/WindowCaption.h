#pragma once
#include <QString>

// Room for a window's caption: a window narrower than its title bar needs shows the caption
// cut to "…". The title bar is the desktop's, so its font and buttons are estimated.
namespace WindowCaption {

// The width a window needs for its title bar to show caption whole: the caption in a bold
// title font, the window's icon and its buttons (minimise, maximise, close).
int widthFor(const QString& caption);

}  // namespace WindowCaption
