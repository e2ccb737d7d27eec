#pragma once
#include <QStyle>
#include <span>

class MainWindow;

// The commands of the main window: every menu, menu item and tool button in one table, in
// menu order and then toolbar order. The window builds its menu bar and its toolbar from it
// and keeps each command's state under its name ("S1", "TBsave", ...).
namespace commands {

enum class Type {
    Menu,           // a submenu (parent "" is a menu of the menu bar)
    Item,           // a menu item
    Separator,      // a menu separator
    Tool,           // a tool button of the toolbar
    ToolSeparator,  // a separator of the toolbar
};

// User modes, as bits of the visibility and enable columns.
enum ModeBit : unsigned {
    NoMode = 1u,
    Personal = 2u,
    Unit = 4u,
    AnyMode = Personal | Unit,
    Always = NoMode | Personal | Unit,
};

// Which routine changes a command's enabled state once the window has started.
enum class Group {
    Fixed,       // keeps its start-up state
    Document,    // needs an open document: enableDocCommands / disableDocCommands
    Conversion,  // on only while a shown document of its source kind allows the conversion
    ListItem,    // the institution list's commands, set by the list routines
};

using Handler = void (*)(MainWindow&);

struct Command {
    const char* name;     // the component name, also the objectName of action and button
    const char* parent;   // menu of a menu row ("" for the menu bar); unused by tool rows
    Type type;
    const char* caption;  // menu text ("" for tool buttons)
    const char* hint;     // status-bar and tool-tip text
    unsigned visibleIn;   // modes in which the command is visible after start-up
    unsigned enabledIn;   // modes in which it is enabled after start-up
    Group group;
    Handler handler;      // null for submenus, separators, TBnew and tool buttons that act via a menu item
    const char* viaItem;  // a tool button that acts through this menu item (a disabled item stops it)
    QStyle::StandardPixmap icon;
};

std::span<const Command> table();
const Command* find(const char* name);

// The list routines' table: which commands Disable/EnableListNavigation set with a mode.
struct ListNavigationRow {
    const char* names[4];
    signed char disable[3];  // value for modes 1..3: 1 on, 0 off, -1 untouched
    signed char enable[3];
};
std::span<const ListNavigationRow> listNavigationTable();

}  // namespace commands
