#include "pages/fields/DatePicker.h"

#include "model/Element.h"
#include "pages/fields/FocusLeave.h"
#include "platform/AppError.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

namespace fields {

namespace {
// The picker's lowest date stands for "no date" and is shown as a blank.
const QDate kNoDate(1900, 1, 1);
// The parts of the date as the picker shows them, and what stands between them.
const QString kDisplayFormat = QStringLiteral("yyyy-MM-dd");
constexpr QChar kPartSeparator = u'-';

// The focus goes to a box, a menu or another window for a while, or comes back from there.
bool isAway(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}
}  // namespace

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
    setDisplayFormat(kDisplayFormat);
    setCalendarPopup(true);
    setMinimumDate(kNoDate);
    setSpecialValueText(QStringLiteral(" "));
    showDate(QDate());
    // Dates shown from code are set with the signals blocked: every date reported is the user's.
    connect(this, &QDateEdit::dateChanged, this, [this](const QDate& now) {
        // A page's date is never taken away by the user (a blank typed over it, say).
        if (now == kNoDate && !mayHoldNoDate_ && shownDate_ != kNoDate) {
            showDate(shownDate_);
            return;
        }
        shownDate_ = now;
        emit userEdited();
    });
    lineEdit()->installEventFilter(this);
    whenVisitBegins(this, [this] { dateBeforeTyping_ = date(); });
    // Deleting the whole date of a record leaves no date: the picker's own date stays until
    // it is left.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (mayHoldNoDate_ && textDeleted())
            emit userEdited();
    });
}

bool DatePicker::textDeleted() const { return lineEdit()->text().trimmed().isEmpty(); }

void DatePicker::focusOutEvent(QFocusEvent* event) {
    // The first of the focus outs on the way away (a menu, then its bar) saw the typing.
    const bool goingAway = isAway(event->reason()) && !away_;
    if (goingAway)
        away_ = typingPlace();
    // A record's picker whose text the user deleted holds no date once left; a page's reads
    // its text as it is left, which brings its date back.
    if (mayHoldNoDate_ && textDeleted() && date() != kNoDate)
        showDate(QDate());
    QDateEdit::focusOutEvent(event);
    if (goingAway)
        away_->date = date();  // as the base read the typing
}

bool DatePicker::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

void DatePicker::focusInEvent(QFocusEvent* event) {
    QDateEdit::focusInEvent(event);
    focusedByClick_ = event->reason() == Qt::MouseFocusReason;
    // Back from a box, a menu or another window, whose focus out the base took for a leave.
    if (const std::optional<TypingPlace> away = std::exchange(away_, std::nullopt);
        away && isAway(event->reason())) {
        resumeTyping(*away);
        return;
    }
    // Shift+Tab enters at the year too: a whole date typed fills the picker from its start.
    if (event->reason() == Qt::BacktabFocusReason)
        setSelectedSection(sectionAt(0));
}

void DatePicker::selectYear() {
    if (date() != kNoDate && !textDeleted())
        setSelectedSection(YearSection);
}

bool DatePicker::moveBetweenParts(QKeyEvent* event) {
    if ((event->key() != Qt::Key_Left && event->key() != Qt::Key_Right) || (event->modifiers() & ~Qt::KeypadModifier))
        return false;
    event->accept();
    // A part completed by its digits has moved on to the next one already: Right there only
    // ends the part, as a separator does ("2016", Right, "10" types the month).
    if (std::exchange(partCompleted_, false) && event->key() == Qt::Key_Right)
        return true;
    if (date() == kNoDate || textDeleted())
        return true;
    const int step = event->key() == Qt::Key_Right ? 1 : -1;
    setSelectedSection(sectionAt(std::clamp(std::max(currentSectionIndex(), 0) + step, 0, sectionCount() - 1)));
    return true;
}

bool DatePicker::stepsUnmeant(QKeyEvent* event) const {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: break;
    default: return false;
    }
    if (event->modifiers() & Qt::AltModifier)  // Alt+Down opens the calendar
        return false;
    // They change the part shown selected (the year, as the picker is entered) or the part the
    // cursor is in; a picker that shows no date has none to change.
    return date() == kNoDate || textDeleted();
}

