#include "app/DesktopEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace DesktopEntry {

namespace {

// The keys of the group "Desktop Entry", their values' escapes (\s, \n, \t, \r, \\) undone.
QHash<QString, QString> mainGroup(const QString& entryPath) {
    QHash<QString, QString> keys;
    QFile file(entryPath);
    if (!file.open(QIODevice::ReadOnly))
        return keys;
    bool inGroup = false;
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[')) {
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inGroup || line.startsWith(u'#') || equals < 0)
            continue;
        QString value;
        const QString escaped = line.mid(equals + 1).trimmed();
        for (qsizetype i = 0; i < escaped.size(); ++i) {
            if (escaped[i] != u'\\' || i + 1 == escaped.size()) {
                value += escaped[i];
                continue;
            }
            // Only these; any other stays for the quoting of the Exec line, which reads it next.
            const QChar next = escaped[++i];
            switch (next.unicode()) {
            case u's': value += u' '; break;
            case u'n': value += u'\n'; break;
            case u't': value += u'\t'; break;
            case u'r': value += u'\r'; break;
            case u'\\': value += u'\\'; break;
            default: value += u'\\'; value += next; break;
            }
        }
        keys.insert(line.left(equals).trimmed(), value);
    }
    return keys;
}

// The Exec line's arguments: blanks part them; inside double quotes a backslash takes the next
// character as it is.
QStringList split(const QString& exec) {
    QStringList arguments;
    QString current;
    bool started = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == u'"')
                quoted = false;
            else if (c == u'\\' && i + 1 < exec.size())
                current += exec[++i];
            else
                current += c;
        } else if (c == u'"') {
            quoted = started = true;
        } else if (c.isSpace()) {
            if (started)
                arguments << current;
            current.clear();
            started = false;
        } else {
            current += c;
            started = true;
        }
    }
    if (started)
        arguments << current;
    return arguments;
}

// The entry of id (the rest of an ID below folder): the file of that name, else, where the
// part before a "-" names a sub-folder, the rest of the ID in it.
QString entryIn(const QDir& folder, const QString& id) {
    if (id.isEmpty() || id == QLatin1String(".") || id == QLatin1String(".."))
        return {};
    if (const QFileInfo file(folder.filePath(id)); file.isFile())
        return file.absoluteFilePath();
    for (qsizetype dash = id.indexOf(u'-'); dash >= 0; dash = id.indexOf(u'-', dash + 1)) {
        const QString sub = id.left(dash);
        if (sub.isEmpty() || sub == QLatin1String(".") || sub == QLatin1String("..") || !QFileInfo(folder.filePath(sub)).isDir())
            continue;
        if (const QString found = entryIn(QDir(folder.filePath(sub)), id.mid(dash + 1)); !found.isEmpty())
            return found;
    }
    return {};
}

}  // namespace

QString locate(const QString& id, const QStringList& applicationsFolders) {
    if (id.contains(u'/') || id.contains(u'\\'))
        return {};
    for (const QString& folder : applicationsFolders)
        if (const QString found = entryIn(QDir(folder), id); !found.isEmpty())
            return found;
    return {};
}

QStringList commandFor(const QString& entryPath, const QString& file) {
    const QHash<QString, QString> keys = mainGroup(entryPath);
    QStringList command;
    bool fileGiven = false;
    for (const QString& argument : split(keys.value(QStringLiteral("Exec")))) {
        if (argument == QLatin1String("%i")) {
            if (const QString icon = keys.value(QStringLiteral("Icon")); !icon.isEmpty())
                command << QStringLiteral("--icon") << icon;
            continue;
        }
        QString filled;
        bool dropped = false;
        for (qsizetype i = 0; i < argument.size(); ++i) {
            if (argument[i] != u'%' || i + 1 == argument.size()) {
                filled += argument[i];
                continue;
            }
            switch (argument[++i].unicode()) {
            case u'%': filled += u'%'; break;
            case u'f': case u'F': case u'u': case u'U':
                filled += file;
                fileGiven = true;
                break;
            case u'c': filled += keys.value(QStringLiteral("Name")); break;
            case u'k': filled += entryPath; break;
            default: dropped = true; break;  // a code of no use here, or one that is no longer used
            }
        }
        if (!(dropped && filled.isEmpty()))
            command << filled;
    }
    if (command.isEmpty())
        return {};
    if (!fileGiven)
        command << file;
    return command;
}

}  // namespace DesktopEntry
