#pragma once
#include "pages/fields/CodePanel.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <span>

class QLineEdit;

namespace fields {

class FieldForm;

// An entry of a code list is a code, one blank and a name. The code keeps its blank:
// it is the text up to and including the first blank; the name is the rest. An entry
// without a blank is all name, with an empty code.
struct CodeEntry {
    QString code;
    QString name;
};
CodeEntry splitCodeEntry(const QString& entryText);

// A list a picker shows and the two fields a chosen entry fills.
struct CodeList {
    const char* name;       // the panel's caption while it shows the list
    const char* file;       // file name in the program's Template folder
    const char* nameField;  // receives the entry's name first
    const char* codeField;  // then its code
};

// A field that shows another's value; the picker writes both.
struct TwinFields {
    const char* field;
    const char* twin;
};

// Where a field opens the panel and which list it opens.
struct CodeOpener {
    const char* field;
    std::function<const CodeList*()> list;  // nullptr: this field opens nothing now
    const char* anchor;  // the panel stands under this field, at its left edge...
    bool alignRight;     // ...or with its right edge under the field's right edge
    bool opensOnClick;   // a click into the field while it has the focus opens it again
};

// The code picker of a page: opens its panel over the page's fields from the openers,
// writes a chosen entry into the list's fields, and closes. Each time the panel opens
// (or changes list) it starts a pick: "确定", a double click, Enter or the focus leaving
// the field and the panel keeps what was chosen; "取消" or Esc gives every field the pick
// wrote its value from before the pick, unless the user changed it since.
// The panel opens on the entry the fields hold. On the field, Enter, Space, F4 and Alt+Down
// open it and put the focus in the list (Down too while it is open, one step down the list, as
// every Down there), where the keys work it;
// a key that only passes by the field never chooses anything. A picker may stand its tree in the
// page's Tab order, after each list's code field (under which its panel opens).
class CodePicker : public QObject {
    Q_OBJECT
public:
    // The panel stands in `area` (the page's scroll content, which holds the fields); the
    // lists are read from listFolder() when the panel opens.
    CodePicker(const FieldForm& form, QWidget* area, const CodePanelNames& names, std::function<QString()> listFolder);

    void addOpeners(std::span<const CodeOpener> openers);
    void setTwins(std::span<const TwinFields> twins) { twins_ = twins; }
    // The tree is the Tab stop after the code field of the list it shows: Tab from that field
    // goes into it, and Tab from it on to the control after the field, the pick kept as a leave
    // keeps it; Shift+Tab goes the same way back, into the tree of the field it comes to.
    void setTreeInTabOrder(bool inOrder);
    // Runs after a chosen entry was written (a list's further fields); may throw AppError.
    void setAfterChoice(std::function<void(const CodeList&)> afterChoice) { afterChoice_ = std::move(afterChoice); }

    CodePanel* panel() const { return panel_; }
    QString listFolder() const { return listFolder_(); }
    // Writes a field as part of the pick under way (its previous value kept for a cancel).
    void write(const char* field, const QString& value);
    // Ends the pick as it stands and hides the panel (the page is cleared or loaded).
    void dismiss();

signals:
    // The user chose an entry, or cancelled a pick that had changed fields: the document is modified.
    void chosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // False when the opener has no list now (or its file cannot be read).
    bool open(const CodeOpener& opener);
    bool keyPressed(const CodeOpener& opener, const class QKeyEvent& key);
    // The opener's field is the code field of the list it opens.
    bool isCodeField(const CodeOpener& opener) const;
    // Tab or Shift+Tab in the tree standing in the Tab order.
    void leaveTreeByTab(bool forward);
    // The focus went elsewhere in the page's window: the pick ends as it stands.
    void focusMoved(QWidget* now);
    void choose(const QString& entryText);
    void close(bool restore);
    QPoint placeFor(const CodeOpener& opener) const;
    QLineEdit* field(const char* name) const;
    void keepBefore(const char* field);

    const FieldForm& form_;
    QWidget* area_;
    CodePanel* panel_;
    std::function<QString()> listFolder_;
    std::function<void(const CodeList&)> afterChoice_;
    QHash<QObject*, CodeOpener> openers_;
    std::span<const TwinFields> twins_;

    const CodeList* list_ = nullptr;  // the list of the pick under way
    QPointer<QLineEdit> openedFrom_;
    bool returningFocus_ = false;         // the focus coming back opens nothing
    bool treeInTabOrder_ = false;
    bool passingTab_ = false;             // a Tab passed on from the tree to its code field
    QPointer<QLineEdit> backIntoTree_;    // a code field Shift+Tab came into: on into its tree
    bool changedByChoice_ = false;        // the entry being chosen changed a field
    QHash<QString, QString> before_;      // value of each field the pick wrote, before it
    QHash<QString, QString> written_;     // what the pick wrote last
};

}  // namespace fields
