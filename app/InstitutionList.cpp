#include "app/InstitutionList.h"

#include "app/PersonalDocumentAdder.h"
#include "app/SaveQuestion.h"
#include "app/Workspace.h"
#include "platform/Dialogs.h"

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

}  // namespace

void InstitutionList::newApplyList() { newList(DocKind::Apply); }

void InstitutionList::newTaskList() { newList(DocKind::Task); }

void InstitutionList::newList(DocKind kind) {
    if (workspace_.mode() != UserMode::Unit || !querySaveChanges(workspace_))
        return;
    workspace_.newList(kind);
}

void InstitutionList::moveTo(int index) {
    if (index < 0)
        workspace_.selectRoot();
    else
        workspace_.showProject(index);
}

void InstitutionList::nodeChosen(int index) {
    if (!workspace_.openList())
        return;
    // The root shows nothing of its own: the page keeps the project it shows.
    if (index < 0)
        workspace_.selectRoot();
    else
        workspace_.showProject(index, true);
}

// Navigation in tree order: the root, then the projects in list order. Each command is on
// only where it can move (see the command rules).
void InstitutionList::firstItem() {
    if (workspace_.openList() && workspace_.selected() >= 0)
        moveTo(0);
}

void InstitutionList::previousItem() {
    // From the first project this selects the root, and the page keeps that project.
    if (workspace_.openList() && workspace_.selected() >= 0)
        moveTo(workspace_.selected() - 1);
}

void InstitutionList::nextItem() {
    if (workspace_.openList() && workspace_.selected() + 1 < workspace_.projectCount())
        moveTo(std::max(workspace_.selected() + 1, 0));
}

void InstitutionList::lastItem() {
    if (workspace_.openList() && workspace_.projectCount() > 0)
        moveTo(workspace_.projectCount() - 1);
}

void InstitutionList::addPersonalDocument() {
    if (workspace_.openList())
        PersonalDocumentAdder(workspace_).addFromArchive();
}

bool InstitutionList::selectedProjectOrTell() {
    if (workspace_.openList() && workspace_.selected() >= 0)
        return true;
    Dialogs::inform(u("请选择一个项目。"), u("信息"), Dialogs::Ok);
    return false;
}

void InstitutionList::deletePersonalDocument() {
    if (!selectedProjectOrTell())
        return;
    // Enter answers No: a project is deleted only by a choice of the user's.
    const QString question = u("确认删除该个人项目“%1”？").arg(workspace_.projectTitle(workspace_.selected()));
    if (Dialogs::get().message(question, u("删除"), Dialogs::YesNo | Dialogs::IconWarning | Dialogs::DefaultButton2) !=
        Dialogs::IdYes)
        return;
    workspace_.deleteProject(workspace_.selected());
}
