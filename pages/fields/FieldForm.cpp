/*
 * Builds the widgets of a form from a table of rows and carries values between them and the
 * elements of a document. build() goes through the rows once, has makeControl() create each
 * control and file it under its name, and lets a PanelLayout place it in the current panel. From
 * then on controls are reached by name: text() and setText() go by the widget's real type, while
 * load() and store() collect the rows of one element and let the first row's encoding decide how
 * they share its text. So build() comes before any reading or showing of values.
 */
#include "pages/fields/FieldForm.h"

#include "model/ValueRules.h"
#include "platform/AppError.h"
#include "pages/fields/ButtonEnter.h"
#include "pages/fields/ChangeFilters.h"
#include "pages/fields/DatePicker.h"
#include "pages/fields/EscapeGivesBack.h"
#include "pages/fields/FocusLeave.h"
#include "pages/fields/GbkLineEdit.h"
#include "pages/fields/GbkMemo.h"
#include "pages/fields/MaskedEdit.h"
#include "pages/fields/ReadOnlyLook.h"
#include "pages/fields/YesNoCheckBox.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <cstring>

namespace fields {

namespace {

// A null pointer gives an empty string, so the optional texts of a row, such as its unit text, can
// be passed without a check.
QString str(const char* text) { return QString::fromUtf8(text ? text : ""); }

// The kinds that build() gathers into shared lines. Memos, choice lists, grids, headings and notes
// are left out, since each of them takes whole lines.
bool isFieldKind(FieldKind kind) {
    switch (kind) {
    case FieldKind::Static:
    case FieldKind::Edit:
    case FieldKind::Combo:
    case FieldKind::Masked:
    case FieldKind::Check:
    case FieldKind::Label:
    case FieldKind::Button:
    case FieldKind::Radio:
    case FieldKind::Date: return true;
    default: return false;
    }
}

// Controls that show a value of the document (not a caption or a button).
bool holdsData(FieldKind kind) {
    switch (kind) {
    case FieldKind::Edit:
    case FieldKind::Memo:
    case FieldKind::Combo:
    case FieldKind::Masked:
    case FieldKind::Label:
    case FieldKind::Date:
    case FieldKind::ChoiceList:
    case FieldKind::Grid: return true;
    default: return false;
    }
}

// Controls that carry their caption in themselves.
bool selfCaptioned(FieldKind kind) {
    return kind == FieldKind::Check || kind == FieldKind::Button || kind == FieldKind::Radio;
}

// The caption beside a control; its buddy is the control it names.
QLabel* captionLabel(const FieldRow& row, QWidget* buddy = nullptr) {
    auto* label = new QLabel(str(row.caption));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(buddy);
    return label;
}

// A widget followed by a short text on one line.
QWidget* followedBy(QWidget* first, const char* text, int firstStretch) {
    // The holder only serves the layout: the control inside it stays the one the form knows by its
    // name.
    auto* holder = new QWidget;
    auto* box = new QHBoxLayout(holder);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(first, firstStretch);
    // With a firstStretch of 1 the label gets 0, so the control takes all the spare width and the
    // text after it keeps its own.
    box->addWidget(new QLabel(str(text)), 1 - firstStretch);
    return holder;
}

// A caption line over a memo or grid, with the note on its limit after it: one text over
// the whole line, so a long caption reads as one sentence, wraps only at the line's end and
// ends with its note.
QWidget* captionLine(const FieldRow& row, QWidget* control) {
    auto* label = new QLabel(str(row.caption) + str(row.unitText));
    label->setWordWrap(true);
    // The caption is read through its pointer here and in the layout, so a row without one needs
    // an empty text, not null.
    if (*row.caption)
        label->setBuddy(control);
    return label;
}

QWidget* withUnit(QWidget* control, const FieldRow& row) {
    return row.unitText ? followedBy(control, row.unitText, 1) : control;
}

// A memo shows about as many lines as its limit lets the user fill.
int memoLines(int maxBytes) { return std::clamp(maxBytes / 100 + 2, 3, 14); }

// Lays the rows of one panel out in a grid of (caption, control) pairs: one line per
// control unless a row continues the line; the last control of a line reaches the right
// edge; headings, notes, memos and grids take a whole line.
class PanelLayout {
public:
    explicit PanelLayout(QWidget* panel) : grid_(new QGridLayout(panel)) { grid_->setVerticalSpacing(6); }

    // A column span of -1 reaches the right edge of the grid however many columns the other lines
    // come to use.
    void wholeLine(QWidget* w) { grid_->addWidget(w, line_++, 0, 1, -1); }

