#pragma once
#include "platform/Paths.h"

#include <QString>
#include <QStringList>

// What the start has to tell the clerk (what its sweeps kept and where), kept in the work base
// until its box has been shown and closed: a start killed, or a window closed, before a box
// came leaves it for the next start to tell. The sweeps that found it have already moved the
// files it names, so no later sweep would find it again.
class StartNotices {
public:
    explicit StartNotices(const Paths& paths);  // with what an earlier start left untold

    QStringList untold() const { return untold_; }
    // Adds notices after those untold, kept before any is shown; empty texts and texts
    // already untold are left out.
    void add(const QStringList& notices);
    // The notice's box was shown and closed.
    void told(const QString& notice);

private:
    void keep() const;

    QString file_;
    QStringList untold_;
};
