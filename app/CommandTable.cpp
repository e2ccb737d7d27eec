/*
 * Describes the program's commands as one constant table, in which a row joins a name to its
 * place, texts, modes, enabling rule, handler and icon. The handlers are small functions that take
 * Commands and pass the call on to one of its parts, so a row needs only a function pointer and no
 * object. CommandSet builds the menus and the toolbar from table() in row order, which means that
 * a menu has to stand before its children and that moving a row moves its item on screen. find()
 * gives a single row by name, and readsDocument() sorts commands by their handler.
 */
#include "app/CommandTable.h"

#include "app/Commands.h"
#include "app/PageNavigator.h"

#include <algorithm>
#include <cstring>

namespace commands {

namespace {

// Stands for "no icon" in the last column; CommandSet turns it into an empty QIcon.
constexpr auto NoIcon = QStyle::SP_CustomBase;
constexpr unsigned PersonalDesign = NoMode | Personal;  // hidden by the unit mode only
// The modes are bits, and a row is hidden when the current mode's bit is missing from its mask. In
// the personal mode UnitDesign & Personal is 0, so N18 goes and N6 stays; with the NoMode bit both
// are shown.
constexpr unsigned UnitDesign = NoMode | Unit;          // hidden by the personal mode only

// Handlers, named after what they do.
void newApplication(Commands& c) { c.life.newDocumentCommand(DocKind::Apply); }
// Both calls have to return true before the conversion runs, and the && keeps the file from being
// opened when newTaskContractCommand() has returned false.
void newTaskContract(Commands& c) {
    // Open the application, then convert what is shown: the conversion takes only an
    // application on screen, and says so when there is none (the open was cancelled or
    // brought another kind). An open stopped at its save question ends the command there.
    if (c.life.newTaskContractCommand() && c.life.openUploadFile())
        c.conversions.applicationToTask();
}
// The annual report, item P2, goes by the kind MidCheck.
void newAnnualReport(Commands& c) { c.life.newDocumentCommand(DocKind::MidCheck); }
// The closing of a project has two documents with a kind each: this application on N33 and the
// report on N28.
void newCheckApply(Commands& c) { c.life.newDocumentCommand(DocKind::CheckApply); }
void newCompletionReport(Commands& c) { c.life.newDocumentCommand(DocKind::FinishReporting); }
// A1 and T2 have the same captions as A2 and T1 but start a list instead of a single document. The
// masks of their rows decide which pair the user sees.
void newApplyList(Commands& c) { c.list.newApplyList(); }
void newTaskList(Commands& c) { c.list.newTaskList(); }
void openDocument(Commands& c) { c.life.open(); }
void saveDocument(Commands& c) { c.life.save(); }
void saveDocumentAs(Commands& c) { c.life.saveAs(); }
void closeDocument(Commands& c) { c.life.close(); }
// Bound to C1 and also to TBclose, so the button of that name leaves the program. Closing only the
// document is closeDocument, on N15.
void exitProgram(Commands& c) { c.window.exitCommand(); }
// Its rule needs the unit mode together with an open document or list.
void toggleProjectTree(Commands& c) { c.window.toggleProjectTree(); }
// The four moves through a list are bound to N19 to N22 only. The matching tool buttons name those
// items as their via item and have no handler, so they follow the item's state. With 3 projects
// and the selection at -1, Backward is off and Forward is on, as 0 < 3; at selection 2 Forward is
// off, as 3 < 3 fails.
void firstItem(Commands& c) { c.list.firstItem(); }
void previousItem(Commands& c) { c.list.previousItem(); }
void nextItem(Commands& c) { c.list.nextItem(); }
void lastItem(Commands& c) { c.list.lastItem(); }
// Unlike the moves between projects, the page moves are called directly by both the menu item and
// the tool button. Both rows therefore carry the rule Page themselves.
void previousPage(Commands& c) { c.navigator.previousPage(); }
void nextPage(Commands& c) { c.navigator.nextPage(); }
// Enabled in the personal mode only, while a document is shown.
void clearPage(Commands& c) { c.life.clearPage(); }
// N31 and TBtransfer reach this only with an application shown, by the rule ToTask.
// newTaskContract makes the same conversion call without that rule in front of it.
void applicationToTask(Commands& c) { c.conversions.applicationToTask(); }
// Its rule wants a shown document of kind Task, the counterpart of ToTask for the next conversion.
void taskToAnnualReport(Commands& c) { c.conversions.taskToAnnualReport(); }
// Needs only an open list, even one without projects, so that the first project can be added.
// Deleting and exporting need at least one.
void addPersonalDocument(Commands& c) { c.list.addPersonalDocument(); }
void deletePersonalDocument(Commands& c) {
    c.list.deletePersonalDocument();
    // Whatever the answer, the clerk goes on choosing projects where they are listed (the
    // page the question was asked from may be gone or show another project).
    c.window.focusProjectTree();
}
// The rule ListItem looks at the number of projects, not at the selection, so the command can be
// called with no project selected. The test below stops the export in that case; otherwise it is
// the same export as exportWord.
void exportPersonalDocument(Commands& c) {
    if (c.list.selectedProjectOrTell())
        c.output.exportWord();
}
void exportWord(Commands& c) { c.output.exportWord(); }
// Only looks at the shown page's document, yet it is listed in kReadingDocument, because a check
// reads the values too.
void checkData(Commands& c) { c.output.checkData(); }
void makeUploadFile(Commands& c) { c.life.makeUploadFile(); }
// The result, which newTaskContract tests, is dropped here: nothing follows the opening.
void openUploadFile(Commands& c) { c.life.openUploadFile(); }
void showCodeHelp(Commands& c) { c.window.showCodeHelp(); }
// Enabled for a list of either kind, whereas statisticsTable needs a list of applications.
void projectList(Commands& c) { c.statistics.projectList(); }
void statisticsTable(Commands& c) { c.statistics.statisticsTable(); }
// Its row N35 and the menu N34 above it have the mask NoMode alone, so both modes hide them.
void downloadBudgetBook(Commands& c) { c.output.downloadBudgetBook(); }
void showHelp(Commands& c) { c.window.showHelp(); }
void showAbout(Commands& c) { c.window.showAbout(); }

using T = Type;
using R = Rule;

// name, parent, type, caption, hint, visible in, enabled by, handler, via item, icon
const Command kCommands[] = {
    {"N1", "", T::Menu, "文件(&F)", "", Always, R::Always, nullptr, nullptr, NoIcon},
    {"N6", "N1", T::Menu, "新建个人项目文档(&N)", "新建", PersonalDesign, R::Always, nullptr, nullptr, QStyle::SP_FileIcon},
    {"A2", "N6", T::Item, "项目申请书(&A)", "", PersonalDesign, R::AnyMode, newApplication, nullptr, NoIcon},
    {"T1", "N6", T::Item, "项目任务合同书(&T)", "", PersonalDesign, R::AnyMode, newTaskContract, nullptr, NoIcon},
    {"P2", "N6", T::Item, "项目年度执行情况表(&P)", "", PersonalDesign, R::AnyMode, newAnnualReport, nullptr, NoIcon},
    {"N33", "N6", T::Item, "项目验收结题申请表(&C)", "", PersonalDesign, R::AnyMode, newCheckApply, nullptr, NoIcon},
    {"N28", "N6", T::Item, "项目结题报告(&F)", "", PersonalDesign, R::AnyMode, newCompletionReport, nullptr, NoIcon},
    {"N18", "N1", T::Menu, "新建单位项目文档(&N)", "新建", UnitDesign, R::Always, nullptr, nullptr, QStyle::SP_FileIcon},
    {"A1", "N18", T::Item, "项目申请书(&A)", "", UnitDesign, R::AnyMode, newApplyList, nullptr, NoIcon},
    {"T2", "N18", T::Item, "项目任务合同书(&T)", "", UnitDesign, R::AnyMode, newTaskList, nullptr, NoIcon},
    {"N110", "N1", T::Separator, "", "", PersonalDesign, R::Always, nullptr, nullptr, NoIcon},
    {"O1", "N1", T::Item, "打开(&O)...", "", Always, R::AnyMode, openDocument, nullptr, QStyle::SP_DialogOpenButton},
    {"S1", "N1", T::Item, "保存(&S)", "", Always, R::Save, saveDocument, nullptr, QStyle::SP_DialogSaveButton},
    {"N7", "N1", T::Item, "另存为(&A)...", "", Always, R::Save, saveDocumentAs, nullptr, NoIcon},
    {"N15", "N1", T::Item, "关闭(&C)", "", Always, R::Close, closeDocument, nullptr, NoIcon},
    {"N9", "N1", T::Separator, "", "", Always, R::Always, nullptr, nullptr, NoIcon},
    {"C1", "N1", T::Item, "退出(&E)", "", Always, R::Always, exitProgram, nullptr, QStyle::SP_DialogCloseButton},

    {"N2", "", T::Menu, "视图(&V)", "", Always, R::Always, nullptr, nullptr, NoIcon},
    {"N11", "N2", T::Item, "显示项目列表(&S)", "", UnitDesign, R::ProjectTree, toggleProjectTree, nullptr, NoIcon},
    {"N19", "N2", T::Item, "首份文档(&F)", "", UnitDesign, R::Backward, firstItem, nullptr, QStyle::SP_MediaSkipBackward},
    {"N20", "N2", T::Item, "上一份文档(&R)", "", UnitDesign, R::Backward, previousItem, nullptr, QStyle::SP_MediaSeekBackward},
    {"N21", "N2", T::Item, "下一份文档(&N)", "", UnitDesign, R::Forward, nextItem, nullptr, QStyle::SP_MediaSeekForward},
    {"N22", "N2", T::Item, "末份文档(&D)", "", UnitDesign, R::Forward, lastItem, nullptr, QStyle::SP_MediaSkipForward},
    {"N23", "N2", T::Separator, "", "", UnitDesign, R::Always, nullptr, nullptr, NoIcon},
    {"P1", "N2", T::Item, "上一页(&P)", "", Always, R::Page, previousPage, nullptr, QStyle::SP_ArrowUp},
    {"L1", "N2", T::Item, "下一页(&L)", "", Always, R::Page, nextPage, nullptr, QStyle::SP_ArrowDown},
    {"E1", "N2", T::Item, "清空文档(&E)", "", PersonalDesign, R::Clear, clearPage, nullptr, NoIcon},

    {"N3", "", T::Menu, "格式转换(&M)", "", PersonalDesign, R::PersonalMode, nullptr, nullptr, NoIcon},
    {"N31", "N3", T::Item, "申请书转换为任务书(&T)", "", PersonalDesign, R::ToTask, applicationToTask, nullptr, NoIcon},
    {"N36", "N3", T::Item, "任务书转换为年度执行情况(&A)", "", PersonalDesign, R::ToAnnualReport, taskToAnnualReport, nullptr, NoIcon},

    {"M1", "", T::Menu, "项目处理(&M)", "", Unit, R::UnitMode, nullptr, nullptr, NoIcon},
    {"N27", "M1", T::Item, "添加个人文档(&A)", "", Unit, R::AddItem, addPersonalDocument, nullptr, NoIcon},
    {"N25", "M1", T::Item, "删除个人文档(&D)", "", Unit, R::ListItem, deletePersonalDocument, nullptr, NoIcon},
    {"N24", "M1", T::Item, "导出个人文档(&E)", "", Unit, R::ListItem, exportPersonalDocument, nullptr, NoIcon},

    {"N4", "", T::Menu, "导出文档(&O)", "", Always, R::AnyMode, nullptr, nullptr, NoIcon},
    {"W1", "N4", T::Item, "生成WORD文档 打印(&W)", "", Always, R::Page, exportWord, nullptr, NoIcon},
    {"I1", "N4", T::Item, "数据合法性检查(&I)", "", Always, R::Page, checkData, nullptr, NoIcon},
    {"Z1", "N4", T::Item, "生成上报文件(&Z)", "", Always, R::Page, saveDocument, nullptr, NoIcon},
    {"U1", "N4", T::Item, "打开上报文件(&U)", "", Always, R::AnyMode, openDocument, nullptr, NoIcon},

    {"N16", "", T::Menu, "资料查询(&Q)", "", Always, R::Always, nullptr, nullptr, NoIcon},
    {"N17", "N16", T::Item, "代码查询(&C)", "", Always, R::Always, showCodeHelp, nullptr, NoIcon},

    {"N26", "", T::Menu, "项目统计(&S)", "", Unit, R::Always, nullptr, nullptr, NoIcon},
    {"N30", "N26", T::Item, "项目清单(&L)", "", Unit, R::ProjectList, projectList, nullptr, NoIcon},
    {"N32", "N26", T::Item, "项目统计表(&T)", "", Unit, R::StatisticsTable, statisticsTable, nullptr, NoIcon},

    {"N34", "", T::Menu, "下载资料(&D)", "", NoMode, R::Always, nullptr, nullptr, NoIcon},
    {"N35", "N34", T::Item, "下载经费预算书(&B)", "", NoMode, R::Always, downloadBudgetBook, nullptr, NoIcon},

    {"N5", "", T::Menu, "帮助(&H)", "", Always, R::Always, nullptr, nullptr, NoIcon},
    {"C2", "N5", T::Item, "帮助主题(&C)", "", Always, R::Always, showHelp, nullptr, QStyle::SP_DialogHelpButton},
    {"N13", "N5", T::Item, "关于(&A)...", "", Always, R::Always, showAbout, nullptr, NoIcon},

    // Toolbar, left to right. TBnew drops down the mode's New menu and has no handler.
    {"TBnew", "", T::Tool, "", "新建", Always, R::AnyMode, nullptr, nullptr, QStyle::SP_FileIcon},
    {"TBopen", "", T::Tool, "", "打开", Always, R::AnyMode, openDocument, nullptr, QStyle::SP_DialogOpenButton},
    {"TBsave", "", T::Tool, "", "保存", Always, R::Save, saveDocument, nullptr, QStyle::SP_DialogSaveButton},
    {"TBclose", "", T::Tool, "", "退出", Always, R::Always, exitProgram, nullptr, QStyle::SP_DialogCloseButton},
    {"ToolButton14", "", T::ToolSeparator, "", "", PersonalDesign, R::Always, nullptr, nullptr, NoIcon},
    {"TBcompress", "", T::Tool, "", "生成上报文件", PersonalDesign, R::Page, makeUploadFile, nullptr, QStyle::SP_DriveNetIcon},
    {"TBdecompress", "", T::Tool, "", "打开上报文件", PersonalDesign, R::AnyMode, openUploadFile, nullptr, QStyle::SP_DirOpenIcon},
    {"TBcheck", "", T::Tool, "", "数据合法性检查", PersonalDesign, R::Page, checkData, nullptr, QStyle::SP_DialogApplyButton},
    {"ToolButton15", "", T::ToolSeparator, "", "", PersonalDesign, R::Always, nullptr, nullptr, NoIcon},
    {"TBfirst", "", T::Tool, "", "首份文档", UnitDesign, R::Backward, nullptr, "N19", QStyle::SP_MediaSkipBackward},
    {"TBprior", "", T::Tool, "", "上一份文档", UnitDesign, R::Backward, nullptr, "N20", QStyle::SP_MediaSeekBackward},
    {"TBpre", "", T::Tool, "", "上一页", Always, R::Page, previousPage, nullptr, QStyle::SP_ArrowUp},
    {"TBnext", "", T::Tool, "", "下一页", Always, R::Page, nextPage, nullptr, QStyle::SP_ArrowDown},
    {"TBnextItem", "", T::Tool, "", "下一份文档", UnitDesign, R::Forward, nullptr, "N21", QStyle::SP_MediaSeekForward},
    {"TBlast", "", T::Tool, "", "末份文档", UnitDesign, R::Forward, nullptr, "N22", QStyle::SP_MediaSkipForward},
    {"ToolButton17", "", T::ToolSeparator, "", "", Unit, R::Always, nullptr, nullptr, NoIcon},
    {"TBAddItem", "", T::Tool, "", "添加个人提交文档", Unit, R::AddItem, nullptr, "N27", QStyle::SP_FileDialogNewFolder},
    {"TBDeleteItem", "", T::Tool, "", "删除个人提交文档", Unit, R::ListItem, nullptr, "N25", QStyle::SP_TrashIcon},
    {"ToolButton16", "", T::ToolSeparator, "", "", Always, R::Always, nullptr, nullptr, NoIcon},
    {"TBtransfer", "", T::Tool, "", "格式转换", PersonalDesign, R::ToTask, applicationToTask, nullptr, QStyle::SP_BrowserReload},
    {"TBword", "", T::Tool, "", "导出文档", Always, R::Page, exportWord, nullptr, QStyle::SP_FileDialogDetailedView},
    {"TBhelp", "", T::Tool, "", "帮助", Always, R::Always, showHelp, nullptr, QStyle::SP_DialogHelpButton},
};

// The exit reads the document for its save question: settled before it asks whether to exit.
constexpr Handler kReadingDocument[] = {saveDocument,     saveDocumentAs,     exportWord,
                                        exportPersonalDocument, checkData, makeUploadFile,
                                        applicationToTask, taskToAnnualReport, exitProgram};

}  // namespace

// The rows are constants with static lifetime. CommandSet depends on that, since its entries and
// click handlers keep pointers and references to them after the build.
std::span<const Command> table() { return kCommands; }

// Compares handlers, not names, so every row that shares a listed handler counts: with
// saveDocument in the list, S1 and TBsave both give true. A row without a handler gives false,
// also one that works through a menu item. A new command that reads the document has to be added
// to kReadingDocument, or it is not recognised here.
bool readsDocument(const Command& command) {
    return std::find(std::begin(kReadingDocument), std::end(kReadingDocument), command.handler) !=
           std::end(kReadingDocument);
}

// Searches from the top for an exact match, upper and lower case being different. Names have to be
// unique: a second row of the same name would not be found here, and in CommandSet it would
// replace the first one's entry. The name must not be null, as strcmp reads it.
const Command* find(const char* name) {
    for (const Command& c : kCommands)
        if (std::strcmp(c.name, name) == 0)
            return &c;
    // An unknown name is an ordinary result, so the caller has to test for null.
    return nullptr;
}

}  // namespace commands
