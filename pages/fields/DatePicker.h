#pragma once
#include "model/Element.h"

#include <QDateEdit>

namespace fields {

// A date picker that can also hold no date (a document without a filling date shows an
// empty field for the user to fill). Its text is the program's date form "yyyy-MM-dd",
// or "" while it is empty.
class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);

    bool isEmpty() const;
    QString dateText() const;
    // Shows the date a text names (the legacy forms too, see Clock::parseDate); "" or a text
    // that names no date empties the picker. Runs no userEdited.
    void setDateText(const QString& text);
    void setPickedDate(const QDate& date);

signals:
    // The user picked or typed a date.
    void userEdited();

protected:
    // The calendar of an empty picker opens at today's month.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showDate(const QDate& date);

    bool settingFromCode_ = false;
};

// The date a document's element holds: "" or an absent element is no date (an invalid
// QDate); a text that names no date refuses the document (AppError naming the field).
// Looks without creating the element.
QDate storedDate(const model::Element& parent, const char* element, const QString& fieldName);

// Shows the stored date in the picker, and from then on the document keeps it in the
// program's one date form.
void loadStoredDate(DatePicker& picker, const model::Element& parent, const char* element, const QString& fieldName);

}  // namespace fields
