// The application exports read against the forms' bookmark tables: every bookmark, in the
// order typed, with the control, cell or rule that gives its text.
#include "ExportTestSupport.h"
#include "output/export/ApplyExports.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace exporttest;

namespace {

// The tables of the two forms. A line "bookmark=text" is one call (a control's text reads
// "[control]", a check box's caption "<box>"); "*Grid first..last[+offset] stem:column ..."
// is a family typed row by row (bookmark number = row + offset), every row here keyed.
const char kYouthTable[] = R"(Version=[LVersion1]
acceptID=[EDacceptID]
kind1=[EDkind]
guideID1=[EDguideID]
title1=[EDtitle]
applyer1=[EDapplyer]
unit=[EDunit]
address=[EDaddress]
postcode=[EDpostcode]
telephone=[EDtelephone]
counit=[EDcounit]
chargedept=[EDchargedept]
unit1=[EDunit3]
bank3=[EDbank3]
bankid3=[EDbankID3]
applydate=[FMEapplydate]
title2=[EDtitle]
Englishtitle=[EDenglishtitle]
kind2=[EDkind]
property=[CBoxproperty]
begindate=[MEbegindate]至[MEenddate]
parryexpert=有回避的专家
coWith=[EDcoWith]
domain=[CBoxDomain]
phase=[CBoxPhase]
techOrigin=[CBoxTechOrigin]
if_export=是
mainadvantage=[CBoxMainAdvantage]
techdomain=[CBoxTechDomain]
preimburse=<CHBPreImburse5> 
preimburse=<CHBPreImburse2> 
guidename=[EDguidename]
subject1=[EDsubject1]
subject2=[EDsubject2]
guideID2=[EDguideID2]
subject1_code1=[EDsubject1_code1]
subject1_code2=[EDsubject1_code2]
applyer2=[EDapplyer]
sex=[CBoxsex]
folk=[CBoxfolk]
IDcard=[EDIDcard]
degree=[CBoxdegree]
ards=[CBoxards]
birthday=[MEbirthday]
degreeyear=[EDdegreeyear]
degreecollege=[EDdegreecollege]
majorfield=[EDmajorfield]
duty=[EDduty]
otheritem=[EDOtherItem]
abroadcountry^3
goabroaddate^3
comedate^3
abroadreason^3
*GridAbroad 1..3 abroadcountry:0 goabroaddate:1 comedate:2 abroadreason:3
homephone=[EDhomephone]
unitphone=[EDunitphone]
labphone=[EDlabphone]
mobile=[EDmobile]
email=[EDemail2]
selfhomepage=[EDselfhomepage]
unitName1=[EDunitName]
unitID=[EDunitID]
unitadd=[EDunitadd]
unitpostcode=[EDunitpostcode]
corporation=[EDCorporation]
enroll=[CBoxEnroll]
system=[CBoxSystem1]
style=[CBoxStyle]
size=[CBoxSize]
if_institu=否
if_stavrel=是
linkman=[EDlinkman]
linkphone=[EDlinkphone]
linkemail=[EDlinkemail]
unitproperty=[CBoxunitproperty]
chargeunit=[EDchargeunit]
bank1=[EDbank]
bankID1=[EDbankID]
counitname^3
counitadd^3
counitpostcode^3
colinkman^3
colinkphone^3
colinkemail^3
counitproperty^3
cochargeunit^3
cotask^3
*GridCounitCondition 1..3 counitname:0 counitadd:1 counitpostcode:2 colinkman:3 colinkphone:4 colinkemail:5 counitproperty:6 cochargeunit:7 cotask:8
keywords=[EDkeywords1]  [EDkeywords2]  [EDkeywords3]  [EDkeywords4]  [EDkeywords5]
content=[Mmcontent]
production=[Mmproduction]
confirmaim=[MMConfirmAim]
baseandcondtion=[MMBaseAndCondition]
totalaim=[MMTotalAim]
prebenefit=[MMPreBenefit]
otherexplain=[MMOtherExplain]
tname^15
tidcard^15
tsex^15
tards^15
tdegree^15
tfield^15
tunit^15
tphone^15
temail^15
twork^15
ttime^15
*GridPerson 1..15 tname:0 tidcard:1 tsex:2 tards:4 tdegree:5 tfield:6 tunit:7 tphone:10 temail:11 twork:12 ttime:13
totalnum=[EDtotalnum]
abroadnumber=[EDAbroadNumber]
fullhigh=[EDfullhigh]
halfhigh=[EDhalfhigh]
mid=[EDmid]
low=[EDlow]
other=[EDother]
doctor=[EDdoctor]
master=[EDmaster]
ondoctor=[EDondoctor]
onmaster=[EDonmaster]
aunit=[EDyear1]
bunit=[EDyear2]
cunit=[EDyear3]
dunit=[EDyear4]
*Gridbudget 0..7+1 budgetsum:0 aunit:1 bunit:2 cunit:3 dunit:4
*Gridbudgetdetail 1..14 budgetmoney:1 finance:2 computeby:3
especiallyshow=[MmEspecialInfo]
equipID^10
equipName^10
equipunit^10
equipnum^10
equipprice^10
equipfee^10
equipremark^10
*GridEquipDetail 1..10 equipID:0 equipName:1 equipunit:2 equipnum:3 equipprice:4 equipfee:5 equipremark:6
equipfeetotal=9.5
unitName3=[EDunit3]
bank2=[EDbank3]
bankID2=[EDbankID3]
wordinsert<companion
keyproblem=[Mmkeyproblem]
samplekind=[EDsampleKind]
samplenum=[EDsamplenum]
samplecontent=[EDsamplecontent]
swatchkind=[EDswatchKind]
swatchnum=[EDswatchnum]
swatchcontent=[EDswatchcontent]
commkind=[EDcommKind]
commnum=[EDcommnum]
commcontent=[EDcommcontent]
waynum=[EDwaynum]
waycontent=[EDwaycontent]
patentA1=[EDpatentA1]
patentG1=[EDpatentG1]
patentA2=[EDpatentA2]
patentG2=[EDpatentG2]
patentA3=[EDpatentA3]
patentG3=[EDpatentG3]
normalmag=[EDnormalmag]
normalsubject=[EDnormalsubject]
coremag=[EDcoremag]
coresubject=[EDcoresubject]
SCInum=[EDSCInum]
EInum=[EDEInum]
ISTPnum=[EDISTPnum]
postdoctor1=[EDPostdoctor1]
doctor1=[EDDoctor1]
master1=[EDMaster1]
sell=[EDPreNumber9]
tax=[EDPreNumber10]
export=[EDPreNumber11]
EDPreNumber1=[LpreNumber1]
EDPreNumber3=[LpreNumber3]
EDPreNumber4=[EDPreNumber4]
EDPreNumber5=[EDPreNumber5]
EDPreNumber6=[LpreNumber6]
EDPreNumber7=[EDPreNumber7]
EDPreNumber8=[LpreNumber8]
studyAim=[MMGainFruit][MMTechnicTarget]
plan=2015.04--2015.09：GridPlan[1,1]\r2015.10--2016.03：GridPlan[2,1]\r2016.04--2016.09：GridPlan[3,1]\r2016.10--2017.03：GridPlan[4,1]\r2017.04--2017.09：GridPlan[5,1]\r2017.10--2018.03: GridPlan[6,1]
innovate=[Mminnovate]
foundation=[Mmfoundation]
condition=[Mmcondition]
teamCondition#team
taskID^5
tasktitle^5
begindate^5
ischarge^5
sustentfee^5
state^5
process^5
*GridOtherNature 1..5 taskID:0 tasktitle:1 begindate:2 ischarge:3 sustentfee:4 state:5 process:6
Info=[MmInfo]
otasksource^5
otasktitle^5
obegindate^5
oischarge^5
osustentfee^5
ostate^5
oprocess^5
*GridOtherProject 1..5 otasksource:0 otasktitle:1 obegindate:2 oischarge:3 osustentfee:4 ostate:5 oprocess:6
oInfo=[MmoInfo]
annex1=[EDannex1]
annex2=[EDannex2]
annex3=[EDannex3]
annex4=[EDannex4]
annex5=[EDannex5]
annex6=[EDannex6]
annex7=[EDannex7]
annex8=[EDannex8]
annex9=[EDannex9]
annex10=[EDannex10])";

