#pragma once
#include "model/DocumentState.h"
#include "platform/Paths.h"

#include <QList>
#include <QString>

// The completion report's export places copies of its technical and work reports beside the
// Word file, named after the project's leader.
namespace ReportCopies {

struct Copy {
    QString report;  // "技术报告" or "工作报告"
    QString from;    // the working copy
    QString to;      // beside the Word file
};

// The two copies for a Word file written to wordFile: "<leader>-技术报告" and
// "<leader>-工作报告" in its folder, the leader's name made safe for a file name, with the
// extension of the working copy (".docx", or ".doc" for a report kept in the older format).
QList<Copy> besideWordFile(const Paths& paths, const DocumentState& state, const QString& leader,
                           const QString& wordFile);

// The copies whose target is there already (the Word file itself left out: it is never
// replaced by a copy).
QStringList existingTargets(const QList<Copy>& copies, const QString& wordFile);

// Copies the working copy onto its target, replacing a file there only once the copy is
// complete, and reads the copy back against the original. Returns "" on success, else what
// went wrong, for the user.
QString copyChecked(const Copy& copy, const QString& wordFile);

}  // namespace ReportCopies
