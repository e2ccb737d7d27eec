#pragma once
#include <span>

// A page is described by a table of rows, one per control in the order of the page: the
// control's name (its objectName), kind, caption, GBK byte limit, the element it holds and
// how the element's text encodes the control's value. Rows without a control (panels,
// headings, notes) lay out the form around them. FieldForm builds, clears, loads and
// stores the controls from such a table.
namespace fields {

enum class FieldKind {
    Panel,       // starts a panel of the page (control: the panel's name)
    Heading,     // a group title on its own line
    Note,        // explanatory text on its own line
    Static,      // a named label with fixed text, standing as the caption of the next control
    Edit,        // GbkLineEdit
    Memo,        // GbkMemo
    Combo,       // editable QComboBox
    Masked,      // MaskedEdit
    Check,       // YesNoCheckBox (caption: the box's own text)
    Label,       // QLabel showing a value
    ChoiceList,  // QListWidget of check items
    Grid,        // a StringGrid made by the page
    Button,      // QPushButton
    Radio,       // QRadioButton of the group of its element (caption: the button's own text)
    Date,        // DatePicker
};

// How an element's text holds the control's value.
enum class Encoding {
    None,      // the control holds no element
    Text,      // the control's text, unchanged
    YesNo,     // "y" ticked, "n" not; only "y" ticks
    Captions,  // several boxes on one element: the captions of the ticked ones, each + " "
    Items,     // several edits on one repeated text element, by a rule of the page (FieldForm::ItemsRule)
    Choice,    // radio buttons on one element: the caption of the checked one, no element when none is checked
};

enum FieldFlag : unsigned {
    ReadOnly = 1u << 0,   // shown, not typed into: the program fills it
    Disabled = 1u << 1,
    Password = 1u << 2,   // shown masked in every mode
    SameLine = 1u << 3,   // stands beside the previous control
    Hidden = 1u << 4,
    Picker = 1u << 5,     // filled from a code list
    Title = 1u << 6,      // Heading: the page's title, centred and large
};

struct FieldRow {
    const char* control = nullptr;
    FieldKind kind = FieldKind::Note;
    const char* caption = "";
    int maxBytes = 0;  // GBK bytes the user may type; 0: no limit
    const char* element = nullptr;
    Encoding encoding = Encoding::None;
    unsigned flags = 0;
    const char* mask = nullptr;               // Masked: "2999-99" ("9" optional digit)
    std::span<const char* const> items = {};  // Combo, ChoiceList
    const char* tip = nullptr;                // tooltip of the control
    // Words standing right after the control ("年", "%"); after the caption line of a memo
    // or grid, the note on its limit ("（限150字）").
    const char* unitText = nullptr;

    constexpr FieldRow with(unsigned f) const {
        FieldRow r = *this;
        r.flags |= f;
        return r;
    }
    constexpr FieldRow as(Encoding e) const {
        FieldRow r = *this;
        r.encoding = e;
        return r;
    }
    constexpr FieldRow tipped(const char* text) const {
        FieldRow r = *this;
        r.tip = text;
        return r;
    }
    constexpr FieldRow unit(const char* text) const {
        FieldRow r = *this;
        r.unitText = text;
        return r;
    }
    constexpr bool has(unsigned f) const { return (flags & f) != 0; }
    constexpr bool holdsElement() const { return element != nullptr && encoding != Encoding::None; }
};

// A text for a control, as a page's defaults give it.
struct ControlText {
    const char* control;
    const char* text;
};

// One builder per kind, so that a table reads one control per line.
constexpr FieldRow panel(const char* name) { return {name, FieldKind::Panel}; }
constexpr FieldRow heading(const char* text) { return {nullptr, FieldKind::Heading, text}; }
constexpr FieldRow title(const char* text) { return heading(text).with(Title); }
constexpr FieldRow note(const char* text) { return {nullptr, FieldKind::Note, text}; }
constexpr FieldRow staticLabel(const char* name, const char* text) { return {name, FieldKind::Static, text}; }
constexpr FieldRow edit(const char* name, const char* caption, int maxBytes, const char* element) {
    return {name, FieldKind::Edit, caption, maxBytes, element, element ? Encoding::Text : Encoding::None};
}
constexpr FieldRow memo(const char* name, const char* caption, int maxBytes, const char* element) {
    return {name, FieldKind::Memo, caption, maxBytes, element, Encoding::Text};
}
constexpr FieldRow combo(const char* name, const char* caption, const char* element, std::span<const char* const> items) {
    return {name, FieldKind::Combo, caption, 0, element, Encoding::Text, 0, nullptr, items};
}
constexpr FieldRow masked(const char* name, const char* caption, const char* mask, const char* element) {
    return {name, FieldKind::Masked, caption, 0, element, Encoding::Text, 0, mask};
}
constexpr FieldRow check(const char* name, const char* caption, const char* element) {
    return {name, FieldKind::Check, caption, 0, element, Encoding::YesNo};
}
constexpr FieldRow label(const char* name, const char* caption, const char* element) {
    return {name, FieldKind::Label, caption, 0, element, Encoding::Text};
}
constexpr FieldRow choiceList(const char* name, std::span<const char* const> items) {
    return {name, FieldKind::ChoiceList, "", 0, nullptr, Encoding::None, 0, nullptr, items};
}
constexpr FieldRow grid(const char* name, const char* caption = "") { return {name, FieldKind::Grid, caption}; }
constexpr FieldRow button(const char* name, const char* caption) { return {name, FieldKind::Button, caption}; }
constexpr FieldRow radio(const char* name, const char* caption, const char* element) {
    return {name, FieldKind::Radio, caption, 0, element, Encoding::Choice};
}
// A date picker; its text is "yyyy-MM-dd", or "" while no date is picked.
constexpr FieldRow date(const char* name, const char* caption, const char* element) {
    return {name, FieldKind::Date, caption, 0, element, Encoding::Text};
}

}  // namespace fields
