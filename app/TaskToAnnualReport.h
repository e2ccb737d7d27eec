#pragma once
#include "model/task/Tasksheet.h"

class MidCheckPage;

// What an annual execution report takes over from its project's task contract: the
// project's identity and term, the leader, the institution, the bank data and the funding
// the contract sets by source. Only the page is filled; the report's document is made at
// its first save.
void fillFromTaskContract(MidCheckPage& page, const task::Tasksheet& contract);
