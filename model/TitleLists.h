#pragma once
#include <QString>
#include <QStringList>

// The list files in the program's Template folder that grade the team: the titles
// ("ards1.ini"), their levels ("ards2.ini", line i the level of title i: "1" full senior, "2"
// associate senior, "3" intermediate, "4" junior, "5" to "7" other) and the degrees
// ("degree.ini"). GBK text, one entry per line; read afresh whenever asked.
namespace model {

inline constexpr const char* kTitleListFile = "ards1.ini";
inline constexpr const char* kLevelListFile = "ards2.ini";
inline constexpr const char* kDegreeListFile = "degree.ini";

// The lines of a list file in the Template folder, each taken as it stands; a line ends at
// CR, LF or CR LF. A missing file throws AppError with missingListFile().
QStringList readListFile(const QString& templateDir, const char* fileName);

// "缺少文件" with the list file's full path and what it is, and what brings it back: the file
// comes with the program, so a reinstall, or its Template folder put back. A folder standing in
// the file's place is said to be one, and to be moved away first.
QString missingListFile(const QString& templateDir, const char* fileName);

// True when a line of the list equals the text, both trimmed, Latin letters compared without
// regard to case.
bool listHolds(const QStringList& list, const QString& text);

struct TitleLists {
    QStringList titles;
    QStringList levels;

    // Level of a title, compared as listHolds does with the first line that matches; "" when
    // the title is not listed or its line has no level.
    QString levelOf(const QString& title) const;
};

TitleLists readTitleLists(const QString& templateDir);
QStringList readDegreeList(const QString& templateDir);

}  // namespace model
