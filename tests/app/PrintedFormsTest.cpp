// Every Word export as it prints, whatever faces the machine has for SimSun and SimHei:
// documents of each kind with realistic values exported through the main window (and the
// budget book, filled and blank), and the same with every field the user types into at its
// limit (codes in lists as long as their fields take), are converted to PDF by LibreOffice under
// each font set (three faces for SimSun, each named by the test and as a machine has it
// installed); each page's text is read back with the sizes it is set in, and its table rows
// measured. The cover takes one page with its title on page 1, no page is empty, holds almost
// nothing or nothing but headings, nor is left half empty by what went whole to the next (but
// before the closing section), every page the form numbers carries its number, no heading,
// caption or label above a text is left at the foot of a page, the closing section (signatures
// and opinions) stands whole on one page with its heading, every box where an authority presses
// its seal leaves 4.5 cm under the last line it prints above its writing space (its heading and
// explanation, or what was typed into it), no page starts with a signature line, a box at a section's end
// never stands alone on a page, no label, identity number, date, code (each of a list), title,
// name or other value of up to sixteen characters breaks inside across lines, free text keeps
// six characters a line, no text is smaller than 9 pt at realistic lengths nor than 8 pt at
// any, labels and captions keep 9 pt and signature lines their 10.5 pt, no table row runs
// higher than a third of a page but where its text is at 8 pt or it is a box that grows with
// its text at 9 pt (a long 经费使用情况说明), no page holds nothing of a table but empty rows
// under its repeated heading, a year-month field left empty prints nothing, not its mask, the acceptance application's declaration stays on page 1, and
// every file prints the same lines on each of the same pages under every font set. Then
// headings and short blocks are pushed across a page's foot.
#include "AppFixture.h"
#include "CompleteApplication.h"
#include "CompleteDocuments.h"
#include "CompleteReports.h"
#include "FieldLimits.h"
#include "support/PrintedPages.h"
#include "support/WordBoundaries.h"
#include "app/files/WorkFolders.h"
#include "output/export/WordExport.h"
#include "pages/FormPage.h"
#include "pages/PageControls.h"
#include "pages/apply/ApplyPage.h"
#include "pages/fields/ChoiceLists.h"
#include "platform/word/LibreOffice.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <functional>

