#pragma once
#include "model/DocumentState.h"

class DocumentPage;
class QWidget;

// The page of a document kind for the main window's notebook.
DocumentPage* createDocumentPage(DocKind kind, DocumentState& state, QWidget* parent);
