/*
 * Turns the rows of the command table into menus, actions and tool buttons, and keeps them by name
 * in entries_, with the table's order in order_. build() comes first, since the other methods work
 * on what it stored. applyVisibility() and applyRules() then walk all names and set each one
 * through setVisible() and setEnabled(). A tool row has two objects, the button and the toolbar's
 * action for it: enabling goes to the button, showing to the action.
 */
#include "app/CommandSet.h"

#include "app/CommandRules.h"
#include "app/ReleaseToolButton.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

using commands::Command;
using commands::Type;

namespace {

// SP_CustomBase marks a row without an icon and is not passed to the style.
QIcon iconOf(const Command& c) {
    return c.icon == QStyle::SP_CustomBase ? QIcon() : QApplication::style()->standardIcon(c.icon);
}

}  // namespace

void CommandSet::build(QMenuBar* menuBar, QToolBar* toolBar, Runner run) {
    // Kept because top-level menus are taken out of the bar and put back later.
    menuBar_ = menuBar;
    for (const Command& c : commands::table()) {
        if (c.type == Type::Tool || c.type == Type::ToolSeparator)
            addToolRow(c, toolBar, run);
        else
            addMenuRow(c, menuBar, run);
        // The hash has no order of its own; placeInMenuBar needs the table's.
        order_.append(QString::fromLatin1(c.name));
    }
}

void CommandSet::addMenuRow(const Command& c, QMenuBar* menuBar, const Runner& run) {
    const QString name = QString::fromLatin1(c.name);
    Entry e{&c};
    // An empty parent means the menu bar. A named parent must stand earlier in the table, or it is
    // not found here.
    QMenu* parent = *c.parent ? menu(QString::fromLatin1(c.parent)) : nullptr;
    switch (c.type) {
    case Type::Menu:
        e.menu = parent ? parent->addMenu(QString::fromUtf8(c.caption)) : menuBar->addMenu(QString::fromUtf8(c.caption));
        e.menu->setObjectName(name);
        // With the menu's own action stored, menus are shown and enabled like items.
        e.action = e.menu->menuAction();
        e.action->setIcon(iconOf(c));
        break;
    case Type::Separator: e.action = parent->addSeparator(); break;
    default:
        e.action = parent->addAction(iconOf(c), QString::fromUtf8(c.caption));
        // run is copied because the caller's object ends with build(); the row is captured by
        // reference and has to stay in place.
        if (c.handler)
            QObject::connect(e.action, &QAction::triggered, e.action, [run, &c] { run(c); });
        break;
    }
    e.action->setObjectName(name);
    if (*c.hint)
        e.action->setStatusTip(QString::fromUtf8(c.hint));
    entries_.insert(name, e);
}

void CommandSet::addToolRow(const Command& c, QToolBar* toolBar, const Runner& run) {
    const QString name = QString::fromLatin1(c.name);
    Entry e{&c};
    // A separator has no button, so its state lies in the action.
    if (c.type == Type::ToolSeparator) {
        e.action = toolBar->addSeparator();
        e.action->setObjectName(name);
        entries_.insert(name, e);
        return;
    }
    if (!c.handler && !c.viaItem) {
        // The New button drops down the New menu of the mode (set by the mode routines).
        e.button = new QToolButton(toolBar);
        e.button->setPopupMode(QToolButton::InstantPopup);
    } else {
        auto* button = new ReleaseToolButton(toolBar);
        if (c.viaItem) {
            // Through the menu item, so a disabled menu item also stops its button.
            const QString item = QString::fromLatin1(c.viaItem);
            // Looks the item up at each click, so this object must outlive the button.
            QObject::connect(button, &ReleaseToolButton::activated, button, [this, item] { action(item)->trigger(); });
        } else {
            QObject::connect(button, &ReleaseToolButton::activated, button, [run, &c] { run(c); });
        }
        e.button = button;
    }
    e.button->setObjectName(name);
    e.button->setIcon(iconOf(c));
    e.button->setToolTip(QString::fromUtf8(c.hint));
    e.button->setStatusTip(QString::fromUtf8(c.hint));
    e.button->setAutoRaise(true);
    // A widget in a toolbar is shown and hidden through this action, not directly.
    e.action = toolBar->addWidget(e.button);
    // The suffix keeps the action's object name apart from the button's: TBopen and TBopenSlot.
    e.action->setObjectName(name + QStringLiteral("Slot"));
    entries_.insert(name, e);
}

