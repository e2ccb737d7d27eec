/*
 * Lets the user edit the Word file that accompanies the document shown, and marks that document
 * modified once edits are written back. edit() drives the steps: fileToEdit picks the file or
 * throws AppError, originOf describes whose file it is, and editWorkingFile runs the form until it
 * closes. editWorkingFile knows no workspace, so a caller using it directly has to mark its own
 * document modified.
 */
#include "app/CompanionEditing.h"

#include "app/WordEditor.h"
#include "app/Workspace.h"
#include "app/files/AbandonedEdits.h"
#include "app/files/DocumentFiles.h"
#include "app/files/FileNames.h"
#include "dialogs/CompanionEditForm.h"
#include "pages/fields/FocusPlaces.h"
#include "platform/AppError.h"

#include <QDir>
#include <QFileInfo>

namespace CompanionEditing {

using WorkFolders::Companion;

QString fileToEdit(const Paths& paths, const DocumentState& state, Companion companion) {
    QString file;
    if (companion == Companion::ApplyAttachment && state.isUnit()) {
        // Only a bare name: a list item's name never leads out of the work folder.
        if (!FileNames::isBareFileName(state.attachFileName))
            throw AppError(QStringLiteral("所显示的项目没有包含第四五六项内容的word文档，无法编辑。"));
        // The companion lies beside the work XML: with workXmlPath "/w/a.xml" and attachFileName
        // "b.doc" the file is "/w/b.doc".
        file = QFileInfo(state.workXmlPath).dir().filePath(state.attachFileName);
    } else {
        const QString& name = companion == Companion::ApplyAttachment ? state.attachFileName
                              : companion == Companion::TechReport    ? state.techReportFile
                                                                      : state.workReportFile;
        file = WorkFolders::workingCopy(paths, companion, name);
    }
    if (!QFileInfo(file).isFile())
        throw AppError(QStringLiteral("找不到要编辑的文档“%1”！").arg(QDir::toNativeSeparators(file)));
    return file;
}

void edit(Workspace& workspace, QWidget& parent, Companion companion) {
    const QString what = companion == Companion::ApplyAttachment ? QStringLiteral("第四五六项内容")
                         : companion == Companion::TechReport    ? QStringLiteral("技术报告")
                                                                 : QStringLiteral("工作报告");
    // Both arguments are worked out before the form opens, so an AppError from fileToEdit leaves
    // the modified flag untouched. A false result leaves it as it was too; it is not cleared.
    if (editWorkingFile(parent, fileToEdit(workspace.paths(), workspace.state(), companion), originOf(workspace, what)))
        workspace.setModified(true);
}

word::EditOrigin originOf(Workspace& workspace, const QString& what) {
    const DocumentState& state = workspace.state();
    word::EditOrigin origin{state.curFileName, what, {}, {}};
    // A negative selected() means no project is chosen; project and owner then stay empty.
    if (state.isUnit() && state.curDocType == DocKind::Apply && workspace.selected() >= 0) {
        // The list holds many applicants' files: a kept copy is named after the applicant's
        // document it came with, as the applicant's save names it, and said with its project.
        origin.project = workspace.projectTitle(workspace.selected());
        origin.owner = FileNames::sanitized(
            QStringLiteral("申请书-") + DocumentFiles::controlText(workspace.page(DocKind::Apply), QStringLiteral("EDapplyer")));
    }
    return origin;
}

bool editWorkingFile(QWidget& parent, const QString& file, const word::EditOrigin& origin) {
    CompanionEditForm form(
        file,
        [](const QString& copy) {
            // Translates the editor's result into the form's own enum: whatever is not HandedOn
            // counts as Showing.
            return WordEditor::open(copy) == WordEditor::Started::HandedOn ? CompanionEditForm::EditorStart::HandedOn
                                                                           : CompanionEditForm::EditorStart::Showing;
        },
        &parent, origin, AbandonedEdits::keep);
    // Has to come before exec(), which returns only after the form has closed.
    fields::giveFocusBackOnClose(&form);
    form.exec();
    return form.savedChanges();
}

}  // namespace CompanionEditing
