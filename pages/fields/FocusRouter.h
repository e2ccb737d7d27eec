#pragma once
#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace fields {

// The program's one listener of focus changes: every reaction to the focus moving is kept here
// and runs in this order when the focus goes from one control of a window to another:
//   1. the controls left, innermost first, at once: the state of that moment is theirs (a list
//      over a grid's cell writes the cell the click is leaving);
//   2. the controls entered, outermost first, begin a visit: what Escape gives back from now
//      on, where a masked field's cursor stands, which code list opens;
//   3. the followers, in the order of Follower: a code list put away when its fields are left,
//      the page's view scrolled to the focus, the page the focus is on noted as the current page;
//   4. once the focus has settled (queued, so they may show a message or move the focus), the
//      controls left, innermost first, then their checks, then the controls entered.
// The focus going to another window for a while (a message box, a dialog, a list's popup), or to
// the menu bar while its menus are worked by the keys, and coming back to where it was leaves and
// enters nothing: the visit goes on. Coming back to another control of the window is a move from
// the control that had the focus there.
//
// The clerk's moves (Tab, Enter, a click) and the program's own (into the field a check names,
// into a page's first field) differ: a move the program makes leaves nothing to react to or to
// check, so two checks that fail never hand the focus to each other. A check speaks once and never
// holds the clerk: when it fails at a leave it may put the focus back into its field once; left
// again unchanged, the field is not checked again (the save names it). An empty field the clerk
// only passed is named, and keeps no one.
class FocusRouter : public QObject {
public:
    enum class Moment { LeftAtOnce, VisitBegins, LeftSettled, Checked, EnteredSettled };
    enum class Follower { CodeList, PageView, CurrentPage };

    static FocusRouter& instance();

    // A reaction of the control (or of anything inside it, a grid's editor, a combo box's edit)
    // at a moment of a move; it lives as long as the control does. A Checked reaction is a check:
    // one that fails asks checkFailed before it moves the focus.
    void react(QWidget* control, Moment moment, std::function<void()> reaction);
    // A reaction to every move inside a window, given the control that got the focus; it lives
    // as long as its owner does.
    void follow(Follower follower, QObject* owner, std::function<void(QWidget* now)> reaction);

    // While held (the control shows a document the user cannot change), the control's leave
    // reactions and checks do not run, neither when the focus leaves it nor when it is settled.
    void holdLeaves(QWidget* control, bool held);

    // The program is about to put the focus into control: that move leaves nothing to react to
    // and nothing to check. Said just before the focus is set (it may arrive later, once a
    // message box has given the window back).
    void programMoveTo(QWidget* control);

    // A check has failed; pointsAtField: it would put the focus where its fault is. True when
    // it may: at a command (a save names the field it stops at), and once at a leave, unless the
    // field is empty and the clerk only passed it. The field's checks keep quiet at its next
    // leave while it still shows what they failed for.
    bool checkFailed(bool pointsAtField);

    // The control the keys go to, or went to before the menu bar took them for a while.
    QWidget* focused() const;

    // Settles the controls around the focus as if the focus left them: their leave reactions,
    // then their checks, run now. For a command (asLeave false) the checks may hold the focus as
    // at a save; before a page move (asLeave true) they do as at the clerk's leave, and the move
    // then made is the program's. False when a check put the focus back into its field.
    bool settle(bool asLeave);

    // The checks of the controls under container forget what they spoke of (a page emptied or
    // given another document).
    void forgetSpoken(const QWidget* container);

private:
    FocusRouter();
    void focusChanged(QWidget* old, QWidget* now);
    void runFollowers(QWidget* now);
    struct Leave;
    Leave leaveOf(QWidget* control) const;
    // Runs the control's checks for a leave; true when one put the focus back into its field.
    bool runChecks(QWidget* control, const Leave& leave);

    struct Followed {
        QPointer<QObject> owner;
        Follower follower;
        std::function<void(QWidget*)> reaction;
    };
    std::vector<Followed> followers_;
    QHash<const QWidget*, QPointer<QWidget>> lastFocus_;  // of each window
    QPointer<QWidget> programMove_;                      // the control the program is putting the focus into
    struct Checking;
    Checking* checking_ = nullptr;                       // the check running at a leave
};

// True when w is the control or lies inside it, popups of its own included.
bool liesIn(const QWidget* w, const QWidget* control);

}  // namespace fields