namespace {

using namespace printed;

// A text of n characters, as long as a field takes.
QString longText(int n) {
    const QString words = QStringLiteral("城市供水管网水质异常早期预警方法示范研究");
    QString text;
    while (text.size() < n)
        text += words;
    return text.left(n);
}

// A cover's field filled with a text of so many characters, as long as the field takes.
struct Longest {
    const char* control;
    int characters;
};

// One printed form: its template, its cover's title and last line on page 1 and, where the
// cover is a page of its own, the first words of page 2; the page numbered 1.
struct Form {
    const char* file;
    const char* source;
    const char* title;
    const char* lastOfCover;
    const char* firstOfPage2;  // nullptr: the form goes on below its head on page 1
    int firstNumbered;
};

const Form kForms[] = {
    {"青年项目.docx", "apply.tpl", "项目申请书", "申请日期", "填报说明", 3},
    {"重点项目.docx", "stressapply.tpl", "项目申请书", "申请日期", "填报说明", 3},
    {"任务书.docx", "task.tpl", "项目任务合同书", "主管部门地址", "合同书说明", 3},
    {"年度执行情况.docx", "midcheck.tpl", "年度执行情况表", "主承担单位", nullptr, 1},
    {"验收申请.docx", "checkapply.tpl", "项目验收申请书", "项目完成简况", nullptr, 1},
    {"结题报告.docx", "finishreporting.tpl", "结题报告", "结题时间", "填报说明", 3},
    {"预算书.docx", "plan.tpl", "重点项目预算书", "银行账号", "编制说明", 3},
    {"空白预算书.docx", "plan.tpl", "重点项目预算书", "银行账号", "编制说明", 3},
};

// An abstract of 450 characters as applicants write them: Chinese text with its punctuation,
// figures, Latin words, quoted terms and signs whose widths differ between the Chinese faces.
const char kAbstract[] =
    "本项目针对城市供水管网水质异常事件发现滞后、影响范围大的问题，以Velmora市中心城区管网为对象，"
    "研究多源在线监测数据（浊度、余氯、pH值、电导率和压力）的融合与异常识别方法。主要研究内容包括："
    "（1）建立管网水质监测数据的质量控制与缺失值插补方法，处理传感器漂移、通信中断等造成的数据缺陷；"
    "（2）基于EPANET水力模型和“水龄”分析，构建监测点之间的时空关联，确定异常在管网中的传播路径；"
    "（3）研究融合统计过程控制（SPC）与机器学习（随机森林、LSTM）的早期识别模型，使预警提前量≥2小时、"
    "误报率≤5%、浊度误差±0.1 NTU；（4）在东城、河西两个示范区开展为期一年的现场验证——对比人工巡检与在线预警的发现时间，"
    "评估方法的可靠性与经济性；（5）形成可推广的城市供水管网水质早期预警方法与技术规程，"
    "为供水企业的日常调度和应急处置提供依据。项目预期发表学术论文5篇（其中SCI收录2篇），"
    "申请发明专利2项，培养博士研究生1名、硕士研究生3名，研究成果将在Velmora市供水集团推广应用。";

// Members as teams have them, besides the complete documents' own: a name of four characters,
// titles of five and six, an identity number ending in X, specialties of seven and eight
// characters, long units and e-mail addresses.
const completeapplication::Row kMoreApplicationMembers[] = {
    {"GridPerson", 4, 0, {"欧阳晓明", "31010419820303202X", "男", "32", "助理研究员", "博士学位", "水文学及水资源",
                          "Velmora市环境科学研究院", "", "", "021-64081234", "ouyangxm@vaes.org.cn", "模型验证与数据分析", "6"}},
    {"GridPerson", 5, 0, {"司马静", "310104198807071228", "女", "26", "高级工程师", "硕士学位", "给水排水",
                          "Velmora市供水集团", "", "", "13817551234", "simajing@vwater.cn", "现场试验", "8"}},
    {"GridPerson", 6, 0, {"郑国强", "120104197903051236", "男", "35", "正高级工程师", "博士学位", "给排水科学与工程",
                          "Velmora市政工程设计研究总院", "", "", "021-55550000", "zhenggq@vmedi.com", "管网水力模型", "4"}},
};
const completereports::Row kMoreContractMembers[] = {
    {"GridPerson0", 5, 0, {"欧阳晓明", "31010419820303202X", "男", "32", "助理研究员", "博士学位", "水文学及水资源",
                           "Velmora市环境科学研究院"}},
    {"GridPerson0", 6, 0, {"郑国强", "120104197903051236", "男", "45", "正高级工程师", "博士学位", "给排水科学与工程",
                           "Velmora市政工程设计研究总院"}},
};
// An expert, a paper and a book as completion reports have them: a title of six characters
// beside an age, a specialty of eight, a page range, a publisher of nine characters; a unit of
// fourteen characters and a half; eight pieces of equipment, one with a name of eleven
// characters; an explanation of the spending of three hundred characters in five paragraphs.
const completereports::Value kMoreCompletionFields[] = {
    {"EDfinexpert5", "郑国强"},       {"EDfinexpertold5", "45"},         {"CBoxfinexpertards5", "正高级工程师"},
    {"EDfinexpertduty5", "总工程师"}, {"EDfinexpertunit5", "Velmora市政工程设计研究总院"}, {"EDfinexpertfield5", "给排水科学与工程"},
    {"EDfinmainunit2", "Velmora市水务研究院"},
    {"MMfinexplain",
     "一、经费总体使用情况：项目合同经费8万元，实际到位8万元，实际支出7.7万元，结余0.3万元，结余经费按规定上缴。\r\n"
     "二、设备费：购置在线水质监测仪2台、超声波流速仪1台，共支出2.4万元，与预算基本一致。\r\n"
     "三、材料费：试剂、耗材及传感器配件支出1.5万元，因示范区运行时间延长，较预算增加0.1万元。\r\n"
     "四、测试化验加工费：水样外送检测支出0.5万元；差旅费：示范区调研及现场试验支出0.6万元。\r\n"
     "五、会议费、国际合作与交流费及管理费均按预算执行，未发生超支；劳务费按规定发放给参加项目的研究生。"},
};
const completereports::Row kMoreCompletionRows[] = {
    {"Gridfinpaper", 2, 0, {"2", "供水管网余氯衰减模型", "水利学报", "中国", "核心期刊", "2017-05", "王芳 李明", "1021-1030",
                            "0559-9350", "1", "", "EI", "", "1", "0", "是", "否"}},
    {"Gridfinliterature", 2, 0, {"2", "城市供水管网水质监测技术", "978-7-5170-5678-9", "王芳", "副主编", "2", "编著", "2017",
                                 "中国水利水电出版社", "北京", "320", "2000"}},
    {"Gridfinequipment", 7, 0, {"7", "雨量与水位一体化监测仪", "RW-10", "中国", "Velmora仪器厂", "2016-06", "0.6", "2", "示范区"}},
    {"Gridfinequipment", 8, 0, {"8", "管网压力记录仪", "PR-4", "中国", "Velmora仪器厂", "2016-08", "0.2", "6", "示范区泵站"}},
    {"Gridfinmember", 4, 0, {"赵雪", "120104199101011223", "助理研究员", "无", "Velmora大学环境科学与工程学院", "数据采集"}},
};

// The values of a document that are words a line must never break: identity numbers, dates and
// periods, telephone numbers, page ranges, codes and contract numbers, patent numbers, ISBNs,
// e-mail addresses, titles and degrees, and every other value without a blank of two to
// sixteen characters, a Latin letter counting half (a name, a specialty, a unit, a plan's
// category; a sentence of more than ten is free text), but a number (the numbers of rows one
// above the other would read as one).
constexpr double kShortValue = 16;
// Characters a line of free text holds at least.
constexpr double kLeastMeasure = 6;

// What the user typed into a document: its values and the cells of its rows.
template <typename Value, typename Row>
QStringList textsOf(std::span<const Value> values, std::span<const Row> rows) {
    QStringList texts;
    for (const Value& v : values)
        texts << QString::fromUtf8(v.text);
    for (const Row& r : rows)
        for (const char* t : r.texts)
            texts << QString::fromUtf8(t);
    return texts;
}

QStringList wordsOf(const QStringList& texts) {
    static const QRegularExpression code(QStringLiteral(
        "^(\\d{17}[\\dX]|\\d{4}-\\d{2}(-\\d{2})?|\\d{4}\\.\\d{2}-\\d{4}\\.\\d{2}|\\d{3,4}-\\d{7,8}|1\\d{10}|\\d+-\\d+|"
        "[A-Z]{1,3}\\d[\\d-]+|\\d{2}[A-Z]+\\d+|\\d{8}-\\d|\\d{12}\\.\\d|97[89]-[\\d-]{13}|[\\w.-]+@[\\w.-]+)$"));
    static const QRegularExpression value(QStringLiteral("^(?!\\d+$)[^\\s]{2,}$"));
    static const QRegularExpression sentence(QStringLiteral("[，。；！？]"));
    auto isWord = [](const QString& t) {
        return code.match(t).hasMatch() ||
               (value.match(t).hasMatch() && (t.size() <= 10 || (!t.contains(sentence) && charactersOf(t) <= kShortValue)));
    };
    QStringList titles;
    for (const char* t : fields::kArds)
        titles << QString::fromUtf8(t).trimmed();
    for (const char* t : fields::kDegree)
        titles << QString::fromUtf8(t);
    QStringList words;
    for (const QString& t : texts)
        if ((isWord(t) || (titles.contains(t) && t.size() > 1)) && !words.contains(t))
            words << t;
    return words;
}

// Free text: what the user typed that is longer than sixteen characters.
QStringList freeTextsOf(const QStringList& texts) {
    QStringList free;
    for (const QString& text : texts)
        for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
            if (charactersOf(line) > kShortValue && !free.contains(line))
                free << line;
    return free;
}

// The sizes printed text keeps (points): what the user typed at realistic lengths, and at any
// length; the forms' labels, headings and captions (their member tables set them at 9 pt); the
// signature lines under their boxes, in the forms' body size.
constexpr double kRealisticSize = 9;
constexpr double kLeastSize = 8;
constexpr double kLabelSize = 9;
constexpr double kSignatureSize = 10.5;
constexpr double kSizeTolerance = 0.2;  // pdftohtml gives sizes to a third of a point

// The labels the application's export types above each member's texts in its team tables.
const QStringList kTeamLabels = {QStringLiteral("研究工作简历："), QStringLiteral("主要论著及出处："),
                                 QStringLiteral("科研成果及获奖情况：")};

// The text of the line a piece stands on, without blanks.
QString lineOf(const QList<TextRun>& runs, const TextRun& run) {
    QString line;
    for (const TextRun& r : runs)
        if (std::abs(r.top - run.top) < 0.003)
            line += compact(r.text);
    return line;
}

// A signature line under a box: "（签字）", "（公章）", or its date line "年 月 日".
bool isSignatureLine(const QList<TextRun>& runs, const TextRun& run) {
    const QString c = compact(run.text);
    return c.contains(QStringLiteral("签字")) || c.contains(QStringLiteral("公章")) ||
           lineOf(runs, run) == QStringLiteral("年月日");
}

// The labels of a form that are words (not the numbers of its rows or samples).
QStringList wordLabelsOf(const char* source) {
    QStringList labels;
    for (const QString& label : labelsOf(source))
        if (std::any_of(label.begin(), label.end(), [](QChar c) { return c.unicode() >= 0x2E80; }))
            labels << label;
    return labels;
}

// Boxes that grow rather than set what was typed into them below 9 pt (a row of one cell across
// its table with its signature line joined under it, its height not fixed), by their headings
// and, for a box grown over a page's foot, their signature lines.
const char* const kGrowingBoxes[] = {"经费使用情况说明", "财务负责人（签字）"};

bool holdsAGrowingBox(const QList<TextRun>& runs, const TableRow& row) {
    return std::any_of(runs.begin(), runs.end(), [&row](const TextRun& r) {
        return r.top >= row.top && r.bottom <= row.top + row.height &&
               std::any_of(std::begin(kGrowingBoxes), std::end(kGrowingBoxes),
                           [&r](const char* box) { return compact(r.text).startsWith(QString::fromUtf8(box)); });
    });
}

// What every printed form passes besides its pages being well set: no label of its tables and
// none of the given words broken inside a word across lines, nor where Unicode's line breaking
// allows no break (an address elsewhere than at its "@", "/" or "."), nor a character of a label alone on
// a line (a label may wrap where its words meet); no text smaller than smallest, no label,
// heading or caption smaller than 9 pt, signature lines in the body size; no page holding
// nothing but headings. No table row is taller than a third of the body, but where its text is
// set as small as it may be (then the row grows: at realistic lengths it never does) or it is a
// box that grows rather than set its text below 9 pt.
void expectReadsWell(const Printed& printed, const char* source, const QStringList& words, double smallest,
                     const QStringList& freeTexts) {
    const QStringList labels = labelsOf(source);
    const QStringList headings = headingsOf(source) + kTeamLabels;
    const QStringList fixed = wordLabelsOf(source) + headings;
    for (int p = 0; p < printed.pages.size(); ++p) {
        SCOPED_TRACE(QStringLiteral("page %1 of %2").arg(p + 1).arg(printed.pages.size()).toStdString());
        EXPECT_EQ(brokenInsideWords(printed.pages[p], labels), QStringList()) << "labels broken inside a word";
        EXPECT_EQ(orphanedTexts(printed.pages[p], labels), QStringList()) << "a character of a label alone on a line";
        EXPECT_EQ(brokenInsideWords(printed.pages[p], words), QStringList()) << "words broken inside a word";
        EXPECT_EQ(brokenAgainstLineBreaking(printed.pages[p], labels + words), QStringList())
            << "labels or words broken where a line may not break";
        EXPECT_EQ(narrowTexts(printed.pages[p], freeTexts, kLeastMeasure), QStringList()) << "free text set narrower than "
                                                                                          << kLeastMeasure << " characters a line";
        const QList<TextRun> runs = printed.runs.value(p);
        QStringList small, smallFixed;
        for (const TextRun& run : runs) {
            const QString text = compact(run.text);
            if (text.isEmpty())
                continue;
            if (run.points < smallest - kSizeTolerance)
                small << QStringLiteral("%1 pt: %2").arg(run.points, 0, 'f', 1).arg(text.left(12));
            const bool signature = isSignatureLine(runs, run);
            if ((signature && run.points < kSignatureSize - kSizeTolerance) ||
                (run.points < kLabelSize - kSizeTolerance &&
                 std::any_of(fixed.begin(), fixed.end(), [&text](const QString& f) { return text.contains(compact(f)); })))
                smallFixed << QStringLiteral("%1 pt: %2").arg(run.points, 0, 'f', 1).arg(text);
        }
        EXPECT_EQ(small.mid(0, 3), QStringList()) << small.size() << " pieces of text set smaller than " << smallest << " pt";
        EXPECT_EQ(smallFixed, QStringList()) << "labels, captions or signature lines set smaller than the form's size";
        for (const TableRow& row : printed.rows.value(p)) {
            if (row.height <= 1.0 / 3 + 0.005 || holdsAGrowingBox(runs, row))
                continue;
            const bool leastSize = std::any_of(runs.begin(), runs.end(), [&row](const TextRun& r) {
                return r.points <= kLeastSize + kSizeTolerance && r.top >= row.top && r.bottom <= row.top + row.height;
            });
            EXPECT_TRUE(leastSize && smallest < kRealisticSize)
                << "a table row of " << row.height << " of the page, its text not at the least size";
        }
        QString rest = contentOf(printed.pages[p]);
        for (const QString& h : headings)
            rest.remove(compact(h));
        EXPECT_FALSE(rest.isEmpty()) << "a page of headings alone: " << contentOf(printed.pages[p]).toStdString();
    }
}

// The closing section of each form, its signatures and opinions: its heading and the first
// words of each of its boxes, in order. It stands whole on one page with its heading (its boxes
// have fixed heights), so the page before it may be left short.
const struct ClosingSection {
    const char* source;
    const char* heading;
    std::initializer_list<const char*> boxes;
} kClosingSections[] = {
    {"apply.tpl", "申请人承诺与审核意见", {"申请人承诺与签字", "申请单位意见（盖章）", "主管部门推荐意见"}},
    {"stressapply.tpl", "申请人承诺与审核意见", {"申请人承诺与签字", "申请单位意见（盖章）", "主管部门推荐意见"}},
    {"task.tpl", "合同各方签章", {"甲方（资助方）", "乙方（承担方）", "乙方项目负责人", "丙方（监督方）"}},
    {"midcheck.tpl", "审核意见", {"项目负责人", "承担单位意见（盖章）", "主管部门意见（盖章）"}},
    {"checkapply.tpl", "二、审核意见", {"承担单位意见", "主管部门意见", "Velmora市科学技术委员会意见"}},
    {"finishreporting.tpl", "审核意见", {"项目负责人", "承担单位意见", "主管部门意见", "Velmora市科学技术委员会意见"}},
    {"plan.tpl", "审核意见", {"项目负责人", "申请单位财务部门审核意见", "申请单位意见"}},
};

// Every box of each form where an authority signs and presses its seal (the signature line
// under it names a 公章 or a 专用章), by the first words of its heading.
const struct {
    const char* source;
    std::initializer_list<const char*> headings;
} kSealedBoxes[] = {
    {"apply.tpl", {"申请单位意见（盖章）", "主管部门推荐意见"}},
    {"stressapply.tpl", {"申请单位意见（盖章）", "主管部门推荐意见"}},
    {"task.tpl", {"甲方（资助方）", "乙方（承担方）", "丙方（监督方）"}},
    {"midcheck.tpl", {"承担单位意见（盖章）", "主管部门意见（盖章）"}},
    {"checkapply.tpl", {"承担单位意见", "主管部门意见", "Velmora市科学技术委员会意见"}},
    {"finishreporting.tpl", {"经费使用情况说明", "承担单位意见", "主管部门意见", "Velmora市科学技术委员会意见"}},
    {"plan.tpl", {"申请单位财务部门审核意见", "申请单位意见"}},
};

// Room to write, sign and press a round seal about 4.2 cm across, between the last line a box
// prints above its writing space (its heading, its explanation, what was typed into it) and its
// bottom rule; the height of an A4 page's body, between its margins of an inch.
constexpr double kSealRoom = 4.5;  // cm
constexpr double kBodyHeight = 29.7 - 2 * 2.54;

// A signature line that names a seal: "单位负责人（签字）：　（公章）".
bool isSealLine(const QList<TextRun>& runs, const TextRun& run) {
    const QString line = lineOf(runs, run);
    return line.contains(QStringLiteral("（签字）")) && (line.contains(QStringLiteral("公章）")) || line.contains(QStringLiteral("专用章）")));
}

// The room a sealed box leaves (cm) under the last line it prints above its writing space, to
// the bottom rule of the box, on the page of its signature line (a box grown over a page's foot
// is measured on the page it ends on): -1 when no line starts with its heading or no seal line
// follows it.
double roomToSeal(const Printed& printed, const QString& heading) {
    for (int p = int(printed.runs.size()) - 1; p >= 0; --p) {
        const QList<TextRun>& runs = printed.runs[p];
        const auto head = std::find_if(runs.begin(), runs.end(),
                                       [&](const TextRun& r) { return lineOf(runs, r).startsWith(compact(heading)); });
        if (head == runs.end())
            continue;
        // The box ends at the first seal line after its heading, on its page or the next.
        for (int q = p; q <= p + 1 && q < printed.runs.size(); ++q) {
            const QList<TextRun>& on = printed.runs[q];
            const double from = q == p ? head->top : -1;
            for (const TableRow& row : printed.rows.value(q)) {
                const double bottom = row.top + row.height;
                double seal = 2, last = row.top;
                for (const TextRun& r : on)
                    if (r.top >= std::max(row.top, from) - 0.001 && r.top < bottom && isSealLine(on, r))
                        seal = std::min(seal, r.top);
                if (seal > 1)
                    continue;
                for (const TextRun& r : on)
                    if (r.top >= std::max(row.top, from) - 0.001 && r.bottom <= seal + 0.001 && !isSignatureLine(on, r) &&
                        !compact(r.text).isEmpty())
                        last = std::max(last, r.bottom);
                return (bottom - last) * kBodyHeight;
            }
        }
        return -1;
    }
    return -1;
}

// Every sealed box of the form leaves room to seal, and the form has no seal line but theirs.
void expectRoomToSeal(const Printed& printed, const char* source) {
    const auto boxes = std::find_if(std::begin(kSealedBoxes), std::end(kSealedBoxes),
                                    [source](const auto& b) { return QLatin1String(b.source) == QLatin1String(source); });
    ASSERT_NE(boxes, std::end(kSealedBoxes)) << source;
    for (const char* box : boxes->headings)
        EXPECT_GE(roomToSeal(printed, QString::fromUtf8(box)), kSealRoom) << "no room to seal under " << box;
    int sealLines = 0;
    for (const QList<TextRun>& runs : printed.runs) {
        QList<double> tops;
        for (const TextRun& r : runs)
            if (isSealLine(runs, r) && !std::any_of(tops.begin(), tops.end(), [&r](double t) { return std::abs(t - r.top) < 0.003; }))
                tops << r.top;
        sealLines += int(tops.size());
    }
    EXPECT_EQ(sealLines, int(boxes->headings.size())) << "a box where a seal is pressed is not measured";
}

const ClosingSection* closingSectionOf(const char* source) {
    for (const ClosingSection& c : kClosingSections)
        if (QLatin1String(c.source) == QLatin1String(source))
            return &c;
    return nullptr;
}

// The closing section stands on one page: its heading, then every box and each box's signature
// line ("年 月 日").
void expectClosingSectionWhole(const Printed& printed, const char* source) {
    const ClosingSection* section = closingSectionOf(source);
    ASSERT_NE(section, nullptr) << source;
    const QString start = compact(QString::fromUtf8(section->heading) + QString::fromUtf8(*section->boxes.begin()));
    const int p = lastPageOf(printed.pages, start);
    ASSERT_GE(p, 0) << "no closing section " << section->heading;
    const QString content = contentOf(printed.pages[p]);
    const QString rest = content.mid(content.lastIndexOf(start));
    qsizetype at = 0;
    for (const char* box : section->boxes) {
        at = rest.indexOf(compact(QString::fromUtf8(box)), at);
        EXPECT_GE(at, 0) << box << " is not on the page of " << section->heading << " (page " << p + 1 << ")";
    }
    EXPECT_GE(rest.count(QStringLiteral("年月日")), qsizetype(section->boxes.size())) << "a signature line is not on page " << p + 1;
}

// A page is at least half full but before a page the form starts anew, before its closing
// section and at its end: what goes to the next page whole is never so much that it leaves a
// page half empty.
void expectFilledPages(const Printed& printed, const char* source) {
    QStringList starts = pageStartsOf(source);
    if (const ClosingSection* section = closingSectionOf(source))
        starts << compact(QString::fromUtf8(section->heading));
    for (int p = 0; p + 1 < printed.pages.size(); ++p) {
        const QString next = contentOf(printed.pages[p + 1]);
        if (std::none_of(starts.begin(), starts.end(), [&next](const QString& s) { return next.startsWith(s); })) {
            EXPECT_GE(printed.reach.value(p), 0.5) << "page " << p + 1 << " of " << printed.pages.size() << " half empty, page "
                                                   << p + 2 << " starting " << next.left(20).toStdString();
        }
    }
}

// Boxes written in at the end of a section, after a table of its records: each stands on a page
// with at least the section's last record before it (above the table's heading row repeated),
// never alone on a page away from its section.
const struct {
    const char* source;
    const char* box;
    const char* headingRow;
} kBoxesOfSections[] = {
    {"finishreporting.tpl", "验收专家组意见", "姓名年龄职称职务工作单位从事专业"},
};

void expectBoxesWithTheirSections(const Printed& printed, const char* source) {
    for (const auto& b : kBoxesOfSections) {
        if (QLatin1String(b.source) != QLatin1String(source))
            continue;
        const int p = lastPageOf(printed.pages, QString::fromUtf8(b.box));
        ASSERT_GE(p, 0) << b.box;
        const QString content = contentOf(printed.pages[p]);
        const QString before = content.left(content.indexOf(compact(QString::fromUtf8(b.box)))).remove(QString::fromUtf8(b.headingRow));
        EXPECT_FALSE(before.isEmpty()) << b.box << " stands alone on page " << p + 1;
    }
}

// Every table is drawn whole: a record's number stands in one cell beside all its rows, the
// table's left edge unbroken beside them, on every page a long table runs onto.
void expectTablesDrawnWhole(const Printed& printed) {
    for (qsizetype p = 0; p < printed.leftEdgeCuts.size(); ++p)
        EXPECT_EQ(printed.leftEdgeCuts[p], 0) << "a table's left edge cut on page " << p + 1;
}

// No page starts with a signature line: a box keeps its line, however it has grown.
void expectSignatureLinesWithTheirBoxes(const Printed& printed) {
    for (int p = 1; p < printed.pages.size(); ++p) {
        const QString first = compact(printed.pages[p].trimmed().section(QLatin1Char('\n'), 0, 0));
        EXPECT_FALSE(first.contains(QStringLiteral("（签字）")) || first == QStringLiteral("年月日"))
            << "page " << p + 1 << " starts with a signature line: " << first.toStdString();
    }
}

// No page holds nothing of a table but empty rows under its repeated heading: the places a form
// leaves to be written in by hand stay with the records above them.
void expectNoPageOfEmptyRows(const Printed& printed) {
    for (const int p : pagesOfEmptyRows(printed))
        ADD_FAILURE() << "page " << p + 1 << " holds empty rows alone under its table's heading:\n"
                      << printed.pages.value(p).left(200).toStdString();
}

// The checks of a printed form: its cover on page 1 (and the form on from page 2 where the
// cover is a page of its own), its pages well set and filled, and it reads well.
void expectForm(const Printed& printed, const Form& form, const QStringList& words, double smallest,
                const QStringList& freeTexts = {}) {
    SCOPED_TRACE(form.file);
    const QStringList& pages = printed.pages;
    ASSERT_GE(pages.size(), 2);
    const QString first = contentOf(pages[0]);
    EXPECT_TRUE(first.contains(QString::fromUtf8(form.title))) << first.left(80).toStdString();
    EXPECT_TRUE(first.contains(QString::fromUtf8(form.lastOfCover))) << first.right(80).toStdString();
    if (form.firstOfPage2) {
        EXPECT_TRUE(contentOf(pages[1]).startsWith(QString::fromUtf8(form.firstOfPage2)))
            << contentOf(pages[1]).left(80).toStdString();
    }
    QStringList headings = headingsOf(form.source);
    for (const QString& label : kTeamLabels)
        headings << compact(label);
    expectWellSetPages(printed, headings, form.firstNumbered);
    expectFilledPages(printed, form.source);
    expectClosingSectionWhole(printed, form.source);
    expectRoomToSeal(printed, form.source);
    expectSignatureLinesWithTheirBoxes(printed);
    expectTablesDrawnWhole(printed);
    expectBoxesWithTheirSections(printed, form.source);
    expectNoPageOfEmptyRows(printed);
    expectReadsWell(printed, form.source, words, smallest, freeTexts);
}

// The acceptance application's declaration and signature stand on page 1, below its summary.
void expectDeclarationOnPageOne(const Printed& acceptance) {
    EXPECT_EQ(pageOf(acceptance.pages, QStringLiteral("本人保证以上所填内容")), 0);
    EXPECT_EQ(pageOf(acceptance.pages, QStringLiteral("项目负责人（签字）")), 0);
}

// The acceptance application's documents after its own three, to the twelfth: the list runs
// past the rows its template has.
const completereports::Row kMoreDocuments[] = {
    {"GridfinaInformationList", 4, 0, {"4", "经费决算表", "6"}},     {"GridfinaInformationList", 5, 0, {"5", "查新报告", "8"}},
    {"GridfinaInformationList", 6, 0, {"6", "用户使用报告", "3"}},   {"GridfinaInformationList", 7, 0, {"7", "专利证书复印件", "4"}},
    {"GridfinaInformationList", 8, 0, {"8", "发表论文复印件", "30"}}, {"GridfinaInformationList", 9, 0, {"9", "示范应用证明", "2"}},
    {"GridfinaInformationList", 10, 0, {"10", "软件著作权证书", "2"}}, {"GridfinaInformationList", 11, 0, {"11", "示范区运行记录", "20"}},
    {"GridfinaInformationList", 12, 0, {"12", "人才培养证明", "5"}},
};

// What the user typed into each form at realistic values (the blank budget book has none). At the
// limits the values that stay as they are (dates) print as these do.
QList<QStringList> textsOfForms() {
    using namespace completereports;
    using AValue = completeapplication::Value;
    using ARow = completeapplication::Row;
    const QStringList application =
        textsOf<AValue, ARow>(completeapplication::kFields, completeapplication::kRows) + textsOf<AValue, ARow>({}, kMoreApplicationMembers);
    const QList<QStringList> texts = {application,
                                      application,
                                      textsOf<Value, Row>(kTaskFields, kTaskRows) + textsOf<Value, Row>({}, kMoreContractMembers) +
                                          QStringList{QString::fromUtf8(kAbstract)},
                                      textsOf<Value, Row>(kAnnualFields, kAnnualRows),
                                      textsOf<Value, Row>(kAcceptanceFields, kAcceptanceRows),
                                      textsOf<Value, Row>(kCompletionFields, kCompletionRows) +
                                          textsOf<Value, Row>(kMoreCompletionFields, kMoreCompletionRows),
                                      application,
                                      {}};
    EXPECT_EQ(texts.size(), qsizetype(std::size(kForms)));
    return texts;
}

// The words of each form's realistic values; short free text beside the completion report's
// equipment figures, a line each.
QList<QStringList> wordsOfForms() {
    QList<QStringList> words;
    for (const QStringList& texts : textsOfForms())
        words << wordsOf(texts);
    words[5] << QStringLiteral("Velmora仪器厂") << QStringLiteral("示范区泵站");
    return words;
}

class PrintedForms : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        if (!canPrint())
            GTEST_SKIP() << kCannotPrint;
    }

    FormPage& page(DocKind kind) const { return *static_cast<FormPage*>(window->page(kind)); }

    void saveAs(const QString& zipName) {
        window->state().docModified = true;
        if (window->state().curFileName.isEmpty())  // else the save keeps its file
            dialogs->fileAnswers << out.filePath(zipName);
        action("S1")->trigger();
        ASSERT_FALSE(window->state().docModified) << dialogs->messageTexts().join(u'|').toStdString();
    }
    // A completion report's members past the certificate's ten print in its table alone: the
    // export's question, when it asks, is answered Yes.
    void exportAs(const char* name) { exportByCommand(out.filePath(QString::fromUtf8(name))); }
    // A new report of the kind, filled (its cover's fields as long as given) and exported.
    void exportReport(const char* newCommand, DocKind kind, std::span<const completereports::Value> values,
                      std::span<const completereports::Row> rows, std::span<const Longest> cover, const char* name) {
        if (newCommand)  // else the document is already on the page
            startNew(newCommand);
        completereports::set(page(kind), values, rows);
        setLongest(page(kind), cover);
        saveAs(QString::fromUtf8(name) + QStringLiteral(".zip"));
        exportAs(name);
    }
    static void setLongest(const FormPage& page, std::span<const Longest> fields) {
        for (const Longest& l : fields)
            page.setFieldText(QString::fromLatin1(l.control), longText(l.characters));
    }
    // The shown page exported straight into file, as the command does once it has checked it.
    void exportShown(DocKind kind, const QString& file) {
        wordexport::exportDocument(wordexport::exportFor(kind, {}), window->paths().templateDir(), PageControls(page(kind)),
                                   {}, file);
    }

    // A heading or caption and the last line of the block it heads.
    struct Block {
        const char* heading;
        const char* last;
    };
    // Variants of the shown form, variant k with its block pushed k lines further down (made by
    // push), printed under the first font set: every page of each is well set and the block
    // whole on one page. Returns the page of each variant's block.
    QList<int> printVariants(const Form& form, DocKind kind, const Block& block, const QList<int>& ks,
                             const std::function<void(int)>& push) {
        QStringList files;
        for (const int k : ks) {
            push(k);
            files << out.filePath(QStringLiteral("%1-%2.docx").arg(QFileInfo(QString::fromUtf8(form.file)).baseName()).arg(k));
            exportShown(kind, files.last());
        }
        QList<int> blockPages;
        underEachFontSet(files, QDir(out.path()), std::span(kFontSets).first(1), [&](const QList<Printed>& printed) {
            for (int i = 0; i < printed.size(); ++i) {
                SCOPED_TRACE(QStringLiteral("%1 pushed %2 lines").arg(QString::fromUtf8(form.file)).arg(ks[i]).toStdString());
                expectWellSetPages(printed[i], headingsOf(form.source), form.firstNumbered);
                const int heading = pageOf(printed[i].pages, QString::fromUtf8(block.heading));
                EXPECT_EQ(pageOf(printed[i].pages, QString::fromUtf8(block.last)), heading) << "the block is split";
                blockPages << heading;
            }
        });
        return blockPages;
    }
    // Pushes the block down a page's length in steps of a few lines, then across the page's foot
    // where it went to the next page, every other line.
    void pushAcrossAPageFoot(const Form& form, DocKind kind, const Block& block, const std::function<void(int)>& push) {
        constexpr int kStep = 6;
        QList<int> coarse;
        for (int k = 0; k <= 48; k += kStep)  // more than a page's lines
            coarse << k;
        const QList<int> pages = printVariants(form, kind, block, coarse, push);
        ASSERT_EQ(pages.size(), coarse.size());
        const auto moved = std::adjacent_find(pages.begin(), pages.end(), std::not_equal_to<>());
        ASSERT_NE(moved, pages.end()) << "the block never reached a page's foot";
        const int from = coarse[int(moved - pages.begin())];
        // Every block is more than two lines high: at every other line one of them is cut.
        QList<int> fine;
        for (int k = from + 2; k < from + kStep; k += 2)
            fine << k;
        printVariants(form, kind, block, fine, push);
    }

    QTemporaryDir out;
};