// The key project's form: every stay abroad, each with its country and return date.
const char kKeyTable[] = R"(acceptID=[EDacceptID]
kind1=[EDkind]
guideID1=[EDguideID]
title1=[EDtitle]
applyer1=[EDapplyer]
unit=[EDunit]
address=[EDaddress]
postcode=[EDpostcode]
telephone=[EDtelephone]
chargedept=[EDchargedept]
unit1=[EDunit3]
bank3=[EDbank3]
bankid3=[EDbankID3]
applydate=[FMEapplydate]
title2=[EDtitle]
kind2=[EDkind]
phase=[CBoxPhase]
begindate=[MEbegindate]至[MEenddate]
mainadvantage=[CBoxMainAdvantage]
techdomain=[CBoxTechDomain]
domain=[CBoxDomain]
techOrigin=[CBoxTechOrigin]
preimburse=<CHBPreImburse5> 
preimburse=<CHBPreImburse2> 
EDguidename=[EDguidename]
EDguideID2=[EDguideID2]
EDsubject1=[EDsubject1]
EDsubject1_code1=[EDsubject1_code1]
EDsubject2=[EDsubject2]
EDsubject1_code2=[EDsubject1_code2]
applyer2=[EDapplyer]
sex=[CBoxsex]
applyerage=[EDApplyerAge]
duty=[EDduty]
ards=[CBoxards]
degree=[CBoxdegree]
majorfield=[EDmajorfield]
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
bank=[EDbank]
bankID=[EDbankID]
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
confirmaim=[MMConfirmAim]
baseandcondition=[MMBaseAndCondition]
totalaim=[MMTotalAim]
content=[Mmcontent]
plan=2015.04--2015.09：GridPlan[1,1]\r2015.10--2016.03：GridPlan[2,1]\r2016.04--2016.09：GridPlan[3,1]\r2016.10--2017.03：GridPlan[4,1]\r2017.04--2017.09：GridPlan[5,1]\r2017.10--2018.03: GridPlan[6,1]
gainfruit=[MMGainFruit]
technictarget=[MMTechnicTarget]
prenumber0=[EDsamplenum]
prenumber1=[EDswatchnum]
prenumber3=[LpreNumber3]
prenumber4=[EDPreNumber4]
prenumber5=[EDPreNumber5]
prenumber6=[LpreNumber6]
prenumber7=[EDPreNumber7]
prenumber8=[LpreNumber8]
prebenefit=[MMPreBenefit]
otherexplain=[MMOtherExplain]
aunit=[EDyear1]
bunit=[EDyear2]
cunit=[EDyear3]
dunit=[EDyear4]
*Gridbudget 0..7+1 budgetsum:0 aunit:1 bunit:2 cunit:3 dunit:4
*Gridbudgetdetail 1..14 budgetmoney:1 finance:2 computeby:3
especiallyshow=[MmEspecialInfo]
equipID^11
equipName^11
equipunit^11
equipnum^11
equipprice^11
equipfee^11
equipremark^11
*GridEquipDetail 1..10 equipID:0 equipName:1 equipunit:2 equipnum:3 equipprice:4 equipfee:5 equipremark:6
equipfeetotal=9.5
wordinsert<companion
keyproblem=[Mmkeyproblem]
samplenum=[EDsamplenum]
samplecontent=[EDsamplecontent]
swatchnum=[EDswatchnum]
swatchcontent=[EDswatchcontent]
commnum=[EDcommnum]
commcontent=[EDcommcontent]
waynum=[EDwaynum]
waycontent=[EDwaycontent]
patentA1=[EDpatentA1]
patentG1=[EDpatentG1]
patentA2=[EDpatentA2]
patentG2=[EDpatentG2]
patentA3=[EDpatentA3]
patentG3=[EDpatentG3]
normalmag=[EDnormalmag]
normalsubject=[EDnormalsubject]
coremag=[EDcoremag]
coresubject=[EDcoresubject]
SCInum=[EDSCInum]
EInum=[EDEInum]
ISTPnum=[EDISTPnum]
postdoctor1=[EDPostdoctor1]
doctor1=[EDDoctor1]
master1=[EDMaster1]
EDPreNumber1=[LpreNumber1]
EDPreNumber3=[LpreNumber3]
EDPreNumber4=[EDPreNumber4]
EDPreNumber5=[EDPreNumber5]
EDPreNumber6=[LpreNumber6]
EDPreNumber7=[EDPreNumber7]
EDPreNumber8=[LpreNumber8]
EDPreNumber9=[EDPreNumber9]
EDPreNumber10=[EDPreNumber10]
EDPreNumber11=[EDPreNumber11]
innovate=[Mminnovate]
foundation=[Mmfoundation]
condition=[Mmcondition]
teamCondition#team
taskID^5
tasktitle^5
begindate^5
ischarge^5
sustentfee^5
state^5
process^5
*GridOtherNature 1..5 taskID:0 tasktitle:1 begindate:2 ischarge:3 sustentfee:4 state:5 process:6
Info=[MmInfo]
otasksource^5
otasktitle^5
obegindate^5
oischarge^5
osustentfee^5
ostate^5
oprocess^5
*GridOtherProject 1..5 otasksource:0 otasktitle:1 obegindate:2 oischarge:3 osustentfee:4 ostate:5 oprocess:6
oInfo=[MmoInfo]
annex1=[EDannex1]
annex2=[EDannex2]
annex3=[EDannex3]
annex4=[EDannex4]
annex5=[EDannex5]
annex6=[EDannex6]
annex7=[EDannex7]
annex8=[EDannex8]
annex9=[EDannex9]
annex10=[EDannex10])";

