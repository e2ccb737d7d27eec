#pragma once
#include "app/files/WorkFolders.h"
#include "model/DocumentState.h"
#include "platform/Paths.h"
#include "platform/word/editing/EditingCopy.h"

#include <QString>

class QWidget;
class Workspace;

// "编辑文档" of the application page (items four to six) and of the completion report's
// technical and work reports: the edit form on the companion's working file.
namespace CompanionEditing {

// The file a button edits: the companion's working copy under the work base (".doc" when the
// document's companion is one); in the unit mode the application's own companion in the
// work folder, named by the list item shown. Throws AppError when there is no such file.
QString fileToEdit(const Paths& paths, const DocumentState& state, WorkFolders::Companion companion);

// Opens the edit form on the file; edits written back mark the document modified, so that
// they are saved with it and the next new or open asks first.
void edit(Workspace& workspace, QWidget& parent, WorkFolders::Companion companion);

// What a working file is of, for a kept copy's name and box: the document, and in an
// institution's application list the project shown and its applicant's document.
word::EditOrigin originOf(Workspace& workspace, const QString& what);

// Opens the edit form on a working file of what origin names (the clerk's document file, "" for
// one not saved yet, and what the file is in the clerk's words); true when edits were written back.
bool editWorkingFile(QWidget& parent, const QString& file, const word::EditOrigin& origin);

}  // namespace CompanionEditing
