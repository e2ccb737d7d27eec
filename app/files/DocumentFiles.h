#pragma once
#include "app/files/DocumentArchive.h"
#include "app/files/WorkFolders.h"
#include "model/DocumentState.h"
#include "model/Element.h"
#include "pages/DocumentPage.h"
#include "platform/Paths.h"
#include "platform/XmlDocument.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

class QDir;
class QWidget;
class RestorableFiles;

// What saving and opening need of what is open: the pages and a trial load on a page never
// shown.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;
    virtual DocumentPage* page(DocKind kind) = 0;
    // Loads root on a page of kind that is never shown; throws AppError when it cannot.
    virtual void tryLoad(DocKind kind, const model::Element& root) = 0;
};

// Saving and opening document files (zip archives holding the document's XML and its
// companion Word files), for both user modes. A failed save or open never destroys the
// file it replaces and never changes the document shown.
class DocumentFiles {
public:
    DocumentFiles(const Paths& paths, DocumentState& state, XmlDocument& xmlDoc, DocumentHost& host);

    // Anything but Saved has been told by the save: the caller adds nothing.
    enum class SaveResult {
        Saved,
        Stopped,    // a check refused it: its own message says why
        Failed,     // its cause, when there is one, and "保存失败！"
        Cancelled,  // the user cancelled the file dialog: nothing is said
    };
    // "保存失败！", after the cause when there is one, in one box.
    static void tellSaveFailed(const QString& cause = {});
    // Writes the shown document into its file; asks for a file name when it has none, or
    // always with asNew (save as: new XML and companion names; a cancelled dialog leaves the
    // document attached to its old file). Anything but Saved changes nothing.
    SaveResult saveDocumentFile(bool asNew = false);

    // Resets the XML document, binds the kind's empty root and lets the page store into it.
    model::Element buildDocument(DocKind kind);

    enum class OpenResult {
        Unchanged,  // refused or failed: the document shown, its folder and file stay as they were
        Opened,     // opened and loaded with its companion files
    };
    struct Opened {
        OpenResult result = OpenResult::Unchanged;
        DocKind kind = DocKind::None;
        bool isList = false;
    };
    // Opens a document file in stages: only a recognised document of the programme that
    // loads, with its companion files, replaces the work folder, the working copies, the
    // state, the XML document and the page; anything else changes none of them. A leftover of
    // a killed save chosen to open opens under the name it is kept under, when it holds a whole
    // document.
    Opened openDocumentFile(const QString& chosen);

    // A record of unsaved changes opened back: as an open of a document file, with none of the
    // questions of a file the clerk chose (it lies in the program's own folder).
    Opened openRecord(const QString& record);

    // What a save would write now, with nothing written and nothing of what is open changed:
    // the XML as the page stands (an institution's document as it was read, its list as it
    // stands) and the files the document file would hold beside it, each by its name there (a
    // document never saved names its Word files after their working copies, as its first save
    // names them anew).
    struct Contents {
        XmlDocument xml;     // a tree of its own, to be serialised
        QByteArray xmlBytes;  // or the bytes, where the tree is the one open
        QString xmlName;
        QList<QPair<QString, QString>> files;  // name in the document file, path to read it from
    };
    Contents currentContents();

    // Base name of a first save, made from the page's fields ("申请书-张三").
    QString baseName(DocKind kind) const;

    // Text of a page control by its object name ("" when there is none).
    static QString controlText(const QWidget* page, const QString& objectName);
    // What the page holds, as its store writes it into a document of its kind.
    static QByteArray storedBytes(DocumentPage& page);

private:
    // What a save tells and puts back only once its document file is written: the notes on
    // Word files taken in place of missing ones, and the working copies they replace.
    struct OnceSaved {
        QStringList notes;
        QList<QPair<QString, QByteArray>> workingCopies;  // path, bytes
        void complete() const;
    };
    // asRecord: a record of unsaved changes, which says nothing of the year the document plans.
    Opened openArchive(const QString& zipPath, bool asRecord = false);
    SaveResult savePersonal(bool asNew);
    SaveResult saveUnit(bool asNew);
    static SaveResult failedWith(const QString& cause);
    // The Word files a list of applications packs; throws AppError naming each project whose
    // Word file is neither in the work folder nor in the list's own file.
    QStringList listWordFiles(RestorableFiles& written, OnceSaved& onceSaved) const;
    QString askZipFileName(const QString& proposed) const;
    // False, after saying why naming the file, for a document of another programme.
    bool youthProgramme(const Opened& what, XmlDocument& doc, const QString& zipPath) const;
    // Says why the open refuses a document whose root the mode does not open.
    void tellRefusedRoot(const QString& zipPath, XmlDocument& doc);
    // The state of a document file that was opened.
    void enterOpened(const Opened& opened, const QString& zipPath, const QString& xmlPath);
    // A companion file of an opened document: its slot, its name in the document file, the
    // name it goes on under (when two shared one) and what the messages call it.
    struct CompanionFile {
        WorkFolders::Companion slot;
        QString name;
        QString label;
        QString renamed;
    };
    struct Refused {};  // thrown once the refusal has been told
    // The companion files the document names, each found beside its XML in folder; throws
    // Refused, after telling which is missing, when one is not.
    static QList<CompanionFile> companionFilesIn(DocKind kind, XmlDocument& doc, const QString& folder, const QString& zipPath);
    // Copies them over their working copies, which copies puts back unless kept; throws
    // AppError when a working copy cannot be written.
    void placeWorkingCopies(const QList<CompanionFile>& files, const QString& folder, RestorableFiles& copies) const;
    // Copies a companion's working copy over its file in the work folder, which a failed save
    // puts back. A working copy that has gone is replaced (placeInsteadOfMissing); a name that
    // is not bare or a file that cannot be written throws AppError.
    void placeWorkingCopy(WorkFolders::Companion slot, const QString& name, const QString& ownName,
                          RestorableFiles& written, OnceSaved& onceSaved) const;
    // The bytes of the file the document's own file holds under name (wherever it stands in
    // it; a report renamed at the open, under the name it had there); a null array when there
    // is none.
    QByteArray savedInOwnFile(const QString& name) const;
    static void writeFile(const QString& path, const QByteArray& bytes);
    // Puts in place of a missing working copy the Word file the document's own file holds
    // under ownName, else the blank; the working copy and the note follow once saved. Throws
    // AppError when there is neither.
    void placeInsteadOfMissing(WorkFolders::Companion slot, const QString& ownName, const QString& copy,
                               const QString& placed, OnceSaved& onceSaved) const;
    // A file of the work folder, and adding a file of folder to a pack list when it is a bare
    // name that exists.
    QString workFile(const QString& name) const;
    static void addFileOf(const QDir& folder, const QString& name, QStringList* files);

    const Paths& paths_;
    // Reports renamed at the open of a document whose two reports shared one name: the new
    // name and the name the document file holds it under, until a save writes the file anew.
    QHash<QString, QString> renamedAtOpen_;
    DocumentState& state_;
    XmlDocument& xmlDoc_;
    DocumentHost& host_;
};
