#pragma once
#include "model/apply/ApplySheet.h"

class ApplyPage;
class TaskPage;

// What a task contract takes over from its granted application: the project, its leader,
// the institution, the team, the budget, the indicators and the plan. The values come from
// the saved application; the identity boxes, the stays abroad, the co-operating units and
// the aims come from the application page, which still shows that application. Only the
// task page is filled; the contract's document is made at its first save.
void fillFromApplication(TaskPage& task, const ApplyPage& applyPage, const apply::ApplySheet& application);
