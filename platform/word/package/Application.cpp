/*
 * Keeps each opened document in one list, in order of opening, and treats the newest one still
 * open as the active document. Quitting closes them but leaves the list as it is.
 */
#include "platform/word/package/Application.h"

#include "platform/AppError.h"

#include <algorithm>

namespace word {

Document& Documents::open(const QString& path) {
    // Closed documents stay listed (they hold nothing), so no reference to one ever dangles.
    documents_.push_back(std::make_unique<Document>(path));
    return *documents_.back();
}

int Documents::count() const {
    return static_cast<int>(std::count_if(documents_.begin(), documents_.end(),
                                          [](const std::unique_ptr<Document>& d) { return d->isOpen(); }));
}

// Searches from the newest back: with three opened and the third closed, the second becomes active
// again.
Document& Application::activeDocument() {
    for (auto it = documents_.documents_.rbegin(); it != documents_.documents_.rend(); ++it)
        if ((*it)->isOpen())
            return **it;
    throw AppError(QStringLiteral("Word 中没有打开的文档"));
}

void Application::quit() {
    for (auto& d : documents_.documents_)
        d->close();
}

}  // namespace word
