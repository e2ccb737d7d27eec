#include "app/TaskToAnnualReport.h"

#include "pages/midcheck/MidCheckPage.h"

namespace {

struct TextCopy {
    const char* control;
    QString (task::Tasksheet::*element)() const;
};

const TextCopy kTexts[] = {
    {"EDMidID", &task::Tasksheet::acceptID},     {"EDMidName", &task::Tasksheet::title},
    {"CBoxMidKind", &task::Tasksheet::kind},     {"MEMidBegindate", &task::Tasksheet::begindate},
    {"MEMidEnddate", &task::Tasksheet::enddate}, {"EDMidApplyer", &task::Tasksheet::applyer},
    {"EDMidUnit", &task::Tasksheet::unit},       {"EDMidTel", &task::Tasksheet::unitphone},
    {"EDMidBankUnit", &task::Tasksheet::bank},   {"EDMidBankID", &task::Tasksheet::bankID},
};

// The contracted funding by source: the contract's funding rows are 0 total, 1 national
// ministries, 2 city finance, 3 district, 4 supervising department, 5 self-raised, 6 bank
// loans, 7 other; the report's columns are total, ministries, city, bank loans,
// self-raised, other. Each amount goes under the column of its own source.
struct FeeCopy {
    const char* control;
    int fundingRow;
};
const FeeCopy kFees[] = {
    {"EDMidfee1", 0}, {"EDMidfee2", 1}, {"EDMidfee3", 2}, {"EDMidfee4", 6}, {"EDMidfee5", 5}, {"EDMidfee6", 7},
};

}  // namespace

void fillFromTaskContract(MidCheckPage& page, const task::Tasksheet& contract) {
    for (const TextCopy& copy : kTexts) {
        QString value = (contract.*copy.element)();
        if (copy.element == &task::Tasksheet::kind && value == QStringLiteral("青年项目"))
            value = QStringLiteral("Sorvane计划青年项目");
        page.setFieldText(QString::fromLatin1(copy.control), value);
    }
    const task::FeebudgetList funding = contract.feebudget();
    for (const FeeCopy& copy : kFees) {
        // A contract with fewer rows (not one this program wrote) leaves the field empty.
        const bool present = copy.fundingRow < funding.count();
        page.setFieldText(QString::fromLatin1(copy.control),
                          present ? funding.item(copy.fundingRow).budgetsum() : QString());
    }
}
