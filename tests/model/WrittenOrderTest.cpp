// The check that a saved element's children stand in its store's order.
#include "model/report/WrittenOrder.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using report::Occurs;

// The cases below rest on this order: only <b> and <c> may be left out, and only <c> may repeat.
const report::WrittenElement order[] = {
    {"a", Occurs::Once}, {"b", Occurs::Optional}, {"c", Occurs::Repeated}, {"d", Occurs::Once}};

TEST(WrittenOrder, MismatchNamesTheFirstDifference) {
    // An empty mismatch means the order holds. Repeats of <c> must stand together: once <b> or <d>
    // follows, the check reports that element or the next <c> as unexpected. Only the first
    // difference is named, so <r/> reports <a> and says nothing of <d>.
    const struct {
        const char* xml;
        const char* mismatch;
    } cases[] = {
        {"<r><a/><b/><c/><c/><c/><d/></r>", ""},
        {"<r><a/><d/></r>", ""},
        {"<r><a/><c/><b/><d/></r>", "unexpected <b> after <c>"},
        {"<r><a/><c/><d/><c/></r>", "unexpected <c> after <d>"},
        {"<r><a/><c/><b/><c/><d/></r>", "unexpected <b> after <c>"},
        {"<r><a/><a/><d/></r>", "<a> written twice"},
        {"<r><a/><b/><b/><d/></r>", "<b> written twice"},
        {"<r><b/><d/></r>", "missing <a> before <b>"},
        {"<r><a/></r>", "missing <d> at the end"},
        {"<r/>", "missing <a> at the end"},
        {"<r><a/><x/><d/></r>", "unexpected <x> after <a>"},
    };
    for (const auto& c : cases) {
        XmlDocument doc;
        doc.loadFromBytes(c.xml);
        // The root's own name plays no part in the expected texts; they speak of its children.
        EXPECT_EQ(report::writtenOrderMismatch(model::Element(doc.root()), order), QString::fromUtf8(c.mismatch))
            << c.xml;
    }
}

}  // namespace
