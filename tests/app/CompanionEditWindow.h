#pragma once
// A main window with "编辑文档" wired to a script standing in for the word processor (the
// setting "WordEditor"): it saves the copy it is given as another Word file, by renaming a
// new file over it.
#include "ListWindow.h"
#include "app/WordEditor.h"
#include "support/SmallDocx.h"
#include "support/TempFolderOverride.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace companionedit {

using namespace listwindow;

const QString kEdited = QStringLiteral("在文字处理程序中改写的立项依据");

class CompanionEdit : public ListWindow {
protected:
    void SetUp() override {
        ListWindow::SetUp();
        replacement = out.filePath(QStringLiteral("edited.docx"));
        edited = smalldocx::writeText(replacement, kEdited);
        const QString script = out.filePath(QStringLiteral("editor.sh"));
        smalldocx::write(script, QStringLiteral("#!/bin/sh\ncp '%1' \"$1.part\" && mv \"$1.part\" \"$1\"\n")
                                     .arg(replacement)
                                     .toUtf8());
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Settings::setValue(QString::fromLatin1(WordEditor::kSetting), script);
    }
    void TearDown() override {
        Settings::setValue(QString::fromLatin1(WordEditor::kSetting), QString());
        ListWindow::TearDown();
    }

    QPushButton* button(DocKind kind, const char* name) const {
        return window->page(kind)->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    static QString textOf(QWidget* form) {
        return form->findChild<QPlainTextEdit*>(QStringLiteral("OleContainer1"))->toPlainText();
    }
    struct Session {
        bool shown = false;
        QString file;       // the form's LabelWordFile
        QString text;       // the text it showed first
        bool followed = false;  // the editor's save showed in the form
    };
    // Presses the page's button; in the form, optionally has the word processor edit the copy,
    // then leaves it by finish ("suiButton1" saves, "suiButton4" discards).
    Session editWith(QPushButton* pageButton, bool editInWordProcessor, const char* finish) {
        // Shared: the watch for a form outlives this call when no form opens.
        auto s = std::make_shared<Session>();
        const QString finishButton = QString::fromLatin1(finish);
        whenModalShown([s, editInWordProcessor, finishButton](QWidget* form) {
            s->shown = true;
            s->file = form->findChild<QLabel*>(QStringLiteral("LabelWordFile"))->text();
            s->text = textOf(form);
            if (editInWordProcessor) {
                form->findChild<QPushButton*>(QStringLiteral("suiButton3"))->click();
                s->followed = QTest::qWaitFor([form] { return textOf(form) == kEdited; }, 15000);
            }
            form->findChild<QPushButton*>(finishButton)->click();
        });
        dialogs->shown.clear();
        pageButton->click();
        return *s;
    }
    QString workingCopy(const char* name) const {
        return QDir(window->paths().workTemplateDir()).filePath(QString::fromLatin1(name));
    }
    QString companionIn(const QString& zip) const {
        for (const ZipArchive::MemberData& m : ZipArchive::readAll(zip))
            if (m.name.endsWith(QLatin1String(".docx")))
                return m.name;
        return {};
    }
    QByteArray entry(const QString& zip, const QString& name) const {
        for (const ZipArchive::MemberData& m : ZipArchive::readAll(zip))
            if (m.name == name)
                return m.data;
        return {};
    }

    QString replacement;
    QByteArray edited;
    // Where a "Save As" may go: the test's own, so that no file of another program counts.
    const OwnHomeFolder home{QDir(work.path()).filePath(QStringLiteral("home"))};
};

}  // namespace companionedit
