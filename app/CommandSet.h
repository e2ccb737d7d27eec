#pragma once
#include "app/CommandTable.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QToolButton;
struct WorkspaceStatus;

// What a test or a routine sees of one command.
struct CommandState {
    bool visible = false;
    bool enabled = false;
    bool checked = false;
    bool operator==(const CommandState&) const = default;
};

// The menu bar and the toolbar built from the command table, with each command's state
// kept under its name.
class CommandSet {
public:
    using Runner = std::function<void(const commands::Command&)>;

    // Builds every row into menuBar and toolBar; run is called for a row's handler.
    void build(QMenuBar* menuBar, QToolBar* toolBar, Runner run);

    // Visible as the table gives it in the mode (a ModeBit).
    void applyVisibility(unsigned modeBit);
    // Enabled as its rule gives it for what is open.
    void applyRules(const WorkspaceStatus& status);

    void setEnabled(const QString& name, bool enabled);
    void setVisible(const QString& name, bool visible);
    void setChecked(const QString& name, bool checked);
    bool isEnabled(const QString& name) const;
    CommandState state(const QString& name) const;
    QMap<QString, CommandState> snapshot() const;

    // The menu item's (or submenu's) action, the submenu, the tool button.
    QAction* action(const QString& name) const;
    QMenu* menu(const QString& name) const;
    QToolButton* toolButton(const QString& name) const;

private:
    struct Entry {
        const commands::Command* def = nullptr;
        QAction* action = nullptr;  // menu action; for a tool row the toolbar's action
        QMenu* menu = nullptr;
        QToolButton* button = nullptr;
    };
    const Entry* entry(const QString& name) const;
    void addMenuRow(const commands::Command& c, QMenuBar* menuBar, const Runner& run);
    void addToolRow(const commands::Command& c, QToolBar* toolBar, const Runner& run);
    // A menu of the bar stands in it only while it is shown: Qt gives a hidden menu its Alt
    // letter all the same, which would take "格式转换(&M)"'s letter from "项目处理(&M)".
    void placeInMenuBar(const QString& name, bool shown);

    QMenuBar* menuBar_ = nullptr;
    QHash<QString, Entry> entries_;
    QStringList order_;
};
