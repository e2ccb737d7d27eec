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
//      controls left, innermost first, then the controls entered.
// The focus going to another window for a while (a message box, a dialog, a list's popup), or to
// the menu bar while its menus are worked by the keys, and coming back to where it was leaves and enters nothing: the visit goes on. Coming back to
// another control of the window is a move from the control that had the focus there.
class FocusRouter : public QObject {
public:
    enum class Moment { LeftAtOnce, VisitBegins, LeftSettled, EnteredSettled };
    enum class Follower { CodeList, PageView, CurrentPage };

    static FocusRouter& instance();

    // A reaction of the control (or of anything inside it, a grid's editor, a combo box's edit)
    // at a moment of a move; it lives as long as the control does.
    void react(QWidget* control, Moment moment, std::function<void()> reaction);
    // A reaction to every move inside a window, given the control that got the focus; it lives
    // as long as its owner does.
    void follow(Follower follower, QObject* owner, std::function<void(QWidget* now)> reaction);
    // The reactions of the control at a moment (a command settles the controls around the focus
    // with their leave reactions).
    std::vector<std::function<void()>> reactionsOf(const QWidget* control, Moment moment) const;

private:
    FocusRouter();
    void focusChanged(QWidget* old, QWidget* now);
    void runFollowers(QWidget* now);

    struct Followed {
        QPointer<QObject> owner;
        Follower follower;
        std::function<void(QWidget*)> reaction;
    };
    std::vector<Followed> followers_;
    QHash<const QWidget*, QPointer<QWidget>> lastFocus_;  // of each window
};

// True when w is the control or lies inside it, popups of its own included.
bool liesIn(const QWidget* w, const QWidget* control);

}  // namespace fields
