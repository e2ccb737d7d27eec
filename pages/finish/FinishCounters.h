#pragma once
#include "model/DocumentState.h"

#include <QString>

namespace fields {
class FieldForm;
}
namespace records {
class RecordGrid;
}

namespace finishpage {

// The summary counters of the completion report page: each recounts a grid or row group of
// the page into its figures, as decimal text ("0" when nothing counts), and never marks the
// report modified.
class FinishCounters {
public:
    FinishCounters(const fields::FieldForm& form, const DocumentState& state);

    // Every counter, in the order of a save. Fails (AppError) when the title lists cannot be
    // read, before any figure is recounted.
    void countAll() const;

    // The filled rows of a row group (a key of blanks counts).
    void countNames(const char* list, const char* figure) const;
    void countPatents() const;
    void countPapers() const;  // citations that are no number are left out
    void countLiterature() const;
    void countMeetings() const;
    void countWrittenPapers() const;
    void countMemberTitles() const;  // AppError when the title lists cannot be read
    void countDegrees() const;
    void countAwards() const;

private:
    QString text(const char* control) const;
    void setNumber(const char* control, qint64 value) const;
    const records::RecordGrid& recordGrid(const char* name) const;

    const fields::FieldForm& form_;
    const DocumentState& state_;
};

}  // namespace finishpage
