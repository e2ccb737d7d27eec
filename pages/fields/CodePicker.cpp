#include "pages/fields/CodePicker.h"

#include "pages/fields/FieldForm.h"
#include "pages/fields/FieldNames.h"
#include "pages/fields/FocusLeave.h"
#include "pages/fields/KeyBox.h"
#include "pages/fields/KeyFilters.h"
#include "pages/fields/TypedText.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTreeWidget>

namespace fields {

CodeEntry splitCodeEntry(const QString& entryText) {
    const qsizetype blank = entryText.indexOf(u' ');
    if (blank < 0)
        return {QString(), entryText};
    return {entryText.left(blank + 1), entryText.mid(blank + 1)};
}

namespace {

QString str(const char* text) { return QString::fromLatin1(text); }

void showError(const AppError& e) {
    Dialogs::get().message(e.message(), QStringLiteral("错误"), Dialogs::Ok | Dialogs::IconError);
}

// A character typed or pasted into a field its list fills goes nowhere: the clerk is told where
// its value comes from, once the key has been handled; keys typed quickly give one box.
void tellChosenOnly(QLineEdit* field) {
    const QString name = fieldName(field);
    const QString text = (name.isEmpty() ? QStringLiteral("该项") : QStringLiteral("“%1”").arg(name)) +
                         QStringLiteral("只能从代码列表中选择，请按回车键打开列表。");
    tellAfterKey(field, text);
}

}  // namespace

CodePicker::CodePicker(const FieldForm& form, QWidget* area, const CodePanelNames& names,
                       std::function<QString()> listFolder)
    : QObject(area), form_(form), area_(area), panel_(new CodePanel(names, area)), listFolder_(std::move(listFolder)) {
    connect(panel_, &CodePanel::entryChosen, this, &CodePicker::choose);
    connect(panel_, &CodePanel::confirmed, this, [this] { close(false); });
    connect(panel_, &CodePanel::cancelled, this, [this] { close(true); });
    connect(panel_, &CodePanel::leftByTab, this, &CodePicker::leaveTreeByTab);
    FocusRouter::instance().follow(FocusRouter::Follower::CodeList, this, [this](QWidget* now) { focusMoved(now); });
}

QLineEdit* CodePicker::field(const char* name) const { return form_.get<QLineEdit>(str(name)); }

void CodePicker::addOpeners(std::span<const CodeOpener> openers) {
    for (const CodeOpener& opener : openers) {
        QLineEdit* edit = field(opener.field);
        Q_ASSERT(edit);
        openers_.insert(edit, opener);
        edit->installEventFilter(this);
        // A field entered opens its list (not when the pick gives the focus back to it); a code
        // field Shift+Tab came into goes on into its tree, the stop before it.
        whenVisitBegins(edit, [this, edit] {
            const bool backward = std::exchange(backIntoTree_, nullptr) == edit;
            if (returningFocus_ || !open(openers_.value(edit)) || !backward)
                return;
            QMetaObject::invokeMethod(
                this,
                [this, edit = QPointer<QLineEdit>(edit)] {
                    if (edit && edit->hasFocus() && panel_->isVisible() && openedFrom_ == edit)
                        FocusRouter::instance().programMoveTo(panel_->tree());
                },
                Qt::QueuedConnection);
        });
    }
}

bool CodePicker::eventFilter(QObject* watched, QEvent* event) {
    const auto found = openers_.constFind(watched);
    if (found == openers_.constEnd())
        return false;
    // An edit being destroyed still sends events but is no QLineEdit any more: leave it alone.
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit)
        return false;
    const CodeOpener& opener = *found;
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (opener.opensOnClick && mouse->button() == Qt::LeftButton && edit->hasFocus() &&
            edit->rect().contains(mouse->position().toPoint()))
            open(opener);
        break;
    }
    case QEvent::KeyPress: return keyPressed(opener, *static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        if (treeInTabOrder_ && isCodeField(opener) &&
            static_cast<QFocusEvent*>(event)->reason() == Qt::BacktabFocusReason)
            backIntoTree_ = edit;
        break;
    default: break;
    }
    return false;
}

void CodePicker::setTreeInTabOrder(bool inOrder) {
    treeInTabOrder_ = inOrder;
    panel_->setTreeTabLeaves(inOrder);
}

bool CodePicker::isCodeField(const CodeOpener& opener) const {
    const CodeList* list = opener.list ? opener.list() : nullptr;
    return list && qstrcmp(opener.field, list->codeField) == 0;
}

void CodePicker::leaveTreeByTab(bool forward) {
    if (!list_ || panel_->isHidden())
        return;
    // Back to the code field, the tree's place in the order, its list standing open over it.
    QLineEdit* code = field(list_->codeField);
    openedFrom_ = code;
    returningFocus_ = true;
    FocusRouter::instance().programMoveTo(code);
    returningFocus_ = false;
    if (!forward)
        return;
    // And on as Tab from the field goes: the clerk's leave, which keeps the pick as it stands.
    const QScopedValueRollback<bool> passing(passingTab_, true);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(code, &tab);
}

