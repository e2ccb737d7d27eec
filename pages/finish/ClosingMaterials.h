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
};

// `filelist` for the ticked boxes; empty when none is ticked (the element is then not written).
QString joinMaterials(const QStringList& names, const MaterialTicks& ticks, const QString& other);

// The boxes a stored list ticks. The other materials' box: `filelistother` is not empty and
// the list ends with it. A fixed name: it stands as a whole word followed by a blank in the
// part of the list before the other materials' text, so a name that occurs inside that
// text, or inside another word, ticks nothing.
MaterialTicks splitMaterials(const QStringList& names, const QString& filelist, const QString& other);

}  // namespace finishpage
