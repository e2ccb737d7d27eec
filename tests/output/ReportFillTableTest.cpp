// The task contract, annual report and budget book exports read against the forms' bookmark
// tables, and their rules on small pages.
#include "ExportTestSupport.h"
#include "output/export/ReportExports.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace exporttest;

namespace {

// The task contract's table. A line "bookmark=text" is one call (a control's text reads
// "[control]"); "*Grid first..last[+offset] stem:column ..." a family typed row by row.
const char kTaskTable[] = R"(Version=[LVersion2]
acceptID=[EDacceptID0]
title1=[EDtitle0]
unit=[EDunit0]
address1=[EDaddress0]
bankID0=[EDbankID0]
unitname=[EDunitName00]
bank0=[EDbank0]
chargedept=[EDchargedept0]
chargeaddress=[EDchargeaddress]
title3=[EDtitle0]
title2=[EDtitle0]
kind=[EDkind0]
phase=[CBoxphase0]
beginandenddate=[MEbegindate0]至[MEenddate0]
advantage=[CBoxadvantage]
techniquefield=[CBoxtechniquefield]
domain=[CBoxDomain0]
technicorigin=[CBoxTechnicOrigin0]
corperate=是
prophaseimburse=[EDprophaseimburse]
export=否
applyer=[EDapplyer0]
degree=[CBoxdegree0]
ards=[CBoxards0]
majorfield=[EDmajorfield0]
abroadcountry=[EDabroadcountry]
degreecollege=[EDdegreecollege0]
godate=[MEgodate]
backdate=[MEbackdate]
otheritem=[EDotheritem0]
IDcard=[EDIDcard0]
unitphone=[EDunitphone00]
mobile=[EDmobile0]
email=[EDemail0]
address2=[EDaddress0]
postcode=[EDpostcode0]
tname^15
tsex^15
told^15
tunit^15
tidcard^15
tdegree^15
tards^15
*GridPerson0 1..15 tname:0 tsex:2 told:3 tunit:7 tidcard:1 tdegree:5 tards:4
totalnum=[EDtotalnum0]
abroadnum=[EDabroadnum]
fullhigh=[EDfullhigh0]
halfhigh=[EDhalfhigh0]
mid=[EDmid0]
low=[EDlow0]
other=[EDother0]
doctor=[EDdoctor0]
master=[EDmaster0]
ondoctor=[EDondoctor0]
onmaster=[EDonmaster0]
bank=[EDbank0]
bankID=[EDbankID0]
faren=[EDfaren]
unitproperty=[CBoxunitproperty0]
institution=是
corporationtypes=[EDcorporationtypes]
chargeunit=[EDchargeunit0]
system=[CBoxsystem]
secondunit=[EDsecondunit]
secondwork=[EDsecondwork]
thirdunit=[EDthirdunit]
thirdwork=[EDthirdwork]
declare=[MMdeclare]
content=中文摘要：[MMcontent0]
plan=2015.04--2015.09：GridPlan0[1,1]\r2015.10--2016.03：GridPlan0[2,1]\r2016.04--2016.09：GridPlan0[3,1]\r2016.10--2017.03：GridPlan0[4,1]\r2017.04--2017.09：GridPlan0[5,1]\r2017.10--2018.03: GridPlan0[6,1]
benefit=[MMbenefit]
studyAim=预期成果及完成形式：[MMproduction0]项目研究目标及考核的技术指标：[MmstudyAim0]
number1=[Lnumber1]
number3=[Lnumber3]
number4=[EDnumber4]
number5=[EDnumber5]
number6=[Lnumber6]
number7=[EDnumber7]
number8=[Lnumber8]
number9=[EDnumber9]
number10=[EDnumber10]
number11=[EDnumber11]
aunit=[EDyear10]
bunit=[EDyear20]
cunit=[EDyear30]
dunit=[EDyear40]
*Gridbudget0 0..7+1 budgetsum:0 aunit:1 bunit:2 cunit:3 dunit:4
*Gridbudgetdetail0 1..14 budgetmoney:1 finance:2
especialshow=[MmEspecialInfo0]
samplekind=[EDsampleKind0]
samplenum=[EDsamplenum0]
samplecontent=[EDsamplecontent0]
swatchkind=[EDswatchKind0]
swatchnum=[EDswatchnum0]
swatchcontent=[EDswatchcontent0]
commkind=[EDcommKind0]
commnum=[EDcommnum0]
commcontent=[EDcommcontent0]
waynum=[EDwaynum0]
waycontent=[EDwaycontent0]
patentA10=[EDpatentA10]
patentG10=[EDpatentG10]
patentA20=[EDpatentA20]
patentG20=[EDpatentG20]
patentA30=[EDpatentA30]
patentG30=[EDpatentG30]
normalmag=[EDnormalmag0]
normalsubject=[EDnormalsubject0]
coremag=[EDcoremag0]
coresubject=[EDcoresubject0]
SCInum=[EDSCInum0]
EInum=[EDEInum0]
ISTPnum=[EDISTPnum0]
plantpostdoctor2=[EDplantpostdoctor]
plantdoctor2=[EDplantdoctor]
plantmaster2=[EDplantmaster]
EDnumber01=[Lnumber1]
EDnumber03=[Lnumber3]
EDnumber04=[EDnumber4]
EDnumber05=[EDnumber5]
EDnumber06=[Lnumber6]
EDnumber07=[EDnumber7]
EDnumber08=[Lnumber8]
EDnumber09=[EDnumber9]
EDnumber010=[EDnumber10]
EDnumber011=[EDnumber11]
supply=[MMsupply]
term=[MMterm]
accessory=[MMaccessory])";