TEST_F(PrintedForms, EveryFormKeepsItsLayoutUnderEveryFontSet) {
    start(QStringLiteral("personal"));

    action("A2")->trigger();
    auto& apply = static_cast<ApplyPage&>(page(DocKind::Apply));
    completeapplication::fill(apply);
    for (const completeapplication::Row& r : kMoreApplicationMembers) {
        int column = r.column;
        for (const char* text : r.texts)
            apply.grid(QString::fromLatin1(r.grid))->setCell(r.row, column++, QString::fromUtf8(text));
    }
    // The cover's fields at the longest the page takes: long values take two lines each.
    const Longest applicationCover[] = {{"EDtitle", 25},       {"EDunit", 35},  {"EDaddress", 25}, {"EDcounit", 50},
                                        {"EDchargedept", 25}, {"EDunit3", 25}, {"EDbank3", 25}};
    setLongest(apply, applicationCover);
    QFile::remove(WorkFolders::workingCopy(window->paths(), WorkFolders::Companion::ApplyAttachment));
    ASSERT_TRUE(QFile::copy(QStringLiteral(SOURCE_DIR "/tests/output/data/companion-rich.docx"),
                            WorkFolders::workingCopy(window->paths(), WorkFolders::Companion::ApplyAttachment)));
    saveAs(QStringLiteral("申请书.zip"));
    exportAs("青年项目.docx");
    // A key project is written as the Word export writes it; the applicant's program keeps
    // youth projects only, so it is never saved as one.
    completeapplication::makeKeyProject(apply);
    const QString templateDir = window->paths().templateDir();
    const QString companion = QDir(window->paths().tempFilesDir()).filePath(window->state().attachFileName);
    wordexport::exportDocument(wordexport::exportFor(DocKind::Apply, QStringLiteral("重点项目")), templateDir,
                               PageControls(apply), {companion, false}, out.filePath(QStringLiteral("重点项目.docx")));
    wordexport::exportDocument(wordexport::budgetBook(), templateDir, PageControls(apply), {},
                               out.filePath(QStringLiteral("预算书.docx")));
    ASSERT_TRUE(QFile::copy(QDir(templateDir).filePath(QStringLiteral("plan.docx")),
                            out.filePath(QStringLiteral("空白预算书.docx"))));

    using namespace completereports;
    const Longest taskCover[] = {{"EDtitle0", 25}, {"EDunit0", 35}, {"EDaddress0", 25}, {"EDchargedept0", 25},
                                 {"EDchargeaddress", 30}};
    startNew("T1");
    set(page(DocKind::Task), kTaskFields, kTaskRows);
    set(page(DocKind::Task), {}, kMoreContractMembers);
    // An abstract as long as an applicant writes it, a good part of its limit.
    page(DocKind::Task).setFieldText(QStringLiteral("MMcontent0"), QString::fromUtf8(kAbstract));
    exportReport(nullptr, DocKind::Task, {}, {}, taskCover, "任务书.docx");
    exportReport("P2", DocKind::MidCheck, kAnnualFields, kAnnualRows, {}, "年度执行情况.docx");
    action("N33")->trigger();
    set(page(DocKind::CheckApply), kAcceptanceFields, kAcceptanceRows);
    set(page(DocKind::CheckApply), {}, kMoreDocuments);
    page(DocKind::CheckApply).setFieldText(QStringLiteral("MMfinaProjectInfo"), longText(800));  // as long as it may be
    saveAs(QStringLiteral("验收申请.zip"));
    exportAs("验收申请.docx");
    const Longest completionCover[] = {{"EDfintitle1", 25}, {"EDfinmainunit1", 25}};
    action("N28")->trigger();
    set(page(DocKind::FinishReporting), kCompletionFields, kCompletionRows);
    exportReport(nullptr, DocKind::FinishReporting, kMoreCompletionFields, kMoreCompletionRows, completionCover, "结题报告.docx");

    QStringList files;
    for (const Form& f : kForms)
        files << out.filePath(QString::fromUtf8(f.file));
    const QList<QStringList> words = wordsOfForms();
    QList<QStringList> freeTexts;
    for (const QStringList& texts : textsOfForms())
        freeTexts << freeTextsOf(texts);
    QList<QList<Printed>> underEachSet;
    const QStringList missing = underEachFontSet(files, QDir(out.path()), kFontSets, [&](const QList<Printed>& printed) {
        underEachSet << printed;
        for (int i = 0; i < int(std::size(kForms)); ++i)
            expectForm(printed.value(i), kForms[i], words.value(i), kRealisticSize, freeTexts.value(i));
        // The acceptance application's summary as long as it may be, its declaration on
        // page 1; its list prints its twelfth row.
        expectDeclarationOnPageOne(printed.value(4));
        EXPECT_GE(pageOf(printed.value(4).pages, QStringLiteral("12人才培养证明5")), 1);
    });
    expectSameLayout(underEachSet);
    if (!missing.isEmpty())
        GTEST_SKIP() << notInstalled(missing);
}

