#pragma once
// A document worked by the keyboard alone: commands by their menus' letters, record dialogs
// opened by their grid's button, and what the saved file holds.
#include "CompleteReports.h"
#include "KeyboardWindow.h"
#include "model/Element.h"
#include "pages/records/RecordGrid.h"
#include "platform/XmlDocument.h"
#include "platform/ZipArchive.h"

#include <QDialog>
#include <QPushButton>

class KeyedDocument : public KeyboardWindow {
protected:
    static QString str(const char* text) { return QString::fromUtf8(text); }

    // A new document of the command's kind, every field filled as its leader fills it.
    FormPage& newReport(const char* command) {
        newDocument(command);  // an application is filled by it
        auto& page = *static_cast<FormPage*>(window->page(window->state().curDocType));
        using namespace completereports;
        const std::string c = command;
        if (c == "T1")
            set(page, kTaskFields, kTaskRows);
        else if (c == "P2")
            set(page, kAnnualFields, kAnnualRows);
        else if (c == "N33")
            set(page, kAcceptanceFields, kAcceptanceRows);
        else if (c == "N28")
            set(page, kCompletionFields, kCompletionRows);
        keyboard::settle();
        return page;
    }
    // The page's field as the document will hold it.
    QString shown(const char* control) const {
        return static_cast<FormPage*>(window->page(window->state().curDocType))->fieldText(str(control));
    }
    void setField(const char* control, const char* text) const {
        static_cast<FormPage*>(window->page(window->state().curDocType))->setFieldText(str(control), str(text));
    }
    // Types into the control without leaving it (a grid at the cell, row -1 for a field emptied
    // first); returns the grid, or null for a field.
    fields::StringGrid* typeInto(const char* control, int row, int column, const char* typed) {
        auto* cells = qobject_cast<fields::StringGrid*>(child(control));
        if (cells) {
            clickCell(*cells, row, column);
        } else {
            setField(control, "");
            keyboard::tabTo(str(control));
        }
        keyboard::type(str(typed));
        return cells;
    }
    // The scenario starts in this field.
    void startIn(const char* control) {
        child(control)->setFocus(Qt::OtherFocusReason);
        keyboard::settle();
    }
    // Alt and a menu's letter, then the item's letter, each where the keys go: the open menu
    // takes the keys while it is shown.
    static void menuCommand(Qt::Key menu, Qt::Key item) {
        keyboard::press(menu, Qt::AltModifier);
        QWidget* opened = QApplication::activePopupWidget();
        ASSERT_NE(opened, nullptr) << "no menu opened";
        QTest::keyClick(opened, item);
        keyboard::settle();
    }
    // 数据合法性检查(&I) of 导出文档(&O); the messages it showed.
    QStringList checkByKeys() {
        dialogs->shown.clear();
        menuCommand(Qt::Key_O, Qt::Key_I);
        return dialogs->messageTexts();
    }
    // 保存(&S) of 文件(&F) into zip; the messages it showed.
    QStringList saveByKeys(const QString& zip) {
        dialogs->fileAnswers << zip;
        dialogs->shown.clear();
        menuCommand(Qt::Key_F, Qt::Key_S);
        return dialogs->messageTexts();
    }
    // The record dialog its grid's add button opens; the focus is in its first field.
    QDialog* addRecord(const char* button) {
        window->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        keyboard::settle();
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        EXPECT_NE(dialog, nullptr) << button;
        return dialog;
    }
    // The window system gives the main window back its activation once a dialog over it
    // closes (the offscreen platform leaves that to the test), and with it its focus.
    void windowBack() {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        keyboard::settle();
    }
    QStringList row(const char* grid, int row) const {
        auto* g = window->findChild<records::RecordGrid*>(QString::fromLatin1(grid));
        QStringList cells;
        for (int c = 1; c < g->columnCount(); ++c)
            cells << g->cell(row, c);
        return cells;
    }
    // The saved document's root (the element keeps its tree).
    static model::Element savedRoot(const QString& zip) {
        XmlDocument doc;
        const QList<ZipArchive::MemberData> files =
            QFile::exists(zip) ? ZipArchive::readAll(zip) : QList<ZipArchive::MemberData>();
        for (const ZipArchive::MemberData& f : files)
            if (f.name.endsWith(QStringLiteral(".xml"))) {
                doc.loadFromBytes(f.data);
                return model::Element(doc.root());
            }
        ADD_FAILURE() << "no document in " << zip.toStdString();
        doc.reset();
        return model::Element(doc.ensureRoot(QStringLiteral("none")));
    }
    // The text of the root's child element.
    static QString saved(const QString& zip, const char* element) { return savedRoot(zip).textOf(element); }
    // The text of a child of the first record with the tag.
    static QString savedRecord(const QString& zip, const char* record, const char* element) {
        const model::Element root = savedRoot(zip);
        const pugi::xml_node node = root.xml().node.child(record);
        if (!node) {
            ADD_FAILURE() << "no " << record;
            return {};
        }
        return model::Element(XmlNode{root.xml().tree, node}).textOf(element);
    }
    QString file(const char* name) const { return out.filePath(QString::fromLatin1(name)); }
};
