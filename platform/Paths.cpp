/*
 * Settles the program folder and the work base once, in detect or at; the other members only join
 * names onto these two and touch no disk. The application object must exist before detect, which
 * asks it for the executable's folder.
 */
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool isWritableFolder(const QString& dir) {
    // Making a real file answers for the folder as it is now, whatever its permission flags say;
    // the probe is removed again at once.
    QFile probe(QDir(dir).filePath(QStringLiteral(".write-probe")));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}

}  // namespace

Paths Paths::detect() {
    Paths p;
    p.programDir = QCoreApplication::applicationDirPath();
    p.workBase = isWritableFolder(p.programDir) ? p.programDir : perUserFolder();
    // Qt only names the per-user folder, which may not exist yet.
    QDir().mkpath(p.workBase);
    return p;
}

QString Paths::perUserFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation); }

Paths Paths::at(const QString& folder) { return Paths{folder, folder}; }

QString Paths::templateDir() const { return QDir(programDir).filePath(QStringLiteral("Template")); }
QString Paths::templateFile(const QString& name) const { return QDir(templateDir()).filePath(name); }
QString Paths::programFile(const QString& name) const { return QDir(programDir).filePath(name); }
QString Paths::tempFilesDir() const { return QDir(workBase).filePath(QStringLiteral("tempfiles")); }
QString Paths::personFileDir() const { return QDir(workBase).filePath(QStringLiteral("personfile")); }
QString Paths::workTemplateDir() const { return QDir(workBase).filePath(QStringLiteral("Template")); }
