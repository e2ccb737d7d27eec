#pragma once
#include "model/DocumentState.h"

// The two kinds of an institution's list: an application list and a task-contract list.
struct ListKind {
    DocKind kind;
    const char* rootCaption;  // caption of the project tree's root node and of the page
    const char* listTag;      // root element of the list document
    const char* itemTag;      // element of one project, also the root of a personal document
    const char* otherListTag;  // the other kind's list and item: refused when handed in
    const char* otherItemTag;
    const char* wrongKindMessage;
    bool hasCompanion;  // an application carries its companion Word file (GUIDstr)
};

inline const ListKind* listKind(DocKind kind) {
    static const ListKind kinds[] = {
        {DocKind::Apply, "申请书", "applySheetList", "applySheet", "taskSheetList", "tasksheet", "请选择申请书！", true},
        {DocKind::Task, "任务合同书", "taskSheetList", "tasksheet", "applySheetList", "applySheet", "请选择任务合同书！", false},
    };
    for (const ListKind& k : kinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}
