#pragma once
#include "model/DocumentState.h"
#include "pages/records/RecordCommands.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <array>
#include <optional>

namespace dialogs {

class RecordDialog;

// The record dialogs of a window: one instance of each kind is made with the first page that
// has record commands (a report page), and each add
// or change command of a report page replaces its kind's instance with a fresh one (so a
// dialog never shows what an earlier use left) and shows it over the window. The dialog
// works on the grid of its kind on the annual report page while MidCheckMode is not 0, else
// on the completion report page's (the equipment and unpublished-results dialogs always on
// the latter).
class RecordDialogs : public QObject {
    Q_OBJECT
public:
    // Serves the record commands of every page already in the window.
    RecordDialogs(DocumentState& state, QWidget* window);

    // Serves the record commands of a page built later.
    void watch(QWidget* page);

    // The newest instance of a kind.
    RecordDialog* dialog(records::RecordKind kind) const;

private:
    void open(records::RecordKind kind);
    RecordDialog* make(records::RecordKind kind);
    std::optional<records::RecordTarget> targetOf(records::RecordKind kind) const;

    DocumentState& state_;
    QWidget* window_;
    QList<QPointer<records::RecordCommands>> commands_;
    std::array<QPointer<RecordDialog>, records::kRecordKinds> forms_;
};

}  // namespace dialogs
