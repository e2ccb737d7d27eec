#pragma once
#include "pages/DocumentPage.h"
#include "pages/fields/FieldForm.h"
#include "pages/fields/GridTable.h"

#include <span>

// A document page made from a field table and its grid specs: the controls stand in
// panels in the page's scroll box. Each kind's page adds its own clear, load and store.
class FormPage : public DocumentPage {
    Q_OBJECT
public:
    // makeGrid makes the page's grids when they are not made from the grid specs.
    FormPage(DocumentState& state, std::span<const fields::FieldRow> rows, std::span<const fields::GridSpec> grids,
             const QString& scrollBoxName, QWidget* parent = nullptr, const fields::FieldForm::GridMaker& makeGrid = {});

    QScrollArea* scrollBox() const override { return scrollBox_; }
    // The kind's grid checks; once they pass, no grid row that shows values may lack the key
    // its store needs: the first such row is named and its key cell gets the focus.
    bool checkGrids() override;

    // The page's controls by name, and their values as documents hold them.
    const fields::FieldForm& form() const { return form_; }
    QWidget* control(const QString& name) const { return form_.control(name); }
    fields::StringGrid* grid(const QString& name) const;
    QString fieldText(const QString& name) const { return form_.text(name); }
    void setFieldText(const QString& name, const QString& value) const { form_.setText(name, value); }

    // A change the user made that the field table's own controls do not report (a pick from a
    // list, a cell written from a list laid over it).
    void markModified() { emit modified(); }

protected:
    // Empties every field and the data of every grid (row counts stay).
    void clearFields() const;
    // Sets controls from a table of (control, text).
    void setTexts(std::span<const fields::ControlText> texts) const;
    // An element through its grid, or else through the controls that hold it.
    void loadByTables(const model::Element& from, const char* element) const;
    void storeByTables(const model::Element& into, const char* element) const;
    // The page buttons bring every panel to the top, the last one too: it is kept at least
    // as tall as the scroll box's view.
    void letLastPanelReachTop();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showNamedCell(QWidget* grid) override { showInView(grid, true); }

    fields::FieldForm form_;

private:
    // The view follows the focus: a control that gets it, or a grid cell that becomes current
    // while its grid has it, is scrolled into view however it got there. A cell brought into
    // view comes with its grid's headings above it where both fit; withHeadings brings them
    // also to a cell in view already.
    void followFocus();
    void showInView(QWidget* focused, bool withHeadings = false);
    void keepFocusInView();

    std::span<const fields::GridSpec> grids_;
    QScrollArea* scrollBox_ = nullptr;
};
