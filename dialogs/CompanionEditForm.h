#pragma once
#include "platform/word/editing/EditingCopy.h"

#include <QDialog>
#include <functional>

class QFileSystemWatcher;
class QLabel;
class QPlainTextEdit;
class QTimer;

// "编辑文档": edits a companion Word file in the user's word processor. The file is never
// edited in place: "进入编辑状态" opens a private copy in the word processor, the form shows
// the copy's text read-only and follows each save the word processor makes, "保存修改" writes
// the copy back over the file and "放弃修改" drops it. Closing the form by its title bar once
// the copy holds a change, or 放弃修改 once the word processor saved anything, asks
// "当前文档是否保存？". While the word processor still holds the copy open, none of the three
// lets the copy go unless the clerk says it has ended. 保存修改 over a copy nobody changed says
// so, names what the word processor may have saved elsewhere and offers to take the latest of
// it in the copy's place (a file of another format is converted under a box that shows the
// conversion working and lets the clerk stop it). What the word processor saved beside the copy
// (in another format, under another name) never goes with it: it is handed to the keeper and
// said; what it saved in the folders a "Save As" may start in is named at every close.
class CompanionEditForm : public QDialog {
    Q_OBJECT
public:
    // How a word processor took the file.
    enum class EditorStart {
        Showing,   // it runs, showing the file
        HandedOn,  // it ended at once without an error: it may have handed the file to one
                   // already running, where it may show, or nowhere
    };
    // Opens a file in a word processor that shows it; throws AppError, its text the user's
    // message, when none was started. It may run the event loop while it watches the start:
    // the form's buttons and its close do nothing meanwhile.
    using EditorLauncher = std::function<EditorStart(const QString& file)>;
    // Keeps a file the word processor saved beside the copy where the clerk finds it, adding
    // what a box says of it to said; true once it is kept.
    using FileKeeper = std::function<bool(const word::AbandonedEdit& file, QStringList& said)>;

    // file: the Word file to edit, which exists; origin: what it is of, recorded beside the
    // copy so that an edit whose program was killed is kept where the clerk finds it.
    // keepFile: without one, such files stay with the copy and the form with them.
    CompanionEditForm(const QString& file, EditorLauncher openInEditor, QWidget* parent = nullptr,
                      word::EditOrigin origin = {}, FileKeeper keepFile = {});
    ~CompanionEditForm() override;

    // True once the edits have been written back over the file.
    bool savedChanges() const { return saved_; }
    // The private copy being edited, "" outside the editing state.
    QString copyPath() const { return copy_.path(); }
    // How long a legacy .doc copy must stay unchanged to count as written.
    void setSettleTimeMs(int ms) { copy_.setSettleTimeMs(ms); }

    // The title bar's close and the Escape key.
    void reject() override;

private:
    // How the clerk asks to leave the editing.
    enum class Leaving { Save, Discard, Close };
    // What the word processor saved of the edit other than the copy: the files beside it, and the
    // Word and ODF files saved from it in the folders a "Save As" may start in, the latest first.
    struct Saved {
        QStringList beside;
        QStringList elsewhere;
    };
    // Looks once for each way out; the form answers while it looks, its buttons waiting.
    Saved findSaved();

    void buildControls();
    void enterEditing();   // "进入编辑状态"
    void saveChanges();    // "保存修改"
    void discardChanges(); // "放弃修改"
    // Writes the copy back and closes the form once the files beside the copy are kept. Over a
    // copy that holds no change it writes back only a file the clerk takes at the offer; else
    // the form and the copy stay open.
    void saveAndClose(const Saved& saved);
    // "当前文档是否保存？": 是 saves and closes, 否 leaves, Escape or the box's close backs out.
    void askToSaveAndLeave(const Saved& saved);
    // Over a copy that holds no change: says so and names what lies beside it or was saved in
    // the folders a "Save As" may start in since the edit began; offers to take the latest
    // Word or ODF file of them in the copy's place, or another chosen in a file dialog (where
    // nothing was found too: no word processor is needed). The file taken, "" when none was
    // (the box told why, and nothing changed).
    QString offerSavedFile(const Saved& saved);
    // Puts file in the copy's place; the file, or "" when it could not be taken (the box told
    // why, and nothing changed).
    QString takeInCopysPlace(const QString& file);
    // What file holds in the copy's format, for a take; a conversion runs under a box the clerk
    // may stop it in (LibreOffice::Stopped then). Throws AppError as EditingCopy::staged() does.
    QByteArray stagedInCopysFormat(const QString& file);
    // After a take that was not written back: puts the copy back as the clerk left it. What a box
    // says of the copy when it could not, "" when it is as it was (or nothing was taken).
    QString putBackTaken(const QString& taken);
    // Keeps the files beside the copy, but taken, and says where; names the Word and ODF files
    // saved elsewhere since the edit began, but taken. False (said too) when one beside the
    // copy could not be kept.
    bool keepOtherFiles(const Saved& saved, const QString& taken = {});
    // True when the word processor saved anything of the edit: a change of the copy, a file
    // beside it, or a Word or ODF file where a "Save As" may have gone.
    bool wordProcessorSavedAny(const Saved& saved) const;
    // True when the copy may go (be written back and dropped, or dropped): no word processor
    // holds it open, or the clerk, told that one does, answers that it has ended.
    bool copyMayGo(Leaving how);
    // Drops the copy and closes the form as cancelled.
    void leave(const Saved& saved);
    void watchCopy();
    void dropCopy();
    void copyChanged();
    // Shows the text of the copy, else of the file; a copy still being written keeps the text shown.
    void showText();

    word::EditingCopy copy_;
    EditorLauncher openInEditor_;
    FileKeeper keepFile_;
    bool saved_ = false;
    bool busy_ = false;  // the word processor's start is being watched, a search or a conversion runs
    QString shownStamp_;  // size and time of the file whose text is shown
    QLabel* wordFile_ = nullptr;
    QLabel* hint_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* settle_ = nullptr;
};
