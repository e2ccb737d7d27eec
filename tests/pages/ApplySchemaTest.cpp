// The page's tables name elements by string: every name must be an element of the
// application's schema (a typo would silently write a new element).
#include "model/apply/ApplySheet.h"
#include "pages/apply/ApplyFields.h"
#include "pages/apply/ApplyGrids.h"
#include "pages/apply/ApplyOrder.h"

#include <QSet>
#include <QString>
#include <gtest/gtest.h>
#include <span>

namespace {

// A set drops order and repeats, so comparisons made through this helper show which names occur
// and nothing more.
QSet<QString> namesOf(std::span<const model::ElementInfo> schema) {
    QSet<QString> names;
    for (const model::ElementInfo& info : schema)
        names.insert(QString::fromLatin1(info.name));
    return names;
}

// The same for a store or load order. A name listed twice collapses to one entry here, so a caller
// that cares about repeats has to compare the list lengths as well.
QSet<QString> namesOf(std::span<const char* const> order) {
    QSet<QString> names;
    for (const char* name : order)
        names.insert(QString::fromLatin1(name));
    return names;
}

TEST(ApplySchema, FieldAndGridElementsExist) {
    const QSet<QString> sheet = namesOf(apply::ApplySheet::schema());
    for (const fields::FieldRow& row : applypage::applyFields()) {
        // A row may have a null element; such a control is skipped, since there is no name to look
        // up.
        if (row.element) {
            EXPECT_TRUE(sheet.contains(QString::fromLatin1(row.element))) << row.control << " " << row.element;
        }
    }

    // Pairs each grid's tag with the schema of the record its rows hold. A new tagged grid needs a
    // row here, or the count at the end of the test no longer balances.
    const struct {
        const char* tag;
        std::span<const model::ElementInfo> schema;
    } records[] = {
        {"abroad", apply::Abroad::schema()},
        {"counitcondition", apply::Counitcondition::schema()},
        {"mainTeamer", apply::MainTeamer::schema()},
        {"feebudget", apply::Feebudget::schema()},
        {"budgetdetail", apply::Budgetdetail::schema()},
        {"equipment", apply::Equipment::schema()},
        {"teamoperation", apply::Teamoperation::schema()},
        {"otherNatureProject", apply::OtherNatureProject::schema()},
        {"otherProject", apply::OtherProject::schema()},
    };
    // Goes up once for each record here and down once for each grid of the page that has a tag.
    // Nine records against ten tagged grids would leave -1, so a grid missing from the table is
    // noticed.
    int grids = 0;
    for (const auto& record : records) {
        const fields::GridSpec* spec = applypage::gridOfTag(record.tag);
        // Stops the test on a null spec, because its fields are read further down.
        ASSERT_NE(spec, nullptr) << record.tag;
        ++grids;
        EXPECT_TRUE(sheet.contains(QString::fromLatin1(record.tag))) << record.tag;
        // Every field of the record, in the record's element order.
        QStringList expected, fields;
        for (const model::ElementInfo& info : record.schema)
            expected << QString::fromLatin1(info.name);
        for (const fields::GridField& field : spec->fields)
            fields << QString::fromLatin1(field.name);
        // Compares lists and not sets: a missing, extra or misplaced grid column fails here, not
        // just a misspelt one.
        EXPECT_EQ(fields, expected) << record.tag;
    }
    for (const fields::GridSpec& spec : applypage::applyGrids())
        grids -= spec.tag ? 1 : 0;
    EXPECT_EQ(grids, 0);
}

TEST(ApplySchema, OrdersNameEveryElementThePageHolds) {
    const QSet<QString> sheet = namesOf(apply::ApplySheet::schema());
    // Schema elements that the store order is not expected to name. Together with that order they
    // must give the whole schema, so a new element has to be entered in one of the two places.
    const QSet<QString> notHeld = {"project", "counitnum", "confirmmeaning", "postdoctor", "write",
                                   "writesubject", "sub", "subsubject", "prenumber2"};
    EXPECT_EQ(namesOf(applypage::storeOrder()) + notHeld, sheet);
    // Both orders must name the same elements but may arrange them differently. As sets hide
    // repeats, the size check that follows catches a name listed twice in just one of them.
    EXPECT_EQ(namesOf(applypage::loadOrder()), namesOf(applypage::storeOrder()));
    EXPECT_EQ(applypage::loadOrder().size(), applypage::storeOrder().size());
}

}  // namespace
