// The fill table of the completion report, in the order the export types it.
#include "output/export/ReportExports.h"

namespace wordexport {

namespace {

constexpr Piece kPeriod[] = {valueOf("MEfinbegindate"), fixed("至"), valueOf("MEfinfactenddate")};
constexpr Piece kUnits[] = {valueOf("EDfinmainunit1"), fixed(" "), valueOf("EDfinattachunit1"), fixed(" "),
                            valueOf("EDfinattachunit2")};

constexpr FamilyColumn kPatent[] = {
    {"patentname", 1}, {"patentapplyID", 6}, {"patentapplytime", 10, 12, "/"}, {"patentnation", 2}};
constexpr FamilyColumn kUnpublished[] = {{"WFtitle", 1}, {"WFfirstauthor", 2}, {"WFunit", 3}, {"WFtime", 5}};
// Papers and books share the table: the journal (a book's publisher) stands at "papernumber",
// the volume (a book's ISBN) at "paperpublic".
constexpr FamilyColumn kPaper[] = {{"papername", 1}, {"papernumber", 2}, {"paperpublic", 7}, {"paperdate", 5}};
constexpr FamilyColumn kBook[] = {{"papername", 1}, {"papernumber", 8}, {"paperpublic", 2}, {"paperdate", 7}};
constexpr CountedRows kMeetings[] = {{"Gridfinmeeting", 1, kMeetingRecord}};
constexpr CountedRows kUnpublishedResults[] = {{"GridfinUnpublish", 1, kUnpublished}};
constexpr CountedRows kPublications[] = {{"Gridfinpaper", 1, kPaper}, {"Gridfinliterature", 1, kBook}};

// The budget grids have no heading row: row 0 is the first source or cost item.
constexpr FamilyColumn kSources[] = {{"a", 0}, {"b", 1}, {"c", 2}};
constexpr FamilyColumn kSpending[] = {{"d", 0}, {"e", 1}, {"f", 2}, {"g", 3}, {"h", 4}};
constexpr FamilyColumn kEquipment[] = {{"eqnumber", 0}, {"eqname", 1},   {"eqtype", 2},
                                       {"eqnation", 3}, {"eqfactory", 4}, {"eqtime", 5},
                                       {"eqmoney", 6},  {"eqamount", 7}, {"eqplace", 8}};
constexpr FamilyColumn kMember[] = {{"member", 0},     {"memberID", 1},   {"memberards", 2},
                                    {"memberduty", 3}, {"memberunit", 4}, {"memberwork", 5}};
// The template's rows of the equipment and the members, each a record's place: an instrument
// with a name, a member with a name.
constexpr int kEquipmentRows = 5;
constexpr int kMemberRows = 10;

// The closing materials, box 11 (other material) first: its name is typed, then the caption
// of each other ticked box, each on a line of its own.
constexpr const char* kMaterials[] = {"CBoxfinfilelist10", "CBoxfinfilelist9", "CBoxfinfilelist8", "CBoxfinfilelist7",
                                      "CBoxfinfilelist6",  "CBoxfinfilelist5", "CBoxfinfilelist4", "CBoxfinfilelist3",
                                      "CBoxfinfilelist2",  "CBoxfinfilelist1"};
constexpr const char* kFileList[] = {"filelist"};

void otherMaterial(const Fill& f) {
    if (f.page.isChecked(QStringLiteral("CBoxfinfilelist11")))
        f.filler.type(QStringLiteral("filelist"), f.page.text(QStringLiteral("EDfinfilelistother")) + QLatin1Char('\r'));
}

// The certificate has room for the leader and ten members; the export names the others
// before it writes.
constexpr FixedPlaces kCertificateMembers[] = {{"Gridfinmember", 0, 10, "主要完成人员", "项目结题证明", "五、主要完成人员"}};

// The leader and the names of member rows 1 to 10, each after one blank, empty names too.
constexpr const char* kMainMember[] = {"mainmember"};

void mainMembers(const Fill& f) {
    QString names = f.page.text(QStringLiteral("EDfinapplyer1"));
    for (int row = 1; row <= kCertificateMembers[0].places; ++row)
        names += QLatin1Char(' ') + f.page.cell(QStringLiteral("Gridfinmember"), row, 0);
    f.filler.type(QStringLiteral("mainmember"), names);
}

constexpr Step kFinish[] = {
    text("acceptID1", "EDfinacceptID1"),
    text("title1", "EDfintitle1"),
    text("sort1", "CBoxfinsort"),
    text("mainunit1", "EDfinmainunit1"),
    text("applyer1", "EDfinapplyer1"),
    text("date", "DTfindate"),
    text("title2", "EDfintitle2"),
    text("sort2", "CBoxfinsort"),
    text("acceptID2", "EDfinacceptID1"),
    text("begindate", "MEfinbegindate"),
    text("planend", "MEfinplanenddate"),
    text("factend", "MEfinfactenddate"),
    text("plancontent", "MMfinplancontent"),
    text("factcontent", "MMfinfactcontent"),
    text("planaim", "MMfinplanaim"),
    text("factaim", "MMfinfactaim"),
    text("plansell", "EDfinplansell"),
    text("plantax", "EDfinplantax"),
    text("planexport", "EDfinplanexport"),
    text("factsell", "EDfinfactsell"),
    text("facttax", "EDfinfacttax"),
    text("factexport", "EDfinfactexport"),
    text("planpaper", "EDfinplanpaper"),
    text("planliterature", "EDfinplanliterature"),
    text("planpatent", "EDfinplanpatent"),
    text("planperson", "EDfinplanperson"),
    text("factpaper", "EDfinfactpaper"),
    text("factliterature", "EDfinfactliterature"),
    text("factpatent", "EDfinfactpatent"),
    text("factperson", "EDfinfactperson"),
    numbered("number", "EDfinnumber", 1, 8),
    recordFamily("Gridfinpatent", 4, 1, kPatent),
    counted(kMeetings, 5),
    counted(kUnpublishedResults, 5),
    counted(kPublications, 10),
    numbered("number", "EDfinnumber", 9, 11),
    numbered("number", "EDfinnumber", 13, 14),  // the page has no field 12
    numbered("personname", "EDfinpersonname", 1, 5),
    numbered("personold", "EDfinpersonold", 1, 5),
    numbered("persontime", "MEfinpersontime", 1, 5),
    numbered("personschool", "EDfinpersonschool", 1, 5),
    numbered("persondegree", "CBoxfinpersondegree", 1, 5),
    numbered("fruitname", "EDfinfruitname", 1, 3),
    numbered("fruitcheckunit", "EDfinfruitcheckunit", 1, 3),
    numbered("fruitdate", "MEfinfruitdate", 1, 3),
    numbered("awardfruit", "EDfinawardfruit", 1, 3),
    numbered("awardname", "CBoxfinawardname", 1, 3),
    numbered("awardgrade", "CBoxfinawardgrade", 1, 3),
    numbered("awarddate", "MEfinawarddate", 1, 3),
    text("productionbrief", "MMfinproductionbrief"),
    text("title3", "EDfintitle1"),
    text("mainunit2", "EDfinmainunit1"),
    text("applyer2", "EDfinapplyer1"),
    text("acceptID3", "EDfinacceptID1"),
    joined("beginandenddate", kPeriod),
    family("Gridfinbudget", 0, 7, -1, kSources, 1),
    family("Gridfinbudgetdetail", 0, 13, -1, kSpending, 1),
    text("minustotal", "EDfinminustotal"),
    text("minuscity", "EDfinminuscity"),
    text("explain", "MMfinexplain"),
    recordFamily("Gridfinequipment", kEquipmentRows, 1, kEquipment),
    text("sumunit1", "EDfinmainunit2"),
    text("sumunit2", "EDfinattachunit1"),
    text("sumunit3", "EDfinattachunit2"),
    text("applyer3", "EDfinapplyer2"),
    text("applyerID", "EDfinapplyerID"),
    text("applyerards", "CBoxfinapplyerards"),
    text("applyerduty", "EDfinapplyerduty"),
    text("applyerunit", "EDfinapplyerunit"),
    text("applyerwork", "EDfinapplyerwork"),
    growingList("Gridfinmember", kMemberRows, 0, kMember),
    recordFamily("GridfinAfterImburse", 3, 1, kFundingRecord),
    numbered("expert", "EDfinexpert", 1, 12),
    numbered("expertold", "EDfinexpertold", 1, 12),
    numbered("expertards", "CBoxfinexpertards", 1, 12),
    numbered("expertduty", "EDfinexpertduty", 1, 12),
    numbered("expertunit", "EDfinexpertunit", 1, 12),
    numbered("expertfield", "EDfinexpertfield", 1, 12),
    rule(&otherMaterial, kFileList),
    captions("filelist", kMaterials, "\r"),
    text("acceptID4", "EDfinacceptID1"),
    text("title4", "EDfintitle1"),
    joined("mainunit3", kUnits),
    rule(&mainMembers, kMainMember),
    text("date2", "DTfindate"),
};

}  // namespace

std::span<const Step> finishSteps() { return kFinish; }

std::span<const FixedPlaces> finishFixedPlaces() { return kCertificateMembers; }

}  // namespace wordexport