// Every row of every grid filled; the equipment's total row holds 9.5; three stays abroad
// whose return dates are the middle, the latest and the earliest (each printed, in order).
struct FullPage {
    FakePage page;
    // The table's "<companion" line is expanded with this same file name in expand(), so the two
    // must be changed together.
    wordexport::ExportContext context{dataFile("companion-rich.docx")};
    FullPage() {
        applicationGrids(page);
        // The grid names are taken from the rows already set, so this loop has to come after
        // applicationGrids(); a grid added to the page later would not be marked as filled.
        for (auto it = page.rows.cbegin(); it != page.rows.cend(); ++it)
            page.filledGrids.insert(it.key());
        // Row 11 lies just past the family rows 1..10 of GridEquipDetail, so its 9.5 is expected
        // only at "equipfeetotal". The figure stands in column 5, the column the tables read for
        // equipfee.
        page.setRow(QStringLiteral("GridEquipDetail"), 11, {QStringLiteral("合计"), {}, {}, {}, {}, QStringLiteral("9.5"), {}});
        // These cells are written after applicationGrids() so that they replace what it may have
        // put there. Column 2 is the one both tables read for comedate. Rows count from 1 and the
        // list from 0, hence row - 1: row 2 gets "2012-03-01".
        for (int row = 1; row <= 3; ++row)
            page.cells.insert(FakePage::cellKey(QStringLiteral("GridAbroad"), row, 2),
                              QStringList{"2011-06-01", "2012-03-01", "2010-01-01"}[row - 1]);
        // The ticks decide fixed texts in the youth table: "有回避的专家" for parryexpert and "是" for
        // if_export and if_stavrel. No box for if_institu is ticked here, and that line expects
        // "否". The two PreImburse boxes give the two calls on the one bookmark "preimburse", box 5
        // before box 2, in both forms.
        for (const char* box : {"CHBParryExpert", "CHBIf_Export", "CHBIf_stavrel", "CHBPreImburse2", "CHBPreImburse5"})
            page.ticked.insert(QString::fromLatin1(box));
    }
};