// The annual report's table, on a page whose record grids hold what kAnnualGrids gives.
const char kMidCheckTable[] = R"(year1=[CBoxMidYear1]
year2=[CBoxMidYear2]
date=[DTMiddate]
name=[EDMidName]
kind=[CBoxMidKind]
ID=[EDMidID]
beginenddate=[MEMidBegindate]至[MEMidEnddate]
applyer=[EDMidApplyer]
tel=[EDMidTel]
unit=[EDMidUnit]
do=<RBMiddo3>
fee11=[EDMidfee11]
fee22=[EDMidfee22]
fee33=[EDMidfee33]
fee44=[EDMidfee44]
fee55=[EDMidfee55]
fee66=[EDMidfee66]
fundname^3
fundtype^3
fundapplyer^3
fundfirstunit^3
fundchargeunit^3
fundtotalfee^3
fundfee^3
funddate^3
*GridMidOtherImburse 1..3 fundname:1 fundtype:2 fundapplyer:3 fundfirstunit:4 fundchargeunit:7 fundtotalfee:5 fundfee:6 funddate:8
preapplyer=[EDMidPreapplyer]
nowapplyer=[EDMidNowapplyer]
minus1=[EDMidMinus1]
minus2=[EDMidMinus2]
minus3=[EDMidMinus3]
addname1=[EDMidAddname1]
addsex1=[CBoxMidAddSex1]
addage1=[EDMidAddage1]
addunit1=[EDMidAddunit1]
addID1=[EDMidAddID1]
adddegree1=[CBoxMidAddDegree1]
addards1=[CBoxMidAddArds1]
addname2=[EDMidAddname2]
addsex2=[CBoxMidAddSex2]
addage2=[EDMidAddage2]
addunit2=[EDMidAddunit2]
addID2=[EDMidAddID2]
adddegree2=[CBoxMidAddDegree2]
addards2=[CBoxMidAddArds2]
prebankID=[EDMidPreBankID]
prebankunit=[EDMidPreBankUnit]
nowbankID=[EDMidNowBankID]
nowbankunit=[EDMidNowBankUnit]
number1=[EDMidNumber1]
number2=[EDMidNumber2]
number3=[EDMidNumber3]
number4=[EDMidNumber4]
number5=[EDMidNumber5]
number6=[EDMidNumber6]
number7=[EDMidNumber7]
number8=[EDMidNumber8]
patentname^4
patentapplyID^4
patentapplytime^4
patentnation^4
*GridMidPatent 1..4 patentname:1 patentapplyID:6 patentapplytime:10/12 patentnation:2
number9=[EDMidNumber9]
number10=[EDMidNumber10]
number11=[EDMidNumber11]
number12=[EDMidNumber12]
number13=[EDMidNumber13]
number14=[EDMidNumber14]
papername1=论文一
paperpublic1=期刊一
papernumber1=卷一
papertime1=2015-06
papername2=论文二
paperpublic2=期刊二
papernumber2=卷二
papertime2=2016-01
papername3=著作一
paperpublic3=出版社一
papernumber3=ISBN一
papertime3=2016
*GridMidMeeting 1..3 HYtitle:1 HYfirstauthor:2 HYmeetname:5 HYpulish:13
postdoctor=[EDMidPostdoctor]
doctor=[EDMidDoctor]
master=[EDMidMaster]
fruit=<CBMidFruit3> 
fruit=<CBMidFruit1> 
effect=[MMMidEffect])";

// The budget book's table, every stay abroad and member printed. The plan is
// printed one labelled stage a line, as the application prints it, never in its stored form.
const char kPlanTable[] = R"(title1=[EDtitle]
begindate=[MEbegindate]至[MEenddate]
bankID1=[EDbankID]
applyer1=[EDapplyer]
address=[EDaddress]
telephone=[EDtelephone]
emails=[EDemail2]
chargedept=[EDchargedept]
aunit=[EDyear1]
bunit=[EDyear2]
cunit=[EDyear3]
dunit=[EDyear4]
*Gridbudget 0..7+1 budgetsum:0 aunit:1 bunit:2 cunit:3 dunit:4
*Gridbudgetdetail 1..14 budgetmoney:1 finance:2 computeby:3
especiallyshow=[MmEspecialInfo]
title2=[EDtitle]
kind2=[EDkind]
phase=[CBoxPhase]
begindate1=[MEbegindate]至[MEenddate]
mainadvantage=[CBoxMainAdvantage]
techdomain=[CBoxTechDomain]
domain=[CBoxDomain]
techOrigin=[CBoxTechOrigin]
preimburse=<CHBPreImburse5> 
preimburse=<CHBPreImburse2> 
applyer2=[EDapplyer]
sex=[CBoxsex]
applyerage=[EDApplyerAge]
duty=[EDduty]
ards=[CBoxards]
degree=[CBoxdegree]
degreecollege=[EDdegreecollege]
abroadcountry^3
comedate^3
*GridAbroad 1..3 abroadcountry:0 comedate:2
otheritem=[EDOtherItem]
IDcard=[EDIDcard]
labphone=[EDlabphone]
fax2=[EDlinkemail]
mobile=[EDmobile]
email=[EDemail2]
tname^15
tsex^15
tage^15
tunit^15
tidcard^15
tdegree^15
tards^15
*GridPerson 1..15 tname:0 tsex:2 tage:3 tunit:7 tidcard:1 tdegree:5 tards:4
confirmaim=[MMConfirmAim]
totalnum=[EDtotalnum]
abroadnumber=[EDAbroadNumber]
fullhigh=[EDfullhigh]
halfhigh=[EDhalfhigh]
mid=[EDmid]
low=[EDlow]
other=[EDother]
postdoctor=[EDPostdoctor1]
doctor=[EDDoctor1]
master=[EDMaster1]
bankID2=[EDbankID]
corporation=[EDCorporation]
chargeunit=[EDchargeunit]
enroll=[CBoxEnroll]
enrollfund=[EDEnrollFund]
totalfund=[EDTotalFund]
fundpercent=[EDFundPercent]
lastyearearning=[EDLastyearEarning]
lastyeargain=[EDLastyearGain]
researchinstitution=[EDResearchInstitution]
researchpercent=[EDResearchPercent]
counitname^3
cotask^3
*GridCounitCondition 1..3 counitname:0 cotask:8
baseandcondition=[MMBaseAndCondition]
totalaim=[MMTotalAim]
content=[Mmcontent]
innovation=[Mminnovate]
plan=2015.04--2015.09：GridPlan[1,1]\r2015.10--2016.03：GridPlan[2,1]\r2016.04--2016.09：GridPlan[3,1]\r2016.10--2017.03：GridPlan[4,1]\r2017.04--2017.09：GridPlan[5,1]\r2017.10--2018.03: GridPlan[6,1]
gainfruit=[MMGainFruit]
technictarget=[MMTechnicTarget]
prebenefit=[MMPreBenefit]
otherexplain=[MMOtherExplain])";

