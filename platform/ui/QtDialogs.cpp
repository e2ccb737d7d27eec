#include "platform/ui/QtDialogs.h"

#include "platform/ui/WindowCaption.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

QWidget* parentWindow() { return QApplication::activeWindow(); }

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

// The save dialog of Qt's own widgets reads a name typed with double quotes as a list of
// names and selects the first quoted one ("a \"b\" c.zip" selects "b"); a save takes one
// file, so the name is taken as the user typed it.
class SaveDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    QString chosenFile() const {
        const QString selected = selectedFiles().value(0);
        if (!typed_.contains(QLatin1Char('"')))
            return selected;
        return QDir(directory()).absoluteFilePath(typed_);
    }

protected:
    void accept() override {
        // The name field of the widget dialog; a native dialog has none and returns the name as typed.
        if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            typed_ = name->text();
        QFileDialog::accept();
    }

private:
    QString typed_;
};

}  // namespace

std::unique_ptr<QMessageBox> QtDialogs::messageBox(const QString& text, const QString& caption, int flags,
                                                  QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(iconOf(flags), caption, text, buttonsOf(flags), parent);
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

int QtDialogs::showMessage(const QString& text, const QString& caption, int flags) {
    switch (messageBox(text, caption, flags, parentWindow())->exec()) {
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
    SaveDialog dialog(parentWindow(), title, QDir(folder).filePath(proposedName), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);  // our own question is asked where the program needs one
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.chosenFile();
}

QString QtDialogs::askOpenFileName(const QString& title, const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(parentWindow(), title, folder, filter);
}
