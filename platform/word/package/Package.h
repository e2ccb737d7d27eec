#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <pugixml.hpp>

namespace word {

// An Open Packaging Conventions package (.docx) held in memory: its parts, their content
// types and the relationships between them. Part names carry no leading "/" ("word/document.xml").
// XML parts are parsed on first use and written back from the tree when the package is saved.
class Package {
    struct Data;

public:
    struct Relationship {
        QString id;
        QString type;
        QString target;   // as written in the .rels part
        bool external = false;
    };

    // Reads a .docx; throws AppError when it is no zip or lacks the content types.
    static Package load(const QString& path);
    // An empty package with content types for xml and rels.
    static Package create();

    Package(Package&&) noexcept;
    Package& operator=(Package&&) noexcept;
    ~Package();

    // Writes every part atomically (temporary file renamed over path).
    void save(const QString& path) const;

    bool contains(const QString& part) const;
    QStringList partNames() const;
    QByteArray bytes(const QString& part) const;
    // Adds or replaces a part holding bytes (a parsed tree of it is dropped).
    void setBytes(const QString& part, const QByteArray& data);
    // The parsed tree of an XML part; throws AppError when the part is missing or invalid.
    pugi::xml_document& xml(const QString& part);
    // Adds an XML part with the given content, registered with contentType.
    pugi::xml_document& addXmlPart(const QString& part, const QByteArray& content, const QString& contentType);

    // Content type of a part (its Override, else the Default of its extension), "" when none.
    QString contentType(const QString& part);
    // Registers the content type of a part: no entry when the extension's Default already says it,
    // a Default for a new extension, else an Override.
    void setContentType(const QString& part, const QString& type);

    // Relationships whose source is part ("" for the package itself). Each part's list is read
    // once and then kept up to date by addRelationship: a .rels part is changed through it alone.
    QList<Relationship> relationships(const QString& part);
    // The relationship of part with the id, nullopt when there is none.
    std::optional<Relationship> relationship(const QString& part, const QString& id);
    // Adds a relationship from part and returns its id: the one given, else a new "rIdN".
    QString addRelationship(const QString& part, const QString& type, const QString& target, bool external = false,
                            const QString& id = {});
    // The part name a relationship target of part points to.
    static QString resolve(const QString& part, const QString& target);
    // The target to write in part's .rels for the part named targetPart.
    static QString relativeTarget(const QString& part, const QString& targetPart);
    // First internal target of part with the relationship type, "" when none.
    QString partByType(const QString& part, const QString& type);
    // A free part name like wanted ("word/media/image1.png" -> "word/media/image1_2.png").
    QString uniquePartName(const QString& wanted) const;

    static QString relsPartName(const QString& part);

    // The package's state, to go back to when a change fails part-way.
    class Snapshot {
    public:
        Snapshot(Snapshot&&) noexcept;
        ~Snapshot();

    private:
        friend class Package;
        Snapshot();
        std::unique_ptr<Data> data_;
        QString kept_;
    };
    // A copy of every part but kept, whose tree is neither copied nor restored: nodes held in
    // it stay valid, and whoever changes it undoes those changes itself.
    Snapshot snapshot(const QString& kept) const;
    void restore(Snapshot&& snapshot);

private:
    Package();
    std::unique_ptr<Data> d_;
};

}  // namespace word
