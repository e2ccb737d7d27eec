#pragma once
// The program's real message boxes, each one logged: a test installs them around a box it
// answers with keys, and the scripted ones again after it.
#include "platform/ui/QtDialogs.h"
#include "support/ScriptedDialogs.h"

#include <QList>

class RealMessageBoxes : public QtDialogs {
public:
    QList<ScriptedDialogs::Shown> shown;

protected:
    int showMessage(const QString& text, const QString& caption, int flags) override {
        shown.append({QStringLiteral("message"), text, caption, flags, {}, {}});
        return QtDialogs::showMessage(text, caption, flags);
    }
};
