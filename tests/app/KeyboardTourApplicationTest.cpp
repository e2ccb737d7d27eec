// An application made by the keyboard alone: from the new-document command to the save,
// every key goes where the keyboard sends it, every field, grid and list of the page is reached
// and stands in view when it gets the focus, going back over the page changes nothing, and the
// saved file holds what was typed.
#include "KeyboardTour.h"
#include "KeyboardWindow.h"
#include "MenuKeys.h"

#include <QRegularExpression>
#include <QTableView>

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

// The fields of the page, as its description lists them: every control that takes the focus
// (the disabled acceptance number, the birthday and age the identity number gives, and the
// labels do not).
const char* const kFields[] = {
    "EDkind", "EDguideID", "EDtitle", "EDapplyer", "EDunit", "EDaddress", "EDpostcode", "EDtelephone",
    "EDcounit", "EDchargedept", "FMEapplydate", "EDtitle2", "EDenglishtitle", "EDkind2", "CBoxproperty",
    "MEbegindate", "MEenddate", "CHBIf_Export", "CHBParryExpert", "CBoxTechDomain", "CHBCorperate", "EDcoWith",
    "CBoxDomain", "CBoxPhase", "CBoxTechOrigin", "CBoxMainAdvantage", "EDguidename", "EDguideID2", "EDsubject1",
    "EDsubject1_code1", "EDsubject2", "EDsubject1_code2", "CHBPreImburse1", "CHBPreImburse2", "CHBPreImburse3",
    "CHBPreImburse4", "CHBPreImburse5", "CHBPreImburse6", "CHBPreImburse7", "EDapplyer2", "CBoxsex", "CHBsoldier",
    "CHBforeigner", "EDIDcard", "CBoxdegree", "CBoxards", "CBoxfolk", "EDdegreeyear", "EDdegreecollege",
    "EDmajorfield", "EDduty", "EDpassword", "EDOtherItem", "GridAbroad", "EDhomephone", "EDunitphone",
    "EDlabphone", "EDmobile", "EDemail2", "EDselfhomepage", "EDunitName", "EDyuanXi", "EDunitadd",
    "EDunitpostcode", "EDCorporation", "CBoxEnroll", "CBoxSystem1", "EDlinkman", "EDlinkphone", "EDlinkemail",
    "CBoxunitproperty", "EDchargeunit", "EDunitID", "EDbank", "EDbankID", "CBoxStyle", "CBoxSize",
    "CHBIf_Institu", "CHBIf_stavrel", "EDEnrollFund", "EDTotalFund", "EDFundPercent", "EDLastyearEarning",
    "EDLastyearGain", "EDResearchInstitution", "EDResearchPercent", "GridCounitCondition", "EDkeywords1",
    "EDkeywords2", "EDkeywords3", "EDkeywords4", "EDkeywords5", "Mmcontent", "Mmproduction", "MMConfirmAim",
    "MMBaseAndCondition", "MMTotalAim", "MMPreBenefit", "MMOtherExplain", "GridPerson", "EDtotalnum",
    "EDdoctor", "EDmaster", "EDondoctor", "EDonmaster", "EDAbroadNumber", "EDfullhigh", "EDhalfhigh", "EDmid",
    "EDlow", "EDother", "EDyear1", "EDyear2", "EDyear3", "EDyear4", "Gridbudget", "Gridbudgetdetail",
    "MmEspecialInfo", "GridEquipDetail", "EDunit3", "EDbank3", "EDbankID3", "Mmkeyproblem", "EDsampleKind",
    "EDsamplenum", "EDsamplecontent", "EDswatchKind", "EDswatchnum", "EDswatchcontent", "EDcommKind",
    "EDcommnum", "EDcommcontent", "EDwaynum", "EDwaycontent", "EDpatentA1", "EDpatentG1", "EDpatentA2",
    "EDpatentG2", "EDpatentA3", "EDpatentG3", "EDnormalmag", "EDnormalsubject", "EDcoremag", "EDcoresubject",
    "EDSCInum", "EDEInum", "EDISTPnum", "EDPostdoctor1", "EDDoctor1", "EDMaster1", "EDPreNumber4",
    "EDPreNumber7", "EDPreNumber5", "EDPreNumber9", "EDPreNumber10", "EDPreNumber11", "MMGainFruit",
    "MMTechnicTarget", "GridPlan", "Mminnovate", "Mmfoundation", "Mmcondition", "GridTeamCondition",
    "GridOtherNature", "MmInfo", "GridOtherProject", "MmoInfo", "EDannex1", "EDannex2", "EDannex3", "EDannex4",
    "EDannex5", "EDannex6", "EDannex7", "EDannex8", "EDannex9", "EDannex10",
};

