#pragma once
// The acceptance review of the completion report (the expert panel and its ratings) and
// the names of the report's two companion Word files.
#include "model/Schema.h"
#include "model/finish/Records.h"

namespace finish {

// The panel: up to three leaders, then the members.
class Expert : public model::Element {
public:
#define FINISH_EXPERT_ELEMENTS(X) \
    X(LIST, leader, Leader)        \
    X(LIST, member, Member)
    MODEL_ELEMENTS(FINISH_EXPERT_ELEMENTS)
};

// Each rating holds one fixed word of its scale; `attitude` is free text.
class ExpertCensor : public model::Element {
public:
#define FINISH_EXPERTCENSOR_ELEMENTS(X) \
    X(TEXT, value, Value)                \
    X(TEXT, content, Content)            \
    X(TEXT, discover, Discover)          \
    X(TEXT, complex, Complex)            \
    X(TEXT, theory, Theory)              \
    X(TEXT, promote, Promote)            \
    X(TEXT, cite, Cite)                  \
    X(TEXT, infection, Infection)        \
    X(TEXT, fee, Fee)                    \
    X(TEXT, attitude, Attitude)          \
    X(TEXT, totalattitude, Totalattitude)
    MODEL_ELEMENTS(FINISH_EXPERTCENSOR_ELEMENTS)
};

// File names (no folder) of the technical report and the work report.
class Jgstr : public model::Element {
public:
#define FINISH_JGSTR_ELEMENTS(X) \
    X(TEXT, jguidstr, Jguidstr)   \
    X(TEXT, gguidstr, Gguidstr)
    MODEL_ELEMENTS(FINISH_JGSTR_ELEMENTS)
};

}  // namespace finish