// Builds the expected team call from the page's own cells, so the table needs only the short mark
// "#team". Cells of a row are joined with "/" and rows with "|".
QString teamCall(const FakePage& page) {
    QStringList members;
    // The number of rows is fixed at 16 and does not depend on what is filled: the text always
    // carries fifteen bars between rows and four slashes within each row. Rows count from 1,
    // columns from 0.
    for (int row = 1; row <= 16; ++row) {
        QStringList m;
        for (int c = 0; c < 5; ++c)
            m << page.cell(QStringLiteral("GridTeamCondition"), row, c);
        members << m.join(QLatin1Char('/'));
    }
    return QStringLiteral("teamCondition#") + members.join(QLatin1Char('|'));
}

// Turns a table into the list of expected calls. The callback supplies the two kinds of line whose
// text depends on the page or on a path of the machine running the test; the other lines get a
// null string from it.
QStringList expand(const char* table, const FakePage& page) {
    return expandTable(table, page, [&page](const QString& line) {
        if (line == QLatin1String("teamCondition#team"))
            return teamCall(page);
        // Only the mark after the bookmark name is replaced, so "wordinsert<companion" becomes
        // "wordinsert<" followed by the full path of the file.
        if (line.endsWith(QLatin1String("<companion")))
            return QString(line).replace(QStringLiteral("<companion"), QLatin1Char('<') + dataFile("companion-rich.docx"));
        return QString();
    });
}

