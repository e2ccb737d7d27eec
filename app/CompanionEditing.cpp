#include "app/CompanionEditing.h"

#include "app/MainWindow.h"
#include "app/WordEditor.h"
#include "app/files/FileNames.h"
#include "dialogs/CompanionEditForm.h"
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

void edit(MainWindow& window, Companion companion) {
    const QString file = fileToEdit(window.paths(), window.state(), companion);
    CompanionEditForm form(file, &WordEditor::open, &window);
    form.exec();
    if (form.savedChanges())
        window.state().docModified = true;
}

void editWorkingFile(MainWindow& window, const QString& file) {
    CompanionEditForm form(file, &WordEditor::open, &window);
    form.exec();
}

}  // namespace CompanionEditing
