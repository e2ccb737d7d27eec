#include "pages/fields/FocusLeave.h"

#include "pages/fields/CellChoice.h"
#include "pages/fields/DatePicker.h"
#include "pages/fields/FocusRouter.h"
#include "pages/fields/StringGrid.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QInputMethod>
#include <QLineEdit>
#include <QPointer>
#include <optional>
#include <utility>

namespace fields {

namespace {

using Moment = FocusRouter::Moment;
using Settled = FocusRouter::Settled;

// How deep in commands the program is, and what the outermost one's settling found.
int commandDepth = 0;
std::optional<bool> settledInCommand;
// Gives back the typing the outermost command's settling ended, should the command stop.
std::function<void()> endedInCommand;

// What the control the keys go to holds is taken as its leave takes it: a word the input
// method is still composing, the date a date picker typed into holds, a grid's cell still being
// edited ended as Enter ends it (a text its check refuses is not left on screen while the cell
// holds another), a list laid over a cell left as a leave leaves it.
void takeWhatIsTyped() {
    QGuiApplication::inputMethod()->commit();
    QWidget* const focus = FocusRouter::instance().focused();
    for (QWidget* w = focus; w; w = w->parentWidget())
        if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(w)) {
            auto* picker = qobject_cast<DatePicker*>(spinBox);
            std::optional<DatePicker::TypingPlace> place;
            if (picker && commandDepth > 0)
                place = picker->typingPlace();
            spinBox->interpretText();
            if (place) {
                place->date = picker->date();  // as the typing was read
                endedInCommand = [picker = QPointer(picker), place = *place] {
                    if (picker)
                        picker->resumeTyping(place);
                };
            }
            break;
        }
    for (QWidget* w = focus; w; w = w->parentWidget())
        if (auto* choice = qobject_cast<CellChoice*>(w)) {
            choice->finish();
            break;
        }
    for (QWidget* w = focus; w; w = w->parentWidget())
        if (auto* grid = qobject_cast<StringGrid*>(w)) {
            if (std::optional<StringGrid::EditPlace> place = grid->finishEditing(); place && commandDepth > 0)
                endedInCommand = [grid = QPointer(grid), place = *place] {
                    if (grid)
                        grid->resumeEditing(place);
                };
            break;
        }
}

Settled settle() {
    takeWhatIsTyped();
    return FocusRouter::instance().settle();
}

}  // namespace

void whenLeft(QWidget* control, std::function<void()> react) {
    FocusRouter::instance().react(control, Moment::LeftSettled, std::move(react));
}

void checkWhenLeft(QWidget* control, std::function<void()> check) {
    FocusRouter::instance().react(control, Moment::Checked, std::move(check));
    const auto typed = [control] { FocusRouter::instance().typedInto(control); };
    if (auto* grid = qobject_cast<StringGrid*>(control)) {
        QObject::connect(grid, &StringGrid::cellTyped, grid, typed);
        QObject::connect(grid, &StringGrid::cellGivenBack, grid, [grid] { FocusRouter::instance().givenBack(grid); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(control))
        QObject::connect(edit, &QLineEdit::textEdited, edit, typed);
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

bool settleBeforePageMove() { return settle() != Settled::Held; }

bool settleForReading() {
    if (commandDepth == 0)
        return settle() == Settled::Passed;
    FocusRouter::instance().setReadingCommand(true);  // what stops it now stops the next one too
    if (!settledInCommand) {
        settledInCommand = true;  // what the settling itself sets off reads it as settled
        settledInCommand = settle() == Settled::Passed;
    }
    return *settledInCommand;
}

void resumeTyping() {
    if (const std::function<void()> resume = std::exchange(endedInCommand, nullptr))
        resume();
}

CommandRun::CommandRun() {
    if (commandDepth++ == 0) {
        settledInCommand.reset();
        endedInCommand = nullptr;
    }
}

CommandRun::~CommandRun() {
    if (--commandDepth == 0) {
        FocusRouter::instance().setReadingCommand(false);
        endedInCommand = nullptr;
    }
}

}  // namespace fields