// A heading or caption never stays alone at the foot of a page, a short block goes whole to the
// next page with its heading, and no page is left holding a few lines of it: the task
// contract's list of attachments under its caption, the completion report's list of closing
// materials under its heading. The layout being the same under every font set (above), the
// first set serves.
TEST_F(PrintedForms, HeadingsAndShortBlocksGoWholeToTheNextPage) {
    if (foldersOf(kFontSets[0]).isEmpty())
        GTEST_SKIP() << notInstalled({QString::fromUtf8(kFontSets[0].package)});
    start(QStringLiteral("personal"));
    using namespace completereports;

    startNew("T1");
    set(page(DocKind::Task), kTaskFields, kTaskRows);
    page(DocKind::Task).setFieldText(QStringLiteral("MMaccessory"),
                                     QStringLiteral("附件一：项目申请书\r\n附件二：项目预算书\r\n附件三：合作协议书"));
    pushAcrossAPageFoot(kForms[2], DocKind::Task, {"合同附件目录：", "附件三：合作协议书"}, [this](int k) {
        QStringList terms;
        for (int i = 1; i <= k + 1; ++i)
            terms << QStringLiteral("名词%1：在线监测数据的一种处理方法。").arg(i);
        page(DocKind::Task).setFieldText(QStringLiteral("MMterm"), terms.join(QStringLiteral("\r\n")));
    });

    action("N28")->trigger();
    set(page(DocKind::FinishReporting), kCompletionFields, kCompletionRows);
    pushAcrossAPageFoot(kForms[5], DocKind::FinishReporting, {"七、结项材料目录", "示范区运行记录"}, [this](int k) {
        // Members past the twelve of the report, a line each.
        auto& members = *page(DocKind::FinishReporting).findChild<fields::StringGrid*>(QStringLiteral("Gridfinmember"));
        members.growTo(std::max(members.rowCount(), 12 + k + 2));
        for (int row = 13; row < members.rowCount(); ++row) {
            const bool member = row <= 12 + k;
            const QStringList cells = {QStringLiteral("成员%1").arg(row), QStringLiteral("12011319900101%1").arg(row, 4, 10, QLatin1Char('0')),
                                       QStringLiteral("工程师"), QStringLiteral("无"), QStringLiteral("Velmora供水"),
                                       QStringLiteral("数据整理")};
            for (int c = 0; c < cells.size(); ++c)
                members.setCell(row, c, member ? cells[c] : QString());
        }
    });
}

