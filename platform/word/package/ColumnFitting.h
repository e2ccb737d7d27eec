#pragma once
// The measure a table's column widths are chosen by, open to a check of the widths the search
// finds against every split of the table's width.
#include "platform/word/layout/BreakCosts.h"

#include <QList>
#include <functional>
#include <pugixml.hpp>

namespace word {

class Document;

namespace columnfitting {

using layout::Cost;
using layout::kNever;

// A table of the document as it stands, nothing changed: what the measure says its print costs
// at widths (kNever: widths that do not keep what a column keeps whatever), and the widths the
// search gives it, and the step its exact search splits the table's width in. Empty where the
// fitting leaves the table as it is.
struct TableMeasure {
    std::function<Cost(const QList<int>& widths)> costAt;
    std::function<QList<int>()> fitted;
    int step = 0;
};
TableMeasure measureOf(const Document& doc, pugi::xml_node table);

}  // namespace columnfitting
}  // namespace word
