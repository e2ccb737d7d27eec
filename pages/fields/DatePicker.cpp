#include "pages/fields/DatePicker.h"

#include "model/Element.h"
#include "platform/AppError.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QCalendarWidget>
#include <QKeyEvent>

namespace fields {

namespace {
// The picker's lowest date stands for "no date" and is shown as a blank.
const QDate kNoDate(1900, 1, 1);
}  // namespace

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setCalendarPopup(true);
    setMinimumDate(kNoDate);
    setSpecialValueText(QStringLiteral(" "));
    showDate(QDate());
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (!settingFromCode_)
            emit userEdited();
    });
}

bool DatePicker::isEmpty() const { return date() == kNoDate; }

QString DatePicker::dateText() const { return isEmpty() ? QString() : Clock::formatDate(date()); }

void DatePicker::setDateText(const QString& text) { showDate(Clock::parseDate(text)); }

void DatePicker::setPickedDate(const QDate& date) { showDate(date); }

void DatePicker::showDate(const QDate& shown) {
    settingFromCode_ = true;
    setDate(shown.isValid() && shown > kNoDate ? shown : kNoDate);
    settingFromCode_ = false;
}

void DatePicker::mousePressEvent(QMouseEvent* event) {
    const bool empty = isEmpty();
    QDateEdit::mousePressEvent(event);
    if (empty && calendarWidget())
        calendarWidget()->setCurrentPage(Clock::today().year(), Clock::today().month());
}

void DatePicker::focusInEvent(QFocusEvent* event) {
    dateBeforeTyping_ = date();
    QDateEdit::focusInEvent(event);
}

void DatePicker::keyPressEvent(QKeyEvent* event) {
    // A digit typed into a section ends that section's text when the section takes it.
    const Section section = currentSection();
    const QString typed = event->text();
    const bool digit = !isEmpty() && typed.size() == 1 && typed.at(0).isDigit();
    QDateEdit::keyPressEvent(event);
    if (!digit || sectionText(section).endsWith(typed))
        return;
    showDate(dateBeforeTyping_);
    QMetaObject::invokeMethod(
        this, [] { Dialogs::inform(QStringLiteral("填写的日期不存在，请重新填写！")); }, Qt::QueuedConnection);
}

QDate storedDate(const model::Element& from, const char* element, const QString& caption) {
    const pugi::xml_node node = from.xml().node.child(element);  // looked at, not created
    const QString text = node ? model::Element::textOfNode(XmlNode{from.xml().tree, node}).trimmed() : QString();
    if (text.isEmpty())
        return {};
    const QDate date = Clock::parseDate(text);
    if (!date.isValid())
        throw AppError(QStringLiteral("%1“%2”不是有效的日期，无法打开该文档！").arg(caption, text));
    return date;
}

void loadStoredDate(DatePicker& picker, const model::Element& from, const char* element, const QString& caption) {
    const QDate date = storedDate(from, element, caption);
    picker.setPickedDate(date);
    if (date.isValid() && from.textOf(element) != Clock::formatDate(date))
        from.setTextOf(element, Clock::formatDate(date));
}

}  // namespace fields