    // Tries three forms in turn: a line of choices only, one caption shared by several controls,
    // and otherwise pairs of caption and control. Each form uses up one grid line. The line must
    // hold at least one item, which the loop in build() ensures.
    void fieldLine(const QList<std::pair<const FieldRow*, QWidget*>>& line) {
        // A line of check boxes or radio buttons only (a choice) keeps out of the caption
        // columns, whose widths it would otherwise stretch.
        if (std::all_of(line.begin(), line.end(), [](const auto& item) {
                return item.first->kind == FieldKind::Check || item.first->kind == FieldKind::Radio;
            })) {
            auto* boxes = new QWidget;
            auto* row = new QHBoxLayout(boxes);
            row->setContentsMargins(0, 0, 0, 0);
            for (const auto& [field, control] : line)
                row->addWidget(withUnit(control, *field));
            // The stretch at the end keeps the boxes together at the left.
            row->addStretch(1);
            wholeLine(boxes);
            return;
        }
        // Controls without captions of their own (the keywords, the budget years) share the
        // control space of the first one's caption evenly.
        const auto uncaptioned = [](const auto& item) {
            return !*item.first->caption && item.first->kind != FieldKind::Check && item.first->kind != FieldKind::Static;
        };
        // Only the controls after the first must lack a caption. A line that starts with a static
        // caption or a check box is laid out in pairs instead, because its first item brings its
        // caption as a widget of its own.
        const FieldKind firstKind = line.first().first->kind;
        if (line.size() > 1 && firstKind != FieldKind::Static && firstKind != FieldKind::Check &&
            std::all_of(line.begin() + 1, line.end(), uncaptioned)) {
            grid_->addWidget(captionLabel(*line.first().first, line.first().second), line_, 0);
            // The later controls have empty captions and so got empty accessible names in
            // makeControl(). They take over the first one's, so that a message can still name
            // them.
            for (const auto& [field, control] : line)
                if (control->accessibleName().isEmpty())
                    control->setAccessibleName(line.first().second->accessibleName());
            auto* shared = new QWidget;
            auto* row = new QHBoxLayout(shared);
            row->setContentsMargins(0, 0, 0, 0);
            for (const auto& [field, control] : line)
                row->addWidget(withUnit(control, *field), 1);
            grid_->addWidget(shared, line_++, 1, 1, -1);
            return;
        }
        // Captions go into even columns and controls into odd ones. Two captioned edits fill
        // columns 0 and 1, then 2 and 3, and widest_ becomes 4. A static caption fills its column
        // without moving on, so the next control lands right beside it.
        int column = 0;
        bool captionPlaced = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const auto& [row, control] = line[i];
            const bool last = i + 1 == line.size();
            if (row->kind == FieldKind::Static) {
                // The cast relies on makeControl() making a QLabel for every static row. The buddy
                // can only be set here, since the control that follows did not exist when the
                // label was made.
                if (i + 1 < line.size())
                    static_cast<QLabel*>(control)->setBuddy(line[i + 1].second);
                grid_->addWidget(control, line_, column);
                captionPlaced = true;
                continue;
            }
            if (selfCaptioned(row->kind)) {
                // Aligned left, a button keeps its natural width; an empty alignment lets the
                // other kinds fill their cells.
                const Qt::Alignment align = row->kind == FieldKind::Button ? Qt::AlignLeft : Qt::Alignment();
                // The caption is part of the control, so it starts in the caption column and
                // covers both columns of its pair, or all that are left when it ends the line.
                grid_->addWidget(withUnit(control, *row), line_, column, 1, last ? -1 : 2, align);
            } else {
                // A static row just before has filled this cell already; the control's own caption
                // would be drawn on top of it.
                if (!captionPlaced && *row->caption)
                    grid_->addWidget(captionLabel(*row, control), line_, column);
                grid_->addWidget(withUnit(control, *row), line_, column + 1, 1, last ? -1 : 1);
            }
            captionPlaced = false;
            column += 2;
            widest_ = std::max(widest_, column);
        }
        ++line_;
    }

    void finish() {
        // The odd columns, which hold the controls, share the spare width, while the captions keep
        // theirs. As widest_ starts at 2, a panel with nothing but whole lines gets a stretching
        // column too.
        for (int c = 0; c < widest_; ++c)
            grid_->setColumnStretch(c, c % 2 ? 1 : 0);
        // By now line_ is the row below the last one used: it takes the spare height, so the lines
        // stay together at the top.
        grid_->setRowStretch(line_, 1);
    }

private:
    QGridLayout* grid_;
    int line_ = 0;
    int widest_ = 2;
};

}  // namespace

