#pragma once
#include "pages/fields/FocusRouter.h"

#include <functional>

class QWidget;

// A control is entered when the focus comes into it (or into anything inside it, such as a
// grid's in-place editor) from elsewhere in its window, and left when the focus goes from it
// to another control of its window. A message box or another window taking the focus for a
// while neither leaves nor enters it.
namespace fields {

// The reactions are kept by the focus router (FocusRouter.h), which runs them in its order.
// react runs once the focus has settled, never inside the change of focus itself, so it may
// show a message. A move the program makes (into a field a check names, into a page's first
// field) leaves nothing: the leave reactions and checks run at the clerk's moves only.
void whenLeft(QWidget* control, std::function<void()> react);
void whenEntered(QWidget* control, std::function<void()> react);

// A check of the control run when it is left, after its leave reactions; a failure records
// itself and asks the router whether it may put the focus back (FocusRouter::recordFailure,
// grantHold). What the clerk types into the control makes it speak again at the next leave,
// unless Escape gives the typing back.
void checkWhenLeft(QWidget* control, std::function<void()> check);

// The same, run while the focus changes: for reactions that need the state of that moment
// (the grid's cell before the click that left it moves it).
void whenLeftAtOnce(QWidget* control, std::function<void()> react);

// Runs while the focus changes, when a visit of the control begins: the focus came into it from
// another control of its window (not back from a message box, a dialog or a list's popup).
// What the control holds now is what an Escape gives back.
void whenVisitBegins(QWidget* control, std::function<void()> react);

// Both settle functions below settle the control that holds the focus as if the focus had left
// it: a word still being composed is taken, a date picker shows the date it holds, a grid's
// cell being edited ends as Enter ends it (a list laid over a cell as its leave ends it), and
// the controls around the focus are left as the clerk's leave leaves them (FocusRouter::settle).
// A command started from a tool button, a menu or a shortcut takes no focus, so without this it
// would read a field whose derived values (a birth month read from a number, a total) wait for a
// leave that has not come. The reactions
// run again when the focus does leave; a check that has spoken keeps quiet then.
//
// Their verdict cannot be dropped (the build refuses an unused result): a caller that went on
// would ask its next question over the fault's box, and the keys typed for the correction
// would answer it.

// Settles before a page move. False when a check put the focus back into its field: the move
// is not made. The move then made is the program's, which leaves nothing again.
[[nodiscard]] bool settleBeforePageMove();

// Settles for a command that reads, writes or replaces the document, once within a command
// however many of its steps read it (a save question and then the save, say). False when a
// check failed there: it has told its fault in one box and the focus is in its field; the
// command stops there, with no question and no check of its own after it. A fault that stopped
// a command, left as it was, stops the next such command the same way. Outside a command it
// always settles.
[[nodiscard]] bool settleForReading();
// A command that settled and then stopped with nothing changed (backed out at its question, its
// file dialog cancelled) gives the typing back as it stood: the grid cell's edit the settling
// ended opens again with its text, its cursor and its selection, and a date picker's cursor goes
// back into the part being typed, so the next key goes on there.
void resumeTyping();

// Marks one command's run; nested marks belong to the outer one.
class CommandRun {
public:
    CommandRun();
    ~CommandRun();
    CommandRun(const CommandRun&) = delete;
    CommandRun& operator=(const CommandRun&) = delete;
};

}  // namespace fields