// The acceptance application's table; every named row of the document list (the form's nine
// rows, made to reach the list's last named row first).
const char kCheckApplyTable[] = R"(finatitle=[EDfinatitle]
finaunitID=[EDfinaunitID]
finaunit=[EDfinaunit]
finaapplyer=[EDfinaapplyer]
finacounit=[EDfinacounit]
finatelephone=[EDfinatelephone]
finacheckform=[CBfinacheckform]
finabegindate=[MEfinabegindate]
finaenddate=[MEfinaenddate]
finadate=[DTfinadate]
finaProjectInfo=[MMfinaProjectInfo]
finacrossproject=否
finasubject1=[EDfinasubject1]
finasubject1_code1=[EDfinasubject1_code1]
finasubject2=[EDfinasubject2]
finasubject2_code2=[EDfinasubject2_code2]
ilsequencenumber^9
informationname^9
pagenumber^9
*GridfinaInformationList 1..9 ilsequencenumber:0 informationname:1 pagenumber:2)";

// The completion report's table, on a page whose record grids have three filled rows (two
// books), ten members, and boxes 11, 7 and 2 of the closing materials ticked. "stem^n" asks
// the template for stem<n> (the families that grow with their grids).
const char kFinishTable[] = R"(acceptID1=[EDfinacceptID1]
title1=[EDfintitle1]
sort1=[CBoxfinsort]
mainunit1=[EDfinmainunit1]
applyer1=[EDfinapplyer1]
date=[DTfindate]
title2=[EDfintitle2]
sort2=[CBoxfinsort]
acceptID2=[EDfinacceptID1]
begindate=[MEfinbegindate]
planend=[MEfinplanenddate]
factend=[MEfinfactenddate]
plancontent=[MMfinplancontent]
factcontent=[MMfinfactcontent]
planaim=[MMfinplanaim]
factaim=[MMfinfactaim]
plansell=[EDfinplansell]
plantax=[EDfinplantax]
planexport=[EDfinplanexport]
factsell=[EDfinfactsell]
facttax=[EDfinfacttax]
factexport=[EDfinfactexport]
planpaper=[EDfinplanpaper]
planliterature=[EDfinplanliterature]
planpatent=[EDfinplanpatent]
planperson=[EDfinplanperson]
factpaper=[EDfinfactpaper]
factliterature=[EDfinfactliterature]
factpatent=[EDfinfactpatent]
factperson=[EDfinfactperson]
~number 1..8 EDfinnumber
patentname^3
patentapplyID^3
patentapplytime^3
patentnation^3
*Gridfinpatent 1..3 patentname:1 patentapplyID:6 patentapplytime:10/12 patentnation:2
*Gridfinmeeting 1..3 HYtitle:1 HYfirstauthor:2 HYmeetname:5 HYpulish:13
*GridfinUnpublish 1..3 WFtitle:1 WFfirstauthor:2 WFunit:3 WFtime:5
*Gridfinpaper 1..3 papername:1 papernumber:2 paperpublic:7 paperdate:5
*Gridfinliterature 1..2+3 papername:1 papernumber:8 paperpublic:2 paperdate:7
~number 9..11 EDfinnumber
~number 13..14 EDfinnumber
~personname 1..5 EDfinpersonname
~personold 1..5 EDfinpersonold
~persontime 1..5 MEfinpersontime
~personschool 1..5 EDfinpersonschool
~persondegree 1..5 CBoxfinpersondegree
~fruitname 1..3 EDfinfruitname
~fruitcheckunit 1..3 EDfinfruitcheckunit
~fruitdate 1..3 MEfinfruitdate
~awardfruit 1..3 EDfinawardfruit
~awardname 1..3 CBoxfinawardname
~awardgrade 1..3 CBoxfinawardgrade
~awarddate 1..3 MEfinawarddate
productionbrief=[MMfinproductionbrief]
title3=[EDfintitle1]
mainunit2=[EDfinmainunit1]
applyer2=[EDfinapplyer1]
acceptID3=[EDfinacceptID1]
beginandenddate=[MEfinbegindate]至[MEfinfactenddate]
*Gridfinbudget 0..7+1 a:0 b:1 c:2
*Gridfinbudgetdetail 0..13+1 d:0 e:1 f:2 g:3 h:4
minustotal=[EDfinminustotal]
minuscity=[EDfinminuscity]
explain=[MMfinexplain]
eqnumber^3
eqname^3
eqtype^3
eqnation^3
eqfactory^3
eqtime^3
eqmoney^3
eqamount^3
eqplace^3
*Gridfinequipment 1..3 eqnumber:0 eqname:1 eqtype:2 eqnation:3 eqfactory:4 eqtime:5 eqmoney:6 eqamount:7 eqplace:8
sumunit1=[EDfinmainunit2]
sumunit2=[EDfinattachunit1]
sumunit3=[EDfinattachunit2]
applyer3=[EDfinapplyer2]
applyerID=[EDfinapplyerID]
applyerards=[CBoxfinapplyerards]
applyerduty=[EDfinapplyerduty]
applyerunit=[EDfinapplyerunit]
applyerwork=[EDfinapplyerwork]
member^10
memberID^10
memberards^10
memberduty^10
memberunit^10
memberwork^10
*Gridfinmember 1..10 member:0 memberID:1 memberards:2 memberduty:3 memberunit:4 memberwork:5
fundname^3
fundtype^3
fundapplyer^3
fundfirstunit^3
fundchargeunit^3
fundtotalfee^3
fundfee^3
funddate^3
*GridfinAfterImburse 1..3 fundname:1 fundtype:2 fundapplyer:3 fundfirstunit:4 fundchargeunit:7 fundtotalfee:5 fundfee:6 funddate:8
~expert 1..12 EDfinexpert
~expertold 1..12 EDfinexpertold
~expertards 1..12 CBoxfinexpertards
~expertduty 1..12 EDfinexpertduty
~expertunit 1..12 EDfinexpertunit
~expertfield 1..12 EDfinexpertfield
filelist=[EDfinfilelistother]\r
filelist=<CBoxfinfilelist7>\r
filelist=<CBoxfinfilelist2>\r
acceptID4=[EDfinacceptID1]
title4=[EDfintitle1]
mainunit3=[EDfinmainunit1] [EDfinattachunit1] [EDfinattachunit2]
mainmember=[EDfinapplyer1] Gridfinmember[1,0] Gridfinmember[2,0] Gridfinmember[3,0] Gridfinmember[4,0] Gridfinmember[5,0] Gridfinmember[6,0] Gridfinmember[7,0] Gridfinmember[8,0] Gridfinmember[9,0] Gridfinmember[10,0]
date2=[DTfindate])";

// Runs the steps against a new recorder and returns only the calls. The list of emptied places is
// lost with the recorder, so the tests that check it make their own recorder and call
// wordexport::fill directly.
QStringList fill(std::span<const wordexport::Step> steps, const FakePage& page, bool unitMode = false) {
    Recorder recorder;
    const wordexport::ExportContext context{QString(), unitMode};
    wordexport::fill(steps, {recorder, page, context});
    return recorder.calls;
}

