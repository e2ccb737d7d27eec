// Previous and next page count from the page the keyboard is in: a clerk who went down the
// form by Tab (the view following) and asks for the next page gets the page after the one
// in view, not the one after the page button last used.
#include "KeyboardWindow.h"
#include "MenuKeys.h"

namespace {

struct PageStep {
    const char* document;  // its new-document command
    const char* field;     // where the clerk is
    Qt::Key command;       // 视图 → 上一页 (P) or 下一页 (L)
    const char* landing;   // the first field of the page moved to
};

void PrintTo(const PageStep& s, std::ostream* os) {
    *os << s.document << " " << s.field << (s.command == Qt::Key_L ? " next" : " previous");
}

class KeyboardPageCount : public KeyboardWindow, public ::testing::WithParamInterface<PageStep> {};

TEST_P(KeyboardPageCount, APageMoveStartsFromThePageTheFocusIsIn) {
    const PageStep& s = GetParam();
    newDocument(s.document);
    keyboard::tabTo(QString::fromLatin1(s.field));  // from the page's first field
    menukeys::command({Qt::Key_V, s.command});
    EXPECT_EQ(keyboard::focusedName(), QString::fromLatin1(s.landing));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, KeyboardPageCount,
    ::testing::Values(PageStep{"T1", "EDother0", Qt::Key_L, "EDyear10"},           // "第2页" → "第3页"
                      PageStep{"T1", "EDunitname0", Qt::Key_L, "GridPerson0"},     // "第1页", its second panel
                      PageStep{"T1", "MMaccessory", Qt::Key_P, "EDyear10"},        // "第4页" → "第3页"
                      PageStep{"N28", "Gridfinpatent", Qt::Key_P, "EDfinpersonname1"},
                      PageStep{"N28", "Gridfinpatent", Qt::Key_L, "Gridfinbudget"}));

}  // namespace
