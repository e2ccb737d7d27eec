#include "pages/fields/KeyBox.h"

#include "platform/Dialogs.h"

#include <QObject>
#include <memory>

namespace fields {

namespace {

bool pending = false;  // a box is on its way or shown

}  // namespace

void tellAfterKey(QObject* context, const QString& text) {
    if (pending)
        return;
    pending = true;
    // Let go once the box has closed, or when the call is dropped with its context.
    std::shared_ptr<void> release(nullptr, [](void*) { pending = false; });
    QMetaObject::invokeMethod(context, [text, release] { Dialogs::inform(text); }, Qt::QueuedConnection);
}

}  // namespace fields