// Lists of records on three rows each that run over pages with their heading rows repeated: the
// word processor draws every record's number in one cell beside its rows, on every page.
TEST_F(PrintedForms, LongListsOfRecordsAreDrawnWhole) {
    if (foldersOf(kFontSets[0]).isEmpty())
        GTEST_SKIP() << notInstalled({QString::fromUtf8(kFontSets[0].package)});
    start(QStringLiteral("personal"));
    const struct {
        const completedocuments::Kind& document;
        const char* grid;
        const char* file;
    } reports[] = {{completedocuments::kAnnual, "GridMidOtherImburse", "年度-20项资助.docx"},
                   {completedocuments::kCompletion, "GridfinAfterImburse", "结题-20项资助.docx"}};
    constexpr int kRecords = 20;
    QStringList files;
    for (const auto& r : reports) {
        startNew(r.document.command);
        completedocuments::fill(page(r.document.kind), r.document);
        auto& funding = *page(r.document.kind).findChild<fields::StringGrid*>(QString::fromLatin1(r.grid));
        funding.growTo(std::max(funding.rowCount(), kRecords + 2));
        for (int row = 2; row <= kRecords; ++row) {
            for (int column = 0; column < funding.columnCount(); ++column)
                funding.setCell(row, column, funding.cell(1, column));
            funding.setCell(row, 0, QString::number(row));
            funding.setCell(row, 1, QStringLiteral("资助项目第%1项").arg(row));
        }
        saveAs(QString::fromUtf8(r.file) + QStringLiteral(".zip"));
        exportAs(r.file);
        files << out.filePath(QString::fromUtf8(r.file));
    }
    underEachFontSet(files, QDir(out.path()), std::span(kFontSets).first(1), [&](const QList<Printed>& printed) {
        ASSERT_EQ(printed.size(), files.size());
        for (const Printed& p : printed) {
            SCOPED_TRACE(QFileInfo(p.file).baseName().toStdString());
            ASSERT_EQ(p.leftEdgeCuts.size(), p.pages.size());
            expectTablesDrawnWhole(p);
        }
    });
}

