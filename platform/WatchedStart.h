#pragma once
#include <QString>
#include <QStringList>

// Starts a program that goes on running on its own (the user's word processor) and watches
// its first moments, so that a start that failed is told as such: a program that could not be
// started, or that ended within the watch with an error, is reported with what it printed. The
// program runs detached in a session of its own: this program never waits for it beyond the
// watch, never ends it, and leaves it running when it ends itself. It starts with the signals as
// a fresh process has them, as every program this one starts (see Subprocess).
// The watch runs the event loop: the windows repaint and take input meanwhile, so the caller
// keeps what the start is about from the input (its buttons wait for the outcome).
namespace WatchedStart {

struct [[nodiscard]] Outcome {
    enum class State {
        Running,              // still running when the watch ended
        EndedWithStatusZero,  // ended within the watch with status 0 (it may have handed its work on)
        EndedWithError,       // ended within the watch with another status, or by a signal
        NotStarted,           // could not be started at all
    };
    State state = State::NotStarted;
    int exitCode = 0;  // EndedWithError: the status it ended with, or the signal that ended it
    bool crashed = false;
    QString printed;   // what it wrote on its output and error output during the watch
    QString reason;    // NotStarted: why (the system's words)
};

// program: a path, or a name looked up on the search path.
Outcome start(const QString& program, const QStringList& arguments, int watchMs);

}  // namespace WatchedStart
