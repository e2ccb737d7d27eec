#pragma once
#include "model/TitleLists.h"

#include <optional>

// The title lists as the counts by title level read them. Those counts alone need the level
// list: without it they are not brought up to date, which is told once in a run as a note,
// and nothing else stops. A missing title list, which the save's checks read too, throws.
namespace titlelevels {

// The lists; none when the level list is missing (told once in the run). Throws AppError when
// the title list is missing.
std::optional<model::TitleLists> forCounts(const QString& templateDir);

// A new run for tests: the note is told again.
void forgetNoteForTests();

}  // namespace titlelevels
