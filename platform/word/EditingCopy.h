#pragma once
#include <QString>
#include <memory>

class QLockFile;
class QTemporaryDir;

namespace word {

// A private copy of a Word file for an outside word processor to edit. The file itself
// changes only when the copy is written back, and only with a complete copy: a word
// processor may still be writing it when the user asks to save.
class EditingCopy {
public:
    explicit EditingCopy(QString original);
    ~EditingCopy();  // drops the copy
    EditingCopy(const EditingCopy&) = delete;
    EditingCopy& operator=(const EditingCopy&) = delete;

    const QString& original() const { return original_; }
    bool exists() const;
    QString path() const;  // the copy, "" while there is none; it keeps the original's file name
    // True while a word processor holds the copy open. Each leaves a lock file beside a file it
    // has open and removes it when it closes the file: LibreOffice ".~lock.<name>#", Word "~$"
    // and the name (its first characters dropped for a long one).
    bool isHeldOpen() const;

    // Copies the original into a new private folder. Throws AppError when the original is
    // missing or the copy cannot be made.
    void make();
    // Writes the copy over the original in one step. False when the copy equals the original
    // (nothing is written). Throws AppError, and leaves the original as it was, when the copy
    // is incomplete (a .docx that is no complete package; a legacy .doc without its signature
    // or whose size still changes) or the write fails.
    bool writeBack();
    // Removes the copy and its folder (a file the word processor still holds may stay behind).
    void drop();

    // How long a legacy .doc copy's size must stay the same to count as written.
    void setSettleTimeMs(int ms) { settleMs_ = ms; }

    // Removes the private folders that edits whose program was killed left in the temporary
    // folder: one stays while a running edit holds it (a lock its program holds while it
    // lives) or a word processor still holds a file in it open (a lock of a live process on
    // the file). Folders of no edit of this program are left alone.
    static void removeAbandoned();

private:
    // The copy's bytes when complete; throws AppError otherwise.
    QByteArray completeCopy() const;

    QString original_;
    std::unique_ptr<QTemporaryDir> dir_;
    // Held while the copy is edited, which tells its folder from an abandoned one; let go (and
    // its file removed) before the folder goes.
    std::unique_ptr<QLockFile> held_;
    int settleMs_ = 400;
};

}  // namespace word
