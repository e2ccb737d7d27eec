#pragma once
#include <QDateEdit>

#include <optional>

namespace model {
class Element;
}

namespace fields {

// A date picker that can also hold no date (a document without a filling date shows an
// empty field for the user to fill). Its text is the program's date form "yyyy-MM-dd",
// or "" while it is empty.
class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);

    // A record's date may be left out: a picker whose text the user deleted holds no date. A
    // page's picker always shows a date once it is left (the documents need one there).
    void setMayHoldNoDate(bool may) { mayHoldNoDate_ = may; }

    bool isEmpty() const;
    QString dateText() const;
    // Shows the date a text names (the legacy forms too, see Clock::parseDate); "" or a text
    // that names no date empties the picker. Runs no userEdited.
    void setDateText(const QString& text);
    void setPickedDate(const QDate& date);
    // Selects the year, so that a whole date typed replaces the date from its start.
    void selectYear();

    // The text as typed, a part perhaps half typed ("2017-1-08", "2018-0-08", "201-04-08"), the
    // selection in it (from anchor to cursor, the same for none), the part of the cursor, and
    // the date the picker holds (once its typing is read, the date it read).
    struct TypingPlace {
        QString text;
        int anchor = 0;
        int cursor = 0;
        int section = -1;
        QDate date;
    };
    TypingPlace typingPlace() const;
    // Gives the typing back as it stood, while the picker holds the date of the place, so that
    // the next digit goes on in its part: a part half typed that the picker, reading it, wrote
    // its own form of the date over (or the date before, for a half that names none yet) is
    // typed again, the cursor and selection where they were. In a picker without the focus, once
    // the focus comes back from the box or window that took it.
    void resumeTyping(const TypingPlace& place);

signals:
    // The user picked or typed a date.
    void userEdited();

protected:
    // A picker whose text the user deleted shows no date once left, and holds none already;
    // on a page it shows its date again.
    void focusOutEvent(QFocusEvent* event) override;
    // Tab and Shift+Tab leave the picker at once: its parts are reached by Left and Right.
    bool focusNextPrevChild(bool next) override;
    // The calendar of an empty picker opens at today's month.
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // A date typed as digits with or without separators ("20150601", "2015-6-1", "2015/06/01");
    // a digit that would make a date that does not exist brings the date before back, its
    // year selected. Left and Right move between the parts (Right after a part its digits completed
    // only ends it, as a separator does: they moved on already); Up, Down, Page Up and Page Down
    // change the part shown selected (the year, as the picker is entered) or the part the
    // cursor is in.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showDate(const QDate& date);
    bool textDeleted() const;
    bool moveBetweenParts(QKeyEvent* event);
    bool stepsUnmeant(QKeyEvent* event) const;
    // Types the part of the place again, where the text shown differs from the place's in that
    // part alone; true when the text is then the place's.
    bool retypePart(const TypingPlace& place);

    QDate dateBeforeTyping_;  // the date the user's visit began with (none before a visit)
    QDate shownDate_;  // the date last shown, by the user or from code
    bool focusedByClick_ = false;
    bool partCompleted_ = false;  // the last digit typed completed a part and moved on
    bool mayHoldNoDate_ = false;
    // The typing as it stood when a box, a popup or another window took the focus: their focus
    // neither leaves nor enters the picker, and the typing goes on as it stood once it is back.
    std::optional<TypingPlace> away_;
};

// What the user is told of a typed date whose month or day does not exist.
QString noSuchDateMessage();

// The date a document holds in `element` of `from`: "" or absent is no date. A text that
// names no date cannot be shown: it fails with an AppError naming the field by its caption,
// so the document is refused rather than shown without it. The element is not created.
QDate storedDate(const model::Element& from, const char* element, const QString& caption);

// Shows the stored date in the picker (the same failure); the document keeps the program's
// one date form from then on.
void loadStoredDate(DatePicker& picker, const model::Element& from, const char* element, const QString& caption);

}  // namespace fields
