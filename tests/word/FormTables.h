#pragma once
// The forms' tables the print checks fill: each as its form's template source has it, and
// exported as the Word exports do.
#include "WordTestSupport.h"

#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <utility>

namespace formtables {

// A value typed at a bookmark.
struct Typed {
    const char* bookmark;
    const char* text;
};

// The completion report's members: the work done beside the unit, as every completion report
// holds them.
inline constexpr char kMembers[] =
    "[head w=480:820:1880:1120:800:1600:1606 pt=9] | 序号 | 姓名 | 身份证号 | 职称 | 职务 | 工作单位 | 完成的\\n具体工作 |\n"
    "[1..4] | # | {member#} | {memberID#} | {memberards#} | {memberduty#} | {memberunit#} | {memberwork#} |\n"
    "[sample] | 15 | 欧阳晓明 | 31010419820303202X | 助理研究员 | 系副主任 | | |";
// The application's co-operating units, each value a line of its cell.
inline constexpr char kUnits[] =
    "[w=2:2:3:2:2 pt=9] | 单位名称 | 地址、\\n邮政编码 | 联系人、电话、\\n电子邮箱 | 性质、\\n上级单位 | 主要承担任务 |\n"
    "[1..2] | {counitname#} | {counitadd#}\\n{counitpostcode#} | {colinkman#}\\n{colinkphone#}\\n{colinkemail#} | "
    "{counitproperty#}\\n{cochargeunit#} | {cotask#} |";
// The contract's results to be achieved.
inline constexpr char kIndicators[] =
    "[head w=3:2:2:5] | 成果形式 | 种类数 | 总数量 | 主要内容 |\n"
    "| 研制样品（件、种） | > {samplekind} | > {samplenum} | {samplecontent} |\n"
    "| 研制样机（件、种） | > {swatchkind} | > {swatchnum} | {swatchcontent} |\n"
    "| 工艺技术路线研究 | > {commkind} | > {commnum} | {commcontent} |\n"
    "| 学术交流活动 | — | > {waynum} | {waycontent} |";
// The completion report's equipment, country and maker in one cell.
inline constexpr char kEquipment[] =
    "[head w=2:8:4:8:4:4:3:7] | 序号 | 仪器设备名称 | 规格\\n与型号 | 国别、\\n制造厂家 | 购置\\n日期 | 单价 | 数量 | 存放地点 |\n"
    "[1..4] | {eqnumber#} | {eqname#} | {eqtype#} | {eqnation#}\\n{eqfactory#} | {eqtime#} | > {eqmoney#} | > {eqamount#} | {eqplace#} |\n"
    "[sample] | 10 | | | 中国 | 2015-09 | 1.2 | 10 | |";
// The application's equipment to be bought.
inline constexpr char kPurchases[] =
    "[w=7:25:6:6:7:11:12] | 序号 | 仪器设备及\\n其他资产名称 | 单位 | 数量 | 单价 | 拨款资助资金 | 备注 |\n"
    "[1..2] | ^ {equipID#} | {equipName#} | ^ {equipunit#} | > {equipnum#} | > {equipprice#} | > {equipfee#} | {equipremark#} |\n"
    "[sample] | 10 | | 台 | 10 | 0.8 | 1.6 | |";
// The application's expenditure.
inline constexpr char kExpenditure[] =
    "[head w=3:2:2:5] | 支出科目 | 预算金额 | 其中市财政拨款 | 计算依据 |\n"
    "| 人员费 | > {budgetmoney2} | > {finance2} | {computeby2} |\n"
    "| 设备费 | > {budgetmoney3} | > {finance3} | {computeby3} |\n"
    "| 试验外协费 | > {budgetmoney5} | > {finance5} | {computeby5} |";

// The application's equipment to be bought, six instruments of a realistic application.
inline constexpr char kPurchasesSix[] =
    "[w=7:25:6:6:7:11:12] | 序号 | 仪器设备及\\n其他资产名称 | 单位 | 数量 | 单价 | 拨款资助资金 | 备注 |\n"
    "[1..6] | ^ {equipID#} | {equipName#} | ^ {equipunit#} | > {equipnum#} | > {equipprice#} | > {equipfee#} | {equipremark#} |\n"
    "[sample] | 10 | | 台 | 10 | 0.8 | 1.6 | |";
// The application's co-operating units, six of them.
inline constexpr char kUnitsSix[] =
    "[w=2:2:3:2:2 pt=9] | 单位名称 | 地址、\\n邮政编码 | 联系人、电话、\\n电子邮箱 | 性质、\\n上级单位 | 主要承担任务 |\n"
    "[1..6] | {counitname#} | {counitadd#}\\n{counitpostcode#} | {colinkman#}\\n{colinkphone#}\\n{colinkemail#} | "
    "{counitproperty#}\\n{cochargeunit#} | {cotask#} |";
// The application's applicant unit, its bank last.
inline constexpr char kApplicantUnit[] =
    "| 单位名称 | {unitName1} | 单位代码 | {unitID} |\n| 单位地址 | {unitadd} | 邮政编码 | {unitpostcode} |\n"
    "| 法定代表人 | {corporation} | 注册地点 | {enroll} |\n| 所属系统 | {system} | 单位性质 | {unitproperty} |\n"
    "| 企业类型 | {style} | 企业规模 | {size} |\n| 独立研发机构 | {if_institu} | 中央驻\\nVelmora单位 | {if_stavrel} |\n"
    "| 联系人 | {linkman} | 联系人电话 | {linkphone} |\n| 联系人电子邮箱 | {linkemail} | 上级单位 | {chargeunit} |\n"
    "| 开户银行 | {bank1} | 银行账号 | {bankID1} |";
// The completion report's members, sixteen rows.
inline constexpr char kMembersSixteen[] =
    "[head w=480:820:1880:1120:800:1600:1606 pt=9] | 序号 | 姓名 | 身份证号 | 职称 | 职务 | 工作单位 | 完成的\\n具体工作 |\n"
    "[1..16] | # | {member#} | {memberID#} | {memberards#} | {memberduty#} | {memberunit#} | {memberwork#} |\n"
    "[sample] | 15 | 欧阳晓明 | 31010419820303202X | 助理研究员 | 系副主任 | | |";
// The completion report's patents.
inline constexpr char kPatents[] =
    "[head w=9:7:9:4] | 专利名称 | 专利申请号 | 申请日期/批准日期 | 申请国别 |\n"
    "[1..4] | {patentname#} | {patentapplyID#} | {patentapplytime#} | {patentnation#} |\n"
    "[sample] | | 201510001234.5 | 2015-11-02/2016-08-30 | 中国 |";
// The application's members, each on two rows.
inline constexpr char kTeam[] =
    "[w=540:900:540:1850:1280:2296:900 pt=9] | 序号 | 姓名 | 性别 | 身份证号 | 职称、学位 | 电话、\\n电子邮箱 | 每年工作\\n月数 |\n"
    "[w=540:2400:1500:3866] | ~ | 工作单位 | 从事专业 | 项目分工 |\n"
    "[1..2 group=2 w=540:900:540:1850:1280:2296:900] | # | {tname#} | {tsex#} | {tidcard#} | {tards#}\\n{tdegree#} | {tphone#}\\n{temail#} | {ttime#} |\n"
    "[w=540:2400:1500:3866] | ~ | {tunit#} | {tfield#} | {twork#} |\n"
    "[sample w=540:900:540:1850:1280:2296:900] | 15 | 欧阳晓明 | 男 | 31010419820303202X | 助理研究员\\n硕士学位 | 021-64081234\\nouyangxm@vaes.org.cn | 10 |\n"
    "[sample w=540:2400:1500:3866] | ~ | Velmora市环境科学研究院 | 水文学及水资源 | 模型验证与数据分析 |";

// The annual report's other funding, each on three rows set on different grids: a project's name
// across two grid columns.
inline constexpr char kFunds[] =
    "[w=2:12:6:6] | 序号 | 项目名称 | 计划类别 | 负责人 |\n[w=2:12:12] | ~ | 第一承担单位 | 计划下达单位 |\n"
    "[w=2:8:8:8] | ~ | 项目总经费（万元） | 资助经费（万元） | 起止年月 |\n"
    "[1..2 group=3 w=2:12:6:6] | # | {fundname#} | {fundtype#} | {fundapplyer#} |\n[w=2:12:12] | ~ | {fundfirstunit#} | {fundchargeunit#} |\n"
    "[w=2:8:8:8] | ~ | > {fundtotalfee#} | > {fundfee#} | {funddate#} |";
// The contract's bearing unit: labels beside the values they name.
inline constexpr char kBearingUnit[] =
    "| 法定代表人 | {faren} | 单位性质 | {unitproperty} |\n| 上级单位 | {chargeunit} | 所属系统 | {system} |\n"
    "| 企业类型 | {corporationtypes} | 独立研发机构 | {institution} |\n| 开户银行 | {bank} | 银行账号 | {bankID} |";
// The acceptance application's papers at 9 pt.
inline constexpr char kPapers[] =
    "[head w=474:2900:2000:1500:1500 pt=9] | 序号 | 论文（著作）\\n名称 | 期刊名称\\n（出版社） | 卷期编号\\n（ISBN） | 发表时间\\n（出版年度） |\n"
    "[1..4] | # | {papername#} | {paperpublic#} | {papernumber#} | {papertime#} |\n"
    "[sample] | 7 | | | 978-7-5170-1234-5 | 2016-03 |";

// Each case's table in a document of its own, exported as the Word exports do; a list given
// records has that many rows, more than the template's places where it is longer.
inline QString exportTable(const wordtest::Workspace& space, const QString& name, const char* source,
                           const QList<std::pair<QString, QString>>& typed, int records = 0) {
    word::Document doc(space.buildTemplate(QString::fromUtf8(source), name + QStringLiteral("-template.docx")));
    if (records > 0) {
        QSet<QString> stems;
        for (const auto& entry : typed)
            stems << QString(entry.first).remove(QRegularExpression(QStringLiteral("\\d+$")));
        for (const QString& stem : stems)
            doc.ensureFamilyRows(stem, records);
    }
    for (const auto& [bookmark, text] : typed) {
        doc.selection().goTo(bookmark);
        doc.selection().typeText(text);
    }
    doc.setSignsInLatinFace();
    doc.fitTableColumns();
    doc.fitTableRows(doc.textHeight() / 3);
    doc.joinWhereLinesMayNotBreak();
    const QString file = space.path(name + QStringLiteral(".docx"));
    doc.saveAs(file);
    return file;
}

// The values of a case as exportTable takes them.
inline QList<std::pair<QString, QString>> typedOf(std::initializer_list<Typed> typed) {
    QList<std::pair<QString, QString>> result;
    for (const Typed& t : typed)
        result << std::pair{QString::fromLatin1(t.bookmark), QString::fromUtf8(t.text)};
    return result;
}

// The form's own labels in a table's source: each line of a cell that holds no bookmark.
inline QStringList labelsIn(const char* source) {
    QStringList labels;
    for (const QString& row : QString::fromUtf8(source).split(QLatin1Char('\n'))) {
        if (row.startsWith(QLatin1String("[sample")))
            continue;
        for (const QString& cell : row.section(QLatin1Char('|'), 1).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            if (cell.contains(QLatin1Char('{')))
                continue;
            for (const QString& line : cell.split(QStringLiteral("\\n"))) {
                const QString label = line.trimmed();
                if (label.size() > 1 && label != QLatin1String("—") && !labels.contains(label))
                    labels << label;
            }
        }
    }
    return labels;
}

}  // namespace formtables