// A list shorter than its form's places, as a form prints it: its records, then the places the
// form leaves to be written in by hand up to its last and no more, each one line tall.
struct ShortList {
    const char* heading;  // of the list's section, and what follows the table
    const char* after;
    QStringList names;    // the records' names, in order
    int lastPlace;        // the form's last place
};

// Every record's name, then the number of each empty place alone on its line, up to the form's
// last place, none past it; and each empty place one line tall.
void expectRecordsAndPlaces(const Printed& printed, const ShortList& list) {
    SCOPED_TRACE(list.heading);
    QString all;
    for (const QString& page : printed.pages)
        all += withoutPageNumber(page) + QLatin1Char('\n');
    const qsizetype from = all.indexOf(QString::fromUtf8(list.heading));
    const qsizetype to = all.indexOf(QString::fromUtf8(list.after), from);
    ASSERT_GE(from, 0);
    ASSERT_GT(to, from);
    QStringList lines = all.mid(from, to - from).split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = compact(line);
    qsizetype at = 0;
    for (const QString& name : list.names) {
        const qsizetype line = std::find_if(lines.begin() + at, lines.end(), [&](const QString& l) { return l.contains(name); }) - lines.begin();
        EXPECT_LT(line, lines.size()) << name.toStdString() << " missing or out of order";
        at = std::min(line, lines.size());
    }
    for (int n = int(list.names.size()) + 1; n <= list.lastPlace + 1; ++n)
        EXPECT_EQ(lines.mid(at).contains(QString::number(n)), n <= list.lastPlace) << "place " << n;
    // One line of the size its number prints in (1.3 times the size, and its paragraph's room
    // above and below): less than half a line more.
    constexpr double kPointCm = 2.54 / 72;
    constexpr double kOneLine = 1.3 * 1.5 + 3.0 / 9;  // in sizes, at the tables' 9 pt
    for (int p = 0; p < printed.rows.size(); ++p)
        for (const TableRow& row : printed.rows[p]) {
            const QString text = textOfRow(printed.runs.value(p), row);
            bool isNumber = false;
            const int n = text.toInt(&isNumber);
            if (!isNumber || n <= int(list.names.size()) || n > list.lastPlace)
                continue;
            double points = 0;
            for (const TextRun& r : runsOfRow(printed.runs.value(p), row))
                points = std::max(points, r.points);
            EXPECT_LT(row.height * kBodyHeight, kOneLine * points * kPointCm) << "place " << n << " on page " << p + 1 << " taller than a line";
        }
}

