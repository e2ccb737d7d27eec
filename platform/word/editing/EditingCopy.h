#pragma once
#include <QDateTime>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QLockFile;
class QTemporaryDir;

namespace word {

// What an edit is of, as the clerk knows it: kept in the edit's folder, so that a start after a
// killed program can put an edit nobody wrote back where the clerk finds it.
struct EditOrigin {
    QString document;  // the clerk's document file the edited file belongs to ("" for none yet)
    QString what;      // what the edited file is, in the clerk's words ("第四五六项内容")
    // In an institution's list: the project the file belongs to, and the name of the applicant's
    // document it came with ("申请书-张三"), after which a kept copy is named. "" otherwise.
    QString project;
    QString owner;
};

// A file of an edit that nobody wrote back: its copy, changed, or a file the word processor saved
// beside it (in another format, or under another name).
struct AbandonedEdit {
    QString copy;  // the file, in the edit's folder
    EditOrigin origin;
    bool toldBefore = false;  // it could not be kept at an earlier start, which told where it lies
    QString copyName;  // the name of the edit's copy ("temp.docx"); "" when its folder does not say
};

// A private copy of a Word file for an outside word processor to edit. The file itself
// changes only when the copy is written back, and only with a complete copy: a word
// processor may still be writing it when the user asks to save.
class EditingCopy {
public:
    explicit EditingCopy(QString original, EditOrigin origin = {});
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

    // Copies the original into a new private folder, beside a record of where it comes from
    // and what it held: in the temporary folder, else in the user's data folder (EditFolders),
    // where every later start looks. Throws AppError when the original is missing or the copy
    // cannot be made in either, naming each folder and why.
    void make();
    // Writes the copy over the original in one step, without the edit's mark. False when the copy
    // equals the original (nothing is written). Throws AppError, and leaves the original as it was, when the copy
    // is incomplete (a .docx that is no complete package; a legacy .doc without its signature
    // or whose size still changes) or the write fails.
    bool writeBack();
    // Puts what file holds in the copy's place: file is one the word processor saved elsewhere,
    // in Word's (Rich Text included) or OpenDocument's format. A file of the copy's own format is
    // taken as it is, another is converted to it by LibreOffice, run headless in a profile of its
    // own. All is staged before the copy is replaced in one step: throws AppError naming file and
    // why (it cannot be read, holds no file of the format its name says, is no complete file of
    // the copy's format, or cannot be converted) and the copy stays as it was.
    void take(const QString& file);
    // A take in two steps, for a conversion the clerk waits for. staged() is the part that may
    // take long, and changes nothing of the edit (it may run on another thread meanwhile): what
    // file holds in the copy's format, or the AppError take() throws; LibreOffice::Stopped once
    // stop turns true during a conversion. take(file, bytes) then puts them in the copy's place.
    QByteArray staged(const QString& file, const std::atomic<bool>* stop = nullptr) const;
    void take(const QString& file, const QByteArray& staged);
    // Puts back what the copy held before the last take: one that was not written back leaves
    // the copy as the clerk left it. Throws AppError when it cannot.
    void untake();
    // Removes the copy and its folder (a file the word processor still holds may stay behind).
    void drop();
    // True when the copy differs from what it was made from, or cannot be read.
    bool isChanged() const;
    // True when the copy's text is the one it was made with (a word processor may have saved it
    // again with nothing changed but its bytes); false where that cannot be told (a Word 97 file)
    // or the copy does not read.
    bool holdsItsFirstText() const;
    // The files the word processor saved beside the copy: every file of the copy's folder but
    // the copy, the edit's own marks and the word processors' lock files ("temp.odt" of a save
    // in another format, a save under another name). Dropping the copy takes them with it.
    QStringList otherFiles() const;
    const EditOrigin& origin() const { return origin_; }
    // When the copy was made: what the word processor saved since is of this edit.
    const QDateTime& madeAt() const { return madeAt_; }
    // The edit's mark, which the copy and every file the word processor saves from it carry (see
    // EditMark); "" for a copy that takes none (a Word 97 file).
    const QString& mark() const { return mark_; }

    // How long a legacy .doc copy's size must stay the same to count as written.
    void setSettleTimeMs(int ms) { settleMs_ = ms; }

    // Keeps an abandoned edit's copy where the clerk finds it (it may move the copy); true once
    // it is kept.
    using Keep = std::function<bool(const AbandonedEdit& edit)>;
    // Sweeps the private folders that edits whose program was killed left in any folder an edit
    // may lie in (EditFolders::all()). One stays while a running edit holds it (a lock its program holds while it
    // lives) or a word processor still has its copy: a lock of a live process on a file in it,
    // or a word processor's lock file beside the copy whose owner lives. A lock file names no
    // process: where the system shows them, its owner lives while a process has a file of the
    // folder open or was started on the copy (which keeps a copy open in a word processor that
    // leaves no lock file as well); elsewhere a lock file counts as live. Of the others, a copy
    // that differs from the file it was made from, and every other file the word processor saved
    // in its folder, is handed to keep, and the folder goes once all are kept and stays when one
    // is not; a copy nobody changed, alone in its folder, goes with it without a word. Folders of no edit of this program are left alone.
    static void sweepAbandoned(const Keep& keep);

private:
    // Writes the record and the copy of bytes into the edit's folder; throws AppError.
    void writeCopy(const QString& folder, const QByteArray& bytes) const;
    // What file holds, in the copy's format; throws AppError saying why not.
    QByteArray inCopysFormat(const QString& file, const std::atomic<bool>* stop) const;
    // The copy's bytes when complete; throws AppError otherwise.
    QByteArray completeCopy() const;

    QString original_;
    EditOrigin origin_;
    std::unique_ptr<QTemporaryDir> dir_;
    // Held while the copy is edited, which tells its folder from an abandoned one; let go (and
    // its file removed) before the folder goes.
    std::unique_ptr<QLockFile> held_;
    QByteArray madeFrom_;  // checksum of what the copy was made from
    QDateTime madeAt_;
    QString mark_;
    QString firstText_;  // the copy's text as it was made; "" where it is not told
    std::optional<QByteArray> beforeTake_;  // what the copy held before the last take
    int settleMs_ = 400;
};

}  // namespace word