// The switch makes the widget and whatever is special to its kind; the steps after it apply to all
// kinds. The widgets are made without a parent and get one from the layout that build() puts them
// into. Kinds that are no control return null before those steps.
QWidget* FieldForm::makeControl(const FieldRow& row, const GridMaker& makeGrid, const std::function<void()>& onUserEdit,
                                ModifiedMark* mark) {
    QWidget* w = nullptr;
    switch (row.kind) {
    case FieldKind::Edit: {
        auto* e = new GbkLineEdit;
        e->setMaxBytes(row.maxBytes);
        setReadOnlyField(e, row.has(ReadOnly));
        if (row.has(Password))
            e->setEchoMode(QLineEdit::Password);
        // textEdited comes from the user's typing only. With textChanged, every setText() of a
        // load would count as an edit; the signals connected for the other kinds are chosen the
        // same way.
        QObject::connect(e, &QLineEdit::textEdited, onUserEdit);
        w = e;
        break;
    }
    case FieldKind::Memo: {
        auto* m = new GbkMemo;
        m->setMaxBytes(row.maxBytes);
        setReadOnlyField(m, row.has(ReadOnly));
        m->setTabChangesFocus(true);  // Tab moves on, as in every other field
        // A limit of 500 bytes gives 500 / 100 + 2 = 7 lines. Limits below 200 stay at 3 lines,
        // and those from 1200 on at 14.
        m->setFixedHeight(memoLines(row.maxBytes) * m->fontMetrics().lineSpacing() + 12);
        QObject::connect(m, &GbkMemo::userEdited, onUserEdit);
        w = m;
        break;
    }
    case FieldKind::Combo: {
        auto* c = new QComboBox;
        c->setEditable(true);
        // Without this, Enter in the line would add the typed text to the list as a new item.
        c->setInsertPolicy(QComboBox::NoInsert);
        liftLengthLimit(c->lineEdit());
        // A long item widens the list, not the field: the page keeps to the window's width.
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(8);
        for (const char* item : row.items)
            c->addItem(str(item));
        // The first item added to an empty box becomes the current one, which would look like a
        // value nobody chose.
        c->setCurrentIndex(-1);
        // A choice from the list and typing in the line are reported by different signals, so both
        // are connected.
        QObject::connect(c, &QComboBox::textActivated, onUserEdit);
        QObject::connect(c->lineEdit(), &QLineEdit::textEdited, onUserEdit);
        w = c;
        break;
    }
    case FieldKind::Masked: {
        auto* m = new MaskedEdit(str(row.mask));
        setReadOnlyField(m, row.has(ReadOnly));
        // Room for the mask and three characters more: a mask of 10 characters gets the width of
        // 13 zeros plus 16 pixels.
        m->setMaximumWidth(m->fontMetrics().horizontalAdvance(QString(m->mask().size() + 3, u'0')) + 16);
        QObject::connect(m, &QLineEdit::textEdited, onUserEdit);
        w = m;
        break;
    }
    case FieldKind::Check: {
        auto* c = new YesNoCheckBox(str(row.caption));
        // clicked, unlike toggled, is not emitted when the state is set from code.
        QObject::connect(c, &QCheckBox::clicked, onUserEdit);
        w = c;
        break;
    }
    case FieldKind::Radio: {
        auto* r = new QRadioButton(str(row.caption));
        // One group per element: the radios of one element exclude each other only.
        QButtonGroup*& group = radioGroups_[QByteArray(row.element)];
        // The reference leads into the map, so the group made for an element's first radio is
        // found again by the later ones. That first radio owns the group.
        if (!group)
            group = new QButtonGroup(r);
        group->addButton(r);
        QObject::connect(r, &QRadioButton::clicked, onUserEdit);
        w = r;
        break;
    }
    case FieldKind::Date: {
        auto* d = new DatePicker;
        QObject::connect(d, &DatePicker::userEdited, onUserEdit);
        w = d;
        break;
    }
    case FieldKind::Label: {
        auto* l = new QLabel;
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(40);
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // a long value never widens the page
        showReadOnly(l, true);
        w = l;
        break;
    }
    // The buddy is still missing here; fieldLine() sets it to the control that follows.
    case FieldKind::Static: w = captionLabel(row); break;
    case FieldKind::ChoiceList: {
        auto* list = new QListWidget;
        for (const char* item : row.items) {
            auto* entry = new QListWidgetItem(str(item), list);
            // The flags leave out selecting and editing: an entry can only be ticked.
            entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            entry->setCheckState(Qt::Unchecked);
        }
        w = list;
        break;
    }
    case FieldKind::Button: {
        auto* b = new QPushButton(str(row.caption));
        pressOnEnter(b);  // as in the dialogs
        w = b;
        break;
    }
    // The caller's function has to return a widget, because the steps below use it without a
    // check.
    case FieldKind::Grid: w = makeGrid(row); break;
    default: return nullptr;
    }
    // These are the three kinds replaceAsEdit() can write to. The mark may be null; Escape then
    // gives back the text alone.
    if (row.kind == FieldKind::Edit || row.kind == FieldKind::Memo || row.kind == FieldKind::Masked)
        giveBackOnEscape(w, mark);
    if (holdsData(row.kind)) {
        keepTextReadable(w);
        w->setAccessibleName(str(row.caption));  // what a message calls the field
    }
    w->setObjectName(str(row.control));
    if (row.tip)
        w->setToolTip(str(row.tip));
    if (row.has(Disabled))
        w->setEnabled(false);
    if (row.has(Hidden))
        w->setVisible(false);
    // The control itself is filed, not the holder withUnit() may put around it, so lookups by name
    // reach the real widget type.
    controls_.insert(w->objectName(), w);
    return w;
}

