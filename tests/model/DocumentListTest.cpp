// The institution's two list documents, and the binding rules that tell the four roots apart.
#include "model/apply/ApplySheetList.h"
#include "model/task/TaskSheetList.h"
#include "platform/AppError.h"
#include "platform/XmlDocument.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Used both as expected output and, through its length, to cut the declaration off in body, so it
// must match what toBytes writes byte for byte.
const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n";

QByteArray body(const XmlDocument& doc) { return doc.toBytes().mid(declaration.size()); }

// Returns the message of an AppError, or an empty string when the action succeeds. Other exception
// types pass through and fail the test.
QString errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const AppError& e) {
        return e.message();
    }
    return {};
}

// The four get functions, by the root each binds.
const std::pair<const char*, std::function<void(XmlDocument&)>> getFunctions[] = {
    {"applySheet", [](XmlDocument& d) { apply::getApplySheet(d); }},
    {"applySheetList", [](XmlDocument& d) { apply::getApplySheetList(d); }},
    {"tasksheet", [](XmlDocument& d) { task::getTasksheet(d); }},
    {"taskSheetList", [](XmlDocument& d) { task::getTaskSheetList(d); }},
};

TEST(DocumentRoots, EachGetFunctionBindsOnlyItsOwnRoot) {
    for (const auto& [root, bind] : getFunctions) {
        // Tries each function on each root, 16 pairs, of which only the 4 with equal names may
        // bind.
        for (const auto& [otherRoot, unused] : getFunctions) {
            XmlDocument doc;
            doc.loadFromBytes(QByteArray("<") + otherRoot + "><title>t</title></" + otherRoot + ">");
            const QString expected = qstrcmp(root, otherRoot) == 0 ? QString() : QStringLiteral("Interface not supported");
            // C++17 does not let a lambda capture a structured binding by name, so bind is
            // captured through an initializer that refers to it.
            EXPECT_EQ(errorOf([&, &bind = bind] { bind(doc); }), expected) << root << " on " << otherRoot;
        }
    }
}

TEST(DocumentRoots, NewDocumentSavedAtOnceHoldsTheEmptyRootOnly) {
    for (const auto& [root, bind] : getFunctions) {
        XmlDocument doc;
        doc.reset();
        bind(doc);
        // Binding a new document creates its root and nothing below it, so the root is written
        // self-closed.
        EXPECT_EQ(doc.toBytes(), declaration + "<" + root + "/>");
    }
}

TEST(DocumentRoots, TaskMainTeamerReadsToldNotTheApplicationsTage) {
    XmlDocument doc;
    doc.loadFromBytes("<tasksheet><mainTeamer><tname>甲</tname><tage>30</tage></mainTeamer></tasksheet>");
    const task::MainTeamer member = task::getTasksheet(doc).mainTeamer()[0];
    // The file has only tage, so told comes back empty instead of picking up 30.
    EXPECT_EQ(member.told(), QString());
    // The same XML node seen through the application's type. The wrapper's type decides which
    // names are read; the node itself is unchanged.
    EXPECT_EQ(apply::MainTeamer(member.xml()).tage(), QStringLiteral("30"));
}

// The list operations are the same for both kinds of list.
template <typename List>
struct ListKind;
// Gathers what differs between the two kinds, so that the tests below are written once. A further
// kind of list would need a specialization of its own.
template <>
struct ListKind<apply::ApplySheetList> {
    static apply::ApplySheetList list(XmlDocument& d) { return apply::getApplySheetList(d); }
    static apply::ApplySheet personal(XmlDocument& d) { return apply::getApplySheet(d); }
    // The personal root of the other kind, used to show that a list refuses it.
    static constexpr const char* otherRoot = "tasksheet";
};
template <>
struct ListKind<task::TaskSheetList> {
    static task::TaskSheetList list(XmlDocument& d) { return task::getTaskSheetList(d); }
    static task::Tasksheet personal(XmlDocument& d) { return task::getTasksheet(d); }
    static constexpr const char* otherRoot = "applySheet";
};

// Each test gets a fresh fixture with two separate documents, so adding to the list always crosses
// from one document into another.
template <typename List>
class DocumentListTest : public ::testing::Test {
protected:
    using Kind = ListKind<List>;

    DocumentListTest() { listDoc.reset(); }

    // A personal document in its own document component, as one being merged is.
    auto personal(const QString& title) {
        // Starts the same document over on each call. A test that adds two titles in turn
        // therefore also shows that the first copy does not depend on its source.
        personalDoc.reset();
        auto root = Kind::personal(personalDoc);
        root.setTitle(title);
        root.keywords().add(QStringLiteral("关键词"));
        root.mainTeamer().add().setTname(QStringLiteral("成员"));
        return root;
    }

    // Binds listDoc again on each call; the first call after a reset creates the root.
    List list() { return Kind::list(listDoc); }

    XmlDocument listDoc;
    XmlDocument personalDoc;
};

using ListTypes = ::testing::Types<apply::ApplySheetList, task::TaskSheetList>;
// Runs each typed test once per list type. Inside them fixture members need this->, because the
// base class depends on the type parameter.
TYPED_TEST_SUITE(DocumentListTest, ListTypes);

