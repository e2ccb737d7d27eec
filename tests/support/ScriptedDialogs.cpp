/*
 * Answers the program's message boxes and file dialogs from queues a test fills beforehand. A call
 * first logs its arguments in shown, then takes the front of its queue, or a default when that is
 * empty. Save and open dialogs share one queue, so file names must be queued in the order the
 * dialogs come up.
 */
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

// A window that holds the focus for a moment, then gives it back to the window it took it from.
void takeFocusAWhile() {
    // The waits below run the event loop, which may delete this window; the QPointer then turns
    // null.
    QPointer<QWidget> before = QApplication::activeWindow();
    QDialog box(before);
    auto* button = new QPushButton(QStringLiteral("OK"), &box);
    box.show();
    box.activateWindow();
    button->setFocus();
    if (!QTest::qWaitForWindowActive(&box))
        return;
    box.hide();
    if (before) {
        before->activateWindow();
        (void)QTest::qWaitForWindowActive(before);
    }
}

}  // namespace

int ScriptedDialogs::showMessage(const QString& text, const QString& caption, int flags) {
    shown.append({QStringLiteral("message"), text, caption, flags, {}, {}});
    if (boxesTakeFocus)
        takeFocusAWhile();
    if (!answers.isEmpty()) {
        const int answer = answers.takeFirst();
        return answer == EscapeKey ? escapeAnswer(flags) : answer;
    }
    // Only the low four bits choose the default, so flags of 0x24 are matched as 4. YesNo has no
    // Cancel to fall back on, hence IdNo.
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
    // Taken before the move empties the pointer; the object itself stays where it is.
    ScriptedDialogs& ref = *dialogs;
    Dialogs::install(std::move(dialogs));
    return ref;
}