// The lists and editors the walk works besides the fields.
const char* const kHelpers[] = {
    "TVcode",           // the code list of 指南代码, 学科 and 上级单位
    "CLBotherInfo",     // 其他人才情况
    "CBoxUnitProperty1", "CBoxmembersex", "CBoxmemberards", "CBoxmemberdegree",  // lists over cells
    "chargeorjoin", "CBoxState1", "chargeorjoin2", "CBoxState2",
    "Memo1",  // the curricula's larger editor
};

// Every element the walk gave a text, as "path=text" in page order; every other element of
// the saved application is empty (GUIDstr, the companion file's name, is checked apart).
const char* const kSaved[] = {
    // The cover.
    "kind=青年项目", "guideID=K01 ", "guidename=水污染控制与水资源保护", "title=城市供水管网水质异常的早期预警方法研究",
    "applyer=李明", "unit=Velmora理工大学", "address=Velmora市东城区学府路8号", "postcode=300072",
    "telephone=022-27401234", "counit=Velmora市水务科学研究院", "chargedept=Velmora市教育委员会",
    "applydate=2014-09-30", "version=1",
    // The project.
    "englishtitle=Early warning of water quality anomalies in urban water distribution networks",
    "property=A.应用基础研究", "begindate=2015-04", "enddate=2018-03", "if_export=n", "parryExpert=y",
    "techdomain=资源与环境", "corperate=y", "cowith=德国", "domain=环境与资源", "phase=应用基础研究",
    "techorigin=自有", "mainadvantage=社会效益显著", "subject1=水利科学与海洋工程", "subject1_code1=E09 ",
    "subject2=分析化学", "subject1_code2=B05 ", "preimburse=国家自然科学基金 Velmora市应用基础研究计划 ",
    // The applicant; birthday and age follow the identity number.
    "sex=男", "soldier=n", "foreigner=n", "IDcard=120101198405123016", "degree=博士学位", "ards=副教授",
    "folk=汉族", "birthday=1984-05", "applyerage=30", "degreeyear=2011", "degreecollege=海滨大学",
    "majorfield=水环境监测", "duty=系副主任", "password=Lm#2014pw", "otheritem=博士生导师、硕士生导师",
    "abroad[1]/abroadcountry=德国", "abroad[1]/goabroaddate=2010-09-01", "abroad[1]/comedate=2011-08-31",
    "abroad[1]/abroadreason=访问学者",
    "abroad[2]/abroadcountry=荷兰", "abroad[2]/goabroaddate=2012-03-01", "abroad[2]/comedate=2012-06-30",
    "abroad[2]/abroadreason=合作研究",
    "abroad[3]/abroadcountry=美国", "abroad[3]/goabroaddate=2014-01-05", "abroad[3]/comedate=2014-02-05",
    "abroad[3]/abroadreason=学术会议",
    "homephone=022-23456789", "unitphone=022-27401234", "labphone=022-27405678", "mobile=13902123456",
    "emails=liming@vut.edu.cn", "selfhomepage=http://env.vut.edu.cn/liming",
    // The institution; the bank account and its holder come with 上级单位.
    "yuanxi=环境科学与工程学院", "unitadd=Velmora市东城区学府路8号", "unitpostcode=300072", "corporation=王建国",
    "enroll=东城区", "system=教育系统", "unitproperty=A.高校", "linkman=张华", "linkphone=022-27409999",
    "linkemail=kjc@vut.edu.cn", "chargeunit=Velmora理工大学", "unitID=GX02 ", "bank=中国工商银行Velmora市高新支行",
    "bankID=3100020209024530118 ", "unitName=Velmora理工大学", "style=无", "size=年销售收入500万以下",
    "if_institu=y", "if_stavrel=n", "enrollfund=0", "totalfund=356000", "fundpercent=21", "lastyearearning=0",
    "lastyeargain=0", "researchinstitution=城市水环境研究中心", "researchpercent=0",
    "counitcondition[1]/counitname=Velmora市水务科学研究院", "counitcondition[1]/counitadd=河滨路1号",
    "counitcondition[1]/copostcode=300010", "counitcondition[1]/colinkman=赵刚",
    "counitcondition[1]/colinkphone=23331234", "counitcondition[1]/colinkemail=zhaogang@vwri.cn",
    "counitcondition[1]/counitproperty=E.科研院所", "counitcondition[1]/cochargeunit=Velmora市水务局",
    "counitcondition[1]/cotask=示范区数据与现场试验",
    "counitcondition[2]/counitname=Velmora市供水集团", "counitcondition[2]/counitadd=滨江道12号",
    "counitcondition[2]/copostcode=300020", "counitcondition[2]/colinkman=孙丽",
    "counitcondition[2]/colinkphone=23335678", "counitcondition[2]/colinkemail=sunli@vwater.cn",
    "counitcondition[2]/counitproperty=B.企业", "counitcondition[2]/cochargeunit=Velmora市国资委",
    "counitcondition[2]/cotask=在线仪器安装与运行维护",
    "keywords[1]=供水管网", "keywords[2]=水质预警", "keywords[3]=多源数据", "keywords[4]=机器学习", "keywords[5]=韧性",
    "content=研究供水管网多源监测数据的融合方法，建立水质异常的早期识别模型。",
    "production=水质异常预警模型一套，学术论文五篇。", "confirmaim=提高城市供水水质事件的发现速度。",
    "baseandcondition=课题组已积累示范区三年的在线监测数据，\n拥有水质分析实验室。",
    "totalaim=建立可在线运行的管网水质早期预警方法。", "prebenefit=成果可用于城市供水企业的日常调度。",
    "otherexplain=知识产权归申请单位所有。",
    // The members and what the page counts of them (副教授 high, 讲师 and 工程师 middle).
    "mainTeamer[1]/tname=王芳", "mainTeamer[1]/tidcard=120101198701011244", "mainTeamer[1]/tsex=女",
    "mainTeamer[1]/tage=27", "mainTeamer[1]/tards=讲师", "mainTeamer[1]/tdegree=博士学位",
    "mainTeamer[1]/tfield=水文学", "mainTeamer[1]/tunit=Velmora理工大学", "mainTeamer[1]/tabroadcoun=美国",
    "mainTeamer[1]/tcomedate=2013", "mainTeamer[1]/tphone=13902120001", "mainTeamer[1]/temail=wangfang@vut.edu.cn",
    "mainTeamer[1]/twork=水力模型", "mainTeamer[1]/ttime=10",
    "mainTeamer[2]/tname=刘洋", "mainTeamer[2]/tidcard=120102198811021235", "mainTeamer[2]/tsex=男",
    "mainTeamer[2]/tage=26", "mainTeamer[2]/tards=工程师", "mainTeamer[2]/tdegree=硕士学位",
    "mainTeamer[2]/tfield=给水排水", "mainTeamer[2]/tunit=Velmora市水务科学研究院",
    "mainTeamer[2]/tphone=13902120002", "mainTeamer[2]/temail=liuyang@vwri.cn", "mainTeamer[2]/twork=现场试验",
    "mainTeamer[2]/ttime=8",
    "totalnum=3", "abroadnumber=2", "fullhigh=0", "halfhigh=1", "mid=2", "low=0", "other=0", "doctor=2",
    "master=1", "ondoctor=0", "onmaster=0",
    // The budget: its totals row first, the city's row third.
    "aunit=2015", "bunit=2016", "cunit=2017", "dunit=2018",
    "feebudget[1]/budgetsum=8", "feebudget[1]/aunit=6", "feebudget[1]/bunit=1", "feebudget[1]/cunit=1",
    "feebudget[1]/dunit=0",
    "feebudget[3]/budgetsum=6", "feebudget[3]/aunit=5", "feebudget[3]/bunit=0", "feebudget[3]/cunit=1",
    "feebudget[3]/dunit=0",
    "feebudget[5]/budgetsum=1", "feebudget[5]/aunit=1", "feebudget[5]/bunit=0", "feebudget[5]/cunit=0",
    "feebudget[5]/dunit=0",
    "feebudget[6]/budgetsum=1", "feebudget[6]/aunit=0", "feebudget[6]/bunit=1", "feebudget[6]/cunit=0",
    "feebudget[6]/dunit=0",
    "budgetdetail[1]/budgetmoney=8", "budgetdetail[1]/finance=6",
    "budgetdetail[2]/budgetmoney=2", "budgetdetail[2]/finance=1.5", "budgetdetail[2]/computeby=研究生劳务费",
    "budgetdetail[3]/budgetmoney=2.5", "budgetdetail[3]/finance=2",
    "budgetdetail[3]/computeby=在线监测仪器两台、流速仪一台",
    "budgetdetail[4]/budgetmoney=1.5", "budgetdetail[4]/finance=1.2", "budgetdetail[4]/computeby=试剂和耗材",
    "budgetdetail[5]/budgetmoney=0.5", "budgetdetail[5]/finance=0.3", "budgetdetail[5]/computeby=水样外送检测",
    "budgetdetail[7]/budgetmoney=0.6", "budgetdetail[7]/finance=0.4", "budgetdetail[7]/computeby=示范区调研",
    "budgetdetail[8]/budgetmoney=0.4", "budgetdetail[8]/finance=0.3", "budgetdetail[8]/computeby=学术会议",
    "budgetdetail[12]/budgetmoney=0.5", "budgetdetail[12]/finance=0.3", "budgetdetail[12]/computeby=按规定比例",
    "especiallyshow=设备费主要用于购置在线水质监测仪器。",
    // The equipment, its totals row last.
    "equipment[1]/equipID=1", "equipment[1]/equipname=多参数水质在线监测仪", "equipment[1]/equipunit=台",
    "equipment[1]/equipnum=2", "equipment[1]/equipprice=0.8", "equipment[1]/equipfee=1.6",
    "equipment[1]/equipremark=示范区安装",
    "equipment[2]/equipID=2", "equipment[2]/equipname=便携式流速仪", "equipment[2]/equipunit=台",
    "equipment[2]/equipnum=1", "equipment[2]/equipprice=0.4", "equipment[2]/equipfee=0.4",
    "equipment[3]/equipID=合计", "equipment[3]/equipfee=2",
    // 七 to 十二, the sums of the patents and papers.
    "keyproblem=多源异构监测数据的时空对齐。\n拟采用分层融合解决。", "sampleKind=1", "samplenum=2",
    "smplecontent=预警软件原型", "swatchKind=0", "swatchnum=0", "swatchcontent=无", "commKind=1", "commnum=1",
    "commcontent=预警工艺流程", "waynum=2", "waycontent=国内学术会议两次", "patentA1=2", "patentG1=1",
    "patentA2=1", "patentG2=1", "patentA3=0", "patentG3=0", "normalmag=3", "normalsubject=管网水质监测",
    "coremag=2", "coresubject=水质异常识别", "SCInum=2", "EInum=1", "ISTPnum=0", "postdoctor1=0", "doctor1=1",
    "master1=3", "prenumber1=3", "prenumber3=3", "prenumber4=0", "prenumber6=6", "prenumber8=5", "prenumber7=1",
    "prenumber5=1", "prenumber9=0", "prenumber10=0", "prenumber11=0",
    "gainfruit=形成管网水质早期预警方法及软件原型。", "technictarget=预警提前量不少于2小时，误报率低于5%。",
    "plan=文献调研，示范区监测方案设计$$$在线监测仪器安装与数据采集$$$多源数据融合方法研究$$$早期识别模型构建"
    "$$$示范区验证与模型改进$$$总结，撰写论文与结题报告",
    "innovate=首次将管网水力模型与水质在线数据联合用于异常的早期识别。",
    "foundation=申请人近五年发表相关论文八篇。\n已建成示范区监测网络。",
    "condition=实验室具备水质分析仪器和高性能计算服务器。",
    // 十三: the curricula; 王芳's awards were given up by 取消, 刘洋 has none yet.
    "teamoperation[1]/tname=李明", "teamoperation[1]/tknowledge=2002-2006 海滨大学 学士\n2006-2011 海滨大学 博士",
    "teamoperation[1]/tworkresume=2011年至今 Velmora理工大学 副教授",
    "teamoperation[1]/ttreatise=管网水质异常识别，《环境科学学报》，2013",
    "teamoperation[1]/tfruit=2013年Velmora市科技进步三等奖",
    "teamoperation[2]/tname=王芳", "teamoperation[2]/tknowledge=2005-2013 海滨大学 博士",
    "teamoperation[2]/tworkresume=2013年至今 Velmora理工大学 讲师",
    "teamoperation[2]/ttreatise=城市管网水力模型，《水利学报》，2014",
    "teamoperation[3]/tname=刘洋",
    // 十四, 十五.
    "otherNatureProject[1]/applyID=12JCQNJC05600", "otherNatureProject[1]/applytitle=管网余氯衰减规律研究",
    "otherNatureProject[1]/begindate=2012.04-2014.03", "otherNatureProject[1]/ischarge=负责",
    "otherNatureProject[1]/sustentfee=5", "otherNatureProject[1]/process=完成", "otherNatureProject[1]/state=已结题",
    "otherNatureProject[2]/applyID=13JCQNJC08100", "otherNatureProject[2]/applytitle=城市管网漏损检测方法研究",
    "otherNatureProject[2]/begindate=2013.04-2015.03", "otherNatureProject[2]/ischarge=参加",
    "otherNatureProject[2]/sustentfee=3", "otherNatureProject[2]/process=执行中",
    "otherNatureProject[2]/state=按计划进行",
    "info=正在承担的项目进展顺利，与本项目研究内容互补。",
    "otherProject[1]/oapplyid=国家自然科学基金", "otherProject[1]/oapplytitle=城市水系统韧性评估",
    "otherProject[1]/obegindate=2013.01-2016.12", "otherProject[1]/oischarge=参加",
    "otherProject[1]/osustentfee=80", "otherProject[1]/oprocess=执行中", "otherProject[1]/ostate=按计划",
    "otherProject[2]/oapplyid=Velmora市科技支撑计划", "otherProject[2]/oapplytitle=供水管网智能调度平台",
    "otherProject[2]/obegindate=2014.01-2015.12", "otherProject[2]/oischarge=参加",
    "otherProject[2]/osustentfee=40", "otherProject[2]/oprocess=执行中", "otherProject[2]/ostate=按计划",
    "oInfo=参加的国家基金项目按计划执行。",
    // 十六.
    "annex[1]=申请人博士学位证书复印件", "annex[2]=合作单位协议书", "annex[3]=代表性论文首页",
};