bool CodePicker::keyPressed(const CodeOpener& opener, const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    // Tab from the code field of the list shown goes into its tree, the next stop.
    if (treeInTabOrder_ && !passingTab_ && key.key() == Qt::Key_Tab && modifiers == Qt::NoModifier &&
        !panel_->isHidden() && list_ && isCodeField(opener) && opener.list() == list_) {
        FocusRouter::instance().programMoveTo(panel_->tree());
        return true;
    }
    const bool enter = modifiers == Qt::NoModifier && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter);
    const bool opens = enter ||
                       (modifiers == Qt::NoModifier && (key.key() == Qt::Key_Space || key.key() == Qt::Key_F4)) ||
                       (modifiers == Qt::AltModifier && key.key() == Qt::Key_Down);
    if (!opens && (key.matches(QKeySequence::Paste) || !typedCharacter(key).isEmpty())) {
        tellChosenOnly(field(opener.field));
        return true;
    }
    if (panel_->isHidden()) {
        if (!opens)
            return false;
        if (!open(opener)) {
            // No list now (a guide code of another project kind): Enter moves on as in any field.
            if (!enter)
                return false;
            focusNextControl(field(opener.field));
            return true;
        }
        FocusRouter::instance().programMoveTo(panel_->tree());
        return true;
    }
    const bool down = modifiers == Qt::NoModifier && key.key() == Qt::Key_Down;
    if (opens || down) {  // into the list, as in a drop-down
        FocusRouter::instance().programMoveTo(panel_->tree());
        if (down) {  // and one step down it, as every Down there takes
            QKeyEvent step(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QCoreApplication::sendEvent(panel_->tree(), &step);
        }
        return true;
    }
    if (key.key() == Qt::Key_Escape) {
        close(true);
        return true;
    }
    return false;
}

void CodePicker::focusMoved(QWidget* now) {
    // A message box or another window taking the focus for a while ends nothing.
    if (!now || panel_->isHidden() || now->window() != area_->window())
        return;
    if (!panel_->holdsFocus() && now != openedFrom_)
        close(false);
}

bool CodePicker::open(const CodeOpener& opener) {
    const CodeList* list = opener.list();
    if (!list)
        return false;
    const QString path = QDir(listFolder_()).filePath(str(list->file));
    if (!QFileInfo(path).isFile())
        return false;
    std::vector<IndentedTree::Node> nodes;
    try {
        nodes = IndentedTree::readFile(path);
    } catch (const AppError& e) {
        dismiss();
        showError(e);
        return false;
    }
    // Another list, or a hidden panel, starts a new pick; the one before it stands.
    if (panel_->listName() != QString::fromLatin1(list->name)) {
        before_.clear();
        written_.clear();
    }
    list_ = list;
    openedFrom_ = field(opener.field);
    panel_->showList(QString::fromLatin1(list->name), nodes, placeFor(opener));
    // Enter on the entry shown writes what the fields hold already.
    panel_->selectEntry(form_.text(str(list->codeField)) + form_.text(str(list->nameField)));
    return true;
}

QPoint CodePicker::placeFor(const CodeOpener& opener) const {
    const QLineEdit* anchor = field(opener.anchor);
    const QPoint topLeft = anchor->mapTo(area_, QPoint(0, 0));
    const int left = opener.alignRight ? topLeft.x() + anchor->width() - panel_->width() : topLeft.x();
    return {left, topLeft.y() + anchor->height()};
}

void CodePicker::keepBefore(const char* name) {
    const QString key = str(name);
    if (!before_.contains(key))
        before_.insert(key, form_.text(key));
}

void CodePicker::write(const char* name, const QString& value) {
    const TwinFields* twin = nullptr;
    for (const TwinFields& t : twins_)
        if (qstrcmp(t.field, name) == 0)
            twin = &t;
    keepBefore(name);
    if (twin)
        keepBefore(twin->twin);
    if (form_.text(str(name)) != value)
        changedByChoice_ = true;
    form_.setText(str(name), value);
    written_.insert(str(name), value);
    if (twin) {
        form_.setText(str(twin->twin), value);
        written_.insert(str(twin->twin), value);
    }
}

void CodePicker::choose(const QString& entryText) {
    if (!list_ || panel_->isHidden())
        return;
    const CodeEntry entry = splitCodeEntry(entryText);
    // The entry the fields hold already, chosen again, writes its further fields again (a
    // unit's bank, put right after it was typed over); the document changes only where a
    // field does.
    changedByChoice_ = false;
    write(list_->nameField, entry.name);
    write(list_->codeField, entry.code);
    try {
        if (afterChoice_)
            afterChoice_(*list_);
    } catch (const AppError& e) {
        showError(e);
    }
    if (changedByChoice_)
        emit chosen();
}

void CodePicker::close(bool restore) {
    bool restored = false;
    if (restore) {
        for (auto it = before_.cbegin(); it != before_.cend(); ++it)
            if (const QString now = form_.text(it.key()); now == written_.value(it.key()) && now != it.value()) {
                form_.setText(it.key(), it.value());
                restored = true;
            }
    }
    // The focus goes back to the field the pick started from before the panel hides, so it
    // neither falls on another picker field nor opens the panel again.
    if (panel_->holdsFocus() && openedFrom_ && openedFrom_->isEnabled()) {
        returningFocus_ = true;
        FocusRouter::instance().programMoveTo(openedFrom_);
        returningFocus_ = false;
    }
    dismiss();
    // The pick may have been saved: the values back are a change of the document.
    if (restored)
        emit chosen();
}

void CodePicker::dismiss() {
    panel_->dismiss();
    list_ = nullptr;
    before_.clear();
    written_.clear();
}

}  // namespace fields
