#include "app/CommandTable.h"

#include "app/Conversions.h"
#include "app/DocumentLife.h"
#include "app/InstitutionList.h"
#include "app/MainWindow.h"
#include "app/OutputCommands.h"
#include "app/PageNavigator.h"
#include "app/StatisticsCommands.h"

#include <cstring>

namespace commands {

namespace {

constexpr auto NoIcon = QStyle::SP_CustomBase;
constexpr unsigned None = 0;
constexpr unsigned PersonalDesign = NoMode | Personal;  // hidden by the unit mode only
constexpr unsigned UnitDesign = NoMode | Unit;          // hidden by the personal mode only

// Handlers, named after what they do.
void newApplication(MainWindow& w) { w.documentLife().newDocumentCommand(DocKind::Apply); }
void newTaskContract(MainWindow& w) { w.documentLife().newTaskContractCommand(); }
void newAnnualReport(MainWindow& w) { w.documentLife().newDocumentCommand(DocKind::MidCheck); }
void newCheckApply(MainWindow& w) { w.documentLife().newDocumentCommand(DocKind::CheckApply); }
void newCompletionReport(MainWindow& w) { w.documentLife().newDocumentCommand(DocKind::FinishReporting); }
void newApplyList(MainWindow& w) { w.institutionList().newApplyList(); }
void newTaskList(MainWindow& w) { w.institutionList().newTaskList(); }
void openDocument(MainWindow& w) { w.documentLife().open(); }
void saveDocument(MainWindow& w) { w.documentLife().save(); }
void saveDocumentAs(MainWindow& w) { w.documentLife().saveAs(); }
void closeDocument(MainWindow& w) { w.documentLife().close(); }
void exitProgram(MainWindow& w) { w.exitCommand(); }
void toggleProjectTree(MainWindow& w) { w.institutionList().toggleProjectTree(); }
void firstItem(MainWindow& w) { w.institutionList().firstItem(); }
void previousItem(MainWindow& w) { w.institutionList().previousItem(); }
void nextItem(MainWindow& w) { w.institutionList().nextItem(); }
void lastItem(MainWindow& w) { w.institutionList().lastItem(); }
void previousPage(MainWindow& w) { w.navigator().previousPage(); }
void nextPage(MainWindow& w) { w.navigator().nextPage(); }
void clearPage(MainWindow& w) { w.documentLife().clearPage(); }
void applicationToTask(MainWindow& w) { w.conversions().applicationToTask(); }
void taskToAnnualReport(MainWindow& w) { w.conversions().taskToAnnualReport(); }
void addPersonalDocument(MainWindow& w) { w.institutionList().addPersonalDocument(); }
void deletePersonalDocument(MainWindow& w) { w.institutionList().deletePersonalDocument(); }
void exportPersonalDocument(MainWindow& w) { w.institutionList().exportPersonalDocument(); }
void exportWord(MainWindow& w) { w.output().exportWord(); }
void checkData(MainWindow& w) { w.output().checkData(); }
void makeUploadFile(MainWindow& w) { w.documentLife().makeUploadFile(); }
void openUploadFile(MainWindow& w) { w.documentLife().openUploadFile(); }
void showCodeHelp(MainWindow& w) { w.showCodeHelp(); }
void projectList(MainWindow& w) { w.statistics().projectList(); }
void statisticsTable(MainWindow& w) { w.statistics().statisticsTable(); }
void downloadBudgetBook(MainWindow& w) { w.output().downloadBudgetBook(); }
void showHelp(MainWindow& w) { w.showHelp(); }
void showAbout(MainWindow& w) { w.showAbout(); }

using T = Type;
using G = Group;

// name, parent, type, caption, hint, visible in, enabled in, group, handler, via item, icon
const Command kCommands[] = {
    {"N1", "", T::Menu, "文件(&F)", "", Always, Always, G::Fixed, nullptr, nullptr, NoIcon},
    {"N6", "N1", T::Menu, "新建个人项目文档(&N)", "新建", PersonalDesign, Always, G::Fixed, nullptr, nullptr, QStyle::SP_FileIcon},
    {"A2", "N6", T::Item, "项目申请书(&A)", "", PersonalDesign, AnyMode, G::Fixed, newApplication, nullptr, NoIcon},
    {"T1", "N6", T::Item, "项目任务合同书(&T)", "", PersonalDesign, AnyMode, G::Fixed, newTaskContract, nullptr, NoIcon},
    {"P2", "N6", T::Item, "项目年度执行情况表(&P)", "", PersonalDesign, AnyMode, G::Fixed, newAnnualReport, nullptr, NoIcon},
    {"N33", "N6", T::Item, "项目验收结题申请表(&C)", "", PersonalDesign, AnyMode, G::Fixed, newCheckApply, nullptr, NoIcon},
    {"N28", "N6", T::Item, "项目结题报告(&F)", "", PersonalDesign, AnyMode, G::Fixed, newCompletionReport, nullptr, NoIcon},
    {"N18", "N1", T::Menu, "新建单位项目文档(&N)", "新建", UnitDesign, Always, G::Fixed, nullptr, nullptr, QStyle::SP_FileIcon},
    {"A1", "N18", T::Item, "项目申请书(&A)", "", UnitDesign, AnyMode, G::Fixed, newApplyList, nullptr, NoIcon},
    {"T2", "N18", T::Item, "项目任务合同书(&T)", "", UnitDesign, AnyMode, G::Fixed, newTaskList, nullptr, NoIcon},
    {"N110", "N1", T::Separator, "", "", PersonalDesign, Always, G::Fixed, nullptr, nullptr, NoIcon},
    {"O1", "N1", T::Item, "打开(&O)...", "", Always, AnyMode, G::Fixed, openDocument, nullptr, QStyle::SP_DialogOpenButton},
    {"S1", "N1", T::Item, "保存(&S)", "", Always, None, G::Document, saveDocument, nullptr, QStyle::SP_DialogSaveButton},
    {"N7", "N1", T::Item, "另存为...", "", Always, None, G::Document, saveDocumentAs, nullptr, NoIcon},
    {"N15", "N1", T::Item, "关闭(&C)", "", Always, None, G::Document, closeDocument, nullptr, NoIcon},
    {"N9", "N1", T::Separator, "", "", Always, Always, G::Fixed, nullptr, nullptr, NoIcon},
    {"C1", "N1", T::Item, "退出(&E)", "", Always, Always, G::Fixed, exitProgram, nullptr, QStyle::SP_DialogCloseButton},

    {"N2", "", T::Menu, "视图(&V)", "", Always, Always, G::Fixed, nullptr, nullptr, NoIcon},
    {"N11", "N2", T::Item, "显示项目列表", "", UnitDesign, None, G::Document, toggleProjectTree, nullptr, NoIcon},
    {"N19", "N2", T::Item, "首份文档", "", UnitDesign, None, G::Document, firstItem, nullptr, QStyle::SP_MediaSkipBackward},
    {"N20", "N2", T::Item, "上一份文档", "", UnitDesign, None, G::Document, previousItem, nullptr, QStyle::SP_MediaSeekBackward},
    {"N21", "N2", T::Item, "下一份文档", "", UnitDesign, None, G::Document, nextItem, nullptr, QStyle::SP_MediaSeekForward},
    {"N22", "N2", T::Item, "末份文档", "", UnitDesign, None, G::Document, lastItem, nullptr, QStyle::SP_MediaSkipForward},
    {"N23", "N2", T::Separator, "", "", UnitDesign, Always, G::Fixed, nullptr, nullptr, NoIcon},
    {"P1", "N2", T::Item, "上一页(&P)", "", Always, None, G::Document, previousPage, nullptr, QStyle::SP_ArrowUp},
    {"L1", "N2", T::Item, "下一页(&L)", "", Always, None, G::Document, nextPage, nullptr, QStyle::SP_ArrowDown},
    {"E1", "N2", T::Item, "清空文档(&E)", "", PersonalDesign, None, G::Document, clearPage, nullptr, NoIcon},

    {"N3", "", T::Menu, "格式转换(&M)", "", PersonalDesign, Personal, G::Document, nullptr, nullptr, NoIcon},
    {"N31", "N3", T::Item, "申请书转换为任务书", "", PersonalDesign, None, G::Conversion, applicationToTask, nullptr, NoIcon},
    {"N36", "N3", T::Item, "任务书转换为年度执行情况", "", PersonalDesign, None, G::Conversion, taskToAnnualReport, nullptr, NoIcon},

    {"M1", "", T::Menu, "项目处理(&M)", "", Unit, Unit, G::Fixed, nullptr, nullptr, NoIcon},
    {"N27", "M1", T::Item, "添加个人文档", "", Unit, None, G::ListItem, addPersonalDocument, nullptr, NoIcon},
    {"N25", "M1", T::Item, "删除个人文档", "", Unit, None, G::ListItem, deletePersonalDocument, nullptr, NoIcon},
    {"N24", "M1", T::Item, "导出个人文档", "", Unit, None, G::ListItem, exportPersonalDocument, nullptr, NoIcon},

    {"N4", "", T::Menu, "导出文档(&O)", "", Always, AnyMode, G::Document, nullptr, nullptr, NoIcon},
    {"W1", "N4", T::Item, "生成WORD文档 打印(&W)", "", Always, None, G::Document, exportWord, nullptr, NoIcon},
    {"I1", "N4", T::Item, "数据合法性检查(&I)", "", Always, None, G::Document, checkData, nullptr, NoIcon},
    {"Z1", "N4", T::Item, "生成上报文件(&Z)", "", Always, None, G::Document, saveDocument, nullptr, NoIcon},
    {"U1", "N4", T::Item, "打开上报文件(&U)", "", Always, AnyMode, G::Fixed, openDocument, nullptr, NoIcon},

    {"N16", "", T::Menu, "资料查询", "", Always, Always, G::Fixed, nullptr, nullptr, NoIcon},
    {"N17", "N16", T::Item, "代码查询", "", Always, Always, G::Fixed, showCodeHelp, nullptr, NoIcon},

    {"N26", "", T::Menu, "项目统计", "", Unit, Always, G::Fixed, nullptr, nullptr, NoIcon},
    {"N30", "N26", T::Item, "项目清单", "", Unit, None, G::Document, projectList, nullptr, NoIcon},
    {"N32", "N26", T::Item, "项目统计表", "", Unit, None, G::Document, statisticsTable, nullptr, NoIcon},

    {"N34", "", T::Menu, "下载资料", "", NoMode, Always, G::Fixed, nullptr, nullptr, NoIcon},
    {"N35", "N34", T::Item, "下载经费预算书", "", NoMode, Always, G::Fixed, downloadBudgetBook, nullptr, NoIcon},

    {"N5", "", T::Menu, "帮助(&H)", "", Always, Always, G::Fixed, nullptr, nullptr, NoIcon},
    {"C2", "N5", T::Item, "帮助主题(&C)", "", Always, Always, G::Fixed, showHelp, nullptr, QStyle::SP_DialogHelpButton},
    {"N13", "N5", T::Item, "关于...", "", Always, Always, G::Fixed, showAbout, nullptr, NoIcon},

    // Toolbar, left to right. TBnew drops down the mode's New menu and has no handler.
    {"TBnew", "", T::Tool, "", "新建", Always, AnyMode, G::Fixed, nullptr, nullptr, QStyle::SP_FileIcon},
    {"TBopen", "", T::Tool, "", "打开", Always, AnyMode, G::Fixed, openDocument, nullptr, QStyle::SP_DialogOpenButton},
    {"TBsave", "", T::Tool, "", "保存", Always, None, G::Document, saveDocument, nullptr, QStyle::SP_DialogSaveButton},
    {"TBclose", "", T::Tool, "", "退出", Always, Always, G::Fixed, exitProgram, nullptr, QStyle::SP_DialogCloseButton},
    {"ToolButton14", "", T::ToolSeparator, "", "", PersonalDesign, Always, G::Fixed, nullptr, nullptr, NoIcon},
    {"TBcompress", "", T::Tool, "", "生成上报文件", PersonalDesign, None, G::Document, makeUploadFile, nullptr, QStyle::SP_DriveNetIcon},
    {"TBdecompress", "", T::Tool, "", "打开上报文件", PersonalDesign, AnyMode, G::Fixed, openUploadFile, nullptr, QStyle::SP_DirOpenIcon},
    {"TBcheck", "", T::Tool, "", "数据合法性检查", PersonalDesign, None, G::Document, checkData, nullptr, QStyle::SP_DialogApplyButton},
    {"ToolButton15", "", T::ToolSeparator, "", "", PersonalDesign, Always, G::Fixed, nullptr, nullptr, NoIcon},
    {"TBfirst", "", T::Tool, "", "首份文档", UnitDesign, None, G::Document, nullptr, "N19", QStyle::SP_MediaSkipBackward},
    {"TBprior", "", T::Tool, "", "上一份文档", UnitDesign, None, G::Document, nullptr, "N20", QStyle::SP_MediaSeekBackward},
    {"TBpre", "", T::Tool, "", "上一页", Always, None, G::Document, previousPage, nullptr, QStyle::SP_ArrowUp},
    {"TBnext", "", T::Tool, "", "下一页", Always, None, G::Document, nextPage, nullptr, QStyle::SP_ArrowDown},
    {"TBnextItem", "", T::Tool, "", "下一份文档", UnitDesign, None, G::Document, nullptr, "N21", QStyle::SP_MediaSeekForward},
    {"TBlast", "", T::Tool, "", "末份文档", UnitDesign, None, G::Document, nullptr, "N22", QStyle::SP_MediaSkipForward},
    {"ToolButton17", "", T::ToolSeparator, "", "", Unit, Always, G::Fixed, nullptr, nullptr, NoIcon},
    {"TBAddItem", "", T::Tool, "", "添加个人提交文档", Unit, None, G::Document, nullptr, "N27", QStyle::SP_FileDialogNewFolder},
    {"TBDeleteItem", "", T::Tool, "", "删除个人提交文档", Unit, None, G::Document, nullptr, "N25", QStyle::SP_TrashIcon},
    {"ToolButton16", "", T::ToolSeparator, "", "", Always, Always, G::Fixed, nullptr, nullptr, NoIcon},
    {"TBtransfer", "", T::Tool, "", "格式转换", PersonalDesign, None, G::Conversion, applicationToTask, nullptr, QStyle::SP_BrowserReload},
    {"TBword", "", T::Tool, "", "导出文档", Always, None, G::Document, exportWord, nullptr, QStyle::SP_FileDialogDetailedView},
    {"TBhelp", "", T::Tool, "", "帮助", Always, Always, G::Fixed, showHelp, nullptr, QStyle::SP_DialogHelpButton},
};

// Disable / Enable with modes 1 (empty list), 2 (at the last item), 3 (at the first item).
// The conversion button is left out: the conversions follow the document shown.
const ListNavigationRow kListNavigation[] = {
    {{"W1", "I1", "Z1", nullptr}, {0, -1, -1}, {-1, -1, -1}},
    {{"N11", nullptr, nullptr, nullptr}, {1, 1, 1}, {-1, -1, -1}},
    {{"TBfirst", "N19", "TBprior", "N20"}, {0, -1, 0}, {1, -1, 1}},
    {{"TBnextItem", "N21", "TBlast", "N22"}, {0, 0, -1}, {1, 1, -1}},
    {{"TBAddItem", "N27", nullptr, nullptr}, {1, -1, -1}, {-1, -1, -1}},
    {{"TBDeleteItem", "N25", "N24", nullptr}, {0, 1, 1}, {1, -1, -1}},
    {{"S1", "N7", "TBsave", nullptr}, {0, -1, -1}, {-1, -1, -1}},
    {{"N26", nullptr, nullptr, nullptr}, {-1, -1, -1}, {1, -1, -1}},
};

}  // namespace

std::span<const Command> table() { return kCommands; }

const Command* find(const char* name) {
    for (const Command& c : kCommands)
        if (std::strcmp(c.name, name) == 0)
            return &c;
    return nullptr;
}

std::span<const ListNavigationRow> listNavigationTable() { return kListNavigation; }

}  // namespace commands
