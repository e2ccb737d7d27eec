// The annual execution report made by the keyboard alone: from the new-document command to
// the save, every key goes where the keyboard sends it; every field, the added researchers,
// every record grid with its 添加/修改/删除 buttons and every record dialog are reached, and the
// saved file holds what was typed.
#include "KeyboardTour.h"
#include "KeyboardWindow.h"
#include "MenuKeys.h"
#include "platform/Dialogs.h"

#include <algorithm>

namespace {

// Decodes a literal as UTF-8, which the Chinese text needs: QString::fromLatin1, used below for
// control names, would turn each byte of it into a character of its own. Tabs, line breaks and the
// braces of a script pass through unchanged, to be read later by tour::keys. The expected lines at
// the end are plain literals turned into QString implicitly, which also reads UTF-8, so typed and
// expected text are decoded alike.
QString str(const char* text) { return QString::fromUtf8(text); }

// The fields of the page as its description lists them; the fourteen totals stand apart:
// they are counted, never typed, and take no focus.
const char* const kFields[] = {
    "CBoxMidYear1", "CBoxMidYear2", "EDMidID", "EDMidName", "CBoxMidKind", "MEMidBegindate", "MEMidEnddate",
    "EDMidApplyer", "EDMidUnit", "EDMidTel", "DTMiddate", "RBMiddo1", "RBMiddo2", "RBMiddo3", "CBMidAdjust",
    "CBMidPause", "CBMidCheck", "EDMidfee1", "EDMidfee2", "EDMidfee3", "EDMidfee4", "EDMidfee5", "EDMidfee6",
    "EDMidfee11", "EDMidfee22", "EDMidfee33", "EDMidfee44", "EDMidfee55", "EDMidfee66", "EDMidBankID",
    "EDMidBankUnit", "CBMidPeopleVary", "EDMidPreapplyer", "EDMidNowapplyer", "EDMidMinus1", "EDMidMinus2",
    "EDMidMinus3", "EDMidMinus4", "EDMidMinus5", "EDMidMinus6", "CBMidBankIDVary", "EDMidPreBankID",
    "EDMidPreBankUnit", "EDMidNowBankID", "EDMidNowBankUnit", "CBMidImportantReport", "MMMidImportantReport",
    "EDMidPostdoctor", "EDMidDoctor", "EDMidMaster", "CBMidFruit1", "CBMidFruit2", "CBMidFruit3", "EDMidBenefit1",
    "EDMidBenefit2", "EDMidBenefit3", "EDMidBenefit4", "EDMidBenefit5", "EDMidBenefit6", "EDMidBenefit7",
    "EDMidBenefit8", "EDMidBenefit9", "MMMidEffect",
};
// The added researchers' columns, rows 1 to 6.
const char* const kMemberColumns[] = {"EDMidAddname", "CBoxMidAddSex", "EDMidAddage", "EDMidAddunit",
                                      "EDMidAddID", "CBoxMidAddDegree", "CBoxMidAddArds"};
// These are base names: the check after the walk adds "_Add", "_Change" and "_Delete" to each, so
// a new grid must name its buttons the same way to be listed here. Only the patent grid has its
// change and delete buttons pressed by the script. At the other four grids those two buttons have
// no visit of their own and are passed by the walk's default Tab.
const char* const kRecordGrids[] = {"GridMidPatent", "GridMidPaper", "GridMidMeeting", "GridMidLiterature",
                                    "GridMidOtherImburse"};
// Every control of each record dialog, its 确定 last; 取消 is used in the patent dialog.
const char* const kDialogControls[] = {
    "patent_name", "patent_kind", "patent_state", "patent_inventor", "patent_applyer", "patent_applynumber",
    "patent_publicnumber", "patent_passnumber", "patent_applydate", "patent_publicdate", "patent_passdate",
    "patent_nation", "patent_ok", "patent_cancal",
    "Paper_name", "Paper_magazine", "Paper_nation", "Paper_language", "Paper_kind", "Paper_issncn", "Paper_date",
    "Paper_author", "Paper_bianhao", "Paper_gene", "Paper_number", "Paper_SCI", "Paper_SCInumber", "Paper_EI",
    "Paper_EInumber", "Paper_ISTP", "Paper_ISTPnumber", "Paper_citenumber1", "Paper_label", "Paper_degree", "paper_cite",
    "Paper_citenumber2", "Paper_ok",
    "Meeting_title", "Meeting_firstauthor", "Meeting_name", "Meeting_scale", "Meeting_place", "Meeting_date",
    "Meeting_authorunit", "Meeting_havenote", "Meeting_embodynote", "Meeting_number", "Meeting_property",
    "Meeting_note", "Meeting_publishunit", "Meeting_publishdate", "Meeting_label", "Meeting_mainunit",
    "Meeting_teyao", "Meeting_fenzu", "Meeting_ok",
    "Literature_name", "Literature_role", "Literature_companyaddress", "Literature_number", "Literature_ISBN",
    "Literature_company", "Literature_firstauthor", "Literature_kind", "Literature_date", "Literature_quantity",
    "Literature_page", "Literature_ok",
    "AfterImburse_name", "AfterImburse_type", "AfterImburse_applyer", "AfterImburse_firstunit",
    "AfterImburse_chargeunit", "AfterImburse_totalfee", "AfterImburse_imbursefee", "AfterImburse_begindate",
    "AfterImburse_enddate", "AfterImburse_ok",
};

// The test has three parts whose order counts: the walk fills the page and its record dialogs, the
// checks after it look at where the focus went and which messages came up, and the save then
// writes the file that is read back and compared. The checks are EXPECTs, and until() reports
// through ADD_FAILURE, so a failure doesn't end the test. A walk that breaks off halfway is
// followed by more failures from the later checks; the first one reported is the one to read.
TEST_F(KeyboardTour, AnAnnualReportFromItsCommandToItsSave) {
    // Comes before any key is sent. The walk finds its place through QApplication::focusWidget(),
    // which is null while no widget of the application holds the keyboard focus, and until() then
    // gives up at that step with "the focus is nowhere".
    startActive();
    // Put in place before the walk because until() runs through the whole table in one call and
    // leaves the test no moment to answer a question in between. The delete's question is the
    // first message the walk provokes, ahead of the refused paper and the meeting draft given up,
    // as the list of messages below shows. A question added earlier in the script would need its
    // own answer ahead of this one.
    dialogs->answers << Dialogs::IdYes;  // the one delete asked about is meant
    // The command too is given by keys, so the menu's letters are part of what is tested; the
    // acceptance form differs only in its last key, C in place of P. Nothing here puts the focus
    // on the page afterwards: the walk starts from whatever control holds it once the command is
    // done.
    menukeys::command({Qt::Key_F, Qt::Key_N, Qt::Key_P});  // 文件 → 新建个人项目文档 → 项目年度执行情况表
    // Visits are queued by control, so only the order of entries naming the same control counts;
    // the rest of the layout is for the reader. GridMidPatent_Add has eight: four Spaces open the
    // dialog for three patents and the draft, then Shift+Tab, Tab, Shift+Tab and Tab carry the
    // focus to the grid and back around the change and the delete. An entry put in or left out
    // shifts all later visits of that control. When the third patent is changed, patent_applyer
    // has used up its three entries, so a plain Tab passes it and its text stays.
    tour::Walk walk({
        // The cover. Today is 2014-06-01: the years' list opens at this year.
        {"CBoxMidYear1", str("2013\t")},
        {"CBoxMidYear2", str("{Alt+Down}{Enter}\t")},
        {"EDMidID", str("QN2013-0042\n")},  // Enter moves on in the cover's fields
        {"EDMidName", str("城市供水管网水质异常的早期预警方法研究\n")},
        {"CBoxMidKind", str("S\t")},  // completes the only item
        {"MEMidBegindate", str("201304\t")},
        {"MEMidEnddate", str("201603\t")},
        {"EDMidApplyer", str("李明\t")},
        {"EDMidUnit", str("Velmora理工大学\t")},
        {"EDMidTel", str("022-27401234\t")},
        {"DTMiddate", str("20140528\t")},
        // Progress: the first chosen by Space, then the choice moved by the arrows through all
        // three, back to the second.
        {"RBMiddo1", str("{Space}{Right}")},
        {"RBMiddo2", str("{Right}")},
        {"RBMiddo3", str("{Left}\t")},
        {"CBMidAdjust", str("\t")},  // ticked by the change of people below
        {"CBMidPause", str("\t")},
        {"CBMidCheck", str("\t")},
        // Funds contracted and received; Enter moves on.
        {"EDMidfee1", str("8\n")},
        {"EDMidfee2", str("0\n")},
        {"EDMidfee3", str("6\n")},
        {"EDMidfee4", str("0\n")},
        {"EDMidfee5", str("2\n")},
        {"EDMidfee6", str("0\n")},
        {"EDMidfee11", str("7.5\n")},
        {"EDMidfee22", str("0.5\n")},
        {"EDMidfee33", str("5\n")},
        {"EDMidfee44", str("0\n")},
        {"EDMidfee55", str("2\n")},
        {"EDMidfee66", str("0\n")},
        {"EDMidBankUnit", str("Velmora理工大学财务处\t")},
        {"EDMidBankID", str("0302000109004567890\t")},
        // The change of people opens its block.
        {"CBMidPeopleVary", str("{Space}\t")},
        {"EDMidPreapplyer", str("李明\t")},
        {"EDMidNowapplyer", str("王芳\t")},
        {"EDMidMinus1", str("刘洋\t")},
        {"EDMidMinus2", str("{paste:陈静}\t")},
        // Two researchers added: lists by a typed start, by Enter and by the open list.
        {"EDMidAddname1", str("赵雪\n")},
        {"CBoxMidAddSex1", str("女\n")},
        {"EDMidAddage1", str("25\n")},
        {"EDMidAddunit1", str("Velmora理工大学\n")},
        {"EDMidAddID1", str("120104199101011223\n")},
        {"CBoxMidAddDegree1", str("硕\n")},  // 硕士学位, the first of the 硕 items
        {"CBoxMidAddArds1", str("助理研\t")},
        {"EDMidAddname2", str("孙浩\t")},
        {"CBoxMidAddSex2", str("{Alt+Down}{Enter}\t")},  // the list opens marking its first item
        {"EDMidAddage2", str("29\t")},
        {"EDMidAddunit2", str("Velmora市供水集团\t")},
        {"EDMidAddID2", str("{paste:120105198902021211}\t")},
        {"CBoxMidAddDegree2", str("博士学位x\t")},  // a key that matches no item changes nothing
        {"CBoxMidAddArds2", str("工程师\t")},
        // The change of account.
        {"CBMidBankIDVary", str("{Space}\t")},
        {"EDMidPreBankID", str("0302000109000000001\t")},
        {"EDMidPreBankUnit", str("Velmora理工大学\t")},
        {"EDMidNowBankID", str("0302000109004567890\t")},
        {"EDMidNowBankUnit", str("Velmora理工大学财务处\t")},
        {"CBMidImportantReport", str("{Space}\t")},
        {"MMMidImportantReport", str("新增研究人员两名，经费账号改为财务处账号。\t")},

        // Patents: three added, a fourth begun and cancelled, the third changed, the first
        // deleted.
        {"GridMidPatent", str("\t")},
        {"GridMidPatent_Add", str("{Space}")},
        {"patent_name", str("水质采样器固定支架\n")},
        {"patent_kind", str("{Down}{Down}\t")},  // 实用新型
        {"patent_state", str("{Down}\t")},  // 申请
        {"patent_inventor", str("刘洋\n")},
        {"patent_applyer", str("Velmora理工大学\n")},
        {"patent_applynumber", str("201320001111.2\n")},
        {"patent_publicnumber", str("\n")},
        {"patent_passnumber", str("\n")},
        {"patent_applydate", str("20130905\t")},
        {"patent_publicdate", str("{Ctrl+A}{Del}\t")},  // not published: no date
        {"patent_passdate", str("{Ctrl+A}{Del}\t")},
        {"patent_nation", str("{Down}\t")},  // 中国
        {"patent_ok", str("{Space}")},

        {"GridMidPatent_Add", str("{Space}")},
        {"patent_name", str("管网水质异常预警方法\n")},
        {"patent_kind", str("{Down}\t")},  // 发明专利
        {"patent_state", str("{Down}{Down}\t")},  // 受理
        {"patent_inventor", str("李明\n")},
        {"patent_applyer", str("Velmora理工大学\n")},
        {"patent_applynumber", str("201310001234.5\n")},
        {"patent_publicnumber", str("CN103512345A\n")},
        {"patent_passnumber", str("\n")},
        {"patent_applydate", str("20131102\t")},
        {"patent_publicdate", str("20140507\t")},
        {"patent_passdate", str("{Ctrl+A}{Del}\t")},
        {"patent_nation", str("{Down}\t")},
        {"patent_ok", str("{Space}")},

        {"GridMidPatent_Add", str("{Space}")},
        {"patent_name", str("多参数水质传感装置\n")},
        {"patent_kind", str("{Down}{Down}\t")},  // 实用新型
        {"patent_state", str("{Down}{Down}{Down}{Down}\t")},  // 授权
        {"patent_inventor", str("王芳\n")},
        {"patent_applyer", str("Velmora理工大学\n")},
        {"patent_applynumber", str("201320005678.9\n")},
        {"patent_publicnumber", str("CN203456789U\n")},
        {"patent_passnumber", str("ZL201320005678.9\n")},
        {"patent_applydate", str("20131201\t")},
        {"patent_publicdate", str("20140312\t")},
        {"patent_passdate", str("20140312\t")},
        {"patent_nation", str("{Down}\t")},
        {"patent_ok", str("{Space}")},

        {"GridMidPatent_Add", str("{Space}")},
        {"patent_name", str("水质{Shift+Tab}")},  // begun, then given up: back round to 取消
        {"patent_cancal", str("{Space}")},

        {"GridMidPatent_Add", str("{Shift+Tab}")},
        {"GridMidPatent", str("\t")},  // the third patent, current since it was added
        {"GridMidPatent_Add", str("\t")},
        {"GridMidPatent_Change", str("{Space}")},
        {"patent_name", str("\t")},
        {"patent_kind", str("\t")},
        {"patent_state", str("\t")},
        {"patent_inventor", str("王芳，李明\n")},  // the whole text chosen on entry: typed over
        {"patent_ok", str("{Space}")},
        {"GridMidPatent_Change", str("{Shift+Tab}")},
        {"GridMidPatent_Add", str("{Shift+Tab}")},
        {"GridMidPatent", str("{Up}{Up}\t")},  // the first patent
        {"GridMidPatent_Add", str("\t")},
        {"GridMidPatent_Change", str("\t")},
        {"GridMidPatent_Delete", str("{Space}\t")},  // asked, answered Yes

        // Papers: a domestic one cited by others, a foreign one indexed twice whose SCI number the
        // check asks for.
        {"GridMidPaper", str("\t")},
        {"GridMidPaper_Add", str("{Space}")},
        {"Paper_name", str("管网水质异常的早期识别\n")},
        {"Paper_magazine", str("环境科学学报\n")},
        {"Paper_nation", str("\t")},
        {"Paper_kind", str("{Down}\t")},  // 中文版核心期刊
        {"Paper_issncn", str("0253-2468\n")},
        {"Paper_date", str("20140315\t")},
        {"Paper_author", str("李明 王芳\n")},
        {"Paper_bianhao", str("2014,34(3):512-518\n")},
        {"Paper_gene", str("1.2\n")},
        {"Paper_number", str("1\n")},
        {"Paper_SCI", str("\t")},
        {"Paper_EI", str("{Space}\t")},
        {"Paper_EInumber", str("20141501234567\t")},
        {"Paper_ISTP", str("\t")},
        {"Paper_label", str("{Space}\t")},
        {"Paper_degree", str("\t")},
        {"paper_cite", str("{Space}\t")},
        // The self-citations follow the box; the citations by others stand before it.
        {"Paper_citenumber2", str("0{Shift+Tab}{Shift+Tab}{Shift+Tab}{Shift+Tab}")},
        {"Paper_citenumber1", str("3\t\t\t\t\t")},  // past the boxes set before, to 确定
        {"Paper_ok", str("{Space}")},

        {"GridMidPaper_Add", str("{Space}")},
        {"Paper_name", str("Sensor fusion for early warning in water networks\n")},
        {"Paper_magazine", str("Water Research\n")},
        {"Paper_nation", str("{Space}\t")},
        {"Paper_language", str("{Down}\t")},  // 英语
        {"Paper_issncn", str("0043-1354\n")},
        {"Paper_date", str("20140420\t")},
        {"Paper_author", str("{paste:Li M, Wang F, Zhou J}\n")},
        {"Paper_bianhao", str("2014,52:101-110\n")},
        {"Paper_gene", str("5.5\n")},
        {"Paper_number", str("1\n")},
        {"Paper_SCI", str("{Space}\t")},
        {"Paper_SCInumber", str("\t")},  // left for later
        {"Paper_EI", str("\t")},
        {"Paper_ISTP", str("{Space}\t")},
        {"Paper_ISTPnumber", str("000339876500021\t")},
        {"Paper_label", str("{Space}\t")},
        {"Paper_degree", str("\t")},
        {"paper_cite", str("\t")},
        {"Paper_ok", str("{Space}")},  // refused: the SCI number is missing, and the focus goes there
        {"Paper_SCInumber", str("000334567800012\t")},
        {"Paper_ok", str("{Space}")},

        // Meeting papers: one in the proceedings given in a group, one an invited talk.
        {"GridMidMeeting", str("\t")},
        {"GridMidMeeting_Add", str("{Space}")},
        {"Meeting_title", str("供水管网水质在线预警\t")},
        {"Meeting_firstauthor", str("李明\t")},
        {"Meeting_name", str("全国给水排水学术年会\t")},
        {"Meeting_scale", str("全国性\t")},
        {"Meeting_place", str("上海\t")},
        {"Meeting_date", str("20131018\t")},
        {"Meeting_authorunit", str("Velmora理工大学\t")},
        {"Meeting_havenote", str("{Space}\t")},
        {"Meeting_embodynote", str("{Space}\t")},
        {"Meeting_number", str("1\t")},
        {"Meeting_property", str("{Down}{Down}\t")},  // 国内
        {"Meeting_note", str("年会论文集\t")},
        {"Meeting_publishunit", str("中国建筑工业出版社\t")},
        {"Meeting_publishdate", str("20131220\t")},
        {"Meeting_label", str("{Space}\t")},
        {"Meeting_mainunit", str("中国土木工程学会\t")},
        {"Meeting_teyao", str("\t")},
        {"Meeting_fenzu", str("{Space}\t")},
        {"Meeting_ok", str("{Space}")},

        {"GridMidMeeting_Add", str("{Space}")},
        {"Meeting_title", str("Early warning of contamination events in water networks\t")},
        {"Meeting_firstauthor", str("王芳\t")},
        {"Meeting_name", str("国际水协会水质大会\t")},
        {"Meeting_scale", str("国际性\t")},
        {"Meeting_place", str("新加坡\t")},
        {"Meeting_date", str("20140512\t")},
        {"Meeting_authorunit", str("Velmora理工大学\t")},
        {"Meeting_havenote", str("\t")},
        {"Meeting_embodynote", str("\t")},
        {"Meeting_number", str("2\t")},
        {"Meeting_property", str("{Down}\t")},  // 国际
        {"Meeting_note", str("\t")},
        {"Meeting_publishunit", str("\t")},
        {"Meeting_publishdate", str("{Ctrl+A}{Del}\t")},
        {"Meeting_label", str("\t")},
        {"Meeting_mainunit", str("国际水协会\t")},
        {"Meeting_teyao", str("{Space}\t")},
        {"Meeting_fenzu", str("\t")},
        {"Meeting_ok", str("{Space}")},
        {"GridMidMeeting_Add", str("{Space}")},
        // Begun, then given up: Escape asks whether to (the box's No keeps it), and 取消 does.
        {"Meeting_title", str("草稿{Esc}")},
        {"Meeting_cancal", str("{Space}")},

        // Books.
        {"GridMidLiterature", str("\t")},
        {"GridMidLiterature_Add", str("{Space}")},
        {"Literature_name", str("供水管网水质监测\t")},
        {"Literature_role", str("{Down}\t")},  // 主编
        {"Literature_companyaddress", str("北京\t")},
        {"Literature_number", str("1\t")},
        {"Literature_ISBN", str("978-7-03-041234-6\t")},
        {"Literature_company", str("科学出版社\t")},
        {"Literature_firstauthor", str("李明\t")},
        {"Literature_kind", str("{Down}{Down}{Down}\t")},  // 编著
        {"Literature_date", str("2014\t")},
        {"Literature_quantity", str("1000\t")},
        {"Literature_page", str("260\t")},
        {"Literature_ok", str("{Space}")},

        {"GridMidLiterature_Add", str("{Space}")},
        {"Literature_name", str("城市水环境监测技术\t")},
        {"Literature_role", str("{Down}{Down}\t")},  // 编委
        {"Literature_companyaddress", str("上海\t")},
        {"Literature_number", str("3\t")},
        {"Literature_ISBN", str("{paste:978-7-5608-5432-1}\t")},
        {"Literature_company", str("同济大学出版社\t")},
        {"Literature_firstauthor", str("周建华\t")},
        {"Literature_kind", str("{Alt+Down}{Down}{Enter}\t")},  // the list opens marking 独著: 合著
        {"Literature_date", str("2013\t")},
        {"Literature_quantity", str("2000\t")},
        {"Literature_page", str("312\t")},
        {"Literature_ok", str("{Space}")},

        // Other funding; Enter moves on in its edits. The second period has no end yet.
        {"GridMidOtherImburse", str("\t")},
        {"GridMidOtherImburse_Add", str("{Space}")},
        {"AfterImburse_name", str("管网水质在线监测关键技术研究\n")},
        {"AfterImburse_type", str("{Down}{Down}{Down}{Down}{Down}{Down}\t")},  // 国家自然科学基金面上项目
        {"AfterImburse_applyer", str("李明\n")},
        {"AfterImburse_firstunit", str("Velmora理工大学\n")},
        {"AfterImburse_chargeunit", str("国家自然科学基金委员会\n")},
        {"AfterImburse_totalfee", str("80\n")},
        {"AfterImburse_imbursefee", str("80\n")},
        {"AfterImburse_begindate", str("201401\t")},
        {"AfterImburse_enddate", str("201712\t")},
        {"AfterImburse_ok", str("{Space}")},

        {"GridMidOtherImburse_Add", str("{Space}")},
        {"AfterImburse_name", str("供水管网漏损控制示范\n")},
        {"AfterImburse_type", str("{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}\t")},  // Velmora市各类科技计划
        {"AfterImburse_applyer", str("刘洋\n")},
        {"AfterImburse_firstunit", str("Velmora市水务科学研究院\n")},
        {"AfterImburse_chargeunit", str("Velmora市科学技术委员会\n")},
        {"AfterImburse_totalfee", str("50\n")},
        {"AfterImburse_imbursefee", str("20\n")},
        {"AfterImburse_begindate", str("201307\t")},
        {"AfterImburse_enddate", str("\t")},
        {"AfterImburse_ok", str("{Space}")},

        // Graduates, results, benefits and the year's effects.
        {"EDMidPostdoctor", str("0\n")},
        {"EDMidDoctor", str("1\n")},
        {"EDMidMaster", str("2\n")},
        {"CBMidFruit1", str("{Space}\t")},
        {"CBMidFruit2", str("\t")},
        {"CBMidFruit3", str("{Space}\t")},
        {"EDMidBenefit1", str("120\n")},
        {"EDMidBenefit2", str("15\n")},
        {"EDMidBenefit3", str("0\n")},
        {"EDMidBenefit4", str("18\n")},
        {"EDMidBenefit5", str("2.5\n")},
        {"EDMidBenefit6", str("0\n")},
        {"EDMidBenefit7", str("0\n")},
        {"EDMidBenefit8", str("3\n")},
        {"EDMidBenefit9", str("0\t")},
        {"MMMidEffect", str("建成示范区在线监测网络，\n预警模型在两次管网事件中提前报警。\t")},
    });
    // A script counts as one visit even when it moves the focus several times: controls crossed
    // inside it use up no entry and are not recorded in the order. In the first paper,
    // Paper_citenumber2 goes back four stops to Paper_citenumber1, whose five Tabs then run over
    // Paper_label, Paper_degree, paper_cite and Paper_citenumber2 to Paper_ok. So the second
    // "{Space}" of Paper_label is still there for the second paper; spent on the way, it would
    // have unticked the first paper's box. TBnew ends the walk and gets no key.
    walk.until("TBnew");
    // Catches a program that took another path than the script meant, even if the walk reached its
    // end. If the second paper were accepted without its SCI number, the second visit of
    // Paper_SCInumber and the third of Paper_ok would be left over, and both names would be
    // reported. The opposite case goes unnoticed here: a control visited more often than planned
    // just gets a Tab. A control is named once, however many of its visits are left.
    EXPECT_TRUE(walk.undone().isEmpty()) << walk.undone().join(u' ').toStdString();
    // Adds to the check above the fields that have no entry in the table, such as EDMidMinus3 to
    // EDMidMinus6, which the walk passes with its default Tab. It also shows that the blocks
    // opened on the way can be entered: EDMidPreapplyer takes the focus after CBMidPeopleVary is
    // ticked. Only the fact of a visit is tested, not its place in the order. A field added to the
    // page goes unchecked until it is listed in kFields.
    for (const char* field : kFields)
        EXPECT_TRUE(walk.reached(QString::fromLatin1(field))) << field << " never had the focus";
    // Seven column names and the rows 1 to 6 make 42 controls, from EDMidAddname1 to
    // CBoxMidAddArds6. The script fills rows 1 and 2 only; rows 3 to 6 are passed by Tab and must
    // still take the focus. Being empty, they leave nothing in the file: the expected lines know
    // addmembers[1] and addmembers[2] and no more. The message joins column and row into the
    // control's full name.
    for (const char* column : kMemberColumns)
        for (int row = 1; row <= 6; ++row)
            EXPECT_TRUE(walk.reached(QString::fromLatin1(column) + QString::number(row))) << column << row;
    // The empty suffix stands for the grid itself, so five grids give 20 names. It is needed
    // because reached() compares whole names: a visit to GridMidPaper_Add doesn't count as one to
    // GridMidPaper. The change and delete buttons of the last four grids are proved reachable here
    // alone, as the table has no entry for them and undone() can't miss them.
    for (const char* grid : kRecordGrids)
        for (const char* suffix : {"", "_Add", "_Change", "_Delete"})
            EXPECT_TRUE(walk.reached(QString::fromLatin1(grid) + QString::fromLatin1(suffix))) << grid << suffix;
    // No single record would reach all of these. In the paper dialog the script gives Paper_kind,
    // Paper_EInumber and the two citation counts to the first paper, and Paper_language,
    // Paper_SCInumber and Paper_ISTPnumber to the second. Each control listed has an entry in the
    // table, so undone() covers it as well; this loop guards against an entry being dropped from
    // the table, which undone() can't see. Keep both papers, or some equal mix, when changing the
    // records.
    for (const char* control : kDialogControls)
        EXPECT_TRUE(walk.reached(QString::fromLatin1(control))) << control << " never had the focus";
    // Only what the walk provoked: the delete's question, the check of the second paper and the
    // question over the draft given up.
    EXPECT_EQ(dialogs->messageTexts(),
              (QStringList{str("您确认删除当前的专利“水质采样器固定支架”吗！"), str("论文被SCI收录，但没填写收录号！"),
                           str("放弃在本窗口中填写的内容吗？")}));

    // One path serves twice: as the answer to the save's file question and as the archive that
    // savedTexts opens at the end, so what is compared is what this save wrote. It is read as a
    // ZIP archive whose .xml member holds the page.
    const QString zip = out.filePath(QStringLiteral("annual.zip"));
    // Forgets the three messages of the walk, which would otherwise stand before the save's own
    // and break the comparison with a single text below. It must stay after the check of those
    // three, or that check would find nothing. The acceptance test has no such line because its
    // walk is expected to raise no message.
    dialogs->shown.clear();
    // The path must be waiting before the command is sent: the save asks for it while the keys are
    // being handled, and the test gets control back only afterwards.
    dialogs->fileAnswers << zip;
    // The keys start from TBnew, where the walk left the focus without pressing anything. The last
    // field, MMMidEffect, has therefore been left by its Tab before the document is saved, as it
    // would be by a clerk who finishes the page first.
    menukeys::command({Qt::Key_F, Qt::Key_S});  // 文件 → 保存
    // The comparison is with the whole list, so the message of success must be the only one. A
    // warning about a missing or badly filled field would fail the test here even if the file were
    // written after it.
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
    // Every element of the file, in the page's order (compared in path order).
    QStringList expected = {
        "year1=2013",
        "year2=2014",
        "ID=QN2013-0042",
        "name=城市供水管网水质异常的早期预警方法研究",
        "kind=Sorvane计划青年基金项目",
        "begindate=2013-04",
        "enddate=2016-03",
        "applyer=李明",
        "unit=Velmora理工大学",
        "tel=022-27401234",
        "date=2014-05-28",
        "do=较合同计划进度提前",
        "adjust=y",
        "pause=n",
        "check=n",
        "fee1=8",
        "fee2=0",
        "fee3=6",
        "fee4=0",
        "fee5=2",
        "fee6=0",
        "fee11=7.5",
        "fee22=0.5",
        "fee33=5",
        "fee44=0",
        "fee55=2",
        "fee66=0",
        "bankID=0302000109004567890",
        "bankunit=Velmora理工大学财务处",
        "peoplevary=y",
        "preapplyer=李明",
        "nowapplyer=王芳",
        "minus1=刘洋",
        "minus2=陈静",
        "minus3=",
        "minus4=",
        "minus5=",
        "minus6=",
        "addmembers[1]/name=赵雪",
        "addmembers[1]/sex=女",
        "addmembers[1]/age=25",
        "addmembers[1]/unit=Velmora理工大学",
        "addmembers[1]/id=120104199101011223",
        "addmembers[1]/degree=硕士学位",
        "addmembers[1]/ards=助理研究员",
        "addmembers[2]/name=孙浩",
        "addmembers[2]/sex=男",
        "addmembers[2]/age=29",
        "addmembers[2]/unit=Velmora市供水集团",
        "addmembers[2]/id=120105198902021211",
        "addmembers[2]/degree=博士学位",
        "addmembers[2]/ards=工程师",
        "bankIDvary=y",
        "prebankID=0302000109000000001",
        "prebankunit=Velmora理工大学",
        "nowbankID=0302000109004567890",
        "nowbankunit=Velmora理工大学财务处",
        "importantreportvary=y",
        "importantreport=新增研究人员两名，经费账号改为财务处账号。",
        // The first patent deleted: the others renumbered.
        "patent[1]/sequencenumber=1",
        "patent[1]/name=管网水质异常预警方法",
        "patent[1]/nation=中国",
        "patent[1]/kind=发明专利",
        "patent[1]/inventor=李明",
        "patent[1]/applyer=Velmora理工大学",
        "patent[1]/applynumber=201310001234.5",
        "patent[1]/publicnumber=CN103512345A",
        "patent[1]/passnumber=",
        "patent[1]/state=受理",
        "patent[1]/applydate=2013-11-02",
        "patent[1]/publicdate=2014-05-07",
        "patent[1]/passdate=",
        "patent[2]/sequencenumber=2",
        "patent[2]/name=多参数水质传感装置",
        "patent[2]/nation=中国",
        "patent[2]/kind=实用新型",
        "patent[2]/inventor=王芳，李明",
        "patent[2]/applyer=Velmora理工大学",
        "patent[2]/applynumber=201320005678.9",
        "patent[2]/publicnumber=CN203456789U",
        "patent[2]/passnumber=ZL201320005678.9",
        "patent[2]/state=授权",
        "patent[2]/applydate=2013-12-01",
        "patent[2]/publicdate=2014-03-12",
        "patent[2]/passdate=2014-03-12",
        "paper[1]/sequencenumber=1",
        "paper[1]/name=管网水质异常的早期识别",
        "paper[1]/magazine=环境科学学报",
        "paper[1]/nation=中国",
        "paper[1]/kind=中文版核心期刊",
        "paper[1]/date=2014-03-15",
        "paper[1]/author=李明 王芳",
        "paper[1]/bianhao=2014,34(3):512-518",
        "paper[1]/ISSN=0253-2468",
        "paper[1]/number=1",
        "paper[1]/gene=1.2",
        "paper[1]/embody=EI ",
        "paper[1]/embodynumber=20141501234567 ",
        "paper[1]/cite1=3",
        "paper[1]/cite2=0",
        "paper[1]/label=是",
        "paper[1]/degree=否",
        "paper[2]/sequencenumber=2",
        "paper[2]/name=Sensor fusion for early warning in water networks",
        "paper[2]/magazine=Water Research",
        "paper[2]/nation=外国",
        "paper[2]/kind=英语",
        "paper[2]/date=2014-04-20",
        "paper[2]/author=Li M, Wang F, Zhou J",
        "paper[2]/bianhao=2014,52:101-110",
        "paper[2]/ISSN=0043-1354",
        "paper[2]/number=1",
        "paper[2]/gene=5.5",
        "paper[2]/embody=SCI ISTP ",
        "paper[2]/embodynumber=000334567800012 000339876500021 ",
        "paper[2]/cite1=无",
        "paper[2]/cite2=无",
        "paper[2]/label=是",
        "paper[2]/degree=否",
        // Two patents applied for (an invention, a utility model), the utility model granted;
        // two papers (one abroad), indexed three times, cited 3 times; two talks.
        "number1=2",
        "number2=1",
        "number3=1",
        "number4=0",
        "number5=1",
        "number6=0",
        "number7=1",
        "number8=0",
        "number9=2",
        "number10=1",
        "number11=1",
        "number12=3",
        "number13=3",
        "number14=2",
        "meeting[1]/sequencenumber=1",
        "meeting[1]/title=供水管网水质在线预警",
        "meeting[1]/firstauthor=李明",
        "meeting[1]/authorunit=Velmora理工大学",
        "meeting[1]/number=1",
        "meeting[1]/name=全国给水排水学术年会",
        "meeting[1]/date=2013-10-18",
        "meeting[1]/place=上海",
        "meeting[1]/property=国内",
        "meeting[1]/scale=全国性",
        "meeting[1]/mainunit=中国土木工程学会",
        "meeting[1]/note=年会论文集",
        "meeting[1]/embodynote=是",
        "meeting[1]/publishunit=中国建筑工业出版社",
        "meeting[1]/publishdate=2013-12-20",
        "meeting[1]/label=是",
        "meeting[1]/teyao=否",
        "meeting[1]/fenzu=是",
        "meeting[2]/sequencenumber=2",
        "meeting[2]/title=Early warning of contamination events in water networks",
        "meeting[2]/firstauthor=王芳",
        "meeting[2]/authorunit=Velmora理工大学",
        "meeting[2]/number=2",
        "meeting[2]/name=国际水协会水质大会",
        "meeting[2]/date=2014-05-12",
        "meeting[2]/place=新加坡",
        "meeting[2]/property=国际",
        "meeting[2]/scale=国际性",
        "meeting[2]/mainunit=国际水协会",
        "meeting[2]/note=无",
        "meeting[2]/embodynote=无",
        "meeting[2]/publishunit=",
        "meeting[2]/publishdate=",
        "meeting[2]/label=无",
        "meeting[2]/teyao=是",
        "meeting[2]/fenzu=否",
        "literature[1]/sequencenumber=1",
        "literature[1]/name=供水管网水质监测",
        "literature[1]/ISBN=978-7-03-041234-6",
        "literature[1]/firstauthor=李明",
        "literature[1]/role=主编",
        "literature[1]/number=1",
        "literature[1]/kind=编著",
        "literature[1]/date=2014",
        "literature[1]/company=科学出版社",
        "literature[1]/companyaddress=北京",
        "literature[1]/page=260",
        "literature[1]/quantity=1000",
        "literature[2]/sequencenumber=2",
        "literature[2]/name=城市水环境监测技术",
        "literature[2]/ISBN=978-7-5608-5432-1",
        "literature[2]/firstauthor=周建华",
        "literature[2]/role=编委",
        "literature[2]/number=3",
        "literature[2]/kind=合著",
        "literature[2]/date=2013",
        "literature[2]/company=同济大学出版社",
        "literature[2]/companyaddress=上海",
        "literature[2]/page=312",
        "literature[2]/quantity=2000",
        "otherimburse[1]/sequencenumber=1",
        "otherimburse[1]/name=管网水质在线监测关键技术研究",
        "otherimburse[1]/type=国家自然科学基金面上项目",
        "otherimburse[1]/applyer=李明",
        "otherimburse[1]/firstunit=Velmora理工大学",
        "otherimburse[1]/totalfee=80",
        "otherimburse[1]/imbursefee=80",
        "otherimburse[1]/chargeunit=国家自然科学基金委员会",
        "otherimburse[1]/beginandenddate=2014-01至2017-12",
        "otherimburse[2]/sequencenumber=2",
        "otherimburse[2]/name=供水管网漏损控制示范",
        "otherimburse[2]/type=Velmora市各类科技计划",
        "otherimburse[2]/applyer=刘洋",
        "otherimburse[2]/firstunit=Velmora市水务科学研究院",
        "otherimburse[2]/totalfee=50",
        "otherimburse[2]/imbursefee=20",
        "otherimburse[2]/chargeunit=Velmora市科学技术委员会",
        "otherimburse[2]/beginandenddate=2013-07至",
        "postdoctor=0",
        "doctor=1",
        "master=2",
        "fruit=鉴定成果 登记成果 ",
        "benefit1=120",
        "benefit2=15",
        "benefit3=0",
        "benefit4=18",
        "benefit5=2.5",
        "benefit6=0",
        "benefit7=0",
        "benefit8=3",
        "benefit9=0",
        "effect=建成示范区在线监测网络，\n预警模型在两次管网事件中提前报警。",
    };
    // savedTexts returns its lines in the order of a QMap keyed by path, so the expected ones are
    // sorted by the part before the first "=" only. Sorting whole lines would give another order:
    // "=" comes after the digits, so "fee11=7.5" would go before "fee1=8", while by path "fee1"
    // comes before "fee11". Numbers are compared as text, hence number10 before number2. New lines
    // can thus be added above wherever they stand on the page.
    std::sort(expected.begin(), expected.end(),
              [](const QString& a, const QString& b) { return a.section(u'=', 0, 0) < b.section(u'=', 0, 0); });
    // Equality of the lists works both ways: an element missing, added or changed fails the test.
    // Empty elements count too, such as "minus3=", and so do the spaces that end "EI " and "SCI
    // ISTP ". The fourteen totals were not typed, so they test the program's counting: number12 is
    // 3 from one EI entry in the first paper and SCI and ISTP in the second. The numbers in
    // brackets depend on there being two records of a kind; with a single patent its path would
    // read "patent/name".
    EXPECT_EQ(tour::savedTexts(zip), expected);
}

}  // namespace
