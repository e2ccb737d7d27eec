// A Word file's working copy deleted while its document is open: the typing is still saved,
// with the Word file last saved in the document's own file (or, for a document never saved,
// the blank one), and the message says which file was missing and which took its place.
#include "CompleteApplication.h"
#include "CompleteReports.h"
#include "FolderContents.h"
#include "PersonalWindow.h"
#include "app/files/WorkFolders.h"
#include "platform/TextCodec.h"
#include "platform/ZipArchive.h"
#include "support/Typing.h"

#include <QDir>
#include <QLineEdit>
#include <cstring>

namespace {

using foldercontents::read;

class MissingWorkingCopy : public PersonalWindow {
protected:
    QString workingCopy(WorkFolders::Companion slot) const { return WorkFolders::workingCopy(window->paths(), slot); }
    // The entries of a document file: its XML first, then its Word files.
    static QList<ZipArchive::MemberData> entries(const QString& zip) { return ZipArchive::readAll(zip); }
    // Types text at the end of a field of the page, key by key.
    void typeInto(const char* field, const QString& text) {
        auto* edit = qobject_cast<QLineEdit*>(child(field));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->end(false);
        typeText(QApplication::focusWidget(), text);
        ASSERT_TRUE(window->state().docModified);
    }
    // Runs a save command that asks for zip; its messages.
    QStringList save(const char* command, const QString& zip) {
        dialogs->fileAnswers << zip;
        return run(command);
    }
    static void expectNote(const QString& note, const QString& missing, const QString& used) {
        EXPECT_TRUE(note.contains(QStringLiteral("“%1”").arg(QDir::toNativeSeparators(missing)))) << note.toStdString();
        EXPECT_TRUE(note.contains(used)) << note.toStdString() << " lacks " << used.toStdString();
    }
    QTemporaryDir out;
};

TEST_F(MissingWorkingCopy, TheApplicationIsSavedWithTheWordFileOfItsOwnFile) {
    startActive();
    // An application saved with the applicant's Word file.
    action("A2")->trigger();
    completeapplication::fill(*static_cast<ApplyPage*>(window->page(DocKind::Apply)));
    const QString copy = workingCopy(WorkFolders::Companion::ApplyAttachment);
    {
        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the applicant's items four to six");
    }
    window->state().docModified = true;
    const QString own = out.filePath(QStringLiteral("own.zip"));
    ASSERT_EQ(save("S1", own), QStringList{QStringLiteral("该文档已经保存成功！")});
    for (const char* command : {"S1", "N7"}) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(QFile::remove(copy));
        typeInto("EDtitle", QStringLiteral("新"));
        const bool saveAs = std::strcmp(command, "N7") == 0;
        const QString zip = saveAs ? out.filePath(QStringLiteral("as.zip")) : own;
        const QStringList said = saveAs ? save(command, zip) : run(command);
        ASSERT_EQ(said.size(), 2);
        expectNote(said.first(), copy, QStringLiteral("“own.zip”"));
        EXPECT_EQ(said.last(), QStringLiteral("该文档已经保存成功！"));
        const auto saved = entries(zip);
        ASSERT_EQ(saved.size(), 2);
        EXPECT_TRUE(saved.at(0).data.contains(TextCodec::toGbk(window->findChild<QLineEdit*>(QStringLiteral("EDtitle"))->text())));
        EXPECT_EQ(saved.at(1).data, QByteArray("the applicant's items four to six"));
        EXPECT_EQ(read(copy), QByteArray("the applicant's items four to six"));  // the edit form finds it again
    }
}

