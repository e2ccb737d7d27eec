/*
 * Builds the stored list from ticks and texts, and takes one apart into ticks and a remainder that
 * joining writes back.
 */
#include "pages/finish/ClosingMaterials.h"

namespace finishpage {

QString joinMaterials(const QStringList& names, const MaterialTicks& ticks, const QString& unnamed,
                      const QString& other) {
    QString list;
    for (qsizetype i = 0; i < names.size() && i < ticks.fixed.size(); ++i)
        if (ticks.fixed[i])
            list += names[i] + u' ';
    list += unnamed;
    if (ticks.other) {
        if (!unnamed.isEmpty() && !unnamed.endsWith(u' '))
            list += u' ';
        list += other;
    }
    return list;
}

StoredMaterials splitMaterials(const QStringList& names, const QString& filelist, const QString& other) {
    StoredMaterials stored;
    // The tick depends on this text alone, even when the list does not end with it.
    stored.ticks.other = !other.isEmpty();
    const bool endsWithOther = !other.isEmpty() && filelist.endsWith(other);
    const QString named = endsWithOther ? filelist.left(filelist.size() - other.size()) : filelist;
    // Every word but the last is followed by a blank; the last one is not.
    const QStringList words = named.split(u' ');
    for (const QString& name : names)
        stored.ticks.fixed << words.mid(0, words.size() - 1).contains(name);
    // With names A and B, "A x B" ticks A and leaves "x B": the last word has no blank after it,
    // so B stays text. A list ending in a blank has an empty last word, which adds nothing.
    for (qsizetype i = 0; i < words.size(); ++i) {
        const bool last = i == words.size() - 1;
        if (!last && names.contains(words[i]))
            continue;
        stored.unnamed += words[i];
        if (!last)
            stored.unnamed += u' ';
    }
    return stored;
}

}  // namespace finishpage
