#pragma once
// Shared by the acceptance application tests: the page over its own state, the page's
// fields, list and saved order as the application's description gives them, the page's
// whole visible state as one map, and typing into the document list.
#include "model/checkapply/CheckApply.h"
#include "pages/checkapply/CheckApplyPage.h"
#include "pages/checkapply/InformationListGrid.h"
#include "pages/fields/GbkLineEdit.h"
#include "platform/XmlDocument.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"
#include "support/Typing.h"

#include <QCoreApplication>
#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

struct CheckApplyUnderTest {
    ScriptedDialogs& dialogs = ScriptedDialogs::install();
    DocumentState state;
    std::unique_ptr<CheckApplyPage> page = std::make_unique<CheckApplyPage>(state);

    checkapplypage::InformationListGrid& list() const { return *page->informationList(); }
    QString text(const char* name) const { return page->fieldText(QString::fromLatin1(name)); }
    void set(const char* name, const QString& value) const { page->setFieldText(QString::fromLatin1(name), value); }
    template <typename W>
    W* get(const char* name) const { return page->findChild<W*>(QString::fromLatin1(name)); }
};

enum class CheckKind { Edit, Combo, Masked, Date, Check, Subject, Memo };

// A field of the page: control, kind, GBK byte limit (-1: none given), the label beside it
// (a check box's own caption) and its element.
struct CheckField {
    const char* control;
    CheckKind kind;
    int limit;
    const char* label;
    const char* element;
};

inline const CheckField kCheckFields[] = {
    {"EDfinatitle", CheckKind::Edit, 50, "项目名称", "finatitle"},
    {"EDfinaunitID", CheckKind::Edit, 20, "项目编号", "finaunitID"},
    {"EDfinaunit", CheckKind::Edit, 50, "承担单位", "finaunit"},
    {"EDfinaapplyer", CheckKind::Edit, 20, "负责人姓名", "finaapplyer"},
    {"EDfinacounit", CheckKind::Edit, 50, "协作单位", "finacounit"},
    {"EDfinatelephone", CheckKind::Edit, 20, "联系电话", "finatelephone"},
    {"CBfinacheckform", CheckKind::Combo, -1, "验收形式", "finacheckform"},
    {"MEfinabegindate", CheckKind::Masked, -1, "起止时间", "finabegindate"},
    {"MEfinaenddate", CheckKind::Masked, -1, "至", "finaenddate"},
    {"DTfinadate", CheckKind::Date, -1, "申请验收日期", "finadate"},
    {"CHBfinacrossproject", CheckKind::Check, -1, "是否交叉学科项目", "finacrossproject"},
    {"EDfinasubject1", CheckKind::Subject, -1, "名称：", "finasubject1"},
    {"EDfinasubject1_code1", CheckKind::Subject, -1, "代码：", "finasubject1_code1"},
    {"EDfinasubject2", CheckKind::Subject, -1, "名称：", "finasubject2"},
    {"EDfinasubject2_code2", CheckKind::Subject, -1, "代码：", "finasubject2_code2"},
    {"MMfinaProjectInfo", CheckKind::Memo, 1600, "项目完成简况（限800字以内）", "finaprojectinfo"},
};

// The document list: headings and each column's element.
inline const QStringList kListHeadings = {"序号", "资料名称", "页数"};
inline const QStringList kListElements = {"sequencenumber", "informationname", "pagenumber"};

// The children of a saved application in order; "informationlist*" the list's items.
inline const QStringList kSavedOrder = {
    "finatitle",          "finaunitID",     "finaunit",          "finaapplyer",      "finacounit",
    "finatelephone",      "finacheckform",  "finabegindate",     "finaenddate",      "finadate",
    "finaprojectinfo",    "finacrossproject", "finasubject1",    "finasubject1_code1", "finasubject2",
    "finasubject2_code2", "informationlist*"};

inline checkapply::CheckApply freshApplication(XmlDocument& doc) {
    doc.reset();
    return checkapply::getCheckApply(doc);
}

inline checkapply::CheckApply loadedApplication(XmlDocument& doc, const QByteArray& children) {
    doc.loadFromBytes("<CheckApply>" + children + "</CheckApply>");
    return checkapply::getCheckApply(doc);
}

// Names of the root's children in order, a run of list items folded into "informationlist*".
inline QStringList savedNames(const model::Element& root) {
    QStringList names;
    for (pugi::xml_node c = root.xml().node.first_child(); c; c = c.next_sibling()) {
        QString name = QString::fromUtf8(c.name());
        if (name == QLatin1String("informationlist"))
            name += u'*';
        if (names.isEmpty() || names.last() != name || !name.endsWith(u'*'))
            names << name;
    }
    return names;
}

// The list's items as "number|name|pages", in order.
inline QStringList listItems(const model::Element& root) {
    QStringList items;
    for (pugi::xml_node c = root.xml().node.child("informationlist"); c; c = c.next_sibling("informationlist")) {
        QStringList fields;
        for (pugi::xml_node f = c.first_child(); f; f = f.next_sibling())
            fields << QString::fromUtf8(f.name()) + u'=' + QString::fromUtf8(f.text().get());
        items << fields.join(u'|');
    }
    return items;
}

// Every field's value and state, and the list's rows and cells.
inline QMap<QString, QString> checkApplySnapshot(const CheckApplyPage& page) {
    QMap<QString, QString> shown;
    for (const CheckField& f : kCheckFields) {
        const QString name = QString::fromLatin1(f.control);
        shown.insert(name, page.fieldText(name));
        shown.insert(name + QStringLiteral(".enabled"), page.control(name)->isEnabled() ? "on" : "off");
    }
    const auto& list = *page.informationList();
    shown.insert(QStringLiteral("rows"), QString::number(list.rowCount()));
    for (int r = 0; r < list.rowCount(); ++r)
        for (int c = 0; c < list.columnCount(); ++c)
            shown.insert(QStringLiteral("[%1,%2]").arg(r).arg(c), list.cell(r, c));
    return shown;
}

// An application with every field filled and three documents in the list.
inline void fillEveryField(const CheckApplyPage& page) {
    for (const CheckField& f : kCheckFields)
        page.setFieldText(QString::fromLatin1(f.control), QStringLiteral("v-") + QString::fromLatin1(f.element));
    const std::pair<const char*, const char*> values[] = {
        {"EDfinatelephone", "022-12345678"}, {"CBfinacheckform", "会议评审验收"}, {"MEfinabegindate", "2012-01"},
        {"MEfinaenddate", "2014-12"},        {"DTfinadate", "2015-03-09"},       {"CHBfinacrossproject", "y"},
        {"MMfinaProjectInfo", "第一行\r\n第二行"}};
    for (const auto& [control, value] : values)
        page.setFieldText(QString::fromLatin1(control), QString::fromUtf8(value));
    auto& list = *page.informationList();
    for (int row = 1; row <= 3; ++row) {
        list.setCell(row, 0, QString::number(row));
        list.setCell(row, 1, QStringLiteral("资料%1").arg(row));
        list.setCell(row, 2, QString::number(10 * row));
    }
}

// Types into the list's current cell through its own editor and leaves it with Enter.
inline void typeAndEnter(fields::StringGrid& grid, const QString& text) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // editors closed before
    grid.edit(grid.currentIndex());
    auto* editor = grid.findChild<fields::GbkLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    typeText(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the delegate commits and closes the editor
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
