#pragma once
#include "model/DocumentState.h"

#include <functional>

class DocumentPage;
class QWidget;

// The page of a document kind for the main window's notebook.
DocumentPage* createDocumentPage(DocKind kind, DocumentState& state, QWidget* parent);

// Tests put a page of their own in the window: where the maker returns a page for a kind,
// it stands in for the program's. An empty maker gives the program's pages back.
using PageMaker = std::function<DocumentPage*(DocKind kind, DocumentState& state, QWidget* parent)>;
void setPageMakerForTests(PageMaker maker);