void FieldForm::build(QWidget* container, const GridMaker& makeGrid, std::function<void()> onUserEdit,
                      ModifiedMark* mark) {
    // A container with a vertical box layout keeps it, and the panels follow what is in it.
    // Otherwise it must have no layout yet, since Qt does not accept a second one on the same
    // widget.
    auto* outer = qobject_cast<QVBoxLayout*>(container->layout());
    if (!outer)
        outer = new QVBoxLayout(container);
    std::optional<PanelLayout> layout;
    // The header does not advance i: a line takes several rows, so each branch moves on by as many
    // as it used.
    for (size_t i = 0; i < rows_.size();) {
        const FieldRow& row = rows_[i];
        if (row.kind == FieldKind::Panel) {
            // The layout before must be finished while it is still there, as emplace() below
            // replaces it. Its grid belongs to the panel and lives on.
            if (layout)
                layout->finish();
            auto* panel = new QFrame;
            panel->setObjectName(str(row.control));
            panel->setFrameShape(QFrame::StyledPanel);
            outer->addWidget(panel);
            panels_.append(panel);
            layout.emplace(panel);
            ++i;
            continue;
        }
        // Rows belong to the panel row before them, so the table has to start with one.
        Q_ASSERT(layout);
        if (isFieldKind(row.kind)) {
            QList<std::pair<const FieldRow*, QWidget*>> line;
            // The first row opens a line whatever its flags. Others join it while they are field
            // kinds and either carry SameLine or follow a static caption: Static, Edit, Edit with
            // SameLine makes one line of three. Since i has moved on at least once, rows_[i - 1]
            // exists.
            do {
                line.append({&rows_[i], makeControl(rows_[i], makeGrid, onUserEdit, mark)});
                ++i;
            } while (i < rows_.size() && isFieldKind(rows_[i].kind) &&
                     (rows_[i].has(SameLine) || rows_[i - 1].kind == FieldKind::Static));
            layout->fieldLine(line);
            continue;
        }
        switch (row.kind) {
        case FieldKind::Heading: {
            auto* l = new QLabel(str(row.caption));
            QFont font = l->font();
            font.setBold(true);
            font.setPointSizeF(font.pointSizeF() + (row.has(Title) ? 6 : 1));
            l->setFont(font);
            if (row.has(Title))
                l->setAlignment(Qt::AlignCenter);
            layout->wholeLine(l);
            break;
        }
        case FieldKind::Note: {
            auto* l = new QLabel(str(row.caption));
            l->setWordWrap(true);
            layout->wholeLine(l);
            break;
        }
        default: {
            // Made before its caption line, which needs it as the buddy of its label.
            QWidget* control = makeControl(row, makeGrid, onUserEdit, mark);
            if (*row.caption || row.unitText)
                layout->wholeLine(captionLine(row, control));
            layout->wholeLine(control);
            break;
        }
        }
        ++i;
    }
    if (layout)
        layout->finish();
}

