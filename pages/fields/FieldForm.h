#pragma once
#include "model/Element.h"
#include "model/ListView.h"
#include "pages/fields/FieldTable.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QButtonGroup;
class QRadioButton;

namespace fields {

class ModifiedMark;

// The controls of a field table: builds them into panels laid out as a readable form,
// empties them, and moves element texts between a document element and the controls.
class FieldForm {
public:
    // How the edits of an Items element become list items and back (the document's rule).
    struct ItemsRule {
        void (*store)(const model::TextList& list, const QStringList& edits);
        QStringList (*load)(const model::TextList& list);
    };

    // Makes the widget of a Grid row (the page owns the grid's layout and rows).
    using GridMaker = std::function<QWidget*(const FieldRow& row)>;

    explicit FieldForm(std::span<const FieldRow> rows) : rows_(rows) {}

    // Builds every panel of the table, in order, into the container's vertical layout (made
    // when absent). onUserEdit runs when the user types, picks, ticks or edits a control; an
    // Escape that gives a field back what it held gives mark back what it was (when given).
    void build(QWidget* container, const GridMaker& makeGrid, std::function<void()> onUserEdit,
               ModifiedMark* mark = nullptr);

    std::span<const FieldRow> rows() const { return rows_; }
    const QList<QWidget*>& panels() const { return panels_; }
    QWidget* control(const QString& name) const { return controls_.value(name); }
    template <typename W>
    W* get(const QString& name) const { return qobject_cast<W*>(control(name)); }
    const FieldRow* rowOf(const QString& name) const;

    // The value of a data control as a document holds it ("y"/"n" for a check box or radio, the
    // masked text with its blanks, the memo's lines joined by CR LF), and setting it.
    QString text(const QString& name) const;
    void setText(const QString& name, const QString& value) const;
    // The value as the document stores it: text(), but a masked edit's typed text alone.
    QString storedText(const QString& name) const;

    void setItemsRule(const char* element, ItemsRule rule) { itemsRules_.insert(QByteArray(element), rule); }

    // True when a row of the table holds this element.
    bool holds(const char* element) const;
    // Empties every data control: texts, unticked boxes, masks showing their blanks.
    void clear() const;
    // Shows the element's text in the controls that hold it (reading creates it when absent).
    void load(const model::Element& from, const char* element) const;
    // Writes the controls that hold the element. A Captions element with nothing ticked is left
    // as it is.
    void store(const model::Element& into, const char* element) const;

    // The viewer shows every field read-only; false restores each control's own state.
    void setViewerMode(bool viewer) const;

private:
    QWidget* makeControl(const FieldRow& row, const GridMaker& makeGrid, const std::function<void()>& onUserEdit,
                         ModifiedMark* mark);
    QList<const FieldRow*> rowsOf(const char* element) const;
    static QStringList captions(const QList<const FieldRow*>& group);
    static void setRadioChecked(QRadioButton* radio, bool checked);
    ItemsRule itemsRule(const char* element) const;

    std::span<const FieldRow> rows_;
    QList<QWidget*> panels_;
    QHash<QString, QWidget*> controls_;
    QHash<QByteArray, ItemsRule> itemsRules_;
    QHash<QByteArray, QButtonGroup*> radioGroups_;  // by element
};

}  // namespace fields
