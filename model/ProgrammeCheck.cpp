#include "model/ProgrammeCheck.h"

#include "model/ListView.h"

#include <QStringList>

namespace model {

namespace {

// The youth project of the application and the task contract.
const QString kYouthProject = QStringLiteral("青年项目");

struct ProgrammeField {
    DocKind kind;
    const char* element;
    const char* field;  // as its page names it
    bool (*accepts)(const QString& text);
};

bool isYouthProject(const QString& text) { return text == kYouthProject; }

const ProgrammeField kFields[] = {
    {DocKind::Apply, "kind", "项目类别", &isYouthProject},
    {DocKind::Task, "kind", "项目类别", &isYouthProject},
    {DocKind::MidCheck, "kind", "计划类别", &isYouthProgramme},
    {DocKind::FinishReporting, "sort", "计划类别", &isYouthProgramme},
};

// An element's text, looked at only: an absent element or text is not created.
QString lookedAt(const XmlNode& parent, const char* name) {
    return QString::fromUtf8(parent.node.child(name).child_value());
}

}  // namespace

bool isYouthProgramme(const QString& text) {
    static const QStringList accepted = {
        QStringLiteral("应用基础研究计划青年项目"),
        QStringLiteral("应用基础研究计划青年基金项目"),
        QStringLiteral("Sorvane计划青年项目"),
        QStringLiteral("Sorvane计划青年基金项目"),
    };
    return accepted.contains(text);  // exact: no trimming, case counts
}

Programme programmeOf(DocKind kind, bool isList, const Element& root) {
    for (const ProgrammeField& f : kFields) {
        if (f.kind != kind)
            continue;
        Element holder = root;
        if (isList) {
            // A list is judged by its first item; an empty list by nothing.
            const ListView items(root.xml(), kind == DocKind::Apply ? "applySheet" : "tasksheet");
            if (items.count() == 0)
                return {};
            holder = items.getNode(0);
        }
        const QString text = lookedAt(holder.xml(), f.element);
        return {QString::fromUtf8(f.field), text, f.accepts(text), holder};
    }
    return {};
}

QString programmeRefusal(DocKind kind, bool isList, const Element& root) {
    const Programme programme = programmeOf(kind, isList, root);
    if (programme.accepted)
        return {};
    return QStringLiteral("%1“%2”不是青年项目，这样保存的文档将无法再打开，请修改后再保存！").arg(programme.field, programme.text);
}

}  // namespace model
