#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

// A settings file of sections ("[name]") and entries ("key=value"), read as the program's
// INI reader reads one value: sections and keys match without regard to the case of Latin
// letters and to blanks around them; a value loses the blanks around it. Lines of blanks
// and comments (";" or "#" first) are skipped; the first of two equal keys holds.
class IniFile {
public:
    // Any other line (no "=", an empty key, an unclosed section, an entry before every
    // section) fails with an AppError naming fileName and the line.
    static IniFile parse(const QStringList& lines, const QString& fileName);
    // Reads a GBK text file and parses it.
    static IniFile readFile(const QString& path);

    bool contains(const QString& section, const QString& key) const;
    // The value, or fallback when the section has no such key.
    QString value(const QString& section, const QString& key, const QString& fallback = QString()) const;

private:
    // Section and key as they are matched.
    static QString lookupKey(const QString& section, const QString& key);

    QHash<QString, QString> values_;
};
