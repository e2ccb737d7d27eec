#pragma once
#include <QStyle>
#include <span>

struct Commands;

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

// When a command is enabled: each rule is one condition on what is open (CommandRules).
enum class Rule {
    Always,           // needs nothing
    AnyMode,          // a user mode was chosen
    PersonalMode,     // the applicant's mode
    UnitMode,         // the institution's mode
    Close,            // a document or a list is open
    Save,             // what is open can be written into its file
    Page,             // a page shows a document the commands may act on
    Clear,            // the applicant's document is shown
    ToTask,           // an application is shown to the applicant
    ToAnnualReport,   // a task contract is shown to the applicant
    ProjectTree,      // the institution has something open
    Backward,         // a project node is selected: first and previous can move
    Forward,          // a node after the selected one exists: next and last can move
    AddItem,          // a list is open
    ListItem,         // the list has projects: delete and export
    ProjectList,      // a list is open
    StatisticsTable,  // an application list is open
};

using Handler = void (*)(Commands&);

struct Command {
    const char* name;     // the component name, also the objectName of action and button
    const char* parent;   // menu of a menu row ("" for the menu bar); unused by tool rows
    Type type;
    const char* caption;  // menu text ("" for tool buttons)
    const char* hint;     // status-bar and tool-tip text
    unsigned visibleIn;   // modes in which the command is visible after start-up
    Rule rule;            // when it is enabled
    Handler handler;      // null for submenus, separators, TBnew and tool buttons that act via a menu item
    const char* viaItem;  // a tool button that acts through this menu item (a disabled item stops it)
    QStyle::StandardPixmap icon;
};

std::span<const Command> table();
const Command* find(const char* name);
// True for the commands that read or write the document shown (saves, checks, exports,
// conversions, the upload file, the exit with its save question): the field being typed in is
// settled before they run, and a check that speaks there stops them.
bool readsDocument(const Command& command);

}  // namespace commands
