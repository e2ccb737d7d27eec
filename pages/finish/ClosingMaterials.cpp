#include "pages/finish/ClosingMaterials.h"

namespace finishpage {

QString joinMaterials(const QStringList& names, const MaterialTicks& ticks, const QString& other) {
    QString list;
    for (qsizetype i = 0; i < names.size() && i < ticks.fixed.size(); ++i)
        if (ticks.fixed[i])
            list += names[i] + u' ';
    if (ticks.other)
        list += other;
    return list;
}

MaterialTicks splitMaterials(const QStringList& names, const QString& filelist, const QString& other) {
    MaterialTicks ticks;
    ticks.other = !other.isEmpty() && filelist.endsWith(other);
    const QString named = ticks.other ? filelist.left(filelist.size() - other.size()) : filelist;
    // Every word but the last is followed by a blank; the last one is not.
    QStringList words = named.split(u' ');
    words.removeLast();
    for (const QString& name : names)
        ticks.fixed << words.contains(name);
    return ticks;
}

}  // namespace finishpage
