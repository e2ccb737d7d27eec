#pragma once
#include <QProcess>

// The one way this program starts another: every program it starts begins with the signals as
// a fresh process has them. This program ignores SIGXFSZ for itself, so that a write past the
// system's limit on file sizes fails and is told (see FileSizeLimit); a program it started would
// inherit that, and go on past a write it was never told failed, where the limit ends it
// otherwise.
class Subprocess : public QProcess {
public:
    explicit Subprocess(QObject* parent = nullptr);

    // Before start: the program starts as the leader of a process group of its own, so that
    // endGroup() ends what it started too (LibreOffice's soffice runs the converter as a child of
    // its own, which would live on past its parent's end).
    void startsOwnGroup();
    // Ends the program and every process of its group at once, and waits for its end.
    void endGroup();

    // Gives the signals back their default handling and unblocks them, in a child between its
    // fork and its start (only calls that are safe there): what a program started by other
    // means than a Subprocess runs first.
    static void restoreSignalsInChild();
};
