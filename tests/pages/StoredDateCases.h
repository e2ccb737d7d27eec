#pragma once
// The forms in which documents hold a date picker's date: each is shown, written back into
// the open document and saved in the program's one form; an empty or absent date is none;
// a text that names no date refuses the document before the page changes.
#include "model/Element.h"
#include "platform/AppError.h"
#include "platform/XmlDocument.h"
#include "support/QtPrinters.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <gtest/gtest.h>

// A kind of document with a date picker, and a page under test of it (page, text(), set()).
struct DatedDocument {
    const char* element;      // the date's element
    const char* picker;       // its date picker
    const char* caption;      // the field's name in messages
    const char* edit;         // another field, and its element
    const char* editElement;
    std::function<model::Element(XmlDocument&, const QByteArray& children)> loaded;
    std::function<model::Element(XmlDocument&)> fresh;
};

template <typename UnderTest>
void expectStoredDateForms(const DatedDocument& d) {
    const struct {
        const char* stored;  // nullptr: no element
        const char* shown;
    } cases[] = {{"2014-10-08", "2014-10-08"}, {"2014/10/8", "2014-10-08"}, {"2014.1.8", "2014-01-08"},
                 {"", ""},                     {"  ", ""},                  {nullptr, ""}};
    for (const auto& c : cases) {
        const QByteArray children =
            c.stored ? QByteArray("<") + d.element + ">" + c.stored + "</" + d.element + ">" : QByteArray();
        UnderTest p;
        XmlDocument doc;
        const model::Element root = d.loaded(doc, children);
        p.page->loadDocument(root);
        EXPECT_EQ(p.text(d.picker), QString::fromUtf8(c.shown)) << children.constData();
        if (*c.shown) {
            EXPECT_EQ(root.textOf(d.element), QString::fromUtf8(c.shown)) << "the open document too";
        }
        XmlDocument out;
        const model::Element saved = d.fresh(out);
        p.page->storeDocument(saved);
        EXPECT_EQ(saved.textOf(d.element), QString::fromUtf8(c.shown)) << children.constData();
    }
}

template <typename UnderTest>
void expectUnreadableDateRefused(const UnderTest& p, const DatedDocument& d) {
    p.set(d.edit, QStringLiteral("shown before"));
    XmlDocument doc;
    const QByteArray children = QByteArray("<") + d.editElement + ">new</" + d.editElement + "><" + d.element +
                                ">2014-13-45</" + d.element + ">";
    try {
        p.page->loadDocument(d.loaded(doc, children));
        ADD_FAILURE() << "accepted";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(d.caption))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("2014-13-45")));
    }
    EXPECT_EQ(p.text(d.edit), QStringLiteral("shown before"));
}
