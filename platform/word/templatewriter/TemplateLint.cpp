/*
 * Groups the document's bookmarks by name, so that a missing name shows as an empty list and a
 * repeated one as a longer list, then tests the groups against each rule and collects every
 * message instead of stopping at the first.
 */
#include "platform/word/templatewriter/TemplateLint.h"

#include "platform/word/package/Document.h"

#include <QHash>

namespace word {

QStringList lintTemplate(Document& document, const TemplateRules& rules) {
    QStringList problems;
    QHash<QString, QList<BookmarkInfo>> byName;
    for (const BookmarkInfo& b : document.bookmarks())
        byName[b.name].append(b);
    // Only the first failing test is reported for a name.
    for (const QString& name : rules.required) {
        const QList<BookmarkInfo> found = byName.value(name);
        if (found.isEmpty())
            problems.append(QStringLiteral("missing bookmark %1").arg(name));
        else if (found.size() > 1)
            problems.append(QStringLiteral("bookmark %1 exists %2 times").arg(name).arg(found.size()));
        else if (!found.first().collapsed)
            problems.append(QStringLiteral("bookmark %1 is not collapsed").arg(name));
    }
    // An absent name is passed over here; the loop above reports missing ones, for required names
    // only.
    for (const QString& name : rules.standAlone)
        if (byName.contains(name) && !byName.value(name).first().standsAlone)
            problems.append(QStringLiteral("bookmark %1 does not stand alone in its paragraph").arg(name));
    if (rules.nothingElse)
        for (auto it = byName.cbegin(); it != byName.cend(); ++it)
            if (!rules.required.contains(it.key()))
                problems.append(QStringLiteral("bookmark %1 is not used").arg(it.key()));
    return problems;
}

}  // namespace word
