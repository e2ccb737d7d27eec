#pragma once
#include "pages/fields/StringGrid.h"
#include "platform/AppError.h"

#include <array>

// Summary figures of the result grids, shared by the annual and the completion report.
// A counter scans rows 1 to the last (the blank last row fails every row test) and keeps
// nothing between runs.
namespace records {

// Applied, of them inventions, utility models, abroad; granted, of them inventions,
// utility models, abroad. A patent counts when its name, trimmed, is not empty.
using PatentCounts = std::array<int, 8>;
PatentCounts countPatents(const fields::StringGrid& patents);

// A paper counts when its name is not empty (blanks count). Journals of "中国" are
// domestic, every other country (an empty one included) foreign; the index column may
// name several of SCI, EI and ISTP; citations by others add up, "无" adding nothing.
struct PaperCounts {
    int foreign = 0;
    int domestic = 0;
    int sci = 0;
    int ei = 0;
    int istp = 0;
    qint64 citations = 0;  // the paper dialog takes counts of up to 20 digits
};
// Citations by others that are neither "无" nor a whole number (an empty cell included), or
// that take the total past what 64 bits hold:
// the annual report refuses them, the completion report counts what it can read.
enum class UnreadableCitations { Refuse, Skip };
// Refusing, fails (UncountedCitations) on the first such paper, before anything is counted
// into the page.
PaperCounts countPapers(const fields::StringGrid& papers, UnreadableCitations unreadable = UnreadableCitations::Refuse);
// The refusal names the paper by its title and its row.
class UncountedCitations : public AppError {
public:
    UncountedCitations(QString message, int row) : AppError(std::move(message)), row_(row) {}
    int row() const { return row_; }

private:
    int row_;
};

// Meeting papers given as a talk: a title (blanks count) and "是" for an invited plenary
// talk or for a group talk or poster; a paper counts once.
int countTalks(const fields::StringGrid& meetings);

// The same talks by the meeting's nature: "国际" or "国内" (any other counts nowhere); a
// paper can count as both an invited and a group talk.
struct TalkCounts {
    int internationalInvited = 0;
    int internationalGroup = 0;
    int domesticInvited = 0;
    int domesticGroup = 0;
};
TalkCounts countTalksByNature(const fields::StringGrid& meetings);

// Records whose name (a meeting paper's title), trimmed, is not empty.
int countNamed(const fields::StringGrid& records);

}  // namespace records
