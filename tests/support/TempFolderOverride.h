#pragma once
// Points the system's temporary folder (TMPDIR, which QDir::temp() reads each time) at a folder
// of the test's own while it lives, so that what the program keeps or sweeps there is the test's
// alone: test programs running beside it share the machine's temporary folder.
#include <QByteArray>
#include <QDir>
#include <QString>
#include <QtGlobal>
#include <optional>

class TempFolderOverride {
public:
    explicit TempFolderOverride(const QString& folder)
        : before_(qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt) {
        qputenv("TMPDIR", folder.toLocal8Bit());
    }
    ~TempFolderOverride() {
        if (before_)
            qputenv("TMPDIR", *before_);
        else
            qunsetenv("TMPDIR");
    }
    TempFolderOverride(const TempFolderOverride&) = delete;
    TempFolderOverride& operator=(const TempFolderOverride&) = delete;

private:
    std::optional<QByteArray> before_;
};

// A folder "tmp" inside a test's work folder, made and set as the temporary folder while it
// lives: the edits' folders a test makes lie there, and a start of another test program would
// sweep the machine's.
class OwnTempFolder {
public:
    explicit OwnTempFolder(const QString& workFolder)
        : path(made(QDir(workFolder).filePath(QStringLiteral("tmp")))), override_(path) {}
    const QString path;

private:
    static QString made(const QString& folder) {
        QDir().mkpath(folder);
        return folder;
    }
    TempFolderOverride override_;
};
