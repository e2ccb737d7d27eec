#pragma once
// A main window in the unit mode with an institution's list: applicants' document files
// made by the personal save or written as small XML files, the tree's nodes, clicks on them.
#include "AppFixture.h"
#include "CompleteApplication.h"
#include "app/files/WorkFolders.h"
#include "model/apply/ApplySheetList.h"
#include "pages/apply/ApplyPage.h"
#include "platform/TextCodec.h"
#include "platform/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QTreeWidget>

namespace listwindow {

inline QString str(const char* text) { return QString::fromUtf8(text); }

inline QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QString richCompanion() { return QStringLiteral(SOURCE_DIR "/tests/output/data/companion-rich.docx"); }

inline const QString kExists = QStringLiteral("该项目已经存在！");

class ListWindow : public AppFixture {
protected:
    ApplyPage& applyPage() const { return *static_cast<ApplyPage*>(window->page(DocKind::Apply)); }
    QString field(const char* name) const { return applyPage().fieldText(QString::fromLatin1(name)); }

    // An applicant's document file made by the personal save: a complete application with
    // this title and applicant; its Word file is the given one.
    QString personalApplication(const QString& title, const QString& applicant, const QString& companion) {
        action("A2")->trigger();
        completeapplication::fill(applyPage());
        applyPage().setFieldText(QStringLiteral("EDtitle"), title);
        applyPage().setFieldText(QStringLiteral("EDapplyer"), applicant);
        const QString copy = WorkFolders::workingCopy(window->paths(), WorkFolders::Companion::ApplyAttachment);
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(companion, copy));
        window->state().docModified = true;
        const QString zip = out.filePath(applicant + QStringLiteral(".zip"));
        dialogs->fileAnswers << zip;
        action("S1")->trigger();
        EXPECT_EQ(dialogs->messageTexts().last(), QStringLiteral("该文档已经保存成功！"));
        return zip;
    }
    // An archive of an XML text (GB2312) and other files.
    QString archive(const QString& name, const QString& xml, const QList<ZipArchive::MemberData>& files = {}) const {
        QList<ZipArchive::MemberData> members{
            {QStringLiteral("doc.xml"), "<?xml version=\"1.0\" encoding=\"GB2312\"?>" + TextCodec::toGbk(xml)}};
        members += files;
        const QString zip = out.filePath(name);
        ZipArchive::write(zip, members);
        return zip;
    }
    // An application item of a list, or the root of a personal application.
    static QString application(const char* title, const char* applicant, const char* companion,
                               const char* kind = "青年项目", const char* extra = "") {
        return QStringLiteral("<applySheet><kind>%1</kind><title>%2</title><applyer>%3</applyer><GUIDstr>%4</GUIDstr>%5"
                              "</applySheet>")
            .arg(str(kind), str(title), str(applicant), str(companion), str(extra));
    }
    // A complete application item, which passes the checks of a save and an export.
    static QString completeApplication(const char* title, const char* applicant, const char* companion) {
        return completeapplication::storedItem(str(title), str(applicant), str(companion));
    }
    static QString applicationList(const QStringList& items) {
        return QStringLiteral("<applySheetList>") + items.join(QString()) + QStringLiteral("</applySheetList>");
    }
    void add(const QString& zip) {
        dialogs->fileAnswers << zip;
        dialogs->shown.clear();
        action("N27")->trigger();
    }
    void run(const char* command, QList<int> answers = {}) {
        dialogs->answers = answers;
        dialogs->shown.clear();
        action(command)->trigger();
    }
    void open(const QString& zip) {
        dialogs->fileAnswers << zip;
        run("O1");
    }
    QTreeWidget* tree() const { return window->projectTree(); }
    QTreeWidgetItem* node(int child) const { return tree()->topLevelItem(0)->child(child); }
    QStringList nodes() const {
        QStringList captions;
        QTreeWidgetItem* root = tree()->topLevelItem(0);
        for (int i = 0; root && i < root->childCount(); ++i)
            captions << root->child(i)->text(0);
        return captions;
    }
    void click(QTreeWidgetItem* item) {
        dialogs->shown.clear();
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, tree()->visualItemRect(item).center());
    }
    QString workFile(const QString& name) const { return QDir(window->paths().tempFilesDir()).filePath(name); }
    QStringList entries(const QString& zip) const {
        QStringList names;
        for (const auto& e : ZipArchive::list(zip))
            names << e.name;
        return names;
    }
    // The items of a saved list as (title, applicant, companion name).
    QList<QStringList> savedItems(const QString& zip) const {
        XmlDocument doc;
        doc.loadFromBytes(ZipArchive::readAll(zip).at(0).data);
        const apply::ApplySheetList list(doc.root());
        QList<QStringList> items;
        for (int i = 0; i < list.count(); ++i)
            items << QStringList{list.item(i).title(), list.item(i).applyer(), list.item(i).GUIDstr()};
        return items;
    }
    bool on(const char* name) const { return command(name).enabled; }

    QTemporaryDir out;
};

}  // namespace listwindow