// The saved texts against kSaved: the lines written there, and nothing else but empty elements.
void expectSaved(const QStringList& saved) {
    QStringList expected;
    for (const char* line : kSaved)
        expected << str(line);
    QStringList unexpected;
    bool companion = false;
    for (const QString& line : saved) {
        static const QRegularExpression guid(
            QStringLiteral("^GUIDstr=申请书-李明-[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\.docx$"));
        if (line.startsWith(QLatin1String("GUIDstr=")))
            companion = guid.match(line).hasMatch();
        else if (!expected.removeOne(line) && !line.endsWith(u'='))
            unexpected << line;
    }
    EXPECT_TRUE(companion) << "the companion file is not named as a new application's";
    EXPECT_TRUE(expected.isEmpty()) << "not saved: " << expected.join(u'|').toStdString();
    EXPECT_TRUE(unexpected.isEmpty()) << "saved but never typed: " << unexpected.join(u'|').toStdString();
}

// True when the window shows the whole of `rect` (in w's coordinates): within every parent,
// under no sibling standing above w or one of its parents.
bool wholeInView(const QWidget* w, const QRect& rect) {
    const QRect whole = rect.translated(w->mapTo(w->window(), QPoint(0, 0)));
    QRegion shown(whole);
    for (const QWidget* at = w; at->parentWidget(); at = at->parentWidget()) {
        const QWidget* parent = at->parentWidget();
        shown &= QRect(parent->mapTo(w->window(), QPoint(0, 0)), parent->size());
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(at) + 1; i < siblings.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings[i]);
            if (above && above->isVisible() && !above->isWindow())
                shown -= QRect(above->mapTo(w->window(), QPoint(0, 0)), above->size());
        }
    }
    return shown == QRegion(whole);
}

