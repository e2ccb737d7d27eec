#pragma once
#include "model/Element.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class Workspace;
class XmlDocument;
struct ListKind;

// Adds the projects of an applicant's document file to the open list: a personal document
// of the list's kind, or a whole list of that kind item by item. A file of another kind, a
// list holding a project of another programme, a title already in the list, an application
// without its Word file and a project the page cannot show are refused with the user's
// message, naming the file or the project. The add either completes (projects in the list,
// the last one shown, the list modified) or leaves the list, its files and the page as they
// were.
class PersonalDocumentAdder {
public:
    explicit PersonalDocumentAdder(Workspace& workspace);
    ~PersonalDocumentAdder();

    // "添加个人文档": asks for the document file, unpacks it into the personal-document
    // folder and adds the projects of its first ".xml" entry.
    void addFromArchive();
    // Adds the projects of the XML file at path, unpacked from the document file zip.
    void addPersonalDocument(const QString& path, const QString& zip);

private:
    enum class Outcome { Added, Skipped, Stopped };

    // Takes one handed-in project into the list; single: a personal document (any refusal
    // ends the adding), else an item of a handed-in list (a duplicate, a missing Word file
    // or a project that cannot be shown skips it).
    Outcome take(const model::Element& project, bool single);
    // Copies the project's Word file into the work folder under a name no other item uses;
    // returns that name, or "" with why it could not (naming the file).
    QString placeCompanion(const model::Element& project, QString* why);
    // Takes back what a failed add put into the list and the work folder.
    void rollBack();
    // Tells why a document that is neither of the list's kind nor such a list is not added:
    // damaged, or what it is.
    void refuseOtherKind(const XmlDocument& handedIn, const QString& zip);
    // The message of a project whose title is in the list already, naming the file and the
    // project: one added before it from the same file, or one the list held.
    QString duplicate(const model::Element& project, const QString& title, bool single) const;

    Workspace& workspace_;
    const ListKind& kind_;
    QString zip_;               // the handed-in document file
    QString sourceFolder_;      // folder of the handed-in XML file
    QSet<QString> titles_;      // titles in the list, the root's caption included
    QSet<QString> namedFiles_;  // files the list's items name, lower case
    QList<model::Element> added_;
    QStringList addedTitles_;
    QStringList placedFiles_;   // Word files copied into the work folder
    bool committed_ = false;
};
