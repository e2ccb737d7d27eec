#pragma once
#include "model/DocumentState.h"

class DocumentPage;
class Workspace;

// The conversions between document kinds ("格式转换(&M)").
class Conversions {
public:
    explicit Conversions(Workspace& workspace) : workspace_(workspace) {}

    void applicationToTask();   // "申请书转换为任务书"
    void taskToAnnualReport();  // "任务书转换为年度执行情况"

private:
    // A conversion reads the saved document: it must be saved and unchanged.
    bool requireSavedDocument() const;
    // Shows a new, empty document of kind; its page once shown, else null.
    DocumentPage* startConverted(DocKind kind);
    // The closing words of a conversion that filled the new page, which now counts as changed.
    void finishConverted();

    Workspace& workspace_;
};