// The row count includes row 0, which is a heading in most record grids: 16 rows hold fifteen
// members. In a filled grid a cell reads as its own address, such as GridPlan0[1,1], so the
// expected tables show which cell each text came from. A grid given only a row count has blank
// cells until they are set.
void setGrid(FakePage& page, const char* grid, int rows) {
    page.rows.insert(QString::fromLatin1(grid), rows);
    page.filledGrids.insert(QString::fromLatin1(grid));
}

// Sets single cells by column number, for records whose columns lie far apart. FakePage::setRow,
// used further down, takes the cells in order from column 0 instead, so a record named in column 1
// needs an empty first cell there.
void setRecord(FakePage& page, const char* grid, int row, std::initializer_list<std::pair<int, const char*>> cells) {
    for (const auto& [column, text] : cells)
        page.cells.insert(FakePage::cellKey(QString::fromLatin1(grid), row, column), QString::fromUtf8(text));
}

// Every grid of the task page filled in every row; two of the three boxes ticked.
FakePage fullTaskPage() {
    FakePage page;
    // GridPerson0, GridPlan0 and Gridbudgetdetail0 have a heading row that is not printed, leaving
    // fifteen members, six stages and fourteen details. Gridbudget0 is printed from row 0, hence
    // "0..7+1" in the table: row 0 goes to the bookmarks numbered 1. The first entry spells out
    // the pair type that the bare braces after it are converted to, so keep a written pair in
    // front.
    for (const auto& [grid, rows] : {std::pair{"GridPerson0", 16}, {"GridPlan0", 7}, {"Gridbudget0", 8}, {"Gridbudgetdetail0", 15}})
        setGrid(page, grid, rows);
    // The table expects 是 for these two boxes and 否 for export, the one left unticked, so both
    // answers are covered by one page.
    page.ticked = {QStringLiteral("CHBCorperate0"), QStringLiteral("CHBinstitution")};
    return page;
}

// Four patents, every one exported (the form holds two); papers with an empty row between them, one book;
// three conference papers; the last radio button and two result boxes ticked.
FakePage fullAnnualPage() {
    FakePage page;
    // Five rows are a heading and four patents, two more than the form has places for, and the
    // table expects "patentname^4" before the texts.
    setGrid(page, "GridMidPatent", 5);
    setGrid(page, "GridMidMeeting", 4);
    setGrid(page, "GridMidOtherImburse", 4);
    // These two grids get a row count but are not marked as filled, because the paper and book
    // rows have to differ: with cells that read as their addresses no row would be empty. Rows 2
    // and 4 of the papers and row 2 of the books stay blank.
    page.rows.insert(QStringLiteral("GridMidPaper"), 5);
    page.rows.insert(QStringLiteral("GridMidLiterature"), 3);
    // Papers and books are numbered on without gaps: the paper in row 3 becomes papername2 and the
    // book papername3. This differs from the patents, which keep their grid row as their number.
    setRecord(page, "GridMidPaper", 1, {{1, "论文一"}, {2, "期刊一"}, {5, "2015-06"}, {7, "卷一"}});
    setRecord(page, "GridMidPaper", 3, {{1, "论文二"}, {2, "期刊二"}, {5, "2016-01"}, {7, "卷二"}});
    // A book keeps its details in other columns than a paper. Its publisher is in column 8, its
    // number in column 2 and its date in column 7, where a paper has the journal in 2, the date in
    // 5 and the number in 7. Mixing up the two layouts would show at once in paperpublic3,
    // papernumber3 or papertime3.
    setRecord(page, "GridMidLiterature", 1, {{1, "著作一"}, {2, "ISBN一"}, {7, "2016"}, {8, "出版社一"}});
    // The order in which boxes are listed here is not the order expected: the table wants
    // CBMidFruit3 typed before CBMidFruit1, as the steps give them.
    page.ticked = {QStringLiteral("RBMiddo3"), QStringLiteral("CBMidFruit1"), QStringLiteral("CBMidFruit3")};
    return page;
}

// Every grid of the completion report filled in every row.
FakePage fullFinishPage() {
    // The budget grids have no heading row to skip: eight and fourteen rows are printed from row 0
    // into a1 to a8 and d1 to d14. The other grids lose one row to the heading, so three rows in
    // Gridfinliterature mean two books. These follow the three papers, as papername4 and
    // papername5, which is the "+3" in the table.
    FakePage page;
    for (const auto& [grid, rows] :
         {std::pair{"Gridfinpatent", 4}, {"Gridfinmeeting", 4}, {"GridfinUnpublish", 4}, {"Gridfinpaper", 4},
          {"Gridfinliterature", 3}, {"Gridfinbudget", 8}, {"Gridfinbudgetdetail", 14}, {"Gridfinequipment", 4},
          {"Gridfinmember", 11}, {"GridfinAfterImburse", 4}})
        setGrid(page, grid, rows);
    // Box 11 is expected first, and it prints the text of EDfinfilelistother where boxes 7 and 2
    // print their own captions. Each entry ends with a carriage return, so each stands in a
    // paragraph of its own.
    page.ticked = {QStringLiteral("CBoxfinfilelist11"), QStringLiteral("CBoxfinfilelist7"),
                   QStringLiteral("CBoxfinfilelist2")};
    return page;
}

// Each page is used twice, once to run the steps and once to expand the expected table, so the
// cell texts on both sides come from the same source. What is compared is the list of calls: the
// bookmarks, the cell or control each one reads, and the order. When a step is added or moved, the
// table above has to change in the same place.
TEST(ReportFillTables, TypeEveryBookmarkOfTheFormInOrder) {
    FakePage task = fullTaskPage();
    expectCalls(fill(wordexport::taskSteps(), task), expandTable(kTaskTable, task));

    FakePage annual = fullAnnualPage();
    expectCalls(fill(wordexport::midCheckSteps(), annual), expandTable(kMidCheckTable, annual));

    FakePage book;
    applicationGrids(book);
    // Marks each grid set up by applicationGrids as filled, so that the rows of the members, the
    // partners and the budget can be told apart in the calls.
    for (auto it = book.rows.cbegin(); it != book.rows.cend(); ++it)
        book.filledGrids.insert(it.key());
    // The return dates are given out of order, 2011, 2012 and then 2010. A fill that sorted the
    // stays by date, or kept only the latest, would differ from the table, which takes rows 1 to 3
    // as they stand.
    for (int row = 1; row <= 3; ++row)
        book.cells.insert(FakePage::cellKey(QStringLiteral("GridAbroad"), row, 2),
                          QStringList{"2011-06-01", "2012-03-01", "2010-01-01"}[row - 1]);
    // As with the annual report's results, the higher box is typed first: the table has
    // CHBPreImburse5 before CHBPreImburse2.
    book.ticked = {QStringLiteral("CHBPreImburse2"), QStringLiteral("CHBPreImburse5")};
    expectCalls(fill(wordexport::planSteps(), book), expandTable(kPlanTable, book));

    FakePage acceptance;
    // Ten rows are the heading and the nine places of the form. No box is ticked on this page,
    // which is why finacrossproject is expected as 否.
    setGrid(acceptance, "GridfinaInformationList", 10);
    expectCalls(fill(wordexport::checkApplySteps(), acceptance), expandTable(kCheckApplyTable, acceptance));

    FakePage completion = fullFinishPage();
    expectCalls(fill(wordexport::finishSteps(), completion), expandTable(kFinishTable, completion));
}

