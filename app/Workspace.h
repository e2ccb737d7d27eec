#pragma once
#include "app/ListKind.h"
#include "app/UserType.h"
#include "app/files/DocumentFiles.h"
#include "model/DocumentState.h"
#include "model/Element.h"
#include "platform/Paths.h"
#include "platform/XmlDocument.h"

#include <QObject>
#include <QString>
#include <map>
#include <memory>

class DocumentPage;

// The pages the workspace loads documents onto and stores them from: the kind's page of the
// window (built when first asked for), and pages never shown on which a document is tried
// before anything of what is open changes.
class PageSource {
public:
    virtual ~PageSource() = default;
    virtual DocumentPage* page(DocKind kind) = 0;
    virtual std::unique_ptr<DocumentPage> scratchPage(DocKind kind, DocumentState& state) = 0;
};

// What is open, in the terms the window shows and the commands' states follow.
struct WorkspaceStatus {
    enum class Open {
        Nothing,   // no document: after start-up and close
        Document,  // a personal document on its page (also one the institution opened)
        List,      // an institution's list
    };
    UserMode mode = UserMode::None;
    Open open = Open::Nothing;
    DocKind kind = DocKind::None;
    // A document that may be saved and exported: whatever is open, since an open takes in
    // only a document that loads whole with its companion files.
    bool usable = false;
    bool modified = false;
    bool named = false;   // it has its file
    int projects = 0;     // a list's projects
    int selected = -2;    // a list's selected node: -1 the root, 0.. a project, -2 none

    bool isList() const { return open == Open::List; }
    bool showsDocument() const { return open == Open::Document && usable; }
    // A page with a document on it that the commands may act on.
    bool showsPage() const { return showsDocument() || (isList() && projects > 0); }
};

// What is open: the user mode, the document's file and work folder (the state), the XML
// document, its kind, an institution's list with the project it shows, and the modified
// flag. Every transition completes or leaves all of it as it was: what it takes in is
// staged and loaded on a page of its own first, and it commits last. It holds no widgets;
// the window shows it, following changed().
class Workspace : public QObject, private DocumentHost {
    Q_OBJECT
public:
    explicit Workspace(const Paths& paths, QObject* parent = nullptr);
    ~Workspace() override;

    // The window caption before a user mode sets its own.
    static QString designCaption();
    // The caption of a shown document that was never saved.
    static QString unsavedCaption(const QString& pageCaption);

    void setPageSource(PageSource* pages) { pages_ = pages; }
    DocumentPage* page(DocKind kind) override;

    const Paths& paths() const { return paths_; }
    UserMode mode() const { return mode_; }
    DocumentState& state() { return state_; }
    const DocumentState& state() const { return state_; }
    XmlDocument& xmlDoc() { return xmlDoc_; }
    XmlDocument& xmlTemp() { return xmlTemp_; }
    WorkspaceStatus status() const;
    QString caption() const { return caption_; }
    // The list of the institution while one is open, else null.
    const ListKind* openList() const;

    // The start: the mode's caption, the work folders emptied.
    void startUp(UserMode mode);

    // A new, empty personal document of kind on its page (after the questions).
    void newDocument(DocKind kind);
    // A new, empty list of kind (unit mode).
    void newList(DocKind kind);
    // The document or list is put away: nothing is open; the file name, the kind and the
    // work folders stay until the next new or open.
    void close();
    // Opens a document file; a failure or a refusal has shown its message.
    void open(const QString& zipPath);
    // Writes what is open into its file (asNew: save as). Anything but a save has told why,
    // in one box; a cancelled file dialog says nothing.
    DocumentFiles::SaveResult save(bool asNew);

    // Opens a record of unsaved changes (a document file the program wrote of them) as the
    // document of file document ("" for one never saved): shown as it stood, modified, and saved
    // only where and when the clerk saves it. False when it did not open (told).
    bool openRecovered(const QString& record, const QString& document);
    // What a save would write now; nothing is written.
    DocumentFiles::Contents currentContents() { return files_.currentContents(); }

    void setModified(bool modified);
    // The clerk gave up the changes on purpose while the document stays open (清空文档).
    void giveUpChanges() { emit changesGivenUp(); }
    // A field of the page changed by the user. The institution's pages are a viewer: what
    // reaches them changes nothing of the list.
    void pageEdited();

    // The list: its projects in list order, each with the title its node was made with.
    int projectCount() const { return int(projects_.size()); }
    QString projectTitle(int index) const;
    model::Element project(int index) const;
    int selected() const { return selected_; }
    // The project the page shows (the root's node chosen leaves it there); -1 for none.
    int shownProject() const;
    // Counts the list's structure changes (new, open, add, delete): the tree follows it.
    int listRevision() const { return listRevision_; }

    // Shows project index on the page and selects it. A project the page cannot show
    // changes nothing and names the project in its message; false then. With
    // checkCompanion (a click on its node) the shown application's Word file is put in its
    // working place, and a missing one is told; the project stays shown.
    bool showProject(int index, bool checkCompanion = false);
    // Selects the root node; the page keeps the project it shows.
    void selectRoot();
    // Deletes project index from the list, its node, and the files only it named; the page
    // shows the project before it (or the one after), or none when the list is empty.
    void deleteProject(int index);
    // Projects taken in by an add, each already placed in the list's XML; the last is shown.
    // Called once the whole add has succeeded.
    void commitAddedProjects(const QList<model::Element>& items, const QStringList& titles);

    // True when the page shown holds anything a cleared page of its kind does not: what
    // clearing it would take.
    bool shownPageHoldsEntries();

    // Tries a document of kind on a page never shown: throws AppError when it cannot be loaded.
    void tryLoad(DocKind kind, const model::Element& root) override;

signals:
    // Anything of what is open changed: caption, status, list or selection.
    void changed();
    // The document changed (each change, also while the modified mark stays).
    void edited();
    // The changes not saved are given up on purpose, the document still open.
    void changesGivenUp();

private:
    std::unique_ptr<DocumentPage> scratchPage(DocKind kind, DocumentState& state);
    // The kind's scratch page, bound to a copy of the state as it is now; null where the
    // window has none.
    DocumentPage* freshScratchPage(DocKind kind);
    void setCaption(const QString& caption);
    void resetList();
    void buildList(DocKind kind);
    // The shown application's Word file put in its working place; false when it is missing.
    bool placeShownCompanion() const;
    void deleteFilesNoItemNames(const QStringList& files) const;

    Paths paths_;
    UserMode mode_ = UserMode::None;
    DocumentState state_;
    XmlDocument xmlDoc_;
    XmlDocument xmlTemp_;
    PageSource* pages_ = nullptr;
    DocumentFiles files_;
    DocumentState scratchState_;  // a copy of the state at each trial load, bound to the scratch pages
    std::map<DocKind, std::unique_ptr<DocumentPage>> scratchPages_;

    QString caption_;
    WorkspaceStatus::Open open_ = WorkspaceStatus::Open::Nothing;
    struct Project {
        QString title;
        model::Element item;
    };
    QList<Project> projects_;
    int selected_ = -2;
    model::Element shown_;
    int listRevision_ = 0;
};
