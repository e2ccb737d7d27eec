#pragma once
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;
class QWidget;

namespace fields {

// The program's one listener of focus changes: every reaction to the focus moving is kept here
// and runs in this order when the focus goes from one control of a window to another:
//   1. the controls left, innermost first, at once: the state of that moment is theirs (a list
//      over a grid's cell writes the cell the click is leaving);
//   2. a grid entered by Tab makes the cell Tab enters it at current;
//   3. the controls entered, outermost first, begin a visit: what Escape gives back from now
//      on, where a masked field's cursor stands, which code list opens;
//   4. the followers, in the order of Follower: a code list put away when its fields are left,
//      the page's view scrolled to the focus, the page the focus is on noted as the current page;
//   5. once the focus has settled (queued, so they may show a message or move the focus), the
//      leave of the controls left: their leave reactions, innermost first, then their checks,
//      each with what the control showed as it was left; then the controls entered.
// A command settles the controls around the focus by that same leave, at once (settle).
// The focus going to another window for a while (a message box, a dialog, a list's popup), or to
// the menu bar while its menus are worked by the keys, and coming back to where it was leaves and
// enters nothing: the visit goes on, the text selected in a field still selected. Coming back to
// another control of the window is a move from the control that had the focus there.
//
// The clerk's moves (Tab, Enter, a click) and the program's own (programMoveTo) differ: a move
// the program makes leaves nothing to react to or to check, so two checks that fail never hand
// the focus to each other. A fault is told once, one rule for every fault a leave meets, whether
// a check finds it or a leave reaction cannot take what the control shows (it throws AppError: a
// value that cannot be counted, a list file missing): left again showing what was told of it,
// and not typed into since (typing given back by Escape is none), the control is not checked
// again (the save names it). A check never holds the clerk: when it fails at a leave it may put
// the focus back into its field once. An empty field the clerk only passed is named, and keeps
// no one.
class FocusRouter : public QObject {
public:
    enum class Moment { LeftAtOnce, VisitBegins, LeftSettled, Checked, EnteredSettled };
    enum class Follower { CodeList, PageView, CurrentPage };
    // What the leave of the controls around the focus found: every check passed or kept quiet,
    // one failed and spoke, or one failed and put the focus back into its field.
    enum class Settled { Passed, Failed, Held };

    static FocusRouter& instance();

    // A reaction of the control (or of anything inside it, a grid's editor, a combo box's edit)
    // at a moment of a move; it lives as long as the control does. A Checked reaction is a check:
    // one that fails records it (recordFailure) and asks grantHold before it moves the focus.
    void react(QWidget* control, Moment moment, std::function<void()> reaction);
    // A reaction to every move inside a window, given the control that got the focus; it lives
    // as long as its owner does.
    void follow(Follower follower, QObject* owner, std::function<void(QWidget* now)> reaction);

    // While held (the control shows a document the user cannot change), the control's leave
    // reactions and checks do not run, neither when the focus leaves it nor when it is settled:
    // what they derive stays as the document has it.
    void holdLeaves(QWidget* control, bool held);

    // The clerk typed into the control: its checks speak at its next leave, even of a value
    // they spoke of before.
    void typedInto(QWidget* control);
    // Escape gave the control back what it showed before the clerk's typing: that typing is none.
    void givenBack(QWidget* control);

    // Puts the focus into control as the program's own move (into the field a check names, a
    // page's first field, a list opened over a field and back, where a dialog found the focus):
    // it leaves nothing to react to and nothing to check. The focus may arrive later, once a
    // message box has given the window back. A move the clerk's key makes (Tab, an arrow) is
    // the clerk's, wherever the program carries it out: it is made by setFocus.
    void programMoveTo(QWidget* control);

    // Tab (forward) or Shift+Tab, walked by move (the window's own walk; true when it moved):
    // a grid the focus comes into makes the cell Tab enters it at current before anything
    // follows the focus there, so the page's view scrolls to that cell alone.
    bool tabMove(bool forward, const std::function<bool()>& move);

    // A check found a fault and is about to speak of it; named: the control its message names.
    // The running check's control and the named one keep their checks quiet at their next leave
    // while they show what they show now, untyped into.
    void recordFailure(QWidget* named);
    // Whether the failing check may put the focus into its field (pointsAtField: it would): run
    // for a command, always (a save names the field it stops at); at a leave, once, and not for
    // an empty field the clerk only passed.
    bool grantHold(bool pointsAtField);
    // Runs a control's check for a command (a save): a failure is recorded as at a leave, and
    // may put the focus into its field. True when it passed.
    bool runCheck(QWidget* control, const std::function<bool()>& check);

    // The control the keys go to, or went to before the menu bar took them for a while.
    QWidget* focused() const;

    // Leaves the controls around the focus now, as the focus leaving them would: their leave
    // reactions, then their checks (a command reads the document, a page move is about to
    // take the focus elsewhere). A field the clerk cannot type into (read-only) is not settled:
    // nothing typed waits in it, and its check is for the clerk's own leave. For a command that
    // reads the document, a fault that stopped such a command before and is still shown,
    // untyped into, is told again: the command stops at the same box.
    Settled settle();
    // A command that reads the document is running: its settle and checks stop it.
    void setReadingCommand(bool reading);

    // The checks of the controls under container forget what they spoke of (a page emptied or
    // given another document).
    void forgetSpoken(const QWidget* container);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FocusRouter();
    void focusChanged(QWidget* old, QWidget* now);
    void runFollowers(QWidget* now);
    struct Leave;
    struct Left;
    Leave leaveOf(QWidget* control) const;
    // The leave of controls, innermost first: the one orchestration of a focus change and a settle.
    Settled leave(const std::vector<Left>& left);
    // Runs the control's leave reactions, then its checks, for a leave.
    Settled runLeaveReactions(QWidget* control, const Leave& leave);
    Settled runChecks(QWidget* control, const Leave& leave);

    struct Followed {
        QPointer<QObject> owner;
        Follower follower;
        std::function<void(QWidget*)> reaction;
    };
    std::vector<Followed> followers_;
    QHash<const QWidget*, QPointer<QWidget>> lastFocus_;  // of each window
    QPointer<QWidget> programMove_;                      // the control the program is putting the focus into
    std::optional<bool> tabbing_;                        // a Tab's move under way: forward
    struct Checking;
    Checking* checking_ = nullptr;                       // the check running
    bool readingCommand_ = false;                        // a command that reads the document runs
    // A field's selection while the menu bar holds the keys.
    struct KeptSelection {
        QPointer<QLineEdit> edit;
        QString text;
        int start = -1;
        int length = 0;
        bool cursorAtStart = false;
    };
    KeptSelection keptSelection_;
};

// True when w is the control or lies inside it, popups of its own included.
bool liesIn(const QWidget* w, const QWidget* control);

}  // namespace fields
