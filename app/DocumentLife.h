#pragma once
#include "model/DocumentState.h"

class Workspace;

// The commands of the personal document's life: new documents of every kind, close, clear,
// save, save as, open and the upload-file commands.
class DocumentLife {
public:
    explicit DocumentLife(Workspace& workspace) : workspace_(workspace) {}

    // A new document of kind on its page (the menu items under "新建个人项目文档(&N)"):
    // save question, page shown, page cleared, caption, document commands on.
    void newDocumentCommand(DocKind kind);
    // "项目任务合同书(&T)": true when the user would rather open an application and convert
    // it (the caller does both); otherwise the user is told that a contract is made from a
    // saved application by its conversion, nothing else happens, and false.
    bool newTaskContractCommand();

    void close();      // "关闭(&C)"
    // "清空文档(&E)": the page's defaults; a page holding more than those asks first, No the default.
    void clearPage();

    // Document files: "保存(&S)", "另存为...", "打开(&O)...".
    void save();
    void saveAs();
    void open();
    // The tool buttons "生成上报文件" and "打开上报文件". The open is false when it stopped
    // before its file dialog (at the save question, which told why or was backed out of).
    void makeUploadFile();
    bool openUploadFile();

private:
    // "保存(&S)" and "另存为...": the save with its closing message.
    void saveWithMessage(bool asNew);
    // "打开(&O)...": the save question, the file dialog and the open; false when it stopped at
    // the save question.
    bool openCommand();
    bool refuseWithoutUserMode() const;
    // A new document of kind shown on its page, after the questions.
    void showNewDocument(DocKind kind);

    Workspace& workspace_;
};
