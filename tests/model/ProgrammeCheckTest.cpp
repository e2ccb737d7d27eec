#include "model/ProgrammeCheck.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Every wording the program writes or has written is accepted; nothing else, not even
// with a blank added or another letter case.
TEST(ProgrammeCheck, AcceptsExactlyTheYouthProgrammeWordings) {
    const struct {
        const char* text;
        bool youth;
    } cases[] = {
        {"应用基础研究计划青年项目", true},
        {"应用基础研究计划青年基金项目", true},
        {"Sorvane计划青年项目", true},
        {"Sorvane计划青年基金项目", true},
        {"青年项目", false},
        {"", false},
        {"应用基础研究计划青年项目 ", false},
        {" Sorvane计划青年项目", false},
        {"sorvane计划青年项目", false},
        {"应用基础研究计划重点项目", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(model::isYouthProgramme(QString::fromUtf8(c.text)), c.youth) << c.text;
}

}  // namespace
