/*
 * Connects the record commands of the report pages to the dialogs that edit their records. watch()
 * collects the commands and listens to them; a request then reaches open(), which finds the grid
 * to work on, makes a new dialog of that kind and starts it.
 */
#include "dialogs/RecordDialogs.h"

#include "dialogs/EquipmentDialog.h"
#include "dialogs/FundingDialog.h"
#include "dialogs/LiteratureDialog.h"
#include "dialogs/MeetingDialog.h"
#include "dialogs/PaperDialog.h"
#include "dialogs/PatentDialog.h"
#include "dialogs/UnpublishedDialog.h"

#include <QWidget>

namespace dialogs {

RecordDialogs::RecordDialogs(DocumentState& state, QWidget* window) : QObject(window), state_(state), window_(window) {
    watch(window);
}

void RecordDialogs::watch(QWidget* page) {
    for (records::RecordCommands* commands : page->findChildren<records::RecordCommands*>()) {
        // A page may be watched again. Connecting the same commands twice would run open() twice
        // for one request.
        if (commands_.contains(commands))
            continue;
        commands_ << commands;
        connect(commands, &records::RecordCommands::dialogRequested, this, &RecordDialogs::open);
    }
    // One dialog of each kind, in the program's order, once a page has record commands: the
    // window starts without them while no report page is built.
    if (!commands_.isEmpty() && !forms_[0])
        for (int kind = 0; kind < records::kRecordKinds; ++kind)
            forms_[kind] = make(records::RecordKind(kind));
}

RecordDialog* RecordDialogs::dialog(records::RecordKind kind) const { return forms_[int(kind)]; }

RecordDialog* RecordDialogs::make(records::RecordKind kind) {
    switch (kind) {
    case records::RecordKind::Patent: return new PatentDialog(state_, window_);
    case records::RecordKind::Literature: return new LiteratureDialog(state_, window_);
    case records::RecordKind::Equipment: return new EquipmentDialog(state_, window_);
    case records::RecordKind::Meeting: return new MeetingDialog(state_, window_);
    case records::RecordKind::Paper: return new PaperDialog(state_, window_);
    case records::RecordKind::Funding: return new FundingDialog(state_, window_);
    case records::RecordKind::Unpublished: break;
    }
    // Placed after the switch so that each path returns a dialog.
    return new UnpublishedDialog(state_, window_);
}

// A nonzero midCheckMode tries the annual commands first, zero the others; the first to give a
// target wins. Commands destroyed with their page have become null and are passed over.
std::optional<records::RecordTarget> RecordDialogs::targetOf(records::RecordKind kind) const {
    const bool annualFirst = state_.midCheckMode != 0;
    for (const bool annual : {annualFirst, !annualFirst})
        for (const QPointer<records::RecordCommands>& commands : commands_)
            if (commands && commands->annual() == annual)
                if (std::optional<records::RecordTarget> target = commands->target(kind))
                    return target;
    return std::nullopt;
}

void RecordDialogs::open(records::RecordKind kind) {
    const std::optional<records::RecordTarget> target = targetOf(kind);
    // Tested before the delete, so a request without a target leaves the existing dialog in place.
    if (!target)
        return;
    // A new dialog carries over nothing typed earlier. Pointers obtained from dialog() before this
    // are no longer valid.
    delete forms_[int(kind)];
    RecordDialog* dialog = make(kind);
    forms_[int(kind)] = dialog;
    dialog->start(*target);
}

}  // namespace dialogs