void CommandSet::applyVisibility(unsigned modeBit) {
    // A row is shown when its mask shares a bit with the mode.
    for (const QString& name : std::as_const(order_))
        setVisible(name, (entries_[name].def->visibleIn & modeBit) != 0);
}

// Overwrites what single setEnabled() calls set before.
void CommandSet::applyRules(const WorkspaceStatus& status) {
    for (const QString& name : std::as_const(order_))
        setEnabled(name, CommandRules::isEnabled(entries_[name].def->rule, status));
}

// constFind leaves the hash unchanged for an unknown name, where operator[] would insert an empty
// entry.
const CommandSet::Entry* CommandSet::entry(const QString& name) const {
    auto it = entries_.constFind(name);
    return it == entries_.constEnd() ? nullptr : &it.value();
}

void CommandSet::setEnabled(const QString& name, bool enabled) {
    if (const Entry* e = entry(name)) {
        if (e->button)
            e->button->setEnabled(enabled);
        else
            e->action->setEnabled(enabled);
    }
}

void CommandSet::setVisible(const QString& name, bool visible) {
    if (const Entry* e = entry(name)) {
        e->action->setVisible(visible);
        if (e->def->type == Type::Menu && !*e->def->parent)
            placeInMenuBar(name, visible);
    }
}

void CommandSet::placeInMenuBar(const QString& name, bool shown) {
    QAction* menu = entries_[name].action;
    const bool inBar = menuBar_->actions().contains(menu);
    if (!shown && inBar)
        menuBar_->removeAction(menu);
    // Past this line the menu is to be shown and is not in the bar.
    if (!shown || inBar)
        return;
    // Back in its place: before the next menu of the table that stands in the bar.
    QAction* before = nullptr;
    // When N3 returns while M1 is out of the bar, the search passes M1 and stops at N4. If no
    // later menu is found, before stays null and the menu goes to the end.
    for (qsizetype i = order_.indexOf(name) + 1; i < order_.size() && !before; ++i)
        if (const Entry& next = entries_[order_[i]];
            next.def->type == Type::Menu && !*next.def->parent && menuBar_->actions().contains(next.action))
            before = next.action;
    menuBar_->insertAction(before, menu);
}

void CommandSet::setChecked(const QString& name, bool checked) {
    if (const Entry* e = entry(name); e && !e->button) {
        // Must come first: setChecked has no effect on an action that is not checkable.
        e->action->setCheckable(true);
        e->action->setChecked(checked);
    }
}

bool CommandSet::isEnabled(const QString& name) const { return state(name).enabled; }

// An unknown name gives the default state, with all three values false.
CommandState CommandSet::state(const QString& name) const {
    const Entry* e = entry(name);
    if (!e)
        return {};
    if (e->button)
        return {e->action->isVisible(), e->button->isEnabled(), e->button->isChecked()};
    return {e->action->isVisible(), e->action->isEnabled(), e->action->isChecked()};
}

// A QMap sorts by name, so two snapshots can be compared directly.
QMap<QString, CommandState> CommandSet::snapshot() const {
    QMap<QString, CommandState> states;
    for (const QString& name : order_)
        states.insert(name, state(name));
    return states;
}

QAction* CommandSet::action(const QString& name) const {
    const Entry* e = entry(name);
    return e ? e->action : nullptr;
}

QMenu* CommandSet::menu(const QString& name) const {
    const Entry* e = entry(name);
    return e ? e->menu : nullptr;
}

QToolButton* CommandSet::toolButton(const QString& name) const {
    const Entry* e = entry(name);
    return e ? e->button : nullptr;
}
