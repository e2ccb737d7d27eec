/*
 * Builds the wording of messages about document files: the kind of document, its project and why
 * an open is refused. The functions keep no state, and both refusals name the file through
 * fileName, so a path reads the same in each. An empty result means an unknown root in called and
 * an accepted programme in notOfTheProgramme.
 */
#include "app/files/DocumentTexts.h"

#include "app/ListItems.h"
#include "model/ProgrammeCheck.h"

#include <QDir>

namespace DocumentTexts {

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

struct Called {
    const char* root;
    const char* name;
};

const Called kCalled[] = {
    {"applySheet", "申请书"},
    {"tasksheet", "任务合同书"},
    {"MidCheck", "年度执行情况表"},
    {"CheckApply", "验收结题申请表"},
    {"FinishReporting", "结题报告"},
    {"applySheetList", "申请书的单位文档"},
    {"taskSheetList", "任务合同书的单位文档"},
};

}  // namespace

// The match is exact and case-sensitive, so applySheetList never falls to the applySheet entry.
QString called(const QString& rootName) {
    for (const Called& c : kCalled)
        if (rootName == QLatin1String(c.root))
            return u(c.name);
    return {};
}

QString fileName(const QString& path) { return QDir::toNativeSeparators(path); }

QString notADocument(const QString& zipPath, const QString& rootName) {
    // One arg call fills both places in a single pass, so a "%2" inside the file name stays as it
    // is.
    return u("文件“%1”中的XML文档不是本程序的文档（它的根元素是“%2”）").arg(fileName(zipPath), rootName);
}

QString projectName(DocKind kind, const model::Element& project) {
    // The annual report holds its project's name in `name`.
    const QString title = ListItems::textIn(project, kind == DocKind::MidCheck ? "name" : "title");
    return title.isEmpty() ? u("（未填写项目名称）") : u("“%1”").arg(title);
}

QString notOfTheProgramme(const QString& zipPath, DocKind kind, bool isList, const model::Element& root) {
    const model::Programme programme = model::programmeOf(kind, isList, root);
    if (programme.accepted)
        return {};
    // Only a single completion report gets the longer name; a list keeps the short one.
    const QString youth = kind == DocKind::FinishReporting && !isList ? u("应用基础研究计划青年项目") : u("青年项目");
    return u("文件“%1”中的%2项目%3的%4是“%5”，不是%6。该软件只能打开%6！")
        .arg(fileName(zipPath), isList ? u("第一个") : QString(), projectName(kind, programme.project), programme.field,
             programme.text, youth);
}

}  // namespace DocumentTexts
