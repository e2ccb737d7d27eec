#include "pages/fields/FocusRouter.h"

#include "pages/fields/FocusPlaces.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QWidget>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace fields {

namespace {

constexpr int kMoments = 5;
// A command that reads the document is settling the controls around the focus: a fault found
// now stops it, and the next such command while the fault stands.
bool settlingCommand = false;
constexpr const char* kHeld = "leaveReactionsHeld";

// The reactions of one control, kept with it so that they go with it, and what its checks
// go by: what it showed when the clerk's visit began, and what it showed when a fault of it was
// last told, and whether the clerk typed into it since (typing given back by Escape is none).
class Reactions : public QObject {
public:
    explicit Reactions(QObject* control) : QObject(control) { setObjectName(kName); }
    static Reactions* of(const QObject* control) {
        return control ? dynamic_cast<Reactions*>(control->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly))
                       : nullptr;
    }
    static QList<Reactions*> under(const QObject* container) {
        QList<Reactions*> found;
        for (QObject* o : container->findChildren<QObject*>(kName))
            if (auto* r = dynamic_cast<Reactions*>(o))
                found << r;
        return found;
    }
    bool has(FocusRouter::Moment moment) const { return !at[static_cast<int>(moment)].empty(); }

    std::array<std::vector<std::function<void()>>, kMoments> at;
    std::optional<QString> visitBegan;
    std::optional<QString> spokenFor;
    bool spokenToCommand = false;  // what it spoke of stopped a command that reads the document
    bool typedSince = false;

private:
    static constexpr QLatin1StringView kName{"focusReactions"};
};

int index(FocusRouter::Moment moment) { return static_cast<int>(moment); }

bool held(const QWidget* control) { return control->property(kHeld).toBool(); }

// The reactions of the control at a moment; none of a held control's leave reactions.
std::vector<std::function<void()>> reactionsOf(const QWidget* control, FocusRouter::Moment moment) {
    using M = FocusRouter::Moment;
    const Reactions* kept = Reactions::of(control);
    const bool leaves = moment == M::LeftAtOnce || moment == M::LeftSettled || moment == M::Checked;
    if (!kept || (leaves && held(control)))
        return {};
    return kept->at[index(moment)];
}

// The reactions of a control that has checks.
Reactions* checked(const QWidget* control) {
    Reactions* kept = Reactions::of(control);
    return kept && kept->has(FocusRouter::Moment::Checked) ? kept : nullptr;
}

// What a control shows, as far as a check of it goes: compared to tell whether the clerk
// changed it.
QString shownValue(const QWidget* w) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w))
        return memo->toPlainText();
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->currentText();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
        return spin->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->isChecked() ? QStringLiteral("y") : QStringLiteral("n");
    if (const auto* grid = qobject_cast<const QTableWidget*>(w)) {
        QString cells;
        for (int r = 0; r < grid->rowCount(); ++r) {
            for (int c = 0; c < grid->columnCount(); ++c) {
                if (const QTableWidgetItem* item = grid->item(r, c))
                    cells += item->text();
                cells += u'\t';
            }
            cells += u'\n';
        }
        return cells;
    }
    return {};
}

// True when a control's value shows nothing the clerk could have typed: an empty field.
bool showsNothing(const QString& value) {
    return std::none_of(value.begin(), value.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The controls with reactions that hold w and do not hold other, innermost first.
std::vector<QWidget*> controlsAround(QWidget* w, const QWidget* other) {
    std::vector<QWidget*> found;
    for (; w; w = w->parentWidget())
        if (Reactions::of(w) && !liesIn(other, w))
            found.push_back(w);
    return found;
}

void runNow(QWidget* control, FocusRouter::Moment moment) {
    const QPointer<QWidget> guard(control);
    for (const std::function<void()>& react : reactionsOf(control, moment))
        if (guard)
            react();
}

// A control hidden since it was left (its document closed, another page shown) has nothing
// left to react to or to check.
bool stillShown(const QPointer<QWidget>& control) { return control && control->isVisible(); }

// A field the clerk cannot type into: what it shows is the document's or the program's.
bool takesNoTyping(const QWidget* w) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->isReadOnly();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w))
        return memo->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
        return spin->isReadOnly();
    return false;
}

// The control's fault is told now, of what it shows: told, it keeps quiet while it shows that,
// but to a command, when what it told stopped a command (toCommand).
void noteSpoken(QWidget* control, bool toCommand) {
    if (Reactions* kept = Reactions::of(control)) {
        kept->spokenFor = shownValue(control);
        kept->spokenToCommand = toCommand;
        kept->typedSince = false;
    }
}

}  // namespace

// What the leave of a control found at the moment it was left.
struct FocusRouter::Leave {
    // A failed check may put the focus back: the visit changed the control (or began unseen),
    // or the control shows something to correct; an empty field only passed keeps no one.
    bool mayHold = true;
    bool spoken = false;  // it shows what a fault of it was last told of, untyped into since
};

// A control left, with what its leave found.
struct FocusRouter::Left {
    QPointer<QWidget> control;
    Leave leave;
};

