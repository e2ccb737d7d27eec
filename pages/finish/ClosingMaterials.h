#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The list of closing materials as a completion report stores it: the names of the ticked
// fixed materials, each followed by one blank, then the other materials' text when its box
// is ticked (`filelist`); the other materials' text on its own as well (`filelistother`).
namespace finishpage {

struct MaterialTicks {
    QList<bool> fixed;   // one per fixed name
    bool other = false;  // the box of the other materials
    bool operator==(const MaterialTicks&) const = default;
};

// A list as a file holds it: the boxes it ticks, and what of its text no box stands for (a
// file may hold more than the boxes say), which a list made anew keeps.
struct StoredMaterials {
    MaterialTicks ticks;
    QString unnamed;
};

// `filelist` for the boxes: the ticked names with a blank each, the unnamed text of the list
// loaded (a blank after it when the other text follows), then the other text when its box
// is ticked.
QString joinMaterials(const QStringList& names, const MaterialTicks& ticks, const QString& unnamed,
                      const QString& other);

// The boxes a stored list ticks. A fixed name: it stands as a whole word followed by a blank
// in the part of the list before the other materials' text, so a name that occurs inside that
// text, or inside another word, ticks nothing. The other materials' box: whenever
// `filelistother` is not empty. The unnamed text: the list without the ticked names and
// without the other text it ends with.
StoredMaterials splitMaterials(const QStringList& names, const QString& filelist, const QString& other);

}  // namespace finishpage