TEST(ApplyFillTables, TypeEveryBookmarkOfTheFormInOrder) {
    // Each form pairs the function that gives its steps with the table those steps must produce. A
    // step added, removed or moved in one of the forms needs the same change in its table here.
    const struct {
        const char* name;
        std::span<const wordexport::Step> (*steps)();
        const char* table;
    } forms[] = {{"youth", &wordexport::applySteps, kYouthTable}, {"key project", &wordexport::stressApplySteps, kKeyTable}};
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        // Page and recorder are made anew for each form, so the calls of the first form cannot
        // stand in front of those of the second.
        FullPage full;
        Recorder recorder;
        // The fill reads its texts from the page and the context and sends its calls to the
        // recorder, so no word processor is needed to check them.
        wordexport::fill(form.steps(), {recorder, full.page, full.context});
        // The expected calls are expanded from the same page the fill has read, so cell texts
        // agree by construction, and the test bears on which bookmark gets which cell and in what
        // order.
        expectCalls(recorder.calls, expand(form.table, full.page));
    }
}

// The bookmarks each form must hold: single bookmarks and the family members of their ranges.
TEST(ApplyFillTables, NameTheBookmarksOfTheForms) {
    // No page is needed here: the names come from the steps alone, with each family spread into
    // its numbered members.
    const QStringList youth = wordexport::bookmarksOf(wordexport::applySteps());
    const QStringList key = wordexport::bookmarksOf(wordexport::stressApplySteps());
    // The totals catch a bookmark gained or lost that none of the names below would show. They
    // have to be changed together with the steps.
    EXPECT_EQ(youth.size(), 575);
    EXPECT_EQ(key.size(), 494);
    // Several names exist both alone and with a number, and both forms need each. "begindate"
    // takes the project's dates and "begindate5" the last row of GridOtherNature; "aunit" takes
    // EDyear1. "aunit8" comes from the offset: Gridbudget rows 0..7 plus 1 give the numbers 1 to
    // 8. "budgetmoney14" is the last row of its family.
    for (const char* both : {"begindate", "begindate5", "aunit", "aunit8", "dunit", "equipfeetotal", "wordinsert",
                             "teamCondition", "annex10", "budgetmoney14"}) {
        EXPECT_TRUE(youth.contains(QString::fromLatin1(both))) << both;
        EXPECT_TRUE(key.contains(QString::fromLatin1(both))) << both;
    }
    // Only presence in the youth form is checked, not absence from the other: "equipfee10" stands
    // in both tables. "goabroaddate1" and "ttime15" belong to columns that the key project's table
    // does not type. "baseandcondtion" is spelled this way in the youth form and
    // "baseandcondition" in the other; the names have to stay as each form has them.
    for (const char* only : {"equipfee10", "counitname3", "goabroaddate1", "ttime15", "baseandcondtion"})
        EXPECT_TRUE(youth.contains(QString::fromLatin1(only))) << only;
    // The equipment bookmarks of this form run on to 13 at least, although its table types grid
    // rows 1..10 only. "tage15" is the last row of a column the youth table does not have, and
    // "fax2" is filled from the control EDlinkemail.
    for (const char* only : {"equipfee13", "tage15", "fax2", "baseandcondition", "EDPreNumber11"})
        EXPECT_TRUE(key.contains(QString::fromLatin1(only))) << only;
    // In the youth form the equipment family ends at 10, because the total in grid row 11 goes to
    // "equipfeetotal" and not to a numbered member.
    EXPECT_FALSE(youth.contains(QStringLiteral("equipfee11")));
    // The key project's table does name counitname for rows 1..3, yet the third must not be in
    // this list. The list is therefore not simply the names found in the table, and one cannot be
    // worked out from the other.
    EXPECT_FALSE(key.contains(QStringLiteral("counitname3")));
}

}  // namespace