// True when the screen shows where the keys go: the control holding the focus (its top
// part where it is taller than the view), or a grid's current cell.
bool focusShown() {
    const QWidget* w = QApplication::focusWidget();
    if (!w)
        return false;
    for (const QWidget* g = w; g; g = g->parentWidget())
        if (auto* grid = qobject_cast<const QTableView*>(g); grid && grid->currentIndex().isValid())
            return wholeInView(grid->viewport(), grid->visualRect(grid->currentIndex()));
    return wholeInView(w, QRect(0, 0, w->width(), qMin(w->height(), 20)));
}

// Every control that had the focus at some moment, also inside a visit, and whether the
// screen showed it then, or showed a grid's cell when it became the current one.
class FocusLog {
public:
    explicit FocusLog(const QWidget& window) {
        QObject::connect(qApp, &QApplication::focusChanged, &context_, [this](QWidget*, QWidget* now) {
            seen_.insert(tour::controlOf(now));
            if (now && !focusShown())
                hidden_ << tour::controlOf(now);
        });
        for (QTableView* grid : window.findChildren<QTableView*>())
            QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, &context_,
                             [this, grid](const QModelIndex& cell) { currentCellMoved(*grid, cell); });
    }
    bool had(const char* control) const { return seen_.contains(QString::fromLatin1(control)); }
    // The controls (grid cells) that got the focus (became current) where the screen did not show them.
    const QStringList& hidden() const { return hidden_; }

