#pragma once
#include "platform/Dialogs.h"

#include <memory>

class QMessageBox;
class QWidget;

// The real message boxes and file dialogs, each centred over the window it comes over (boxOwner())
// while it is shown, also where the window system places that window only after the box came.
class QtDialogs : public Dialogs {
public:
    // The save dialog itself, starting in folder with proposedName; "" when cancelled.
    static QString saveFileDialog(const QString& title, const QString& folder, const QString& proposedName,
                                  const QString& filter);
    // The window a box or a file dialog comes over: the active window, else the modal dialog on
    // top, else the program's main window while it is shown (a window manager need not make a
    // window active when it shows it); none when nothing of the program is on the screen.
    static QWidget* boxOwner();
    // The box message() shows, made and sized but not shown.
    static std::unique_ptr<QMessageBox> messageBox(const QString& text, const QString& caption, int flags,
                                                   QWidget* parent = nullptr);

protected:
    int showMessage(const QString& text, const QString& caption, int flags) override;
    QString askSaveFileName(const QString& title, const QString& folder, const QString& proposedName,
                            const QString& filter) override;
    QString askOpenFileName(const QString& title, const QString& folder, const QString& filter) override;
};
