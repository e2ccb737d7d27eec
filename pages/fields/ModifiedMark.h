#pragma once
#include <QtGlobal>

namespace fields {

// The document's modified mark as a field sees it: Escape, giving a field back what it held when
// the clerk's visit began, gives the mark back too when nothing else changed the document since.
class ModifiedMark {
public:
    struct Note {
        bool modified = false;
        quint64 changes = 0;  // the document's changes and marks so far, each counted once
    };
    virtual Note note() const = 0;
    // The document holds again what it held when it was noted unmodified.
    virtual void markUnmodified() = 0;

protected:
    ~ModifiedMark() = default;
};

// The mark over one visit of an editor laid over a cell: Escape, giving the cell back what it
// held when the visit began, gives the mark back too when nothing but the visit's own edits
// changed the document since, as a field given back does.
class MarkedVisit {
public:
    // The visit begins with the mark as it is now; without a mark nothing is given back.
    void begin(ModifiedMark* mark) {
        mark_ = mark;
        if (mark_)
            note_ = mark_->note();
        own_ = 0;
    }
    // Runs one of the visit's own edits: whatever it marks is the visit's.
    template <typename Fn>
    void own(Fn&& edit) {
        const quint64 before = mark_ ? mark_->note().changes : 0;
        edit();
        if (mark_)
            own_ += mark_->note().changes - before;
    }
    // The cell holds again what it held when the visit began.
    void givenBack() {
        if (mark_ && own_ > 0 && !note_.modified && mark_->note().changes == note_.changes + own_)
            mark_->markUnmodified();
        begin(mark_);
    }

private:
    ModifiedMark* mark_ = nullptr;
    ModifiedMark::Note note_;  // the document's mark when the visit began
    quint64 own_ = 0;          // the changes the visit's own edits made since
};

}  // namespace fields
