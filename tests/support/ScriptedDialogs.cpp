#include "support/ScriptedDialogs.h"

#include <memory>

int ScriptedDialogs::showMessage(const QString& text, const QString& caption, int flags) {
    shown.append({QStringLiteral("message"), text, caption, flags, {}, {}});
    if (!answers.isEmpty())
        return answers.takeFirst();
    switch (flags & 0x0F) {
    case YesNo: return IdNo;
    case YesNoCancel:
    case OkCancel: return IdCancel;
    default: return IdOk;
    }
}

QString ScriptedDialogs::askSaveFileName(const QString& title, const QString& folder, const QString& proposedName,
                                         const QString& filter) {
    shown.append({QStringLiteral("save"), title, proposedName, 0, filter, folder});
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

QString ScriptedDialogs::askOpenFileName(const QString& title, const QString& folder, const QString& filter) {
    shown.append({QStringLiteral("open"), title, {}, 0, filter, folder});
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
