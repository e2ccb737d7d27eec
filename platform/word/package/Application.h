#pragma once
#include "platform/word/package/Document.h"
#include "platform/word/package/Selection.h"

#include <QString>
#include <memory>
#include <vector>

namespace word {

// The open documents of an Application.
class Documents {
public:
    // Opens a .docx into memory; it becomes the active document.
    Document& open(const QString& path);
    int count() const;

private:
    friend class Application;
    Documents() = default;
    std::vector<std::unique_ptr<Document>> documents_;
};

// The word processor as the exports drive it: open a template, fill it through the
// selection, protect, save under a new name, close, quit. Nothing is shown.
class Application {
public:
    Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // There is no window to show; kept so the exports read like the steps they make.
    void setVisible(bool) {}
    Documents& documents() { return documents_; }
    // The document opened last that is still open; throws AppError when there is none.
    Document& activeDocument();
    Selection& selection() { return activeDocument().selection(); }
    // Closes every document without saving.
    void quit();

private:
    Documents documents_;
};

}  // namespace word