// The bookmarks each template must hold, as many as the forms name.
TEST(ReportFillTables, NameTheBookmarksOfTheForms) {
    // bookmarksOf needs no page: it gives the names that the steps expect in the template itself.
    // Rows added for longer lists are not among them, so these numbers change only when the steps
    // or the form's fixed places do.
    const QStringList task = wordexport::bookmarksOf(wordexport::taskSteps());
    const QStringList annual = wordexport::bookmarksOf(wordexport::midCheckSteps());
    const QStringList book = wordexport::bookmarksOf(wordexport::planSteps());
    EXPECT_EQ(task.size(), 293);
    EXPECT_EQ(annual.size(), 95 + 8 * 2 + 4 * 3);  // two records of other funding, three conference papers
    EXPECT_EQ(book.size(), 210);
    // The 16 are the single bookmarks from finatitle to finasubject2_code2, and 3 * 9 are the
    // number, name and page of the nine list rows, 43 in all.
    EXPECT_EQ(wordexport::bookmarksOf(wordexport::checkApplySteps()).size(), 16 + 3 * 9);
    // The fixed names, and the template's five equipment, ten member and three later funding records.
    const QStringList completion = wordexport::bookmarksOf(wordexport::finishSteps());
    // Nine equipment columns in 5 rows, six member columns in 10 and eight funding columns in 3
    // add 45, 60 and 24 to the 375 fixed names, 504 in all.
    EXPECT_EQ(completion.size(), 375 + 9 * 5 + 6 * 10 + 8 * 3);
    // Most of these names are the last of their family, and the list below holds several that lie
    // one past the end: eqplace5 is there and eqplace6 is not, h14 but not h15, c8 but not a9.
    // Together they pin the size of a family where the total alone could hide one too long and
    // another too short.
    for (const char* name : {"number14", "paperdate10", "h14", "c8", "WFtime5", "expertfield12", "eqplace5", "memberwork10", "funddate3", "fundfirstunit3", "fundtotalfee3"})
        EXPECT_TRUE(completion.contains(QString::fromLatin1(name))) << name;
    // number12 is absent although number14 is present: the completion report's numbers run from 1
    // to 11 and go on at 13.
    for (const char* name : {"number12", "patentname5", "HYtitle6", "a9", "h15", "eqplace6", "member11", "fundname4"})
        EXPECT_FALSE(completion.contains(QString::fromLatin1(name))) << name;
    // The budget has both a plain aunit, for the year in the heading, and the numbered aunit1 to
    // aunit8 for its rows, so the two must not be merged into one family.
    for (const char* name : {"aunit", "aunit8", "budgetmoney14", "tards15", "EDnumber011", "title3"})
        EXPECT_TRUE(task.contains(QString::fromLatin1(name))) << name;
    // The contract's numbers go from number1 straight to number3.
    EXPECT_FALSE(task.contains(QStringLiteral("number2")));
    // The contract prints only the money and the source of each budget detail. The basis of
    // calculation, computeby, belongs to the budget book, where computeby14 is checked below.
    EXPECT_FALSE(task.contains(QStringLiteral("computeby1")));
    // The form has places for two patents, seven publications and three conference papers. The
    // four patents of fullAnnualPage therefore go past it, while its three publications fit.
    for (const char* name : {"patentnation2", "papertime7", "number12", "addards2", "minus3", "HYtitle1", "HYpulish3"})
        EXPECT_TRUE(annual.contains(QString::fromLatin1(name))) << name;
    for (const char* name : {"patentname3", "papername8", "minus4", "HYtitle4"})
        EXPECT_FALSE(annual.contains(QString::fromLatin1(name))) << name;
    for (const char* name : {"begindate1", "computeby14", "tards8", "cotask2", "fax2"})
        EXPECT_TRUE(book.contains(QString::fromLatin1(name))) << name;
    // The budget book's template has eight member rows, though its table prints fifteen members;
    // the other seven depend on the "tname^15" call.
    EXPECT_FALSE(book.contains(QStringLiteral("tname9")));
}

// Members keep their grid row as their number, so a skipped row leaves a gap and 陈静 from row 4 is
// typed at tname4, not tname3. A row is skipped by its name alone: row 3 has an identity number
// but only blanks for a name, and none of its cells may be typed.
TEST(ReportFillTables, TaskMembersKeepTheirRowNumbersAndBoxesSayNo) {
    FakePage page;
    page.rows.insert(QStringLiteral("GridPerson0"), 16);
    page.setRow(QStringLiteral("GridPerson0"), 1, {QStringLiteral("王芳")});
    page.setRow(QStringLiteral("GridPerson0"), 2, {QStringLiteral("刘洋")});
    page.setRow(QStringLiteral("GridPerson0"), 3, {QStringLiteral("  "), QStringLiteral("120101")});
    page.setRow(QStringLiteral("GridPerson0"), 4, {QStringLiteral("陈静")});
    // The recorder is made here because the emptied places are checked as well as the calls.
    Recorder recorder;
    const wordexport::ExportContext context;
    wordexport::fill(wordexport::taskSteps(), {recorder, page, context});
    EXPECT_EQ(recorder.at(QStringLiteral("tname")),
              (QStringList{QStringLiteral("tname1=王芳"), QStringLiteral("tname2=刘洋"), QStringLiteral("tname4=陈静")}));
    // One call for each of the three members, even though their identity numbers are empty. The
    // number given in row 3 must not appear as a fourth.
    EXPECT_EQ(recorder.at(QStringLiteral("tidcard")).size(), 3);  // a name of blanks is no member
    // The form's places without a member, the row of blanks among them, are left empty.
    QStringList empty = {QStringLiteral("tname3")};
    for (int row = 5; row <= 15; ++row)
        empty << QStringLiteral("tname%1").arg(row);
    // A place left empty is reported once, under the first bookmark of its row, which is tname for
    // members. The whole list can be compared because GridPerson0 is the only grid with rows on
    // this page.
    EXPECT_EQ(recorder.emptied, empty);
    // An unticked box types 否 and does not leave its bookmark out, unlike the progress and result
    // boxes of the annual report, which type nothing.
    for (const char* box : {"corperate", "export", "institution"})
        EXPECT_EQ(recorder.at(QString::fromLatin1(box)), QStringList{QString::fromLatin1(box) + QStringLiteral("=否")});
    // Empty stages still give their labels.
    EXPECT_EQ(recorder.at(QStringLiteral("plan")).value(0).split(QLatin1Char('\r')).last(), QStringLiteral("2017.10--2018.03: "));
}

