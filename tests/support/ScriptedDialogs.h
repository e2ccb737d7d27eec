#pragma once
#include "platform/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

// Test double of the dialog service: logs every box and dialog and answers from queues.
// Without a queued answer a message box answers IdOk for OK boxes and IdNo/IdCancel for
// questions, and a file dialog answers "" (cancelled).
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        QString kind;  // "message", "save", "open"
        QString text;  // message text, or the dialog's title
        QString caption;  // message caption, or the proposed name
        int flags = 0;
        QString filter;
        QString folder;  // the folder a file dialog starts in
    };

    // Queued as a message answer: the box is answered as the Escape key answers the real one.
    static constexpr int EscapeKey = -1;

    QList<int> answers;        // message answers, first first
    QStringList fileAnswers;   // file dialog answers, first first
    QList<Shown> shown;
    // Each message box takes the focus while it is shown and gives it back when it closes,
    // as a real box does (the window it leaves is deactivated, then activated again).
    bool boxesTakeFocus = false;

    QStringList messageTexts() const;
    // Installs a fresh instance as the program's dialog service and returns it.
    static ScriptedDialogs& install();

protected:
    int showMessage(const QString& text, const QString& caption, int flags) override;
    QString askSaveFileName(const QString& title, const QString& folder, const QString& proposedName,
                            const QString& filter) override;
    QString askOpenFileName(const QString& title, const QString& folder, const QString& filter) override;
};
