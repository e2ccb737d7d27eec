#include "model/ProgrammeCheck.h"

#include <QStringList>

namespace model {

bool isYouthProgramme(const QString& text) {
    static const QStringList accepted = {
        QStringLiteral("应用基础研究计划青年项目"),
        QStringLiteral("应用基础研究计划青年基金项目"),
        QStringLiteral("Sorvane计划青年项目"),
        QStringLiteral("Sorvane计划青年基金项目"),
    };
    return accepted.contains(text);  // exact: no trimming, case counts
}

}  // namespace model
