/*
 * Notes the focused widget when called and, at the dialog's finished signal, activates the
 * parent's window and then gives that widget the focus.
 */
#include "dialogs/FocusReturn.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace dialogs {

void giveFocusBackOnClose(QDialog* dialog) {
    // Guarded, since the widget may be deleted while the dialog is open; null when no widget had
    // the focus.
    const QPointer<QWidget> opener = QApplication::focusWidget();
    // Single shot, so handlers do not pile up when a dialog is shown again; each showing needs its
    // own call.
    QObject::connect(
        dialog, &QDialog::finished, dialog,
        [dialog, opener] {
            if (QWidget* under = dialog->parentWidget())
                under->window()->activateWindow();
            if (opener && opener->isVisible())
                opener->setFocus(Qt::ActiveWindowFocusReason);
        },
        Qt::SingleShotConnection);
}

}  // namespace dialogs
