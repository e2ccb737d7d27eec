#pragma once
// The five kinds of document by their new-document commands, each with the values of a
// complete one (CompleteApplication.h, CompleteReports.h).
#include "CompleteApplication.h"
#include "CompleteReports.h"

#include <span>

namespace completedocuments {

struct Kind {
    const char* command;
    DocKind kind;
    std::span<const completereports::Value> fields;
    std::span<const completereports::Row> rows;
};

inline const Kind kApplication{"A2", DocKind::Apply, {}, {}};
inline const Kind kTask{"T1", DocKind::Task, completereports::kTaskFields, completereports::kTaskRows};
inline const Kind kAnnual{"P2", DocKind::MidCheck, completereports::kAnnualFields, completereports::kAnnualRows};
inline const Kind kAcceptance{"N33", DocKind::CheckApply, completereports::kAcceptanceFields,
                              completereports::kAcceptanceRows};
inline const Kind kCompletion{"N28", DocKind::FinishReporting, completereports::kCompletionFields,
                              completereports::kCompletionRows};

// Fills a new document's page with the complete document of its kind.
inline void fill(FormPage& page, const Kind& kind) {
    if (kind.kind == DocKind::Apply)
        completeapplication::fill(static_cast<ApplyPage&>(page));
    else
        completereports::set(page, kind.fields, kind.rows);
}

}  // namespace completedocuments
