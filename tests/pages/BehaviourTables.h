/*
 * Constant tables, keyed by control name, give the behaviour to expect of a control: its twin, the
 * characters it takes as text or by key, and the items offered over a grid cell. Twins and filters
 * come in one table for the application page and one for the task page. Text filters and key
 * filters are separate because a control can have one without the other. For the text filters,
 * filteredIn finds a control's row and keptValue turns the row's rule into a sample text. The
 * tables use plain strings and no Qt types, so a test has to look up the widgets itself.
 */
#pragma once
// What the application and task pages' fields do while the user types, written out from
// their description and kept apart from the production tables.
#include <cstring>
#include <initializer_list>

namespace behaviour {

// An aggregate, so a row may leave out the last value and then counts as working both ways.
struct Twin {
    const char* control;
    const char* twin;
    bool bothWays = true;
};

// The names follow no single pattern: EDtitle pairs with EDtitle2, but EDunitpostcode with
// EDpostcode. A twin therefore can't be derived from its partner's name and each pair is spelled
// out.
inline constexpr Twin kApplyTwins[] = {
    {"EDtitle", "EDtitle2"},       {"EDguideID", "EDguideID2"},     {"EDapplyer", "EDapplyer2"},
    {"EDkind", "EDkind2"},         {"EDunit", "EDunitName"},        {"EDaddress", "EDunitadd"},
    {"EDunitpostcode", "EDpostcode"}, {"EDtelephone", "EDunitphone"}, {"EDbank", "EDbank3"},
    {"EDbankID", "EDbankID3"},
};
// The last row is the one pair that does not work both ways. Its names also differ in the case of
// one letter (EDunitName00, EDunitname0), which matters wherever names are compared exactly.
inline constexpr Twin kTaskTwins[] = {
    {"EDtitle0", "EDtitle00"},         {"EDapplyer0", "EDapplyer00"},     {"EDaddress0", "EDaddress00"},
    {"EDunitphone0", "EDunitphone00"}, {"MEbegindate0", "MEbegindate00"}, {"MEenddate0", "MEenddate00"},
    {"EDunitName00", "EDunitname0", false},
};

// Which characters these edits take from the user: a text bringing any other is refused whole.
enum class Keeps { Digits, DigitsAndPoint, DigitsAndHyphen };
// One edit and the rule for the text it accepts. The control name is the key that filteredIn
// searches by.
struct Filtered {
    const char* control;
    Keeps keeps;
};
// EDPreNumber9 to EDPreNumber11 accept a point, while EDPreNumber4, 5 and 7 take digits alone, so
// neighbouring numbers must not be assumed to share a rule.
inline constexpr Filtered kApplyFiltered[] = {
    {"EDPreNumber9", Keeps::DigitsAndPoint}, {"EDPreNumber10", Keeps::DigitsAndPoint}, {"EDPreNumber11", Keeps::DigitsAndPoint},
    {"EDAbroadNumber", Keeps::Digits},  {"EDsamplenum", Keeps::Digits},   {"EDswatchnum", Keeps::Digits},
    {"EDcommnum", Keeps::Digits},       {"EDwaynum", Keeps::Digits},      {"EDpatentA1", Keeps::Digits},
    {"EDpatentG1", Keeps::Digits},      {"EDpatentA2", Keeps::Digits},    {"EDpatentG2", Keeps::Digits},
    {"EDpatentA3", Keeps::Digits},      {"EDpatentG3", Keeps::Digits},    {"EDnormalmag", Keeps::Digits},
    {"EDcoremag", Keeps::Digits},       {"EDSCInum", Keeps::Digits},      {"EDEInum", Keeps::Digits},
    {"EDISTPnum", Keeps::Digits},       {"EDsampleKind", Keeps::Digits},  {"EDswatchKind", Keeps::Digits},
    {"EDcommKind", Keeps::Digits},      {"EDPostdoctor1", Keeps::Digits}, {"EDDoctor1", Keeps::Digits},
    {"EDMaster1", Keeps::Digits},       {"EDPreNumber4", Keeps::Digits},  {"EDPreNumber5", Keeps::Digits},
    {"EDPreNumber7", Keeps::Digits},    {"EDhomephone", Keeps::DigitsAndHyphen}, {"EDlabphone", Keeps::DigitsAndHyphen},
    {"EDmobile", Keeps::DigitsAndHyphen}, {"EDlinkphone", Keeps::DigitsAndHyphen},
};
// No row here allows a point. EDnumber9 to EDnumber11, which do take one, are filtered by key and
// stand in kTaskKeyFiltered instead. EDnumber4, 5 and 7 accept a hyphen, unlike the EDPreNumber
// fields of the application page.
inline constexpr Filtered kTaskFiltered[] = {
    {"EDsamplenum0", Keeps::Digits},  {"EDswatchnum0", Keeps::Digits},  {"EDcommnum0", Keeps::Digits},
    {"EDwaynum0", Keeps::Digits},     {"EDpatentA10", Keeps::Digits},   {"EDpatentG10", Keeps::Digits},
    {"EDpatentA20", Keeps::Digits},   {"EDpatentG20", Keeps::Digits},   {"EDpatentA30", Keeps::Digits},
    {"EDpatentG30", Keeps::Digits},   {"EDnormalmag0", Keeps::Digits},  {"EDcoremag0", Keeps::Digits},
    {"EDSCInum0", Keeps::Digits},     {"EDEInum0", Keeps::Digits},      {"EDISTPnum0", Keeps::Digits},
    {"EDsampleKind0", Keeps::Digits}, {"EDswatchKind0", Keeps::Digits}, {"EDcommKind0", Keeps::Digits},
    {"EDplantpostdoctor", Keeps::Digits}, {"EDplantdoctor", Keeps::Digits}, {"EDplantmaster", Keeps::Digits},
    {"EDnumber4", Keeps::DigitsAndHyphen},  {"EDnumber5", Keeps::DigitsAndHyphen},   {"EDnumber7", Keeps::DigitsAndHyphen},
    {"EDfullhigh0", Keeps::DigitsAndHyphen}, {"EDhalfhigh0", Keeps::DigitsAndHyphen}, {"EDmid0", Keeps::DigitsAndHyphen},
    {"EDlow0", Keeps::DigitsAndHyphen},     {"EDother0", Keeps::DigitsAndHyphen},    {"EDondoctor0", Keeps::DigitsAndHyphen},
    {"EDonmaster0", Keeps::DigitsAndHyphen}, {"EDdoctor0", Keeps::DigitsAndHyphen},  {"EDmaster0", Keeps::DigitsAndHyphen},
    {"EDabroadnum", Keeps::DigitsAndHyphen},
};

// A value every filter keeps whole.
inline const char* keptValue(Keeps keeps) {
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // here when Keeps gains a value.
    switch (keeps) {
    case Keeps::Digits: return "12";
    // Contains the point itself, so a filter that let digits through and nothing else would fail
    // on this sample. The hyphen in the next sample does the same for its rule.
    case Keeps::DigitsAndPoint: return "3.5";
    case Keeps::DigitsAndHyphen: return "010-12";
    }
    // Reached just for a value outside the enumerators; it keeps the function from ending without
    // a result.
    return "";
}

// A template because the two tables are arrays of different lengths and so of different types. The
// result points into the table passed in, or is null when the control has no row, which callers
// must check. Names are compared by content and case, as equal literals need not share an address.
template <typename Table>
inline const Filtered* filteredIn(const Table& table, const char* control) {
    for (const Filtered& f : table)
        if (std::strcmp(f.control, control) == 0)
            return &f;
    return nullptr;
}

// The key filters that keep characters out (the others let every character through).
enum class Lets { Digits, DigitsAndPoint, DigitsAndSmallX, DigitsAndHyphen, Nothing };
// Like Filtered, but for single key presses and with its own set of rules.
struct KeyFiltered {
    const char* control;
    Lets lets;
};
// The rows for digits repeat controls of kApplyFiltered, so those are guarded both ways. EDbankID,
// EDbankID3 and EDguideID are filtered by key alone, and EDAbroadNumber has a text rule but no row
// here.
inline constexpr KeyFiltered kApplyKeyFiltered[] = {
    {"EDsamplenum", Lets::Digits},  {"EDswatchnum", Lets::Digits}, {"EDcommnum", Lets::Digits}, {"EDwaynum", Lets::Digits},
    {"EDpatentA1", Lets::Digits},   {"EDpatentG1", Lets::Digits},  {"EDpatentA2", Lets::Digits}, {"EDpatentG2", Lets::Digits},
    {"EDpatentA3", Lets::Digits},   {"EDpatentG3", Lets::Digits},  {"EDnormalmag", Lets::Digits}, {"EDcoremag", Lets::Digits},
    {"EDSCInum", Lets::Digits},     {"EDEInum", Lets::Digits},     {"EDISTPnum", Lets::Digits}, {"EDsampleKind", Lets::Digits},
    {"EDswatchKind", Lets::Digits}, {"EDcommKind", Lets::Digits},  {"EDPostdoctor1", Lets::Digits}, {"EDDoctor1", Lets::Digits},
    {"EDMaster1", Lets::Digits},    {"EDPreNumber4", Lets::Digits}, {"EDPreNumber5", Lets::Digits}, {"EDPreNumber7", Lets::Digits},
    {"EDbankID", Lets::DigitsAndHyphen}, {"EDbankID3", Lets::DigitsAndHyphen}, {"EDguideID", Lets::Nothing},
};
// None of these controls occurs in kTaskFiltered, so on the task page a control has a key rule or
// a text rule, not both.
inline constexpr KeyFiltered kTaskKeyFiltered[] = {
    {"EDnumber9", Lets::DigitsAndPoint}, {"EDnumber10", Lets::DigitsAndPoint}, {"EDnumber11", Lets::DigitsAndPoint},
    {"EDIDcard0", Lets::DigitsAndSmallX},
};

// The lists laid over grid cells, with their items.
struct CellChoice {
    // Grid and column together pick the cell; a grid appears once for each of its columns that has
    // a list.
    const char* grid;
    int column;
    const char* name;
    // An initializer_list refers to its array without owning it. That holds here because the rows
    // are braced inside a table of static lifetime; a list taken from a temporary would dangle.
    std::initializer_list<const char*> items;
};
// An empty item list means that the items are not spelled out here, not that the cell offers none.
// Looping over it compares nothing, so that row needs a check of its own. The state and the
// charge-or-join lists are repeated for two grids, and a changed item has to be changed in both.
inline const CellChoice kCellChoices[] = {
    {"GridPerson", 2, "CBoxmembersex", {"男", "女"}},
    {"GridPerson", 4, "CBoxmemberards", {}},  // the 79 titles of the applicant's title list
    {"GridPerson", 5, "CBoxmemberdegree", {"博士学位", "硕士学位", "博士生", "硕士生", "学士", "其它", "无"}},
    {"GridCounitCondition", 6, "CBoxUnitProperty1", {"A.高校", "B.企业", "C.医疗", "D.高新技术企业", "E.科研院所", "F.其它"}},
    {"GridOtherNature", 5, "CBoxState1", {"执行中", "完成", "终止", "延期", "拖期"}},
    {"GridOtherNature", 3, "chargeorjoin", {"负责", "参加"}},
    {"GridOtherProject", 5, "CBoxState2", {"执行中", "完成", "终止", "延期", "拖期"}},
    {"GridOtherProject", 3, "chargeorjoin2", {"负责", "参加"}},
};

}  // namespace behaviour
