#pragma once
#include "SourceDocuments.h"
#include "WordTestSupport.h"
#include "platform/word/package/Document.h"
#include "platform/word/package/Selection.h"

#include <gtest/gtest.h>
#include <memory>

namespace wordtest {

// An application-like template with the companion file's bookmark "wordinsert" between
// bookmarks of its own; insert() puts a file there as the application export does.
class InsertFixture : public ::testing::Test {
protected:
    void SetUp() override {
        doc_ = std::make_unique<word::Document>(space_.buildTemplate(
            QStringLiteral("== 申请书\n项目名称：{title1}\n{wordinsert}\n十三、研究人员\n{teamCondition}")));
    }

    void insert(const QString& path) {
        doc_->selection().goTo(QStringLiteral("wordinsert"));
        doc_->selection().insertFile(path);
    }
    // Saves the document (as a word processor would read it) and returns the file's path.
    QString save(const QString& name = QStringLiteral("out.docx")) {
        const QString out = space_.path(name);
        doc_->saveAs(out);
        return out;
    }

    Workspace space_;
    std::unique_ptr<word::Document> doc_;
};

}  // namespace wordtest
