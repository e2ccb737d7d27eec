#pragma once
#include "platform/Dialogs.h"

class QWidget;

// The real message boxes and file dialogs.
class QtDialogs : public Dialogs {
public:
    int message(const QString& text, const QString& caption, int flags) override;

protected:
    QString askSaveFileName(const QString& title, const QString& folder, const QString& proposedName,
                            const QString& filter) override;
    QString askOpenFileName(const QString& title, const QString& folder, const QString& filter) override;
};
