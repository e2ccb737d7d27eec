#pragma once
#include "model/Element.h"

#include <QString>

// Kind of the document shown (0 until the first new or open).
enum class DocKind { None = 0, Apply = 1, Task = 2, MidCheck = 3, CheckApply = 4, FinishReporting = 5 };

// State of the open document, owned by the main window and read and written by the pages,
// checks and exports. Field names follow the main window's state variables.
struct DocumentState {
    DocKind curDocType = DocKind::None;
    bool docModified = false;
    // Each change of the document or of its modified mark counts one, so that a field given back
    // what it held can tell that nothing else changed the document since (markModified).
    quint64 changes = 0;
    QString curFileName;     // the document's zip file; empty while never saved
    QString workXmlFile;     // working XML file of a personal document
    QString workXmlPath;     // <work base>/tempfiles/temp.xml: its folder receives the companion files
    QString wordFileName;    // target of the Word export
    int curPage = 0;         // page button last used (0..10)
    QString userType;        // "Personal", "Unit" or "" (no mode)
    QString attachFileName;  // application's companion file (element GUIDstr), bare file name
    QString techReportFile;  // completion report's technical report, bare file name
    QString workReportFile;  // completion report's work report, bare file name
    QString planStr;         // application's element planstr
    QString codeHelpFile;
    QString templateDir;     // the program folder's Template: code lists and other data it reads

    // Roots of the document last opened or saved, per kind (typed views are made from them).
    model::Element curApplySheet;
    model::Element curTaskSheet;
    model::Element curMidCheck;
    model::Element curCheckApply;
    model::Element curFinishReporting;
    model::Element curApplySheetList;
    model::Element curTaskSheetList;

    // Record dialogs: 1 work on the annual report's grids, 0 on the completion report's.
    int midCheckMode = 0;
    // Record dialogs' edit modes: 0 add a row, 1 change the selected row.
    int patentEditMode = 0;
    int paperEditMode = 0;
    int literatureEditMode = 0;
    int meetingEditMode = 0;
    int equipmentEditMode = 0;
    int afterImburseEditMode = 0;
    int unpublishEditMode = 0;

    // Sets the modified mark: the document was changed, or it now holds what its file holds.
    void markModified(bool modified) {
        docModified = modified;
        ++changes;
    }

    bool isPersonal() const { return userType == QLatin1String("Personal"); }
    bool isUnit() const { return userType == QLatin1String("Unit"); }
};
