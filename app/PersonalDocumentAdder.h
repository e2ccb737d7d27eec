#pragma once
#include "model/Element.h"

#include <QSet>
#include <QString>

class InstitutionList;
class MainWindow;
class QTreeWidgetItem;
struct ListKind;

// Adds the projects of an applicant's document file to the open list: a personal document
// of the list's kind, or a whole list of that kind item by item. A project of another
// programme, a title already in the tree and an application without its Word file are
// refused with the user's message.
class PersonalDocumentAdder {
public:
    PersonalDocumentAdder(MainWindow& window, InstitutionList& list);

    // "添加个人文档": asks for the document file, unpacks it into the personal-document
    // folder and adds the projects of its first ".xml" entry.
    void addFromArchive();
    // Adds the projects of the XML file at path, unpacked from the document file zip.
    void addPersonalDocument(const QString& path, const QString& zip);

private:
    enum class Outcome { Added, Skipped, Stopped };

    // Takes one handed-in project into the list; single: a personal document (any refusal
    // ends the adding), else an item of a handed-in list (a duplicate or a missing Word
    // file skips it).
    Outcome take(const model::Element& project, bool single);
    // The end of an adding: the last project added shown, the pages and commands on.
    void finish(bool stopped);
    // Copies the project's Word file into the work folder under a name no other item uses;
    // returns that name, "" when the file is missing.
    QString placeCompanion(const model::Element& project);

    MainWindow& window_;
    InstitutionList& list_;
    const ListKind& kind_;
    QString sourceFolder_;      // folder of the handed-in XML file
    QSet<QString> titles_;      // captions of the tree's nodes
    QSet<QString> namedFiles_;  // files the list's items name, lower case
    QTreeWidgetItem* lastAdded_ = nullptr;
};