TYPED_TEST(DocumentListTest, AddedDocumentsStandInOrderAndDeletingTheFirstKeepsTheSecond) {
    auto list = this->list();
    list.addCopy(this->personal(QStringLiteral("甲")));
    list.addCopy(this->personal(QStringLiteral("乙")));
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list[0].title(), QStringLiteral("甲"));
    EXPECT_EQ(list[1].title(), QStringLiteral("乙"));
    // Checks that the second item moves up to index 0 with its nested records intact.
    list.deleteAt(0);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list[0].title(), QStringLiteral("乙"));
    EXPECT_EQ(list[0].mainTeamer()[0].tname(), QStringLiteral("成员"));
}

TYPED_TEST(DocumentListTest, AddedItemIsACopyThatOutlivesThePersonalDocument) {
    auto list = this->list();
    auto root = this->personal(QStringLiteral("甲"));
    const auto item = list.addCopy(root);
    // Taken before the source is changed, since it is compared with the list's contents at the
    // end.
    const QByteArray personalBody = body(this->personalDoc);
    root.setTitle(QStringLiteral("改"));
    // Changing the title and then discarding the whole source document covers both ways in which a
    // copy that still shared nodes would show.
    this->personalDoc.reset();
    EXPECT_EQ(item.title(), QStringLiteral("甲"));
    EXPECT_EQ(item.keywords().values(), QStringList{QStringLiteral("关键词")});
    // Inside the list the item is exactly the personal document's root.
    EXPECT_EQ(body(this->listDoc), QByteArray("<") + TypeParam::tag + ">" + personalBody + "</" +
                                       TypeParam::tag + ">");
}

TYPED_TEST(DocumentListTest, AddingAnotherKindOfRootIsRefused) {
    XmlDocument other;
    other.loadFromBytes(QByteArray("<") + TestFixture::Kind::otherRoot + "/>");
    auto list = this->list();
    // Wrapped as a plain Element, the foreign root gets past the compiler, so the refusal has to
    // come from the check at run time.
    EXPECT_EQ(errorOf([&] { list.addCopy(model::Element(other.root())); }), QStringLiteral("Interface not supported"));
    // The refusal must leave nothing behind in the list.
    EXPECT_EQ(list.count(), 0);
}

TYPED_TEST(DocumentListTest, FindByTitleTakesTheFirstExactMatch) {
    auto list = this->list();
    for (const char* title : {"甲", "乙", "乙", "Abc"})
        list.addCopy(this->personal(QString::fromUtf8(title)));
    // Makes the two items titled 乙 differ, so the comparison with list[1] below cannot be met by
    // the later one.
    list[2].setApplyer(QStringLiteral("second"));
    EXPECT_EQ(list.indexOfTitle(QStringLiteral("乙")), 1);
    EXPECT_EQ(list.findByTitle(QStringLiteral("乙")), list[1]);
    // The match is exact: neither a difference in case nor, on the next line, a trailing space is
    // tolerated.
    EXPECT_EQ(list.indexOfTitle(QStringLiteral("abc")), -1);
    EXPECT_EQ(list.indexOfTitle(QStringLiteral("乙 ")), -1);
    // A title that is not found gives a null item, not an exception.
    EXPECT_TRUE(list.findByTitle(QStringLiteral("丙")).isNull());
    // An item handed out is the item itself: writing through it changes the list in place.
    list.findByTitle(QStringLiteral("Abc")).setApplyer(QStringLiteral("王"));
    EXPECT_EQ(list[3].applyer(), QStringLiteral("王"));
}

TYPED_TEST(DocumentListTest, LookingForATitleCreatesAnEmptyOneInAnItemWithout) {
    const QByteArray item = TypeParam::ItemType::tag;
    this->listDoc.loadFromBytes("<" + QByteArray(TypeParam::tag) + "><" + item + "><kind>k</kind></" + item + "></" +
                                TypeParam::tag + ">");
    auto list = this->list();
    // The search reads each item's title, and reading creates a missing element. So even a search
    // that finds nothing changes the document, as the next check shows.
    EXPECT_EQ(list.indexOfTitle(QStringLiteral("x")), -1);
    EXPECT_EQ(body(this->listDoc), "<" + QByteArray(TypeParam::tag) + "><" + item + "><kind>k</kind><title></title></" +
                                       item + "></" + TypeParam::tag + ">");
    // The title just created is empty, so a search for an empty title now finds this item.
    EXPECT_EQ(list.indexOfTitle(QString()), 0);
}

TYPED_TEST(DocumentListTest, DeletingAnItemRemovesItsOwnNodeAmongOtherChildren) {
    // A list written elsewhere may hold other nodes before its items.
    const QByteArray item = TypeParam::ItemType::tag;
    this->listDoc.loadFromBytes("<" + QByteArray(TypeParam::tag) + ">note<remark/><" + item + "><title>a</title></" +
                                item + "><" + item + "><title>b</title></" + item + "></" + TypeParam::tag + ">");
    auto list = this->list();
    // Item b has index 1 in the list but is the fourth node under the root, after the text, remark
    // and item a. Deleting by node position would take remark.
    list.deleteAt(list.indexOfTitle(QStringLiteral("b")));
    EXPECT_EQ(body(this->listDoc), "<" + QByteArray(TypeParam::tag) + ">note<remark/><" + item + "><title>a</title></" +
                                       item + "></" + TypeParam::tag + ">");
    // Item a is now the only one left, so the position returned is 0 although two other nodes
    // stand before it.
    EXPECT_EQ(list.remove(list.findByTitle(QStringLiteral("a"))), 0);
    EXPECT_EQ(list.count(), 0);
}

}  // namespace
