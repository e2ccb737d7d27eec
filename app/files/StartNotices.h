#pragma once
#include "platform/Paths.h"

#include <QList>
#include <QString>
#include <QStringList>

// One thing the start tells the clerk: a file its sweeps kept or left, and what the box says of
// it. Notices whose box has the same words around its lines share one box.
struct StartNotice {
    QString file;     // the file it names, by which it is told once ("" for a box of its own text)
    QString line;     // what the box says of it
    QString opening;  // the box's words before its lines
    QString closing;  // and after them
};

// What the start has to tell the clerk (what its sweeps kept and where), kept in the work base
// until its box has been shown and closed: a start killed, or a window closed, before a box
// came leaves it for the next start to tell. A file a sweep moves is recorded before the move,
// as where it is about to be, and made true after it, so that a start killed at any moment
// leaves its notice: the next start tells one whose file got under its new name, and drops
// one whose move never began (removing what a copy cut short left beside the target), for
// its sweep finds that file again. Each file is told once: a notice of a file already untold
// takes the place of the earlier one.
class StartNotices {
public:
    // With what an earlier start left untold, its moves cut short by a kill settled as above.
    explicit StartNotices(const Paths& paths);

    // What a start working in another folder (the program folder or the per-user one, as each
    // took files) left untold there: kept here with these notices, then gone from there, so
    // that it is told once. A folder whose record cannot go (a read-only one), or whose
    // folder cannot be flushed after it went, keeps it; a takeover cut short by a kill or a
    // power cut is settled by the next start, a notice the record there still holds being told
    // from there.
    void takeOverFrom(const QString& folder);

    // The boxes, each the words around the lines of its notices, in the order first recorded.
    QStringList untold() const;
    // The box was shown and closed: its notices are told.
    void told(const QString& box);

    // Records a notice, kept before this returns.
    void add(const StartNotice& notice);

    // Before a move of the file at from into notice.file: records the notice as what the start
    // will tell once the move is through. Returns the number that moved or notMoved takes.
    // Throws FileFailure::WriteFailure, the notices as they were, when the work base does not
    // take the record: the file must not move then, for a start killed after the move would
    // leave it told by nobody.
    int beforeMove(const StartNotice& notice, const QString& from);
    // The move went through: its notice holds, and one of the file at its old place goes.
    void moved(int move);
    // The move did not happen (the file stays where it was): its notice goes.
    void notMoved(int move);

    // A move into the file of a notice that an earlier start began and was killed in, after
    // the file had its new name and before its source went (both are whole): removes the
    // source, which completes it; true then.
    bool completeInterruptedMove(const QString& from);

private:
    struct Entry {
        StartNotice notice;
        QString from;          // where a move into notice.file started ("" for none)
        bool pending = false;  // the move is not yet through
        int number = 0;
        // The record of another folder it is taken over from, until that record is gone for good.
        QString takenFrom;
    };

    // The entries kept in file, numbered from nextNumber on.
    static QList<Entry> readFrom(const QString& file, int& nextNumber);

    // The entries of each box, in order.
    QList<QList<qsizetype>> boxes() const;
    static QString textOf(const QList<Entry>& entries, const QList<qsizetype>& box);
    qsizetype indexOf(int number) const;
    // Entry i now names its file: an earlier entry of that file takes its notice, in its place.
    void placeOnce(qsizetype i);
    // Writes the notices into the work base; throws FileFailure::WriteFailure naming the file.
    void write() const;
    // The same where only the telling at a later start depends on it: a work base that takes
    // no file loses that, never the telling now (the boxes come all the same).
    void keep() const;

    QString file_;
    QList<Entry> entries_;
    int nextNumber_ = 1;
};
