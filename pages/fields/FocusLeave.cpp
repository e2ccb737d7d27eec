#include "pages/fields/FocusLeave.h"

#include "pages/fields/FocusRouter.h"
#include "pages/fields/StringGrid.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QInputMethod>
#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

namespace fields {

namespace {

using Moment = FocusRouter::Moment;

constexpr const char* kHeld = "leaveReactionsHeld";

// How deep in commands the program is, and whether the outermost one has settled.
int commandDepth = 0;
bool settledInCommand = false;

}  // namespace

void whenLeft(QWidget* control, std::function<void()> react) {
    FocusRouter::instance().react(control, Moment::LeftSettled, std::move(react));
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
    // A word the input method is still composing is taken, and a date picker typed into shows
    // the date it holds, as each does when the focus leaves it.
    QGuiApplication::inputMethod()->commit();
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(w)) {
            spinBox->interpretText();
            break;
        }
    // A grid's cell still being edited ends as Enter ends it: a text its check refuses is not
    // left on screen while the cell holds another.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto* grid = qobject_cast<StringGrid*>(w)) {
            grid->finishEditing();
            break;
        }
    // Gathered first: a reaction may show a message, which moves the focus for a while.
    std::vector<std::pair<QPointer<QWidget>, std::vector<std::function<void()>>>> around;
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto reactions = FocusRouter::instance().reactionsOf(w, Moment::LeftSettled); !reactions.empty())
            around.emplace_back(w, std::move(reactions));
    for (const auto& [control, reactions] : around)
        for (const std::function<void()>& react : reactions)
            if (control)
                react();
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

void holdLeaveReactions(QWidget* control, bool held) { control->setProperty(kHeld, held); }

}  // namespace fields
