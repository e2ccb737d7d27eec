#include "platform/ui/QtDialogs.h"

#include "platform/FileFailure.h"
#include "platform/ui/FileDialogColumns.h"
#include "platform/ui/WindowCaption.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

QMessageBox::Icon iconOf(int flags) {
    switch (flags & 0xF0) {
    case Dialogs::IconError: return QMessageBox::Critical;
    case Dialogs::IconQuestion: return QMessageBox::Question;
    case Dialogs::IconWarning: return QMessageBox::Warning;
    case Dialogs::IconInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons buttonsOf(int flags) {
    switch (flags & 0x0F) {
    case Dialogs::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Dialogs::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Dialogs::YesNo: return QMessageBox::Yes | QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

// Keeps a box centred over the window it belongs to while the box is shown: as it shows, and
// again whenever that window moves, changes size or shows. A window manager places a window
// the program has just shown only a moment later, and until then the window stands at the
// screen's corner as far as the program knows: a box centred at that moment alone would stay
// at the screen's edge, beside the window.
class OverOwner : public QObject {
public:
    explicit OverOwner(QWidget* box) : QObject(box), box_(box) {
        if (QWidget* parent = box->parentWidget()) {
            owner_ = parent->window();
            owner_->installEventFilter(this);
        }
    }

    // Centres the box over its window, whole on the window's screen; a window hidden or
    // minimised leaves the box where the system put it (until the window shows).
    void place() {
        if (!owner_ || !owner_->isVisible() || owner_->isMinimized() || !box_->isVisible())
            return;
        QRect frame = box_->frameGeometry();
        frame.moveCenter(owner_->frameGeometry().center());
        if (const QScreen* screen = owner_->screen()) {
            const QRect room = screen->availableGeometry();
            frame.moveLeft(std::max(std::min(frame.left(), room.right() + 1 - frame.width()), room.left()));
            frame.moveTop(std::max(std::min(frame.top(), room.bottom() + 1 - frame.height()), room.top()));
        }
        if (frame.topLeft() != box_->pos())
            box_->move(frame.topLeft());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == owner_ &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show))
            place();
        return false;
    }

private:
    QWidget* box_;
    QPointer<QWidget> owner_;
};

// A dialog of the service that stands over the window it belongs to (its parent's window).
template <class Dialog>
class OverItsWindow : public Dialog {
public:
    using Dialog::Dialog;

protected:
    void showEvent(QShowEvent* event) override {
        Dialog::showEvent(event);  // a message box takes its size here
        over_.place();
    }
    void placeOverOwner() { over_.place(); }

private:
    OverOwner over_{this};
};

// The save dialog of Qt's own widgets reads a name typed with double quotes as a list of
// names and selects the first quoted one ("a \"b\" c.zip" selects "b"); a save takes one
// file, so the name is taken as the user typed it. A name too long for the file system
// greys its save button out, and its accept drops such a name without a word: the name is
// handed on, and the program's write says why it cannot be written.
class SaveDialog : public OverItsWindow<QFileDialog> {
public:
    SaveDialog(QWidget* parent, const QString& caption, const QString& file, const QString& filter)
        : OverItsWindow<QFileDialog>(parent, caption, file, filter) {
        // After the dialog's own reaction to the name, which runs first.
        if (auto* name = nameField())
            connect(name, &QLineEdit::textChanged, this, [this] {
                if (QPushButton* save = saveButton(); save && !save->isEnabled() && typedTooLong())
                    save->setEnabled(true);
            });
    }

    QString chosenFile() const {
        const QString selected = selectedFiles().value(0);
        if (!typed_.contains(QLatin1Char('"')) && !tooLong_)
            return selected;
        return QDir(directory()).absoluteFilePath(typed_);
    }

protected:
    void accept() override {
        // The name field of the widget dialog; a native dialog has none and returns the name as typed.
        if (auto* name = nameField())
            typed_ = name->text();
        tooLong_ = typedTooLong();
        if (tooLong_) {
            QDialog::accept();
            return;
        }
        OverItsWindow<QFileDialog>::accept();
    }

private:
    QLineEdit* nameField() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }
    QPushButton* saveButton() const {
        auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        return buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
    }
    bool typedTooLong() const {
        const QLineEdit* name = nameField();
        return name && FileFailure::isNameTooLong(QFileInfo(name->text()).fileName());
    }

    QString typed_;
    bool tooLong_ = false;
};

// A line of a box breaks at spaces and between Chinese characters only: a long name without
// either (a file name, a path) would run past the box's edge, since the box wraps its text
// at word boundaries alone. Such a run gets a zero-width space every so many characters,
// where a line may then break; a copy of the box's text leaves them out.
const QChar kLineBreak(0x200B);
constexpr qsizetype kLongestRun = 24;

QString breakable(const QString& text) {
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    QString broken;
    qsizetype start = 0;
    for (qsizetype end = breaks.toNextBoundary(); end > 0; start = end, end = breaks.toNextBoundary()) {
        qsizetype run = 0;
        for (qsizetype i = start; i < end; ++i, ++run) {
            // Never between the two halves of a character outside the basic plane.
            if (run >= kLongestRun && !text.at(i).isLowSurrogate()) {
                broken += kLineBreak;
                run = 0;
            }
            broken += text.at(i);
        }
    }
    return broken;
}

class MessageBox : public OverItsWindow<QMessageBox> {
public:
    using OverItsWindow<QMessageBox>::OverItsWindow;

    // Escape and the close button on the title bar back out (Cancel) in place of pressing No,
    // which Qt takes for the way out of a Yes/No box.
    void setEscapeBacksOut(bool backsOut) { backsOut_ = backsOut; }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (backsOut_ && event->matches(QKeySequence::Cancel)) {
            backOut();
            event->accept();
            return;
        }
        // Ctrl+C copies what the box says, on every platform (Qt's own copy is Windows' alone).
        if (!event->matches(QKeySequence::Copy)) {
            OverItsWindow<QMessageBox>::keyPressEvent(event);
            return;
        }
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(text().remove(kLineBreak));
        event->accept();
    }
    void closeEvent(QCloseEvent* event) override {
        if (!backsOut_) {
            OverItsWindow<QMessageBox>::closeEvent(event);
            return;
        }
        backOut();
        event->accept();
    }

    void showEvent(QShowEvent* event) override {
        OverItsWindow<QMessageBox>::showEvent(event);
        fitTheScreen();
    }

private:
    void backOut() { done(QMessageBox::Cancel); }

    // A text taller than the screen would put the box's buttons out of reach: the box shows its
    // first lines (the cause comes first) and the whole text on request, as its details.
    void fitTheScreen() {
        const QScreen* screen = this->screen();
        if (!screen || frameGeometry().height() <= screen->availableGeometry().height() || !detailedText().isEmpty())
            return;
        const QString whole = text().remove(kLineBreak);
        QStringList lines = whole.split(u'\n');
        setDetailedText(whole);
        const QString more = QStringLiteral("……（全文见“显示详细信息”）");
        while (lines.size() > 1 && frameGeometry().height() > screen->availableGeometry().height()) {
            lines = lines.mid(0, std::max<qsizetype>(1, lines.size() / 2));
            setText(breakable(lines.join(u'\n') + u'\n' + more));
            adjustSize();
        }
        placeOverOwner();
    }

    bool backsOut_ = false;
};

}  // namespace

