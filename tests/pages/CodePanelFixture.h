#pragma once
// Drives the code panel of a page shown in a window of its own, over small lists that the
// test writes as GBK into a temporary Template folder.
#include "pages/DocumentPage.h"
#include "pages/fields/CodePanel.h"
#include "platform/TextCodec.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

class CodePanelFixture : public ::testing::Test {
protected:
    // Shows the page active and finds its panel and the panel's tree.
    void showPage(DocumentPage* page, const char* panelName, const char* treeName) {
        page_ = page;
        page->resize(700, 800);
        page->show();
        page->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(page));
        panel = page->findChild<fields::CodePanel*>(QString::fromLatin1(panelName));
        ASSERT_NE(panel, nullptr);
        tree = panel->findChild<QTreeWidget*>(QString::fromLatin1(treeName));
        ASSERT_NE(tree, nullptr);
    }

    void writeList(const char* name, const char* text) {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(TextCodec::toGbk(QString::fromUtf8(text)));
    }

    QLineEdit* edit(const char* name) const { return page_->findChild<QLineEdit*>(QString::fromUtf8(name)); }
    void focus(const char* name) const {
        edit(name)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), edit(name)) << name;
    }
    // The list the panel shows, "" while it is hidden.
    QString shownList() const { return panel->isVisible() ? panel->listName() : QString(); }
    QTreeWidgetItem* item(const char* text) const {
        const QList<QTreeWidgetItem*> found =
            tree->findItems(QString::fromUtf8(text), Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    void click(const char* text, bool twice = false) const {
        QTreeWidgetItem* node = item(text);
        ASSERT_NE(node, nullptr) << text;
        tree->scrollToItem(node);
        const QPoint at = tree->visualItemRect(node).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        if (twice)
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    }

    // Where the panel stands against a field: at the field's bottom-left corner in the panel's
    // area (or with the right edges aligned), moved left only as far as it takes to stay inside.
    QPoint under(const char* name, bool rightAligned = false) const {
        QPoint at = edit(name)->mapTo(panel->parentWidget(), QPoint(0, edit(name)->height()));
        if (rightAligned)
            at.rx() += edit(name)->width() - panel->width();
        at.setX(std::min(at.x(), panel->parentWidget()->width() - panel->width()));
        return at;
    }
    // Entering the field opens the list ("": none) under the anchor, its first node selected.
    void expectOpens(const char* field, const char* list, const char* anchor, bool rightAligned = false) const {
        focus(field);
        EXPECT_EQ(shownList(), QString::fromUtf8(list)) << field;
        if (!*list)
            return;
        EXPECT_EQ(panel->pos(), under(anchor, rightAligned)) << field;
        const QRect shown(edit(field)->mapTo(panel->parentWidget(), QPoint(0, 0)), edit(field)->size());
        EXPECT_FALSE(panel->geometry().intersects(shown)) << field << ": the list hides the field the keys go to";
        ASSERT_NE(tree->currentItem(), nullptr) << field;
        EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0)) << field << ": the first node is selected";
    }

    // A click on an entry of the list a field opens, and the two fields it fills.
    struct Choice {
        const char* field;
        const char* entry;
        const char* nameField;
        const char* name;
        const char* codeField;
        const char* code;
    };
    // The choice writes the entry's name and its code (with its blank) over what the fields
    // held, marks the document modified and leaves the panel open for another choice.
    void expectChoiceWritten(const Choice& c) const {
        edit(c.codeField)->setText(QStringLiteral("old"));
        focus(c.field);
        QSignalSpy modified(page_, &DocumentPage::modified);
        tree->expandAll();
        click(c.entry);
        EXPECT_EQ(edit(c.nameField)->text(), QString::fromUtf8(c.name)) << c.entry;
        EXPECT_EQ(edit(c.codeField)->text(), QString::fromUtf8(c.code)) << c.entry;
        EXPECT_GE(modified.count(), 1) << c.entry;
        EXPECT_TRUE(panel->isVisible()) << c.entry << ": the panel stays open for another choice";
    }

    QTemporaryDir folder;
    fields::CodePanel* panel = nullptr;
    QTreeWidget* tree = nullptr;

private:
    DocumentPage* page_ = nullptr;
};