// Rows without a control name are passed over, and null is returned when no row has the name.
const FieldRow* FieldForm::rowOf(const QString& name) const {
    for (const FieldRow& row : rows_)
        if (row.control && name == QLatin1String(row.control))
            return &row;
    return nullptr;
}

QString FieldForm::text(const QString& name) const {
    QWidget* w = control(name);
    // A MaskedEdit is a QLineEdit too, so it has to be tried first, here and in setText();
    // otherwise its own reading and writing of the mask would be bypassed.
    if (auto* e = qobject_cast<MaskedEdit*>(w))
        return e->maskedText();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* m = qobject_cast<GbkMemo*>(w))
        return m->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* c = qobject_cast<YesNoCheckBox*>(w))
        return c->value();
    if (auto* r = qobject_cast<QRadioButton*>(w))
        return model::yesNo(r->isChecked());
    if (auto* d = qobject_cast<DatePicker*>(w))
        return d->dateText();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    // Grids and choice lists have no single text and end up here.
    return {};
}

// Differs from text() for masked fields only: store() writes their typedText(), while text() gives
// their maskedText().
QString FieldForm::storedText(const QString& name) const {
    if (auto* e = qobject_cast<MaskedEdit*>(control(name)))
        return e->typedText();
    return text(name);
}

void FieldForm::setText(const QString& name, const QString& value) const {
    QWidget* w = control(name);
    if (auto* e = qobject_cast<MaskedEdit*>(w))
        e->setMaskedText(value);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(value);
    else if (auto* m = qobject_cast<GbkMemo*>(w))
        m->setText(value);
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // The index goes first, because changing it overwrites the line with the item's text, or
        // empties it for -1. Set afterwards, a value that is not in the list is still shown, with
        // no item current.
        c->setCurrentIndex(c->findText(value, Qt::MatchExactly));
        c->setEditText(value);
        holdShownText(c);
    } else if (auto* c = qobject_cast<YesNoCheckBox*>(w))
        c->setValue(value);
    else if (auto* r = qobject_cast<QRadioButton*>(w))
        setRadioChecked(r, model::isYes(value));
    else if (auto* d = qobject_cast<DatePicker*>(w))
        d->setDateText(value);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(value);
}

QStringList FieldForm::captions(const QList<const FieldRow*>& group) {
    QStringList out;
    for (const FieldRow* row : group)
        out << str(row->caption);
    return out;
}

void FieldForm::setRadioChecked(QRadioButton* radio, bool checked) {
    // An exclusive group keeps one button checked: unchecking the last one needs it open
    // for a moment. A group a page made non-exclusive stays so.
    QButtonGroup* group = radio->group();
    // Checking needs no such step, as the group itself then unchecks the other button.
    const bool reopen = group && !checked && group->exclusive();
    if (reopen)
        group->setExclusive(false);
    radio->setChecked(checked);
    if (reopen)
        group->setExclusive(true);
}

// Every element whose encoding is Items needs a rule registered under its name; without one,
// loading or storing it fails with an AppError.
FieldForm::ItemsRule FieldForm::itemsRule(const char* element) const {
    const auto found = itemsRules_.constFind(QByteArray(element));
    if (found == itemsRules_.constEnd())
        throw AppError(QStringLiteral("No rule for the items of %1").arg(str(element)));
    return *found;
}

bool FieldForm::holds(const char* element) const { return !rowsOf(element).isEmpty(); }

// Gives pointers into rows_ in table order, which load() and store() rely on to match values with
// controls. Names are compared by content, since equal texts need not share an address.
QList<const FieldRow*> FieldForm::rowsOf(const char* element) const {
    QList<const FieldRow*> found;
    for (const FieldRow& row : rows_)
        if (row.holdsElement() && std::strcmp(row.element, element) == 0)
            found.append(&row);
    return found;
}

// Needed before another document is loaded over the one shown: load() unchecks no radio when the
// value matches no caption, and leaves item fields beyond the stored values as they are.
void FieldForm::clear() const {
    for (const FieldRow& row : rows_) {
        switch (row.kind) {
        case FieldKind::Edit:
        case FieldKind::Memo:
        case FieldKind::Combo:
        case FieldKind::Masked:
        case FieldKind::Label:
        case FieldKind::Date: setText(str(row.control), QString()); break;
        case FieldKind::Check:
        // For a radio this goes through setRadioChecked(), so a whole group can end with none
        // checked.
        case FieldKind::Radio: setText(str(row.control), QStringLiteral("n")); break;
        case FieldKind::Grid: forgetSelection(control(str(row.control))); break;
        default: break;
        }
    }
}

