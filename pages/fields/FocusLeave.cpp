#include "pages/fields/FocusLeave.h"

#include "pages/fields/StringGrid.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QInputMethod>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

namespace fields {

namespace {

enum class Move { Leave, Enter };

// The leave reactions of a control, kept with it so that they die with it.
class LeaveReactions : public QObject {
public:
    explicit LeaveReactions(QObject* control) : QObject(control) { setObjectName(kName); }
    static LeaveReactions* of(const QObject* control) {
        return dynamic_cast<LeaveReactions*>(control->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
    }
    std::vector<std::function<void()>> reactions;

private:
    static constexpr QLatin1StringView kName{"leaveReactions"};
};

void keepLeaveReaction(QWidget* control, std::function<void()> react) {
    LeaveReactions* kept = LeaveReactions::of(control);
    if (!kept)
        kept = new LeaveReactions(control);
    kept->reactions.push_back(std::move(react));
}

// A move of the focus between two controls of the control's window.
bool moves(const QWidget* control, QWidget* from, QWidget* to, Move move) {
    if (!from || !to || to->window() != control->window() || from->window() != control->window())
        return false;
    // The menu bar holds the focus only while its menus are worked by the keys, and gives it
    // back: the field a command is chosen from is neither left nor entered.
    if (qobject_cast<QMenuBar*>(from) || qobject_cast<QMenuBar*>(to))
        return false;
    const bool wasIn = liesIn(from, control);
    const bool isIn = liesIn(to, control);
    return move == Move::Leave ? wasIn && !isIn : !wasIn && isIn;
}

constexpr const char* kHeld = "leaveReactionsHeld";

bool isHeld(const QObject* control) { return control->property(kHeld).toBool(); }

// How deep in commands the program is, and whether the outermost one has settled.
int commandDepth = 0;
bool settledInCommand = false;

void watch(QWidget* control, Move move, bool queued, std::function<void()> react) {
    QObject::connect(qApp, &QApplication::focusChanged, control,
                     [control, move, queued, react = std::move(react)](QWidget* from, QWidget* to) {
                         if (!moves(control, from, to, move) || (move == Move::Leave && isHeld(control)))
                             return;
                         if (!queued) {
                             react();
                             return;
                         }
                         // A control hidden meanwhile (its document closed, another page shown)
                         // has nothing left to check or follow.
                         QMetaObject::invokeMethod(
                             control, [guard = QPointer<QWidget>(control), react] {
                                 if (guard && guard->isVisible())
                                     react();
                             },
                             Qt::QueuedConnection);
                     });
}

}  // namespace

bool liesIn(const QWidget* w, const QWidget* control) {
    for (; w; w = w->parentWidget())
        if (w == control)
            return true;
    return false;
}

void whenLeft(QWidget* control, std::function<void()> react) {
    keepLeaveReaction(control, react);
    watch(control, Move::Leave, true, std::move(react));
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
    std::vector<QPointer<LeaveReactions>> holders;
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (LeaveReactions* kept = LeaveReactions::of(w); kept && !isHeld(w))
            holders.emplace_back(kept);
    for (const QPointer<LeaveReactions>& kept : holders)
        if (kept)
            for (const std::function<void()>& react : std::vector(kept->reactions))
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

void whenEntered(QWidget* control, std::function<void()> react) { watch(control, Move::Enter, true, std::move(react)); }

void whenLeftAtOnce(QWidget* control, std::function<void()> react) {
    watch(control, Move::Leave, false, std::move(react));
}

}  // namespace fields
