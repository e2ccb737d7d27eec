#include "support/ScriptedDialogs.h"

#include <memory>

int ScriptedDialogs::message(const QString& text, const QString& caption, int flags) {
    shown.append({QStringLiteral("message"), text, caption, flags, {}});
    if (!answers.isEmpty())
        return answers.takeFirst();
    switch (flags & 0x0F) {
    case YesNo: return IdNo;
    case YesNoCancel:
    case OkCancel: return IdCancel;
    default: return IdOk;
    }
}

QString ScriptedDialogs::saveFileName(const QString& title, const QString& proposedName, const QString& filter) {
    shown.append({QStringLiteral("save"), title, proposedName, 0, filter});
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

QString ScriptedDialogs::openFileName(const QString& title, const QString& filter) {
    shown.append({QStringLiteral("open"), title, {}, 0, filter});
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

QStringList ScriptedDialogs::messageTexts() const {
    QStringList texts;
    for (const auto& s : shown)
        if (s.kind == QLatin1String("message"))
            texts << s.text;
    return texts;
}

ScriptedDialogs& ScriptedDialogs::install() {
    auto dialogs = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs& ref = *dialogs;
    Dialogs::install(std::move(dialogs));
    return ref;
}
