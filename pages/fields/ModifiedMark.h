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

}  // namespace fields
