/*
 * Parsing turns the lines into one flat hash whose keys join section and entry name in folded
 * form. Lookups fold their arguments through the same lookupKey, so what is stored and what is
 * asked for always meet in one form.
 */
#include "platform/IniFile.h"

#include "platform/AppError.h"
#include "platform/TextLines.h"

namespace {

QString trimmedBlanks(QStringView text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && (text[from] == u' ' || text[from] == u'\t'))
        ++from;
    while (to > from && (text[to - 1] == u' ' || text[to - 1] == u'\t'))
        --to;
    return text.mid(from, to - from).toString();
}

}  // namespace

IniFile IniFile::parse(const QStringList& lines, const QString& fileName) {
    IniFile ini;
    QString section;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = trimmedBlanks(lines[i]);
        const auto fault = [&](const QString& what) {
            return AppError(TextLines::lineFault(fileName, static_cast<int>(i + 1), what));
        };
        // The line is already trimmed, so an indented comment is skipped too; a ";" further along
        // stays part of the value.
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']'))
                throw fault(QStringLiteral("节名缺少“]”"));
            section = trimmedBlanks(QStringView(line).mid(1, line.size() - 2));
            // Kept apart from the name, since "[]" opens a section whose name is empty.
            inSection = true;
            continue;
        }
        // The first "=" divides the line: "a=b=c" gives key "a" and value "b=c".
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            throw fault(QStringLiteral("缺少“=”"));
        const QString key = trimmedBlanks(QStringView(line).left(equals));
        if (key.isEmpty())
            throw fault(QStringLiteral("缺少键名"));
        if (!inSection)
            throw fault(QStringLiteral("条目不在任何节中"));
        const QString at = lookupKey(section, key);
        if (!ini.values_.contains(at))
            ini.values_.insert(at, trimmedBlanks(QStringView(line).mid(equals + 1)));
    }
    return ini;
}

IniFile IniFile::readFile(const QString& path) { return parse(TextLines::readGbkFile(path), path); }

QString IniFile::lookupKey(const QString& section, const QString& key) {
    // Section " Main " and key "Size" become "main", a line break and "size"; the break keeps "ab"
    // with "c" apart from "a" with "bc".
    return trimmedBlanks(section).toCaseFolded() + QChar(u'\n') + trimmedBlanks(key).toCaseFolded();
}

bool IniFile::contains(const QString& section, const QString& key) const {
    return values_.contains(lookupKey(section, key));
}

QString IniFile::value(const QString& section, const QString& key, const QString& fallback) const {
    return values_.value(lookupKey(section, key), fallback);
}