// Lists shorter than their forms, through the window: a completion report with three members
// and a contract with five print their records and the forms' empty places up to their last,
// one line tall, and no page holds empty places alone under the table's repeated heading,
// wherever the page's foot falls: the text before the list is made longer line by line, so that
// the foot passes over the list's rows.
TEST_F(PrintedForms, ShortListsPrintTheFormsEmptyPlacesOneLineTallAndNeverAlone) {
    if (foldersOf(kFontSets[0]).isEmpty())
        GTEST_SKIP() << notInstalled({QString::fromUtf8(kFontSets[0].package)});
    start(QStringLiteral("personal"));
    using namespace completereports;
    auto lines = [](int k) {
        QStringList text;
        for (int i = 1; i <= k; ++i)
            text << QStringLiteral("说明%1").arg(i);
        return text.join(QStringLiteral("\r\n"));
    };
    QStringList files;
    QList<const ShortList*> lists;

    // A contract with five members: the form has fifteen places, a line each after the fifth.
    const Row moreMembers[] = {
        {"GridPerson0", 3, 0, {"赵雪", "120104199101011223", "女", "25", "助理研究员", "硕士学位", "环境工程", "Velmora理工大学"}},
        kMoreContractMembers[0]};
    const ShortList contract{"二、项目组主要成员", "总人数（含负责人）", {QStringLiteral("王芳"), QStringLiteral("刘洋"), QStringLiteral("赵雪"),
                                                                        QStringLiteral("陈静"), QStringLiteral("欧阳晓明")}, 15};
    startNew("T1");
    set(page(DocKind::Task), kTaskFields, kTaskRows);
    set(page(DocKind::Task), {}, moreMembers);
    saveAs(QStringLiteral("合同五人.zip"));
    for (int k = 0; k <= 65; k += 5) {
        page(DocKind::Task).setFieldText(QStringLiteral("MMbenefit"), lines(k));
        files << out.filePath(QStringLiteral("合同五人-%1.docx").arg(k));
        exportByCommand(files.last());
        lists << &contract;
    }

    // A completion report with three members: the form has ten places.
    const ShortList completion{"主要完成人员（按贡献大小排序）", "说明：现役军警人员",
                               {QStringLiteral("王芳"), QStringLiteral("刘洋"), QStringLiteral("陈静")}, 10};
    action("N28")->trigger();
    set(page(DocKind::FinishReporting), kCompletionFields, kCompletionRows);
    auto& members = *page(DocKind::FinishReporting).findChild<fields::StringGrid*>(QStringLiteral("Gridfinmember"));
    for (int row = 4; row < members.rowCount(); ++row)
        for (int column = 0; column < members.columnCount(); ++column)
            members.setCell(row, column, QString());
    saveAs(QStringLiteral("结题三人.zip"));
    for (int k = 0; k <= 60; k += 4) {
        page(DocKind::FinishReporting).setFieldText(QStringLiteral("MMfinexplain"), lines(k));
        // Each in a folder of its own, which the export copies the report's two reports into.
        QDir(out.path()).mkpath(QStringLiteral("结题三人-%1").arg(k));
        files << out.filePath(QStringLiteral("结题三人-%1/结题三人-%1.docx").arg(k));
        exportByCommand(files.last());
        lists << &completion;
    }

    underEachFontSet(files, QDir(out.path()), std::span(kFontSets).first(1), [&](const QList<Printed>& printed) {
        ASSERT_EQ(printed.size(), files.size());
        QSet<const ShortList*> cut;  // lists a page's foot fell within, in some variant
        for (int i = 0; i < printed.size(); ++i) {
            SCOPED_TRACE(QFileInfo(printed[i].file).baseName().toStdString());
            expectNoPageOfEmptyRows(printed[i]);
            expectRecordsAndPlaces(printed[i], *lists[i]);
            if (pageOf(printed[i].pages, QString::fromUtf8(lists[i]->heading)) != pageOf(printed[i].pages, QString::fromUtf8(lists[i]->after)))
                cut.insert(lists[i]);
        }
        for (const ShortList* list : {&contract, &completion})
            EXPECT_TRUE(cut.contains(list)) << list->heading << ": no page's foot fell within the list";
    });
}

