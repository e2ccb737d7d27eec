#include "pages/fields/FocusRouter.h"

#include <QApplication>
#include <QMenuBar>
#include <QWidget>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace fields {

namespace {

constexpr int kMoments = 4;
constexpr const char* kHeld = "leaveReactionsHeld";

// The reactions of one control, kept with it so that they go with it.
class Reactions : public QObject {
public:
    explicit Reactions(QObject* control) : QObject(control) { setObjectName(kName); }
    static Reactions* of(const QObject* control) {
        return control ? dynamic_cast<Reactions*>(control->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly))
                       : nullptr;
    }
    std::array<std::vector<std::function<void()>>, kMoments> at;

private:
    static constexpr QLatin1StringView kName{"focusReactions"};
};

int index(FocusRouter::Moment moment) { return static_cast<int>(moment); }

bool leaves(FocusRouter::Moment moment) {
    return moment == FocusRouter::Moment::LeftAtOnce || moment == FocusRouter::Moment::LeftSettled;
}

// The controls with reactions that hold w and do not hold other, innermost first.
std::vector<QWidget*> controlsAround(QWidget* w, const QWidget* other) {
    std::vector<QWidget*> found;
    for (; w; w = w->parentWidget())
        if (Reactions::of(w) && !liesIn(other, w))
            found.push_back(w);
    return found;
}

void runAtOnce(const std::vector<QWidget*>& controls, FocusRouter::Moment moment) {
    for (QWidget* control : controls) {
        const QPointer<QWidget> guard(control);
        for (const std::function<void()>& react : FocusRouter::instance().reactionsOf(control, moment))
            if (guard)
                react();
    }
}

// Run once the focus has settled; a control hidden meanwhile (its document closed, another
// page shown) has nothing left to check or follow.
void runSettled(const std::vector<QWidget*>& controls, FocusRouter::Moment moment) {
    for (QWidget* control : controls)
        for (std::function<void()>& react : FocusRouter::instance().reactionsOf(control, moment))
            QMetaObject::invokeMethod(
                control,
                [guard = QPointer<QWidget>(control), react = std::move(react)] {
                    if (guard && guard->isVisible())
                        react();
                },
                Qt::QueuedConnection);
}

}  // namespace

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

std::vector<std::function<void()>> FocusRouter::reactionsOf(const QWidget* control, Moment moment) const {
    const Reactions* kept = Reactions::of(control);
    if (!kept || (leaves(moment) && control->property(kHeld).toBool()))
        return {};
    return kept->at[index(moment)];
}

void FocusRouter::focusChanged(QWidget* old, QWidget* now) {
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
        const std::vector<QWidget*> left = controlsAround(from, now);
        std::vector<QWidget*> entered = controlsAround(now, from);
        runAtOnce(left, Moment::LeftAtOnce);
        std::reverse(entered.begin(), entered.end());
        runAtOnce(entered, Moment::VisitBegins);
        std::reverse(entered.begin(), entered.end());
        runSettled(left, Moment::LeftSettled);
        runSettled(entered, Moment::EnteredSettled);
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
