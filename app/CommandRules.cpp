#include "app/CommandRules.h"

#include "app/Workspace.h"

namespace CommandRules {

using commands::Rule;

bool isEnabled(Rule rule, const WorkspaceStatus& s) {
    const bool personal = s.mode == UserMode::Personal;
    const bool unit = s.mode == UserMode::Unit;
    switch (rule) {
    case Rule::Always: return true;
    case Rule::AnyMode: return s.mode != UserMode::None;
    case Rule::PersonalMode: return personal;
    case Rule::UnitMode: return unit;
    case Rule::Close: return s.showsDocument() || s.isList();
    // A list without projects is still a list: once changed, opened or saved it can be
    // written; a new one is written when its first project comes.
    case Rule::Save: return s.showsDocument() || (s.isList() && s.usable && (s.projects > 0 || s.modified || s.named));
    case Rule::Page: return s.showsPage();
    case Rule::Clear: return personal && s.showsDocument();
    case Rule::ToTask: return personal && s.showsDocument() && s.kind == DocKind::Apply;
    case Rule::ToAnnualReport: return personal && s.showsDocument() && s.kind == DocKind::Task;
    case Rule::ProjectTree: return unit && (s.showsDocument() || s.isList());
    case Rule::Backward: return s.isList() && s.selected >= 0;
    case Rule::Forward: return s.isList() && s.projects > 0 && s.selected + 1 < s.projects;
    case Rule::AddItem: return s.isList();
    case Rule::ListItem: return s.isList() && s.projects > 0;
    case Rule::ProjectList: return s.isList();
    case Rule::StatisticsTable: return s.isList() && s.kind == DocKind::Apply;
    }
    return false;
}

}  // namespace CommandRules
