#pragma once
#include <QObject>

class TaskPage;

// What the task contract page's fields do: the second copies follow their first ones, the
// key and change filters of its few typed fields and of its counts, the listed combo boxes,
// and the identity number's check when the user leaves it.
class TaskBehaviour : public QObject {
    Q_OBJECT
public:
    explicit TaskBehaviour(TaskPage& page);

    // Leaving the identity number: a resident's number gives the birth month.
    void numberLeft();
    // The check made on leaving it: a resident's number that gives no birth month is reported
    // once; the focus stays where the user put it (the field is read-only, so it could not be
    // corrected there, and the contract's save does not refuse it).
    bool checkNumber();

private:
    bool residentNumber() const;

    TaskPage& page_;
};
