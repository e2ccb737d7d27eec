#pragma once
#include <QString>

// The values a document page shows, read by control name (the controls' objectName), as the
// checks and exports read them. The main window implements it over the page's widgets.
class PageValues {
public:
    virtual ~PageValues() = default;

    // The text shown: an edit's, a memo's (lines joined by CR LF), a combo box's, a masked
    // edit's with its literals and blanks, a label's caption.
    virtual QString text(const QString& control) const = 0;
    // The text as a printed form shows it: text(), but nothing for a masked edit no one typed
    // into, whose fixed characters alone ("2   -  ") would print as a stray mark.
    virtual QString printedText(const QString& control) const { return text(control); }
    virtual bool isChecked(const QString& checkBox) const = 0;
    // A check box's own caption.
    virtual QString caption(const QString& checkBox) const = 0;
    // Rows of a grid, its heading rows included; a cell is "" when never written.
    virtual int rowCount(const QString& grid) const = 0;
    virtual QString cell(const QString& grid, int row, int column) const = 0;
};
