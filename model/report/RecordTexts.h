#pragma once
#include "model/Schema.h"

#include <QStringList>

namespace report {

// The texts of a record's text children in schema order, read by position: a position
// the list does not reach (a short list in an outside file) reads as empty texts and
// never fails. Pages whose grid columns follow the schema load a row with it.
template <typename Item>
QStringList textsAt(const model::RecordList<Item>& list, int position) {
    const bool present = position >= 0 && position < list.count();
    QStringList texts;
    for (const model::ElementInfo& info : Item::schema()) {
        if (info.kind != model::ElementKind::Text)
            continue;
        texts << (present ? list.getNode(position).textOf(info.name) : QString());
    }
    return texts;
}

}  // namespace report