void FieldForm::load(const model::Element& from, const char* element) const {
    const QList<const FieldRow*> group = rowsOf(element);
    if (group.isEmpty())
        return;
    // The first row speaks for all, so the rows of one element must agree in their encoding.
    switch (group.first()->encoding) {
    case Encoding::Text:
    case Encoding::YesNo: {
        const QString value = from.textOf(element);
        for (const FieldRow* row : group)
            setText(str(row->control), value);
        break;
    }
    case Encoding::Captions: {
        // The answers are matched by position: captions() keeps the order of the group, so
        // ticked[i] belongs to group[i].
        const QList<bool> ticked = model::captionsTicked(from.textOf(element), captions(group));
        for (qsizetype i = 0; i < group.size(); ++i)
            get<YesNoCheckBox>(str(group[i]->control))->setChecked(ticked[i]);
        break;
    }
    case Encoding::Choice: {
        // The button whose caption the text is exactly is checked; none is unchecked here.
        const QString value = from.textOf(element);
        for (const FieldRow* row : group)
            if (value == str(row->caption))
                setText(str(row->control), QStringLiteral("y"));
        break;
    }
    case Encoding::Items: {
        const QStringList values = itemsRule(element).load(model::TextList(from.xml(), element));
        // Ends with the shorter list: with 5 fields and 3 values, the first three are set and the
        // last two left alone.
        for (qsizetype i = 0; i < group.size() && i < values.size(); ++i)
            setText(str(group[i]->control), values[i]);
        break;
    }
    case Encoding::None: break;
    }
}

void FieldForm::store(const model::Element& into, const char* element) const {
    const QList<const FieldRow*> group = rowsOf(element);
    if (group.isEmpty())
        return;
    switch (group.first()->encoding) {
    case Encoding::Text:
    // load() shows the value in all rows of the element, but only the first is read back, so that
    // one has to be the control the user edits.
    case Encoding::YesNo: into.setTextOf(element, storedText(str(group.first()->control))); break;
    case Encoding::Captions: {
        QStringList ticked;
        for (const FieldRow* row : group)
            if (get<YesNoCheckBox>(str(row->control))->isChecked())
                ticked << str(row->caption);
        // With nothing ticked the element is not written and stays as it is in the target; the
        // same goes for a choice with no button checked.
        if (!ticked.isEmpty())
            into.setTextOf(element, model::joinCaptions(ticked));
        break;
    }
    case Encoding::Choice:
        // An exclusive group writes at most one caption. In a group made non-exclusive, the last
        // checked button in row order is written last.
        for (const FieldRow* row : group)
            if (get<QRadioButton>(str(row->control))->isChecked())
                into.setTextOf(element, str(row->caption));
        break;
    case Encoding::Items: {
        // Empty fields are passed on too, so each value keeps its field's position and the rule
        // decides what to do with the gaps.
        QStringList values;
        for (const FieldRow* row : group)
            values << storedText(str(row->control));
        itemsRule(element).store(model::TextList(into.xml(), element), values);
        break;
    }
    case Encoding::None: break;
    }
}

// Works in both directions: each state is computed anew from the mode and the row's own flags, so
// leaving the viewer restores what the table says. For the kinds enabled or disabled here, this
// also overrides a state set by other code since.
void FieldForm::setViewerMode(bool viewer) const {
    for (const FieldRow& row : rows_) {
        // Headings, notes and panels are never filed by makeControl(), so there is nothing to
        // switch for them.
        QWidget* w = row.control ? control(str(row.control)) : nullptr;
        if (!w)
            continue;
        const bool ownEnabled = !row.has(Disabled);
        FocusRouter::instance().holdLeaves(w, viewer);
        switch (row.kind) {
        case FieldKind::Edit:
        case FieldKind::Masked:
        case FieldKind::Memo: setReadOnlyField(w, viewer || row.has(ReadOnly)); break;
        // These are disabled as a whole, while the text fields above only turn read-only.
        case FieldKind::Combo:
        case FieldKind::Check:
        case FieldKind::Radio:
        case FieldKind::Date:
        case FieldKind::Grid: w->setEnabled(ownEnabled && !viewer); break;
        default: break;
        }
        // Buttons fall under the default above and stay usable in the viewer, unless their row is
        // flagged as a Picker.
        if (row.has(Picker))
            w->setEnabled(ownEnabled && !viewer);
    }
}

}  // namespace fields
