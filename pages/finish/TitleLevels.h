#pragma once
#include <QString>
#include <QStringList>
#include <array>

// Staff titles by level, from two text files of the program's Template folder: the titles
// one a line ("ards1.ini") and, on the same line of the other ("ards2.ini"), each one's
// level "1" (senior) to "7" (master's student). Both are read afresh each time.
namespace finishpage {

inline constexpr int kTitleLevels = 7;
using LevelCounts = std::array<int, kTitleLevels>;

// How many of the titles stand at each level: a title, trimmed, is found on the first line
// of the title file equal to it (letter case ignored); a title not there, or without a level
// from 1 to 7, counts nowhere. Fails (AppError) when a file cannot be read.
LevelCounts countTitleLevels(const QString& templateDir, const QStringList& titles);

}  // namespace finishpage
