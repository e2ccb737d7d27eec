/*
 * Routes message boxes and file dialogs through one replaceable service and decides which folder
 * the file dialogs start in. The public calls wrap protected virtuals: an implementation only
 * shows the dialog, while the base class picks the start folder before it and remembers the chosen
 * one after it. The service, the document source and the avoid test are function-local statics,
 * and the last folder lives in Settings.
 */
#include "platform/Dialogs.h"

#include "platform/Settings.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Used before the real service is installed: never blocks, answers every box as Escape does.
class SilentDialogs : public Dialogs {
protected:
    int showMessage(const QString& text, const QString& caption, int flags) override {
        // The log is the only trace of a message shown before a real service is installed.
        qWarning().noquote() << caption << ":" << text;
        return escapeAnswer(flags);
    }

    QString askSaveFileName(const QString&, const QString&, const QString&, const QString&) override { return {}; }
    QString askOpenFileName(const QString&, const QString&, const QString&) override { return {}; }
};

std::unique_ptr<Dialogs>& instance() {
    static std::unique_ptr<Dialogs> dialogs = std::make_unique<SilentDialogs>();
    return dialogs;
}

std::function<QString()>& documentSource() {
    static std::function<QString()> source;
    return source;
}

std::function<bool(const QString&)>& avoidedFolders() {
    static std::function<bool(const QString&)> avoid;
    return avoid;
}

// With no avoid test set, no folder is avoided.
bool avoided(const QString& folder) { return avoidedFolders() && avoidedFolders()(folder); }

const QString kLastFolder = QStringLiteral("LastFolder");

// The folder of a file, when it exists.
QString existingFolderOf(const QString& file) {
    if (file.isEmpty())
        return {};
    const QFileInfo info(file);
    return info.absoluteDir().exists() ? info.absolutePath() : QString();
}

}  // namespace

int Dialogs::escapeAnswer(int flags) {
    if (flags & EscapeBacksOut)
        return IdCancel;
    // The low four bits hold the buttons, icons and the default button lie above them: YesNo |
    // IconQuestion is 0x24, masked to 0x04, which answers IdNo.
    switch (flags & 0x0F) {
    case Ok: return IdOk;
    case YesNo: return IdNo;
    default: return IdCancel;
    }
}

int Dialogs::message(const QString& text, const QString& caption, int flags) { return showMessage(text, caption, flags); }

QString Dialogs::saveFileName(const QString& title, const QString& proposedName, const QString& filter) {
    const QString chosen = askSaveFileName(title, startFolder(), proposedName, filter);
    // A cancelled dialog returns an empty name and leaves the remembered folder as it was.
    if (!chosen.isEmpty())
        rememberFolderOf(chosen);
    return chosen;
}

QString Dialogs::openFileName(const QString& title, const QString& filter) {
    const QString chosen = askOpenFileName(title, startFolder(), filter);
    if (!chosen.isEmpty())
        rememberFolderOf(chosen);
    return chosen;
}

QString Dialogs::startFolder() {
    // The source is asked anew each time, so the folder follows the open document. An unsaved
    // document, a folder that is gone or an avoided one falls through to the last folder used.
    if (documentSource())
        if (const QString folder = existingFolderOf(documentSource()()); !folder.isEmpty() && !avoided(folder))
            return folder;
    const QString last = Settings::value(kLastFolder).toString();
    if (!last.isEmpty() && QDir(last).exists() && !avoided(last))
        return last;
    // A dialog given a folder that does not exist opens in the working folder of the process.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() && !avoided(documents) ? documents : QDir::homePath();
}

void Dialogs::setDocumentSource(std::function<QString()> source) { documentSource() = std::move(source); }

void Dialogs::setAvoidedFolders(std::function<bool(const QString&)> avoid) { avoidedFolders() = std::move(avoid); }

void Dialogs::rememberFolderOf(const QString& chosenFile) {
    // An empty string is stored to forget the folder; startFolder() skips it.
    Settings::setValue(kLastFolder, chosenFile.isEmpty() ? QString() : QFileInfo(chosenFile).absolutePath());
}

Dialogs& Dialogs::get() { return *instance(); }

// The previous service is destroyed here, so a reference from get() must not be kept across this
// call. dialogs must not be null, since get() dereferences it unchecked.
void Dialogs::install(std::unique_ptr<Dialogs> dialogs) { instance() = std::move(dialogs); }