std::unique_ptr<QMessageBox> QtDialogs::messageBox(const QString& text, const QString& caption, int flags,
                                                  QWidget* parent) {
    auto box = std::make_unique<MessageBox>(iconOf(flags), caption, breakable(text), buttonsOf(flags), parent);
    box->setEscapeBacksOut((flags & Dialogs::EscapeBacksOut) != 0);
    if (flags & Dialogs::DefaultButton2) {
        const QMessageBox::StandardButton second = (flags & 0x0F) == Dialogs::OkCancel ? QMessageBox::Cancel : QMessageBox::No;
        if (auto* button = qobject_cast<QPushButton*>(box->button(second)))
            box->setDefaultButton(button);
    }
    // The box sizes itself to its text: a short text would cut a longer caption.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(WindowCaption::widthFor(caption), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

QWidget* QtDialogs::boxOwner() {
    if (QWidget* active = QApplication::activeWindow())
        return active;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window) && window->isVisible())
            return window;
    return nullptr;
}

int QtDialogs::showMessage(const QString& text, const QString& caption, int flags) {
    switch (messageBox(text, caption, flags, boxOwner())->exec()) {
    case QMessageBox::Yes: return IdYes;
    case QMessageBox::No: return IdNo;
    case QMessageBox::Cancel: return IdCancel;
    default: return IdOk;
    }
}

QString QtDialogs::askSaveFileName(const QString& title, const QString& folder, const QString& proposedName,
                                   const QString& filter) {
    return saveFileDialog(title, folder, proposedName, filter);
}

QString QtDialogs::saveFileDialog(const QString& title, const QString& folder, const QString& proposedName,
                                  const QString& filter) {
    SaveDialog dialog(boxOwner(), title, QDir(folder).filePath(proposedName), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);  // our own question is asked where the program needs one
    FileDialogColumns::fit(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.chosenFile();
}

QString QtDialogs::askOpenFileName(const QString& title, const QString& folder, const QString& filter) {
    OverItsWindow<QFileDialog> dialog(boxOwner(), title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    FileDialogColumns::fit(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}
