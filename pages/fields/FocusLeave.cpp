#include "pages/fields/FocusLeave.h"

#include "pages/fields/FocusRouter.h"
#include "pages/fields/StringGrid.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QInputMethod>
#include <utility>

namespace fields {

namespace {

using Moment = FocusRouter::Moment;

// How deep in commands the program is, and whether the outermost one has settled.
int commandDepth = 0;
bool settledInCommand = false;

// What the control the keys go to holds is taken as its leave takes it: a word the input
// method is still composing, the date a date picker typed into holds, a grid's cell still being
// edited ended as Enter ends it (a text its check refuses is not left on screen while the cell
// holds another).
void takeWhatIsTyped() {
    QGuiApplication::inputMethod()->commit();
    QWidget* const focus = FocusRouter::instance().focused();
    for (QWidget* w = focus; w; w = w->parentWidget())
        if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(w)) {
            spinBox->interpretText();
            break;
        }
    for (QWidget* w = focus; w; w = w->parentWidget())
        if (auto* grid = qobject_cast<StringGrid*>(w)) {
            grid->finishEditing();
            break;
        }
}

}  // namespace

void whenLeft(QWidget* control, std::function<void()> react) {
    FocusRouter::instance().react(control, Moment::LeftSettled, std::move(react));
}

void checkWhenLeft(QWidget* control, std::function<void()> check) {
    FocusRouter::instance().react(control, Moment::Checked, std::move(check));
}

void whenEntered(QWidget* control, std::function<void()> react) {
    FocusRouter::instance().react(control, Moment::EnteredSettled, std::move(react));
}

void whenLeftAtOnce(QWidget* control, std::function<void()> react) {
    FocusRouter::instance().react(control, Moment::LeftAtOnce, std::move(react));
}

void whenVisitBegins(QWidget* control, std::function<void()> react) {
    FocusRouter::instance().react(control, Moment::VisitBegins, std::move(react));
}

void settleFocusedControls() {
    takeWhatIsTyped();
    FocusRouter::instance().settle(false);
}

bool settleBeforePageMove() {
    takeWhatIsTyped();
    return FocusRouter::instance().settle(true);
}

void settleForReading() {
    if (commandDepth > 0 && std::exchange(settledInCommand, true))
        return;
    settleFocusedControls();
}

CommandRun::CommandRun() {
    if (commandDepth++ == 0)
        settledInCommand = false;
}

CommandRun::~CommandRun() { --commandDepth; }

void holdLeaveReactions(QWidget* control, bool held) { FocusRouter::instance().holdLeaves(control, held); }

}  // namespace fields
