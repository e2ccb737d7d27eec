#pragma once
#include "platform/Dialogs.h"

class QWidget;

// The real message boxes and file dialogs.
class QtDialogs : public Dialogs {
public:
    int message(const QString& text, const QString& caption, int flags) override;
    QString saveFileName(const QString& title, const QString& proposedName, const QString& filter) override;
    QString openFileName(const QString& title, const QString& filter) override;
};
