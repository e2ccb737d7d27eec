#pragma once
// The order in which a report page's store first touches the children of an element.
// A store writes into an empty document and every element is created where it is first
// touched, so this is the order of the children in every file the program saves.
#include "model/Schema.h"

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

namespace report {

enum class Occurs {
    Once,      // always written, exactly once
    Optional,  // written at most once, only when the page has something to say
    Repeated,  // list items: none or more, side by side
};

struct WrittenElement {
    const char* name;
    Occurs occurs;
};

using WrittenOrder = std::span<const WrittenElement>;

// Names of the child elements, in document order.
QStringList childNames(const model::Element& parent);

// "" when the children of `parent` stand in `order` and nothing else stands among them;
// otherwise a short description of the first difference.
QString writtenOrderMismatch(const model::Element& parent, WrittenOrder order);

// The order of an element whose store writes its children in schema order: texts and
// single children once, list items together where the list stands.
std::vector<WrittenElement> schemaWrittenOrder(std::span<const model::ElementInfo> schema);

// A book record is written in its grid's column order: `firstauthor` before `role`,
// `company` and `companyaddress` before `page`.
WrittenOrder literatureWrittenOrder();

}  // namespace report
