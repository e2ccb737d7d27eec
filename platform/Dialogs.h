#pragma once
#include <QString>

#include <functional>
#include <memory>

// Every message box and file dialog of the program goes through this service, so that
// tests can script the answers. Flags and answers keep the original's numbers.
class Dialogs {
public:
    enum Flags : int {
        Ok = 0x00,
        OkCancel = 0x01,
        YesNoCancel = 0x03,
        YesNo = 0x04,
        IconError = 0x10,
        IconQuestion = 0x20,
        IconWarning = 0x30,
        IconInformation = 0x40,
        // The second button is the default, which Enter answers (No of Yes/No, Cancel of
        // OK/Cancel); otherwise the first is.
        DefaultButton2 = 0x100,
        // Not one of the original's: for a question whose No gives something up, Escape and
        // the box's close button back out (IdCancel) in place of answering No. The buttons
        // stay as the other flags say.
        EscapeBacksOut = 0x1000000,
    };
    enum Answer : int { IdOk = 1, IdCancel = 2, IdYes = 6, IdNo = 7 };

    virtual ~Dialogs() = default;

    // Shows text under caption with the given flags; returns the button pressed.
    int message(const QString& text, const QString& caption, int flags);
    // File dialogs; "" when the user cancels. filter in Qt's form ("压缩文件 (*.zip)"). They
    // start in startFolder() and remember the folder of the file chosen.
    QString saveFileName(const QString& title, const QString& proposedName, const QString& filter);
    QString openFileName(const QString& title, const QString& filter);

    // The folder a file dialog starts in: the open document's folder, else the folder of
    // the file last chosen in a file dialog (kept across runs), else the user's documents
    // folder; never the program's working folder.
    static QString startFolder();
    // The open document's file ("" for none), asked each time a dialog starts.
    static void setDocumentSource(std::function<QString()> source);
    // Folders a dialog never starts in (the program's own work folders): avoid(folder) true.
    static void setAvoidedFolders(std::function<bool(const QString& folder)> avoid);
    // Remembers the folder of a file the user chose; "" forgets the folder last used.
    static void rememberFolderOf(const QString& chosenFile);

    // The installed service (a silent one that answers No/Cancel until one is installed).
    static Dialogs& get();
    static void install(std::unique_ptr<Dialogs> dialogs);

    // What Escape or the box's close button answers in a box of these flags: IdCancel where
    // the box backs out or has a Cancel button, IdNo of Yes/No, IdOk of an OK box.
    static int escapeAnswer(int flags);

    // Shorthands of the common boxes.
    static void inform(const QString& text, const QString& caption = QStringLiteral("提示"), int flags = Ok) {
        get().message(text, caption, flags);
    }
    static bool askYesNo(const QString& text, const QString& caption = QStringLiteral("提示")) {
        return get().message(text, caption, YesNo | IconQuestion) == IdYes;
    }
    // "当前文档是否保存？", asked before the changes would be put away: IdYes (save them), IdNo
    // (give them up) or IdCancel (backed out: the command stops, everything stays as it was).
    static int askToSaveChanges() {
        return get().message(QStringLiteral("当前文档是否保存？"), QStringLiteral("提示"),
                             YesNo | IconQuestion | EscapeBacksOut);
    }

protected:
    // The box itself.
    virtual int showMessage(const QString& text, const QString& caption, int flags) = 0;
    // The dialogs themselves, starting in folder (proposedName is a bare name).
    virtual QString askSaveFileName(const QString& title, const QString& folder, const QString& proposedName,
                                    const QString& filter) = 0;
    virtual QString askOpenFileName(const QString& title, const QString& folder, const QString& filter) = 0;
};
