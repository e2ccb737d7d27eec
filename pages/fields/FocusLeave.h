#pragma once
#include <functional>

class QWidget;

// A control is entered when the focus comes into it (or into anything inside it, such as a
// grid's in-place editor) from elsewhere in its window, and left when the focus goes from it
// to another control of its window. A message box or another window taking the focus for a
// while neither leaves nor enters it.
namespace fields {

// react runs once the focus has settled, never inside the change of focus itself, so it may
// show a message.
void whenLeft(QWidget* control, std::function<void()> react);
void whenEntered(QWidget* control, std::function<void()> react);

// The same, run while the focus changes: for reactions that need the state of that moment
// (the grid's cell before the click that left it moves it).
void whenLeftAtOnce(QWidget* control, std::function<void()> react);

// True when w is the control or lies inside it, popups of its own included.
bool liesIn(const QWidget* w, const QWidget* control);

}  // namespace fields