// Papers, then books, share the form's seven rows and the rows repeated past them.
TEST(ReportFillTables, AnnualPublicationsShareOneTable) {
    // Eight papers and two books make ten entries, three past the form's seven, so "papername^10"
    // must come before the first text. Two papers and one book fit, and no such call is expected.
    // With books alone the numbering starts at 1, since there are no papers to follow.
    const struct {
        const char* name;
        int papers;
        int books;
        QStringList expected;  // "papername" calls
    } cases[] = {
        {"eight papers, two books: every one, the papers first", 8, 2,
         {"papername^10", "papername1=P1", "papername2=P2", "papername3=P3", "papername4=P4", "papername5=P5",
          "papername6=P6", "papername7=P7", "papername8=P8", "papername9=B1", "papername10=B2"}},
        {"two papers, one book", 2, 1, {"papername1=P1", "papername2=P2", "papername3=B1"}},
        {"books alone", 0, 9, {"papername^9", "papername1=B1", "papername2=B2", "papername3=B3", "papername4=B4",
                               "papername5=B5", "papername6=B6", "papername7=B7", "papername8=B8", "papername9=B9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakePage page;
        // The two extra rows are the heading and a blank row at the end. With no papers the grid
        // still has both, and the blank row must not take a number from the books.
        page.rows.insert(QStringLiteral("GridMidPaper"), c.papers + 2);
        page.rows.insert(QStringLiteral("GridMidLiterature"), c.books + 2);
        // The name goes into column 1, so column 0 is passed as an empty text.
        for (int i = 1; i <= c.papers; ++i)
            page.setRow(QStringLiteral("GridMidPaper"), i, {QString(), QStringLiteral("P%1").arg(i)});
        for (int i = 1; i <= c.books; ++i)
            page.setRow(QStringLiteral("GridMidLiterature"), i, {QString(), QStringLiteral("B%1").arg(i)});
        Recorder recorder;
        const wordexport::ExportContext context;
        wordexport::fill(wordexport::midCheckSteps(), {recorder, page, context});
        // The pattern takes both kinds of call, the typed text ("papername3=") and the request for
        // rows ("papername^10"), and no other family. As the whole list is compared, an extra,
        // missing or misplaced call shows too.
        EXPECT_EQ(recorder.calls.filter(QRegularExpression(QStringLiteral("^papername\\d*[=^]"))), c.expected);
        // The form's places past the last one left empty.
        QStringList empty;
        // With two papers and one book this gives papername4 to papername7. For ten or nine
        // entries the loop does not run, so no place may be reported as empty.
        for (int n = c.papers + c.books + 1; n <= 7; ++n)
            empty << QStringLiteral("papername%1").arg(n);
        EXPECT_EQ(recorder.emptied.filter(QStringLiteral("papername")), empty);
    }
}

// What makes a patent count is that its name is not an empty text, a weaker rule than for members,
// where a name of blanks is passed over. The surviving patent keeps number 2 from its row, and its
// two dates from columns 10 and 12 are joined by a slash in one bookmark.
TEST(ReportFillTables, AnnualPatentsProgressAndResults) {
    FakePage page;
    page.rows.insert(QStringLiteral("GridMidPatent"), 4);
    setRecord(page, "GridMidPatent", 1, {{2, "中国"}, {6, "2015100"}});  // no name: skipped
    setRecord(page, "GridMidPatent", 2, {{1, " "}, {10, "2015-11-02"}, {12, "2016-08-30"}});  // blanks count
    Recorder recorder;
    const wordexport::ExportContext context;
    wordexport::fill(wordexport::midCheckSteps(), {recorder, page, context});
    EXPECT_EQ(recorder.at(QStringLiteral("patentname")), QStringList{QStringLiteral("patentname2= ")});
    EXPECT_EQ(recorder.at(QStringLiteral("patentapplytime")),
              QStringList{QStringLiteral("patentapplytime2=2015-11-02/2016-08-30")});
    EXPECT_TRUE(recorder.at(QStringLiteral("do")).isEmpty());     // no progress ticked
    EXPECT_TRUE(recorder.at(QStringLiteral("fruit")).isEmpty());  // no result kind ticked
    // All three boxes are ticked in rising order, but the calls are expected from 3 down to 1,
    // each caption followed by a blank.
    page.ticked = {QStringLiteral("CBMidFruit1"), QStringLiteral("CBMidFruit2"), QStringLiteral("CBMidFruit3")};
    // The same recorder is used again, so the calls of the first run are removed to keep them out
    // of the second comparison.
    recorder.calls.clear();
    wordexport::fill(wordexport::midCheckSteps(), {recorder, page, context});
    EXPECT_EQ(recorder.at(QStringLiteral("fruit")),
              (QStringList{QStringLiteral("fruit=<CBMidFruit3> "), QStringLiteral("fruit=<CBMidFruit2> "),
                           QStringLiteral("fruit=<CBMidFruit1> ")}));
}

// Every stay abroad with a country, in the grid's order, whatever its return date.
TEST(ReportFillTables, BudgetBookPartnersAndStaysAbroad) {
    // A partner whose name is only blanks is skipped and the next one keeps its row number, so 水务院
    // is typed at counitname2.
    FakePage page;
    applicationGrids(page);
    page.setRow(QStringLiteral("GridCounitCondition"), 1, {QStringLiteral("  ")});
    page.setRow(QStringLiteral("GridCounitCondition"), 2, {QStringLiteral("水务院")});
    page.setRow(QStringLiteral("GridAbroad"), 1, {QStringLiteral("德国"), {}, QStringLiteral("2012-08-31")});
    // There is no month 13, so this text cannot be read as a date. It is typed as it stands, and
    // the stay is neither dropped nor moved to another position.
    page.setRow(QStringLiteral("GridAbroad"), 2, {QStringLiteral("荷兰"), {}, QStringLiteral("2012-13-45")});
    page.setRow(QStringLiteral("GridAbroad"), 3, {QStringLiteral("法国"), {}, QStringLiteral("2011-01-31")});
    Recorder recorded;
    // The calls are put into a Recorder so that at() can pick out those of one bookmark family.
    recorded.calls = fill(wordexport::planSteps(), page);
    EXPECT_TRUE(recorded.calls.contains(QStringLiteral("counitname2=水务院")));
    EXPECT_FALSE(recorded.calls.contains(QStringLiteral("counitname1=  ")));
    EXPECT_EQ(recorded.at(QStringLiteral("abroadcountry")),
              (QStringList{QStringLiteral("abroadcountry1=德国"), QStringLiteral("abroadcountry2=荷兰"),
                           QStringLiteral("abroadcountry3=法国")}));
    EXPECT_EQ(recorded.at(QStringLiteral("comedate")),
              (QStringList{QStringLiteral("comedate1=2012-08-31"), QStringLiteral("comedate2=2012-13-45"),
                           QStringLiteral("comedate3=2011-01-31")}));
    EXPECT_TRUE(recorded.calls.contains(QStringLiteral("abroadcountry^3")));
    // No stay at all: nothing, in either mode.
    FakePage none;
    applicationGrids(none);
    // Both modes are run because the helper defaults to unitMode false, and the rule that a page
    // without stays types no country has to hold in each.
    for (const bool unitMode : {false, true})
        EXPECT_TRUE(fill(wordexport::planSteps(), none, unitMode).filter(QStringLiteral("abroadcountry1=")).isEmpty());
}

// Every named row is printed: the form's ninth row, and the rows the list grew past it, up to
// its last named row (the empty rows after it add nothing).
TEST(ReportFillTables, AcceptanceListPrintsEveryNamedRow) {
    FakePage page;
    // Fourteen rows are the heading and thirteen places, four more than the form's nine. Rows 4 to
    // 8, 10 and 13 are not set at all, which tests gaps inside the form, a gap past it and a blank
    // end.
    page.rows.insert(QStringLiteral("GridfinaInformationList"), 14);
    const QString list = QStringLiteral("GridfinaInformationList");
    page.setRow(list, 1, {QStringLiteral("1"), QStringLiteral("立项批复"), QStringLiteral("3")});
    // The number and page in this row must not be typed either: without a name the whole row is
    // left out, and the 工作总结 below it keeps number 3.
    page.setRow(list, 2, {QStringLiteral("2"), QStringLiteral("  "), QStringLiteral("5")});  // a name of blanks
    page.setRow(list, 3, {QStringLiteral("3"), QStringLiteral("工作总结"), QStringLiteral("12")});
    page.setRow(list, 9, {QStringLiteral("9"), QStringLiteral("示范应用证明"), QStringLiteral("1")});
    page.setRow(list, 11, {QStringLiteral("11"), QStringLiteral("用户证明"), QStringLiteral("2")});
    // Row 12 has been written to but holds no name, so it must not raise the number of rows asked
    // for from 11 to 12.
    page.setRow(list, 12, {QStringLiteral(""), QStringLiteral(" "), QStringLiteral("")});
    page.ticked = {QStringLiteral("CHBfinacrossproject")};
    const QStringList calls = fill(wordexport::checkApplySteps(), page);
    Recorder recorded;
    recorded.calls = calls;
    EXPECT_EQ(recorded.at(QStringLiteral("informationname")),
              (QStringList{QStringLiteral("informationname1=立项批复"), QStringLiteral("informationname3=工作总结"),
                           QStringLiteral("informationname9=示范应用证明"), QStringLiteral("informationname11=用户证明")}));
    EXPECT_EQ(recorded.at(QStringLiteral("ilsequencenumber")),
              (QStringList{QStringLiteral("ilsequencenumber1=1"), QStringLiteral("ilsequencenumber3=3"),
                           QStringLiteral("ilsequencenumber9=9"), QStringLiteral("ilsequencenumber11=11")}));
    EXPECT_EQ(recorded.at(QStringLiteral("pagenumber")),
              (QStringList{QStringLiteral("pagenumber1=3"), QStringLiteral("pagenumber3=12"), QStringLiteral("pagenumber9=1"),
                           QStringLiteral("pagenumber11=2")}));
    // The three columns are separate bookmark families, and each must ask for the same number of
    // rows, or the texts of row 11 would lack some of their places. The number is that of the last
    // named row, not the count of named rows, which is four.
    for (const char* stem : {"ilsequencenumber", "informationname", "pagenumber"})
        EXPECT_TRUE(calls.contains(QString::fromLatin1(stem) + QStringLiteral("^11"))) << stem;
    EXPECT_EQ(recorded.at(QStringLiteral("finacrossproject")), QStringList{QStringLiteral("finacrossproject=是")});
}

// The completion report's record tables print every record: the form's rows, and past them
// its last row repeated.
TEST(ReportFillTables, CompletionRecordTablesPrintEveryRecord) {
    // The cases go past the places in the template: NameTheBookmarksOfTheForms finds no
    // patentname5 and no HYtitle6 there. Nine papers and three books share one table, so the books
    // follow as 10 to 12 and a single call asks for twelve rows. That first case names
    // Gridfinmeeting only to fill the field, with no meetings in it.
    const struct {
        const char* name;
        int papers;
        int books;
        const char* meetingGrid;
        int meetings;
        const char* stem;  // the meeting grid's title bookmarks
        QStringList expected;
    } cases[] = {
        {"nine papers, three books", 9, 3, "Gridfinmeeting", 0, "papername",
         {"papername^12", "papername1=P1", "papername2=P2", "papername3=P3", "papername4=P4", "papername5=P5",
          "papername6=P6", "papername7=P7", "papername8=P8", "papername9=P9", "papername10=B1", "papername11=B2",
          "papername12=B3"}},
        {"six meetings", 0, 0, "Gridfinmeeting", 6, "HYtitle",
         {"HYtitle^6", "HYtitle1=R1", "HYtitle2=R2", "HYtitle3=R3", "HYtitle4=R4", "HYtitle5=R5", "HYtitle6=R6"}},
        {"six unpublished results", 0, 0, "GridfinUnpublish", 6, "WFtitle",
         {"WFtitle^6", "WFtitle1=R1", "WFtitle2=R2", "WFtitle3=R3", "WFtitle4=R4", "WFtitle5=R5", "WFtitle6=R6"}},
        {"five patents", 0, 0, "Gridfinpatent", 5, "patentname",
         {"patentname^5", "patentname1=R1", "patentname2=R2", "patentname3=R3", "patentname4=R4", "patentname5=R5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakePage page;
        const QString records = QString::fromLatin1(c.meetingGrid);
        // As in the annual report, each grid gets a heading and one blank last row besides its
        // records, so a count taken from the grid's size would come out one too high.
        page.rows.insert(QStringLiteral("Gridfinpaper"), c.papers + 2);
        page.rows.insert(QStringLiteral("Gridfinliterature"), c.books + 2);
        page.rows.insert(records, c.meetings + 2);
        for (int i = 1; i <= c.papers; ++i)
            page.setRow(QStringLiteral("Gridfinpaper"), i, {QString(), QStringLiteral("P%1").arg(i)});
        for (int i = 1; i <= c.books; ++i)
            page.setRow(QStringLiteral("Gridfinliterature"), i, {QString(), QStringLiteral("B%1").arg(i)});
        for (int i = 1; i <= c.meetings; ++i)
            page.setRow(records, i, {QString(), QStringLiteral("R%1").arg(i)});
        Recorder recorder;
        recorder.calls = fill(wordexport::finishSteps(), page);
        // The stem differs from case to case, so the pattern is put together here; the digits and
        // the "=" or "^" after it keep out families whose names merely begin alike.
        EXPECT_EQ(recorder.calls.filter(QRegularExpression(QLatin1Char('^') + QLatin1String(c.stem) + QStringLiteral("\\d*[=^]"))),
                  c.expected);
    }
}

// The main members are the applicant followed by the name in each member row, joined by blanks.
// Eleven rows less the heading give ten names; three are set here, and the seven empty ones leave
// only their separating blanks at the end of the text.
TEST(ReportFillTables, CompletionMaterialsAndMainMembers) {
    FakePage page;
    page.rows.insert(QStringLiteral("Gridfinmember"), 11);
    page.texts.insert(QStringLiteral("EDfinapplyer1"), QStringLiteral("李明"));
    for (int row = 1; row <= 3; ++row)
        page.setRow(QStringLiteral("Gridfinmember"), row, {QStringList{"王芳", "刘洋", "陈静"}[row - 1]});
    Recorder recorder;
    recorder.calls = fill(wordexport::finishSteps(), page);
    EXPECT_TRUE(recorder.at(QStringLiteral("filelist")).isEmpty());  // nothing ticked
    // Every member row brings its blank, empty names too.
    EXPECT_EQ(recorder.at(QStringLiteral("mainmember")), QStringList{QStringLiteral("mainmember=李明 王芳 刘洋 陈静       ")});

    // Box 11 prints what was typed beside it and not a caption. With that text empty the entry is
    // still made and consists of the carriage return alone.
    page.ticked = {QStringLiteral("CBoxfinfilelist11")};
    // The empty text has to be set: a control with no text set on this page reads as its own name
    // in square brackets.
    page.texts.insert(QStringLiteral("EDfinfilelistother"), QString());
    recorder.calls = fill(wordexport::finishSteps(), page);
    EXPECT_EQ(recorder.at(QStringLiteral("filelist")), QStringList{QStringLiteral("filelist=\r")});
}

// Equipment and members print their records (an instrument or a member with a name), the
// template's rows repeated for those past them; the template's places without a record, and a
// gap before a record, are left empty, the record grid's blank row no place at all.
TEST(ReportFillTables, CompletionEquipmentAndMembersPrintTheirRecordsAndLeaveThePlacesEmpty) {
    // The template has five equipment places, of which two get records, so 3 to 5 are left empty.
    // The grid's own blank row 3 adds nothing to this.
    FakePage page;
    page.rows.insert(QStringLiteral("Gridfinequipment"), 4);
    page.setRow(QStringLiteral("Gridfinequipment"), 1, {QStringLiteral("1"), QStringLiteral("光谱仪")});
    page.setRow(QStringLiteral("Gridfinequipment"), 2, {QStringLiteral("2"), QStringLiteral("流速仪")});
    // Rows 1 to 13 follow the heading. The last named one is row 12, so the template's ten member
    // places must grow to twelve; the blank row 13 gets no place.
    page.rows.insert(QStringLiteral("Gridfinmember"), 14);
    page.setRow(QStringLiteral("Gridfinmember"), 1, {QStringLiteral("王芳")});
    page.setRow(QStringLiteral("Gridfinmember"), 2, {QStringLiteral(" "), QStringLiteral("120101198701011244")});
    page.setRow(QStringLiteral("Gridfinmember"), 12, {QStringLiteral("周丽")});
    Recorder recorder;
    const wordexport::ExportContext context;
    wordexport::fill(wordexport::finishSteps(), {recorder, page, context});
    EXPECT_EQ(recorder.at(QStringLiteral("eqname")), (QStringList{QStringLiteral("eqname1=光谱仪"), QStringLiteral("eqname2=流速仪")}));
    // Members 1 and 12 each get a call for their work, although that cell is empty. Row 2, which
    // has an identity number but no name, gets none.
    EXPECT_EQ(recorder.at(QStringLiteral("memberwork")).size(), 2);
    EXPECT_TRUE(recorder.calls.contains(QStringLiteral("member12=周丽")));
    for (const char* grown : {"member^12", "memberwork^12"})
        EXPECT_TRUE(recorder.calls.contains(QString::fromLatin1(grown))) << grown;
    QStringList empty = {QStringLiteral("eqnumber3"), QStringLiteral("eqnumber4"), QStringLiteral("eqnumber5")};
    // The gap runs from 2 to 11: nine places of the template and the added place 11, which exists
    // only because member 12 comes after it. It too must be emptied, or the repeated row would
    // stay in the document as it was copied.
    for (int row = 2; row <= 11; ++row)
        empty << QStringLiteral("member%1").arg(row);
    // The digit in the pattern is needed to keep out names such as memberID; the places are
    // reported under eqnumber and member, the first bookmark of each row.
    EXPECT_EQ(recorder.emptied.filter(QRegularExpression(QStringLiteral("^(eqnumber|member)\\d"))), empty);
}

}  // namespace