// The Word file taken from the document's own file is put back as the working copy, and told,
// only once the save has written the file: a failed save says nothing of it and leaves the
// working copy as it was.
TEST_F(MissingWorkingCopy, AFailedSaveLeavesTheMissingWorkingCopyAsItWas) {
    startActive();
    action("A2")->trigger();
    completeapplication::fill(*static_cast<ApplyPage*>(window->page(DocKind::Apply)));
    window->state().docModified = true;
    const QString own = out.filePath(QStringLiteral("own.zip"));
    ASSERT_EQ(save("S1", own), QStringList{QStringLiteral("该文档已经保存成功！")});
    const QByteArray ownBytes = read(own);
    const QString copy = workingCopy(WorkFolders::Companion::ApplyAttachment);
    ASSERT_TRUE(QFile::remove(copy));
    // A folder where the save writes the XML file: the save fails after the Word file is placed.
    const QString xml = window->state().workXmlFile;
    ASSERT_TRUE(QFile::remove(xml));
    ASSERT_TRUE(QDir().mkpath(xml));
    typeInto("EDtitle", QStringLiteral("新"));

    const QStringList said = run("S1");
    ASSERT_EQ(said.size(), 1) << said.join(u'|').toStdString();
    EXPECT_TRUE(said.first().endsWith(QStringLiteral("保存失败！"))) << said.first().toStdString();
    EXPECT_FALSE(said.first().contains(QStringLiteral("这次保存使用了"))) << said.first().toStdString();
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_EQ(read(own), ownBytes);
    EXPECT_TRUE(window->state().docModified);
}

TEST_F(MissingWorkingCopy, ADocumentNeverSavedTakesTheBlankWordFile) {
    startActive();
    const struct {
        const char* command;
        DocKind kind;
        WorkFolders::Companion slot;
        const char* blank;
    } cases[] = {
        {"A2", DocKind::Apply, WorkFolders::Companion::ApplyAttachment, "applyword.docx"},
        {"N28", DocKind::FinishReporting, WorkFolders::Companion::TechReport, "jsbg.docx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        startNew(c.command);
        if (c.kind == DocKind::Apply)
            completeapplication::fill(*static_cast<ApplyPage*>(window->page(DocKind::Apply)));
        else
            completereports::set(*static_cast<FormPage*>(window->page(c.kind)), completereports::kCompletionFields,
                                 completereports::kCompletionRows);
        window->state().docModified = true;
        const QString copy = workingCopy(c.slot);
        ASSERT_TRUE(QFile::remove(copy));
        const QString zip = out.filePath(QString::fromLatin1(c.command) + QStringLiteral(".zip"));
        const QStringList said = save("S1", zip);
        ASSERT_EQ(said.size(), 2) << said.join(u'|').toStdString();
        expectNote(said.first(), copy, QDir::toNativeSeparators(window->paths().templateFile(QString::fromLatin1(c.blank))));
        EXPECT_EQ(entries(zip).at(1).data, read(window->paths().templateFile(QString::fromLatin1(c.blank))));
    }
}

// The institution's list keeps each project's Word file in the work folder: one deleted there
// is taken from the list's own file again, never left out of the next save.
TEST_F(MissingWorkingCopy, AListTakesAProjectsWordFileFromItsOwnFile) {
    start(QStringLiteral("unit"));
    const QString item = QStringLiteral("<applySheet><kind>青年项目</kind><title>%1</title><GUIDstr>%2</GUIDstr></applySheet>");
    const QString list = QStringLiteral("<applySheetList>%1%2</applySheetList>")
                             .arg(item.arg(QStringLiteral("甲"), QStringLiteral("a.docx")), item.arg(QStringLiteral("乙"), QStringLiteral("b.docx")));
    const QString zip = out.filePath(QStringLiteral("list.zip"));
    ZipArchive::write(zip, {{QStringLiteral("temp.xml"), "<?xml version=\"1.0\" encoding=\"GB2312\"?>" + TextCodec::toGbk(list)},
                            {QStringLiteral("a.docx"), "a's Word file"},
                            {QStringLiteral("b.docx"), "b's Word file"}});
    dialogs->fileAnswers << zip;
    run("O1");
    const QString missing = QDir(window->paths().tempFilesDir()).filePath(QStringLiteral("a.docx"));
    ASSERT_TRUE(QFile::remove(missing));
    const QStringList said = run("S1");
    ASSERT_EQ(said.size(), 2);
    expectNote(said.first(), missing, QStringLiteral("“list.zip”"));
    EXPECT_EQ(said.last(), QStringLiteral("该文档已经保存成功！"));
    QMap<QString, QByteArray> saved;
    for (const ZipArchive::MemberData& entry : entries(zip))
        saved.insert(entry.name, entry.data);
    EXPECT_EQ(saved.value(QStringLiteral("a.docx")), QByteArray("a's Word file"));
    EXPECT_EQ(saved.value(QStringLiteral("b.docx")), QByteArray("b's Word file"));
    EXPECT_EQ(read(missing), QByteArray("a's Word file"));
}

}  // namespace