// A control's check running.
struct FocusRouter::Checking {
    QPointer<QWidget> control;
    bool mayHold = true;
    bool failed = false;
    bool held = false;  // it put the focus back into its field
};

bool liesIn(const QWidget* w, const QWidget* control) {
    for (; w; w = w->parentWidget())
        if (w == control)
            return true;
    return false;
}

FocusRouter& FocusRouter::instance() {
    static FocusRouter* router = new FocusRouter;  // lives as long as the application
    return *router;
}

FocusRouter::FocusRouter() : QObject(qApp) {
    connect(qApp, &QApplication::focusChanged, this, &FocusRouter::focusChanged);
    qApp->installEventFilter(this);
}

bool FocusRouter::eventFilter(QObject* watched, QEvent* event) {
    // A line edit drops its selection when the menu bar takes the keys (Alt): the visit goes
    // on, and the text selected for a correction is selected again when the keys come back.
    const QEvent::Type type = event->type();
    if ((type == QEvent::FocusOut || type == QEvent::FocusIn) &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason)
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
            if (type == QEvent::FocusOut) {
                keptSelection_ = {edit, edit->text(), edit->selectionStart(), edit->selectionLength(),
                                  edit->cursorPosition() == edit->selectionStart()};
            } else if (keptSelection_.edit == edit && keptSelection_.text == edit->text() && keptSelection_.length > 0) {
                const KeptSelection& kept = keptSelection_;
                if (kept.cursorAtStart)
                    edit->setSelection(kept.start + kept.length, -kept.length);
                else
                    edit->setSelection(kept.start, kept.length);
            }
        }
    return QObject::eventFilter(watched, event);
}

void FocusRouter::react(QWidget* control, Moment moment, std::function<void()> reaction) {
    Reactions* kept = Reactions::of(control);
    if (!kept)
        kept = new Reactions(control);
    kept->at[index(moment)].push_back(std::move(reaction));
}

void FocusRouter::follow(Follower follower, QObject* owner, std::function<void(QWidget* now)> reaction) {
    followers_.push_back({owner, follower, std::move(reaction)});
    std::stable_sort(followers_.begin(), followers_.end(),
                     [](const Followed& a, const Followed& b) { return a.follower < b.follower; });
}

void FocusRouter::holdLeaves(QWidget* control, bool held) { control->setProperty(kHeld, held); }

void FocusRouter::typedInto(QWidget* control) {
    if (Reactions* kept = Reactions::of(control))
        kept->typedSince = true;
}

void FocusRouter::givenBack(QWidget* control) {
    if (Reactions* kept = Reactions::of(control))
        kept->typedSince = false;
}

void FocusRouter::programMoveTo(QWidget* control) {
    programMove_ = control;
    control->setFocus(Qt::OtherFocusReason);
}

bool FocusRouter::tabMove(bool forward, const std::function<bool()>& move) {
    const std::optional<bool> outer = std::exchange(tabbing_, forward);
    const bool moved = move();
    tabbing_ = outer;
    return moved;
}

QWidget* FocusRouter::focused() const {
    QWidget* w = QApplication::focusWidget();
    // The menu bar worked by the keys, or a menu of it, holds the keys for a while only.
    if (!w || qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w)) {
        const QWidget* window = w ? w->window() : QApplication::activeWindow();
        return window ? lastFocus_.value(window).data() : nullptr;
    }
    return w;
}

FocusRouter::Leave FocusRouter::leaveOf(QWidget* control) const {
    const Reactions* kept = Reactions::of(control);
    if (!kept)
        return {};
    std::optional<QString> shown;
    const auto value = [&] { return shown ? *shown : *(shown = shownValue(control)); };
    Leave leave;
    leave.spoken = kept->spokenFor && !kept->typedSince && *kept->spokenFor == value();
    if (kept->has(Moment::Checked)) {
        const bool changed = !kept->visitBegan || *kept->visitBegan != value();
        leave.mayHold = changed || !showsNothing(value());
    }
    return leave;
}

FocusRouter::Settled FocusRouter::leave(const std::vector<Left>& left) {
    std::vector<Settled> reacted;
    for (const Left& l : left)
        reacted.push_back(stillShown(l.control) ? runLeaveReactions(l.control, l.leave) : Settled::Passed);
    Settled found = Settled::Passed;
    for (size_t i = 0; i < left.size(); ++i) {
        const Left& l = left[i];
        // A leave that told a fault of the control tells no other of it.
        found = std::max(found, reacted[i]);
        if (reacted[i] == Settled::Passed && stillShown(l.control))
            found = std::max(found, runChecks(l.control, l.leave));
    }
    return found;
}

FocusRouter::Settled FocusRouter::runLeaveReactions(QWidget* control, const Leave& leave) {
    const QPointer<QWidget> guard(control);
    bool failed = false;
    for (const std::function<void()>& react : reactionsOf(control, Moment::LeftSettled)) {
        if (!guard)
            break;
        try {
            react();
        } catch (const AppError& e) {
            // What the control shows cannot be taken (a value that cannot be counted, a list
            // file missing): told as a check's fault is, once while the control shows it.
            if (!failed && !leave.spoken && guard) {
                noteSpoken(guard, settlingCommand);
                Dialogs::inform(e.message(), QStringLiteral("错误"));
            }
            failed = true;
        }
    }
    return failed && !leave.spoken ? Settled::Failed : Settled::Passed;
}