void DatePicker::keyPressEvent(QKeyEvent* event) {
    if (moveBetweenParts(event))
        return;
    if (stepsUnmeant(event)) {
        event->accept();  // neither a date nobody typed nor a scroll of the page around
        return;
    }
    const QString typed = event->text();
    const QChar key = typed.size() == 1 ? typed.front() : QChar();
    const bool digit = key.isDigit();
    const bool separator = key == u'-' || key == u'/' || key == u'.';
    // No visit of the picker began when it is the first control of its window to get the
    // focus: the date the typing starts from is the one to give back.
    if (digit && !dateBeforeTyping_.isValid())
        dateBeforeTyping_ = date();
    if (separator && partCompleted_) {
        // The part was complete and the next one is selected already.
        partCompleted_ = false;
        event->accept();
        return;
    }
    if (digit && (isEmpty() || textDeleted())) {
        // A picker that shows no date has none to type over: the date it holds, or today's
        // when it holds none, is typed over from its year.
        const QDate held = isEmpty() ? Clock::today() : date();
        showDate(QDate());  // from no date, so that the date held is shown again
        showDate(held);
        setSelectedSection(sectionAt(0));
        emit userEdited();  // whatever the digits make, the user typed a date
    }
    partCompleted_ = false;
    if (separator) {
        // Ends a part typed short ("6" of "2015/6/1"): on to the next.
        if (currentSectionIndex() + 1 < sectionCount())
            setSelectedSection(sectionAt(currentSectionIndex() + 1));
        event->accept();
        return;
    }
    const Section before = currentSection();
    QDateEdit::keyPressEvent(event);
    partCompleted_ = digit && currentSection() != before;
    // A digit ends its part's text when the part takes it. One it cannot take (a day the month
    // lacks, a 13th month) would leave the date as it was or turn it into another one: the
    // date shown before the typing comes back instead, and the user is told.
    if (digit && !sectionText(before).endsWith(typed)) {
        showDate(dateBeforeTyping_);
        selectYear();
        partCompleted_ = false;
        QMetaObject::invokeMethod(
            this, [] { Dialogs::inform(noSuchDateMessage()); }, Qt::QueuedConnection);
    }
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
    // Tab selects the first part of the date, so that a whole date typed replaces it part by
    // part; a click only places the cursor, where typed digits would go inside a part and make
    // no date. So the click that brings the focus selects as Tab does, and a further click
    // selects the part it hits, to be typed over.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease && !lineEdit()->hasSelectedText()) {
        if (std::exchange(focusedByClick_, false))
            setSelectedSection(sectionAt(0));
        else if (currentSection() != NoSection)
            setSelectedSection(currentSection());
    }
    return QDateEdit::eventFilter(watched, event);
}

DatePicker::TypingPlace DatePicker::typingPlace() const {
    const QLineEdit* line = lineEdit();
    const int start = line->selectionStart();
    const int anchor = start < 0 ? line->cursorPosition()
                       : line->cursorPosition() == start ? start + line->selectionLength() : start;
    return {line->text(), anchor, line->cursorPosition(), currentSectionIndex(), date()};
}

bool DatePicker::retypePart(const TypingPlace& place) {
    const QStringList typed = place.text.split(kPartSeparator);
    const QStringList shown = lineEdit()->text().split(kPartSeparator);
    if (typed.size() != sectionCount() || shown.size() != sectionCount())
        return false;
    for (int i = 0; i < sectionCount(); ++i)
        if (i != place.section && typed[i] != shown[i])
            return false;
    setSelectedSection(sectionAt(place.section));
    for (const QChar digit : typed[place.section]) {
        if (!digit.isDigit())
            return false;
        // The base's typing: the digits were judged as the clerk typed them.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + digit.digitValue(), Qt::NoModifier, QString(digit));
        QDateEdit::keyPressEvent(&key);
    }
    return lineEdit()->text() == place.text;
}

void DatePicker::resumeTyping(const TypingPlace& place) {
    if (!hasFocus()) {
        away_ = place;
        return;
    }
    if (isEmpty() || textDeleted() || place.section < 0 || place.section >= sectionCount() || place.date != date())
        return;
    // The picker read the half typed, and wrote its own form of the date over it ("2017-01" for
    // "2017-1") or the date before it (for "2018-0" or the year's "201"): the half is typed again.
    if (lineEdit()->text() == place.text || retypePart(place)) {
        lineEdit()->setSelection(place.anchor, place.cursor - place.anchor);
        return;
    }
    // What the part held cannot be typed again: the part is selected, to be typed afresh.
    partCompleted_ = false;
    setSelectedSection(sectionAt(place.section));
}

bool DatePicker::isEmpty() const { return date() == kNoDate || (mayHoldNoDate_ && textDeleted()); }

QString DatePicker::dateText() const { return isEmpty() ? QString() : Clock::formatDate(date()); }

void DatePicker::setDateText(const QString& text) { showDate(Clock::parseDate(text)); }

void DatePicker::setPickedDate(const QDate& date) { showDate(date); }

void DatePicker::showDate(const QDate& shown) {
    const QSignalBlocker fromCode(this);
    shownDate_ = shown.isValid() && shown > kNoDate ? shown : kNoDate;
    setDate(shownDate_);
}

void DatePicker::mousePressEvent(QMouseEvent* event) {
    focusedByClick_ = false;  // the calendar's button, not the text
    const bool empty = isEmpty();
    QDateEdit::mousePressEvent(event);
    if (empty && calendarWidget())
        calendarWidget()->setCurrentPage(Clock::today().year(), Clock::today().month());
}

QString noSuchDateMessage() { return QStringLiteral("填写的日期不存在，请重新填写！"); }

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