// Codes as long as their fields take them: contract and telephone numbers in a list joined by
// "，" where the field takes it, else the longest code its characters make (digits and
// hyphens); the projects of the application's table of funded projects numbered with thirty
// characters.
const struct CodesAtLimit {
    DocKind kind;
    const char* control;
    const char* codes;
    int rows = 0;  // a grid's rows from 1, in its first column
    bool whole = true;  // else it gives way to the free text beside it where the row has no room
} kCodesAtLimits[] = {
    {DocKind::Apply, "EDtelephone", "55550000，55551111"},
    {DocKind::Apply, "EDunitphone", "55550000，55551111"},
    {DocKind::Apply, "GridOtherNature", "15QA1401234-2015-0042-VWRI-001", 5, false},
    {DocKind::MidCheck, "EDMidID", "15QA1401234，15QA1401234，15QA1401234，15QA1401234"},
    {DocKind::MidCheck, "EDMidTel", "0086-22-27401234-567"},
    {DocKind::CheckApply, "EDfinaunitID", "15QA1401234-2015-001"},
    {DocKind::CheckApply, "EDfinatelephone", "0086-21-55550000-123"},
    {DocKind::FinishReporting, "EDfinacceptID1", "15QA1401234，15QA1401234，15QA1401234，15QA1401234"},
    {DocKind::FinishReporting, "EDfintelephone", "0086-22-27401234-567"},
};

// Puts the codes of the kind at their limits on the page; returns each code, which prints whole.
QStringList setCodesAtLimits(const FormPage& page, DocKind kind) {
    QStringList codes;
    for (const CodesAtLimit& c : kCodesAtLimits) {
        if (c.kind != kind)
            continue;
        const QString text = QString::fromUtf8(c.codes);
        if (c.rows == 0)
            page.setFieldText(QString::fromLatin1(c.control), text);
        for (int row = 1; row <= c.rows; ++row)
            page.findChild<fields::StringGrid*>(QString::fromLatin1(c.control))->setCell(row, 0, text);
        for (const QString& code : text.split(QStringLiteral("，")))
            if (c.whole && !codes.contains(code))
                codes << code;
    }
    return codes;
}

// The free text of the tables whose values at their limits take the room it would need for six
// characters a line: values weigh more. The completion report's equipment (a country of ten
// characters, a price and a quantity of five beside its instrument, type, maker and place) and
// experts (a name and a duty of ten characters, an age of five beside their unit and specialty).
QStringList valuesTakeTheRoom(const FormPage& page) {
    QStringList texts;
    if (auto* equipment = page.findChild<fields::StringGrid*>(QStringLiteral("Gridfinequipment")))
        for (int row = 1; row < equipment->rowCount(); ++row)
            for (int column = 0; column < equipment->columnCount(); ++column)
                texts << equipment->cell(row, column);
    for (int n = 1; n <= 12; ++n)
        for (const char* stem : {"EDfinexpertunit", "EDfinexpertfield"})
            texts << page.fieldText(QString::fromLatin1(stem) + QString::number(n));
    texts.removeAll(QString());
    return texts;
}

// An acceptance summary at its limit (1600 bytes, a line break taking two) in so many lines.
QString summaryInLines(int lines) {
    const int characters = (800 - (lines - 1)) / lines;
    QStringList parts;
    for (int i = 0; i < lines; ++i)
        parts << fieldlimits::textOfBytes(2 * characters, i);
    return parts.join(QStringLiteral("\r\n"));
}

// Every form with every field the user types into at its limit: tables span the text width,
// no label breaks inside a word, no table row runs higher than a third of a page (a long text
// is set smaller), no heading stands alone, covers keep to their page, and the acceptance
// application's declaration stays on page 1 however its summary is split into lines.
TEST_F(PrintedForms, EveryFormAtItsLimitsReadsWellUnderEveryFontSet) {
    start(QStringLiteral("personal"));
    auto limit = [this](const char* file) { return out.filePath(QStringLiteral("limit-") + QString::fromUtf8(file)); };

    action("A2")->trigger();
    auto& apply = static_cast<ApplyPage&>(page(DocKind::Apply));
    completeapplication::fill(apply);
    saveAs(QStringLiteral("申请书.zip"));
    const QStringList applicationTexts = fieldlimits::fill(apply, DocKind::Apply);
    const QStringList applicationCodes = setCodesAtLimits(apply, DocKind::Apply);
    const QString templateDir = window->paths().templateDir();
    const QString companion = QDir(window->paths().tempFilesDir()).filePath(window->state().attachFileName);
    wordexport::exportDocument(wordexport::exportFor(DocKind::Apply, QStringLiteral("青年项目")), templateDir,
                               PageControls(apply), {companion, false}, limit(kForms[0].file));
    wordexport::exportDocument(wordexport::budgetBook(), templateDir, PageControls(apply), {}, limit(kForms[6].file));
    completeapplication::makeKeyProject(apply);
    wordexport::exportDocument(wordexport::exportFor(DocKind::Apply, QStringLiteral("重点项目")), templateDir,
                               PageControls(apply), {companion, false}, limit(kForms[1].file));

    using namespace completereports;
    const struct {
        const char* command;
        DocKind kind;
        std::span<const Value> values;
        std::span<const Row> rows;
        const Form& form;
    } reports[] = {{"T1", DocKind::Task, kTaskFields, kTaskRows, kForms[2]},
                   {"P2", DocKind::MidCheck, kAnnualFields, kAnnualRows, kForms[3]},
                   {"N33", DocKind::CheckApply, kAcceptanceFields, kAcceptanceRows, kForms[4]},
                   {"N28", DocKind::FinishReporting, kCompletionFields, kCompletionRows, kForms[5]}};
    // Besides the realistic values that stay as they are (dates), the codes at their limits print
    // whole; no free text is set narrower than six characters a line but where the values beside
    // it take the room.
    QList<QStringList> words = wordsOfForms();
    QList<QStringList> freeTexts(int(std::size(kForms)));
    for (const int f : {0, 1, 6}) {
        words[f] += applicationCodes;
        freeTexts[f] = freeTextsOf(applicationTexts);
    }
    for (int i = 0; i < int(std::size(reports)); ++i) {
        const auto& r = reports[i];
        startNew(r.command);
        set(page(r.kind), r.values, r.rows);
        freeTexts[2 + i] = freeTextsOf(fieldlimits::fill(page(r.kind), r.kind));
        for (const QString& text : valuesTakeTheRoom(page(r.kind)))
            freeTexts[2 + i].removeAll(text);
        words[2 + i] += setCodesAtLimits(page(r.kind), r.kind);
        exportShown(r.kind, limit(r.form.file));
    }
    // The acceptance application's summary, at its limit too, in four paragraphs and in
    // thirty-six short lines.
    action("N33")->trigger();
    set(page(DocKind::CheckApply), kAcceptanceFields, kAcceptanceRows);
    const int summaryLines[] = {4, 36};
    QStringList summaries;
    for (const int lines : summaryLines) {
        page(DocKind::CheckApply).setFieldText(QStringLiteral("MMfinaProjectInfo"), summaryInLines(lines));
        summaries << out.filePath(QStringLiteral("验收申请-%1行.docx").arg(lines));
        exportShown(DocKind::CheckApply, summaries.last());
    }

    QStringList files;
    const std::span<const Form> forms = std::span(kForms).first(7);  // the blank budget book has no fields
    for (const Form& f : forms)
        files << limit(f.file);
    QList<QList<Printed>> underEachSet;
    const QStringList missing = underEachFontSet(files + summaries, QDir(out.path()), kFontSets, [&](const QList<Printed>& printed) {
        underEachSet << printed;
        for (int i = 0; i < int(forms.size()); ++i)
            expectForm(printed.value(i), forms[i], words.value(i), kLeastSize, freeTexts.value(i));
        expectDeclarationOnPageOne(printed.value(4));  // the summary in one paragraph
        for (int i = int(forms.size()); i < int(forms.size() + summaries.size()); ++i) {
            SCOPED_TRACE(QFileInfo(printed.value(i).file).baseName().toStdString());
            expectForm(printed.value(i), kForms[4], {}, kLeastSize);
            expectDeclarationOnPageOne(printed.value(i));
        }
    });
    expectSameLayout(underEachSet);
    if (!missing.isEmpty())
        GTEST_SKIP() << notInstalled(missing);
}

}  // namespace
