#pragma once
#include "output/export/FillTable.h"

#include <span>

// The fill tables of the application templates.
namespace wordexport {

// "apply.docx", the application of a youth project.
std::span<const Step> applySteps();
// "stressapply.docx", the application of a key project.
std::span<const Step> stressApplySteps();

}  // namespace wordexport
