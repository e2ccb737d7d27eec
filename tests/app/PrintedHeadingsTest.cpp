// Headings keep with what follows them as the forms print, whatever was typed under them: a
// task contract whose other clauses (其他条款) are left empty, in whole or in part, its section
// pushed down a page line by line, never leaves its heading or one of its captions at the foot
// of a page with what follows on the next, nor a page of headings alone; left empty in whole,
// the section stands whole on one page (its last caption may end that page, the signatures
// standing whole on the next). Printed by LibreOffice under the first font set (the layout is
// the same under every set: PrintedFormsTest).
#include "AppFixture.h"
#include "CompleteReports.h"
#include "support/PrintedPages.h"
#include "output/export/WordExport.h"
#include "pages/FormPage.h"
#include "pages/PageControls.h"

#include <QFileInfo>

namespace {

using namespace printed;

// The contract's other clauses: their fields, and a case of them left empty.
const char* const kClauses[] = {"MMsupply", "MMterm", "MMaccessory"};
const struct {
    const char* name;
    const char* texts[3];  // for each of kClauses
} kEmptyClauses[] = {
    {"其他条款全空", {"", "", ""}},
    {"特殊条款空", {"", "预警提前量：从异常发生到系统报警的时间。", "附件一：项目申请书"}},
};

// The rows of the contract's summary (项目概要) and its budget's note (特别说明) that push what
// follows down, a line each, each kept short of the height where its text would be set smaller.
const char* const kPushingRows[] = {"MMdeclare", "MMcontent0", "MMbenefit", "MmstudyAim0", "MmEspecialInfo0"};
constexpr int kLinesARow = 9;

class PrintedHeadings : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        if (!canPrint())
            GTEST_SKIP() << kCannotPrint;
        if (foldersOf(kFontSets[0]).isEmpty())
            GTEST_SKIP() << notInstalled({QString::fromUtf8(kFontSets[0].package)});
    }

    FormPage& contract() const { return *static_cast<FormPage*>(window->page(DocKind::Task)); }

    // The contract with k more lines in the rows of its summary.
    void push(int k) {
        for (int r = 0; r < int(std::size(kPushingRows)); ++r) {
            QStringList lines;
            for (int i = r * kLinesARow; i < std::min(k, (r + 1) * kLinesARow); ++i)
                lines << QStringLiteral("第%1项：监测数据的整理与分析。").arg(i + 1);
            contract().setFieldText(QString::fromLatin1(kPushingRows[r]),
                                    lines.isEmpty() ? QStringLiteral("无") : lines.join(QStringLiteral("\r\n")));
        }
    }

    // The contract pushed by each k, exported and printed; returns the page "五、其他条款" starts
    // on in each, having checked every page.
    QList<int> printPushed(const char* name, const QList<int>& ks, bool sectionWhole) {
        QStringList files;
        for (const int k : ks) {
            push(k);
            files << out.filePath(QStringLiteral("%1-%2.docx").arg(QString::fromUtf8(name)).arg(k));
            wordexport::exportDocument(wordexport::exportFor(DocKind::Task, {}), window->paths().templateDir(),
                                       PageControls(contract()), {}, files.last());
        }
        const QStringList headings = headingsOf("task.tpl");
        const QString section = QStringLiteral("五、其他条款");
        const QString closing = QStringLiteral("合同各方签章");
        QList<int> sectionPages;
        underEachFontSet(files, QDir(out.path()), std::span(kFontSets).first(1), [&](const QList<Printed>& printed) {
            for (int i = 0; i < printed.size(); ++i) {
                SCOPED_TRACE(QStringLiteral("%1 pushed %2 lines").arg(QString::fromUtf8(name)).arg(ks[i]).toStdString());
                const QStringList& pages = printed[i].pages;
                const int at = pageOf(pages, section);
                const bool whole = at >= 0 && at == pageOf(pages, QStringLiteral("合同附件目录："));
                if (sectionWhole) {
                    EXPECT_TRUE(whole) << "the section is split";
                }
                for (int p = 0; p < pages.size(); ++p) {
                    SCOPED_TRACE(QStringLiteral("page %1 of %2").arg(p + 1).arg(pages.size()).toStdString());
                    const QString content = contentOf(pages[p]);
                    QString rest = content;
                    for (const QString& h : headings)
                        rest.remove(h);
                    EXPECT_FALSE(rest.isEmpty()) << "a page of headings alone: " << content.toStdString();
                    // The section's last caption ends a page only under a section left empty
                    // whole on it, the signatures on the next page.
                    for (const QString& h : headings)
                        EXPECT_TRUE(!content.endsWith(h) || (sectionWhole && whole && p == at && h.endsWith(QStringLiteral("目录："))))
                            << "the page ends with " << h.toStdString();
                    // The page before the closing section may be left short by the section
                    // that could not stand beside it (the closing section takes most of a page),
                    // whole on it; no other.
                    const bool beforeClosing = p == at && whole && p + 1 < pages.size() && contentOf(pages[p + 1]).startsWith(closing);
                    if (!beforeClosing) {
                        EXPECT_GE(printed[i].reach.value(p), kLeastReach) << "a page holding almost nothing: " << content.toStdString();
                    }
                }
                EXPECT_EQ(lastPageOf(pages, closing), lastPageOf(pages, QStringLiteral("丙方（监督方）"))) << "the closing section is split";
                sectionPages << at;
            }
        });
        return sectionPages;
    }

    QTemporaryDir out;
};

TEST_F(PrintedHeadings, AHeadingOverEmptyFieldsKeepsWithWhatFollows) {
    start(QStringLiteral("personal"));
    for (const auto& c : kEmptyClauses) {
        SCOPED_TRACE(c.name);
        startNew("T1");
        completereports::set(contract(), completereports::kTaskFields, completereports::kTaskRows);
        for (int f = 0; f < int(std::size(kClauses)); ++f)
            contract().setFieldText(QString::fromLatin1(kClauses[f]), QString::fromUtf8(c.texts[f]));
        const bool allEmpty = std::all_of(std::begin(c.texts), std::end(c.texts), [](const char* t) { return !*t; });
        // Down a page in steps of a few lines, then line by line where the section moved on.
        constexpr int kStep = 5;
        QList<int> coarse;
        for (int k = 0; k <= int(std::size(kPushingRows)) * kLinesARow; k += kStep)
            coarse << k;
        const QList<int> pages = printPushed(c.name, coarse, allEmpty);
        ASSERT_EQ(pages.size(), coarse.size());
        const auto moved = std::adjacent_find(pages.begin(), pages.end(), std::not_equal_to<>());
        ASSERT_NE(moved, pages.end()) << "the section never reached a page's foot";
        const int from = coarse[int(moved - pages.begin())];
        QList<int> fine;
        for (int k = from + 1; k < from + kStep; ++k)
            fine << k;
        printPushed(c.name, fine, allEmpty);
    }
}

}  // namespace