FocusRouter::Settled FocusRouter::runChecks(QWidget* control, const Leave& leave) {
    if (leave.spoken)
        return Settled::Passed;  // it spoke of this already: the save names it again
    if (Reactions* kept = checked(control))
        kept->spokenFor.reset();  // what it finds now is what it speaks of
    Checking run{control, leave.mayHold};
    Checking* const outer = std::exchange(checking_, &run);
    runNow(control, Moment::Checked);
    checking_ = outer;
    return run.held ? Settled::Held : run.failed ? Settled::Failed : Settled::Passed;
}

bool FocusRouter::runCheck(QWidget* control, const std::function<bool()>& check) {
    if (Reactions* kept = checked(control))
        kept->spokenFor.reset();
    Checking run{control};
    Checking* const outer = std::exchange(checking_, &run);
    const bool passed = check();
    checking_ = outer;
    return passed;
}

void FocusRouter::recordFailure(QWidget* named) {
    if (checking_)
        checking_->failed = true;
    for (QWidget* control : {checking_ ? checking_->control.data() : nullptr, named})
        if (checked(control))
            noteSpoken(control, settlingCommand);
}

bool FocusRouter::grantHold(bool pointsAtField) {
    if (!checking_)
        return pointsAtField;
    return pointsAtField && checking_->mayHold && !std::exchange(checking_->held, true);
}

FocusRouter::Settled FocusRouter::settle() {
    // Gathered first: a reaction may show a message, which moves the focus for a while.
    // A field the clerk cannot type into holds nothing typed to take: it is not settled.
    std::vector<Left> around;
    for (QWidget* control : controlsAround(focused(), nullptr)) {
        if (takesNoTyping(control))
            continue;
        Leave left = leaveOf(control);
        // A fault that stopped a command still stands where the clerk left it unheeded: the
        // next command stops at it again, and asks nothing before.
        const Reactions* kept = Reactions::of(control);
        if (readingCommand_ && left.spoken && kept && kept->spokenToCommand)
            left.spoken = false;
        around.push_back({control, left});
    }
    const bool outer = std::exchange(settlingCommand, readingCommand_);
    const Settled found = leave(around);
    settlingCommand = outer;
    return found;
}

void FocusRouter::setReadingCommand(bool reading) { readingCommand_ = reading; }

void FocusRouter::forgetSpoken(const QWidget* container) {
    for (Reactions* kept : Reactions::under(container)) {
        kept->spokenFor.reset();
        kept->spokenToCommand = false;
    }
}

void FocusRouter::focusChanged(QWidget* old, QWidget* now) {
    const std::optional<bool> tab = std::exchange(tabbing_, std::nullopt);
    // The focus left the program, or the menu bar holds it while its menus are worked by the
    // keys: nothing is left or entered, and the command chosen finds the field as it was.
    if (!now || qobject_cast<QMenuBar*>(now))
        return;
    if (lastFocus_.size() > 32)  // windows closed since: their dialogs are gone
        lastFocus_.removeIf([](const auto& entry) { return !entry.value(); });
    QPointer<QWidget>& last = lastFocus_[now->window()];
    QWidget* from = old && old->window() == now->window() && !qobject_cast<QMenuBar*>(old) ? old : last.data();
    last = now;
    if (from && from != now) {
        // The first move in the window the program said it makes is the program's.
        bool programs = false;
        if (programMove_ && programMove_->window() == now->window()) {
            programs = liesIn(now, programMove_);
            programMove_ = nullptr;
        }
        const std::vector<QWidget*> left = controlsAround(from, now);
        std::vector<QWidget*> entered = controlsAround(now, from);
        for (QWidget* control : left)
            runNow(control, Moment::LeftAtOnce);
        if (tab)
            chooseEntryCell(now, *tab);
        std::reverse(entered.begin(), entered.end());
        for (QWidget* control : entered) {
            if (Reactions* kept = checked(control))
                kept->visitBegan = shownValue(control);
            runNow(control, Moment::VisitBegins);
        }
        std::reverse(entered.begin(), entered.end());
        if (!programs) {
            std::vector<Left> leaving;
            for (QWidget* control : left)
                leaving.push_back({control, leaveOf(control)});
            QMetaObject::invokeMethod(this, [this, leaving] { leave(leaving); }, Qt::QueuedConnection);
        }
        for (QWidget* control : entered)
            QMetaObject::invokeMethod(
                this,
                [guard = QPointer<QWidget>(control)] {
                    if (stillShown(guard))
                        runNow(guard, Moment::EnteredSettled);
                },
                Qt::QueuedConnection);
    }
    runFollowers(now);
}

void FocusRouter::runFollowers(QWidget* now) {
    std::erase_if(followers_, [](const Followed& f) { return !f.owner; });
    for (const Followed& f : std::vector(followers_))
        if (f.owner)
            f.reaction(now);
}

}  // namespace fields
