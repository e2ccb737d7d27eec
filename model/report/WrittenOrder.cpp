/*
 * Checks that an element's children stand in the order a page writes them. The order comes from a
 * schema or from the hand-made table for books, and writtenOrderMismatch() walks the children
 * against it in one forward pass. It returns the first difference as a message, or an empty string
 * when all is in order.
 */
#include "model/report/WrittenOrder.h"

#include <cstring>

namespace report {

QStringList childNames(const model::Element& parent) {
    QStringList names;
    // Text and comment nodes are siblings too, so they are filtered out.
    for (pugi::xml_node c = parent.xml().node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element)
            names << QString::fromUtf8(c.name());
    return names;
}

QString writtenOrderMismatch(const model::Element& parent, WrittenOrder order) {
    const auto n = order.size();
    std::size_t at = 0;   // entry of the last child matched
    bool matched = false;  // whether entry `at` has been matched yet
    // An entry that must stand once and was passed over without a match.
    auto missingBetween = [&](std::size_t from, std::size_t to) -> const char* {
        for (std::size_t k = from; k < to; ++k)
            if (order[k].occurs == Occurs::Once && !(k == at && matched))
                return order[k].name;
        return nullptr;
    };
    QString previous = QStringLiteral("the start");
    for (const QString& name : childNames(parent)) {
        const QByteArray utf8 = name.toUtf8();
        // Starting at the last match, not at 0, makes a child that comes too late count as
        // unexpected.
        std::size_t j = at;
        while (j < n && std::strcmp(order[j].name, utf8.constData()) != 0)
            ++j;
        if (j == n)
            return QStringLiteral("unexpected <%1> after <%2>").arg(name, previous);
        // With firstauthor, role in the order, a `role` straight after `ISBN` reports
        // `firstauthor` here.
        if (const char* missing = missingBetween(at, j))
            return QStringLiteral("missing <%1> before <%2>").arg(QString::fromUtf8(missing), name);
        if (j == at && matched && order[j].occurs != Occurs::Repeated)
            return QStringLiteral("<%1> written twice").arg(name);
        at = j;
        matched = true;
        previous = name;
    }
    // An element with no children ends here with the first Once entry.
    if (const char* missing = missingBetween(at, n))
        return QStringLiteral("missing <%1> at the end").arg(QString::fromUtf8(missing));
    return {};
}

std::vector<WrittenElement> schemaWrittenOrder(std::span<const model::ElementInfo> schema) {
    std::vector<WrittenElement> order;
    for (const model::ElementInfo& info : schema) {
        const bool repeated = info.kind == model::ElementKind::List || info.kind == model::ElementKind::TextList;
        order.push_back({info.name, repeated ? Occurs::Repeated : Occurs::Once});
    }
    return order;
}

WrittenOrder literatureWrittenOrder() {
    // Static because the returned span only points at the array.
    static const WrittenElement order[] = {
        {"sequencenumber", Occurs::Once}, {"name", Occurs::Once},    {"ISBN", Occurs::Once},
        {"firstauthor", Occurs::Once},    {"role", Occurs::Once},    {"number", Occurs::Once},
        {"kind", Occurs::Once},           {"date", Occurs::Once},    {"company", Occurs::Once},
        {"companyaddress", Occurs::Once}, {"page", Occurs::Once},    {"quantity", Occurs::Once},
    };
    return order;
}

}  // namespace report