private:
    void currentCellMoved(const QTableView& grid, const QModelIndex& cell) {
        const QWidget* focus = QApplication::focusWidget();
        if (focus && (focus == &grid || grid.isAncestorOf(focus)) && !focusShown())
            hidden_ << grid.objectName() + QStringLiteral(" %1,%2").arg(cell.row()).arg(cell.column());
    }

    QObject context_;
    QSet<QString> seen_;
    QStringList hidden_;
};

// Shift+Tab until the focus is in control; the controls the focus went through, in order.
QStringList shiftTabUntil(const char* control) {
    QStringList passed;
    for (int i = 0; i < 3000; ++i) {
        const QString here = tour::controlOf(QApplication::focusWidget());
        if (passed.isEmpty() || passed.last() != here)
            passed << here;
        if (here == QLatin1String(control))
            return passed;
        tour::keys(QStringLiteral("{Shift+Tab}"));
    }
    ADD_FAILURE() << control << " never reached going back: " << passed.join(u' ').toStdString();
    return passed;
}

TEST_F(KeyboardTour, AnApplicationFromItsCommandToItsSave) {
    startActive();
    menukeys::command({Qt::Key_F, Qt::Key_N, Qt::Key_A});  // 文件 → 新建个人项目文档 → 项目申请书
    const FocusLog focus(*window);
    tour::Walk walk({
        // The cover. 指南代码 from its list: K 环境科学与工程 opened, its first entry.
        {"EDguideID", str("{Enter}")},
        {"TVcode", str("{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Right}{Down}{Enter}")},
        {"EDguideID", str("\t")},
        {"EDtitle", str("城市供水管网水质异常的早期预警方法研究\t")},
        {"EDapplyer", str("李明\t")},
        {"EDunit", str("Velmora理工大学\t")},
        {"EDaddress", str("Velmora市东城区学府路8号\t")},
        {"EDpostcode", str("300027\t")},
        {"EDtelephone", str("{Shift+Tab}")},  // back to mend a slip
        {"EDpostcode", str("300072\t")},
        {"EDtelephone", str("022-27401234\t")},
        {"EDcounit", str("Velmora市水务科学研究院\t")},
        {"EDchargedept", str("Velmora市教育委员会\n")},  // Enter moves on as Tab does
        {"FMEapplydate", str("20140930\t")},

        // 一、基本信息: the project. A list's item is completed from its beginning.
        {"EDenglishtitle", str("Early warning of water quality anomalies in urban water distribution networks\t")},
        {"CBoxproperty", str("A\t")},
        {"CHBParryExpert", str("{Space}\t")},
        {"CBoxTechDomain", str("资源\t")},
        {"CHBCorperate", str("{Space}\t")},  // opens 合作国家
        {"EDcoWith", str("德国\t")},
        {"CBoxDomain", str("环境\t")},
        {"CBoxPhase", str("应用\t")},
        {"CBoxTechOrigin", str("自有\t")},
        {"CBoxMainAdvantage", str("社会\t")},
        // 所属学科 from the list: E 工程与材料科学部, its ninth entry; 相关学科 B05.
        {"EDsubject1", str("{F4}")},
        {"TVcode", str("{Down}{Down}{Down}{Down}{Right}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}")},
        {"EDsubject1", str("\t")},
        {"EDsubject2", str("{Alt+Down}")},
        {"TVcode", str("{Down}{Right}{Down}{Down}{Down}{Down}{Down}{Enter}")},
        {"EDsubject2", str("\t")},
        {"CHBPreImburse2", str("{Space}\t")},
        {"CHBPreImburse5", str("{Space}\t")},

        // The applicant.
        {"CBoxsex", str("男\t")},
        {"EDIDcard", str("120101198405123016\t")},
        {"CBoxdegree", str("博士\t")},
        {"CBoxards", str("副教授\t")},
        {"CBoxfolk", str("汉\t")},
        {"EDdegreeyear", str("2011\t")},
        {"EDdegreecollege", str("海滨大学\t")},
        {"EDmajorfield", str("水环境监测\t")},
        {"EDduty", str("系副主任\t")},
        {"EDpassword", str("Lm#2014pw\t")},
        {"CLBotherInfo", str("{End}{Up}{Up}{Space}{Up}{Space}\t")},  // 博士生导师, 硕士生导师
        // Stays abroad: Enter goes on from cell to cell, and on from the last one to a new row;
        // the second country pasted, dates typed with or without separators.
        {"GridAbroad", str("德国\n20100901\n2011-08-31\n访问学者\n{paste:荷兰}\n2012-03-01\n20120630\n合作研究\n"
                           "美国\n2014-01-05\n2014-02-05\n学术会议\n{Ctrl+Tab}")},
        {"EDhomephone", str("022-23456789\t")},
        {"EDlabphone", str("022-27405678\t")},
        {"EDmobile", str("13902123456\t")},
        {"EDemail2", str("liming@vut.edu.cn\t")},
        {"EDselfhomepage", str("http://env.vut.edu.cn/liming\t")},

        // The applicant's institution; 上级单位 from its list gives the bank account too.
        {"EDyuanXi", str("环境科学与工程学院\t")},
        {"EDCorporation", str("王建国\t")},
        {"CBoxEnroll", str("东城\t")},
        {"CBoxSystem1", str("教育\t")},
        {"CBoxunitproperty", str("A\t")},
        {"EDlinkman", str("张华\t")},
        {"EDlinkphone", str("022-27409999\t")},
        {"EDlinkemail", str("kjc@vut.edu.cn\t")},
        {"EDchargeunit", str("{Space}")},
        {"TVcode", str("{Right}{Down}{Down}{Enter}")},  // GX02 Velmora理工大学
        {"EDchargeunit", str("\t")},
        {"CBoxStyle", str("无\t")},
        {"CBoxSize", str("年销售收入500万以下\t")},
        {"CHBIf_Institu", str("{Space}\t")},
        {"EDEnrollFund", str("0\t")},
        {"EDTotalFund", str("356000\t")},
        {"EDFundPercent", str("21\t")},
        {"EDLastyearEarning", str("0\t")},
        {"EDLastyearGain", str("0\t")},
        {"EDResearchInstitution", str("城市水环境研究中心\t")},
        {"EDResearchPercent", str("0\t")},
        // Co-operating units: the first name is 合作单位's; 性质 from the list over the cell.
        {"GridCounitCondition", str("\t河滨路1号\t300010\t赵刚\t23331234\tzhaogang@vwri.cn\tE\tVelmora市水务局\t示范区数据与现场试验\t"
                                    "{paste:Velmora市供水集团}\t滨江道12号\t300020\t孙丽\t23335678\tsunli@vwater.cn\tB\t"
                                    "Velmora市国资委\t在线仪器安装与运行维护{Ctrl+Tab}")},
        {"EDkeywords1", str("供水管网\t")},
        {"EDkeywords2", str("水质预警\t")},
        {"EDkeywords3", str("多源数据\t")},
        {"EDkeywords4", str("机器学习\t")},
        {"EDkeywords5", str("韧性\t")},
        {"Mmcontent", str("研究供水管网多源监测数据的融合方法，建立水质异常的早期识别模型。\t")},
        {"Mmproduction", str("水质异常预警模型一套，学术论文五篇。\t")},
        {"MMConfirmAim", str("提高城市供水水质事件的发现速度。\t")},
        {"MMBaseAndCondition", str("课题组已积累示范区三年的在线监测数据，\n拥有水质分析实验室。\t")},
        {"MMTotalAim", str("建立可在线运行的管网水质早期预警方法。\t")},
        {"MMPreBenefit", str("成果可用于城市供水企业的日常调度。\t")},
        {"MMOtherExplain", str("知识产权归申请单位所有。\t")},

        // 二、项目组主要成员: the lists over 性别, 职称 and 学位 open as the cells are reached.
        {"GridPerson", str("王芳\t120101198701011244\t女\t27\t讲师\t博士\t水文学\tVelmora理工大学\t美国\t2013\t"
                           "13902120001\twangfang@vut.edu.cn\t水力模型\t10\t"
                           "{paste:刘洋}\t120102198811021235\t男\t26\t工程师\t{Down}{Down}\t给水排水\tVelmora市水务科学研究院\t\t\t"
                           "13902120002\tliuyang@vwri.cn\t现场试验\t8{Ctrl+Tab}")},

        // 三、项目预算表: the city's row stands; 主管部门配套 (pasted) and 单位自筹 typed.
        {"Gridbudget", str("{Down}{Down}{Down}{paste:1}\t1\t0\t0\t0\t1\t0\t1\t0\t0{Ctrl+Tab}")},
        {"Gridbudgetdetail", str("2\t1.5\t研究生劳务费\t2.5\t2\t{paste:在线监测仪器两台、流速仪一台}\t1.5\t1.2\t试剂和耗材\t"
                                 "0.5\t0.3\t水样外送检测\t\t\t\t0.6\t0.4\t示范区调研\t0.4\t0.3\t学术会议\t"
                                 "0.5\t0.3\t按规定比例{Ctrl+Tab}")},
        {"MmEspecialInfo", str("设备费主要用于购置在线水质监测仪器。\t")},
        // A price typed wrong is taken back by Esc.
        {"GridEquipDetail", str("1\t多参数水质在线监测仪\t台\t2\t0.9{Esc}0.8\t1.6\t示范区安装\t"
                                "{paste:2}\t便携式流速仪\t台\t1\t0.4\t0.4{Ctrl+Tab}")},

        // 七、八: key problems and expected results.
        {"Mmkeyproblem", str("多源异构监测数据的时空对齐。\n拟采用分层融合解决。\t")},
        {"EDsampleKind", str("1\t")},
        {"EDsamplenum", str("2\t")},
        {"EDsamplecontent", str("预警软件原型\t")},
        {"EDswatchKind", str("0\t")},
        {"EDswatchnum", str("0\t")},
        {"EDswatchcontent", str("无\t")},
        {"EDcommKind", str("1\t")},
        {"EDcommnum", str("1\t")},
        {"EDcommcontent", str("预警工艺流程\t")},
        {"EDwaynum", str("2\t")},
        {"EDwaycontent", str("国内学术会议两次\t")},
        {"EDpatentA1", str("2\t")},
        {"EDpatentG1", str("1\t")},
        {"EDpatentA2", str("1\t")},
        {"EDpatentG2", str("1\t")},
        {"EDpatentA3", str("0\t")},
        {"EDpatentG3", str("0\t")},
        {"EDnormalmag", str("3\t")},
        {"EDnormalsubject", str("管网水质监测\t")},
        {"EDcoremag", str("2\t")},
        {"EDcoresubject", str("水质异常识别\t")},
        {"EDSCInum", str("2\t")},
        {"EDEInum", str("1\t")},
        {"EDISTPnum", str("0\t")},
        {"EDPostdoctor1", str("0\t")},
        {"EDDoctor1", str("1\t")},
        {"EDMaster1", str("3\t")},
        {"EDPreNumber4", str("0\t")},
        {"EDPreNumber7", str("1\t")},
        {"EDPreNumber5", str("1\t")},
        {"EDPreNumber9", str("0\t")},
        {"EDPreNumber10", str("0\t")},
        {"EDPreNumber11", str("0\t")},

        // 九 to 十二. The plan's stages by Tab, as in any grid; Tab on the last leaves it.
        {"MMGainFruit", str("形成管网水质早期预警方法及软件原型。\t")},
        {"MMTechnicTarget", str("预警提前量不少于2小时，误报率低于5%。\t")},
        {"GridPlan", str("文献调研，示范区监测方案设计\t在线监测仪器安装与数据采集\t{paste:多源数据融合方法研究}\t"
                         "早期识别模型构建\t示范区验证与模型改进\t总结，撰写论文与结题报告\t")},
        {"Mminnovate", str("首次将管网水力模型与水质在线数据联合用于异常的早期识别。\t")},
        {"Mmfoundation", str("申请人近五年发表相关论文八篇。\n已建成示范区监测网络。\t")},
        {"Mmcondition", str("实验室具备水质分析仪器和高性能计算服务器。\t")},

        // 十三: the names come from the members; each text in the larger editor, which a key,
        // a paste or F2 opens, Tab keeps as 确定 does, opening the next cell's, and Escape
        // closes as 取消 does.
        {"GridTeamCondition", str("\t2002-2006 海滨大学 学士\n2006-2011 海滨大学 博士\t"
                                  "{Esc}{F2}2011年至今 Velmora理工大学 副教授\t"
                                  "管网水质异常识别，《环境科学学报》，2013\t"
                                  "2013年Velmora市科技进步三等奖\t"
                                  "\t{paste:2005-2013 海滨大学 博士}\t"
                                  "2013年至今 Velmora理工大学 讲师\t"
                                  "城市管网水力模型，《水利学报》，2014\t"
                                  "无{Esc}{Ctrl+Tab}")},

        // 十四, 十五: 负责或参加 and 项目状态 from the lists over the cells.
        {"GridOtherNature", str("12JCQNJC05600\t管网余氯衰减规律研究\t2012.04-2014.03\t负责\t5\t完成\t已结题\t"
                                "{paste:13JCQNJC08100}\t城市管网漏损检测方法研究\t2013.04-2015.03\t参加\t3\t执行中\t按计划进行{Ctrl+Tab}")},
        {"MmInfo", str("正在承担的项目进展顺利，与本项目研究内容互补。\t")},
        {"GridOtherProject", str("国家自然科学基金\t城市水系统韧性评估\t2013.01-2016.12\t参加\t80\t执行中\t按计划\t"
                                 "{paste:Velmora市科技支撑计划}\t供水管网智能调度平台\t2014.01-2015.12\t{paste:参加}\t40\t"
                                 "执行中\t按计划{Ctrl+Tab}")},
        {"MmoInfo", str("参加的国家基金项目按计划执行。\t")},

        // 十六: annexes.
        {"EDannex1", str("申请人博士学位证书复印件\t")},
        {"EDannex2", str("合作单位协议书\t")},
        {"EDannex3", str("代表性论文首页\t")},
    });
    walk.until("TBnew");
    EXPECT_TRUE(walk.undone().isEmpty()) << walk.undone().join(u' ').toStdString();
    for (const char* control : kFields)
        EXPECT_TRUE(walk.reached(QString::fromLatin1(control))) << control << " never had the focus";
    for (const char* control : kHelpers)
        EXPECT_TRUE(focus.had(control)) << control << " never had the focus";
    EXPECT_TRUE(focus.hidden().isEmpty())
        << "out of view when they got the focus or became current: " << focus.hidden().join(u' ').toStdString();
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();

    // Back over the whole page by Shift+Tab: every field is passed, none changes, nothing is said.
    const QStringList back = shiftTabUntil("EDkind");
    for (const char* control : kFields)
        EXPECT_TRUE(back.contains(QString::fromLatin1(control))) << control << " passed by going back";
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();

    const QString zip = out.filePath(QStringLiteral("application.zip"));
    dialogs->fileAnswers << zip;
    menukeys::command({Qt::Key_F, Qt::Key_S});  // 文件 → 保存
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
    expectSaved(tour::savedTexts(zip));
}

}  // namespace
