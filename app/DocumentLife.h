#pragma once
#include "app/files/DocumentFiles.h"
#include "model/DocumentState.h"

class MainWindow;

// The life of the personal document on screen: new documents of every kind, the save
// question, close, clear, save, open and the upload-file commands.
class DocumentLife : private DocumentHost {
public:
    explicit DocumentLife(MainWindow& window);

    // The save question asked before anything replaces the document on screen: true goes
    // on, false stops and keeps the document (the user's save failed).
    bool querySaveChanges();

    // A new document of kind on its page (the menu items under "新建个人项目文档(&N)"):
    // save question, page shown, page cleared, caption, document commands on.
    void newDocumentCommand(DocKind kind);
    // "项目任务合同书(&T)": offers to open an application and convert it instead.
    void newTaskContractCommand();
    // Makes an empty document of kind on its page; no question, no message.
    void newDocument(DocKind kind);

    void close();      // "关闭(&C)"
    void clearPage();  // "清空文档(&E)": the page's defaults, without a question

    // Document files: "保存(&S)", "另存为...", "打开(&O)...".
    void save();
    void saveAs();
    void open();
    // The tool buttons "生成上报文件" and "打开上报文件".
    void makeUploadFile();
    void openUploadFile();

    // Writes the shown document into its file; false after a failure whose message has
    // been shown.
    bool saveDocumentFile();
    // Empties the work folders and removes the working copies of the companion files.
    void clearWorkFiles();
    // Shows or hides the side bar for a document of kind shown; shown, it holds the kind's
    // page buttons (the acceptance application has no side bar).
    void showSideBarOf(DocKind kind, bool show);

private:
    DocumentPage* page(DocKind kind) override;
    model::Element shownListItem() const override;
    std::unique_ptr<DocumentPage> scratchPage(DocKind kind, DocumentState& state) override;
    // "保存(&S)" and "另存为...": the save with its closing message.
    void saveWithMessage(bool asNew);
    // "打开(&O)...": the save question, the file dialog and the open.
    void openCommand();
    // Shows the document an open has put on its page.
    void showOpened(const DocumentFiles::Opened& opened);
    bool refuseWithoutUserMode() const;
    // A new document of kind shown on its page, after the questions.
    void showNewDocument(DocKind kind);

    MainWindow& window_;
    DocumentFiles files_;
};
