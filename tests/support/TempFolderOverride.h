#pragma once
// Points the system's temporary folder (TMPDIR, which QDir::temp() reads each time) at a folder
// of the test's own while it lives, so that what the program keeps or sweeps there is the test's
// alone: test programs running beside it share the machine's temporary folder.
#include <QByteArray>
#include <QDir>
#include <QString>
#include <QtGlobal>
#include <optional>

// An environment variable set to a value while it lives, then given back what it was (or unset).
class EnvironmentOverride {
public:
    EnvironmentOverride(const char* name, const QByteArray& value)
        : name_(name), before_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt) {
        qputenv(name, value);
    }
    ~EnvironmentOverride() {
        if (before_)
            qputenv(name_, *before_);
        else
            qunsetenv(name_);
    }
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    const char* name_;
    std::optional<QByteArray> before_;
};

// The folder, made when missing.
inline QString madeFolder(const QString& folder) {
    QDir().mkpath(folder);
    return folder;
}

class TempFolderOverride : public EnvironmentOverride {
public:
    explicit TempFolderOverride(const QString& folder) : EnvironmentOverride("TMPDIR", folder.toLocal8Bit()) {}
};

// A folder "tmp" inside a test's work folder, made and set as the temporary folder while it
// lives: the edits' folders a test makes lie there, and a start of another test program would
// sweep the machine's.
class OwnTempFolder {
public:
    explicit OwnTempFolder(const QString& workFolder)
        : path(madeFolder(QDir(workFolder).filePath(QStringLiteral("tmp")))), override_(path) {}
    const QString path;

private:
    TempFolderOverride override_;
};

// The home folder (HOME) pointed at a folder of the test's own while it lives: what a word
// processor's "Save As" may have left there is the test's alone.
class OwnHomeFolder {
public:
    explicit OwnHomeFolder(const QString& folder) : path(madeFolder(folder)), home_("HOME", folder.toLocal8Bit()) {}
    const QString path;

private:
    EnvironmentOverride home_;
};
