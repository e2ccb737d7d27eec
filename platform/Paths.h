#pragma once
#include <QString>
#include <Qt>

// Where the program reads its data and writes its working files. Every routine takes a
// Paths, so tests run in a temporary folder.
struct Paths {
    QString programDir;  // the executable's folder: holds Template/ and the help files
    QString workBase;    // holds "tempfiles", "personfile" and the working companion files

    // The executable's folder; the work base is that folder when writable, else the
    // per-user data folder.
    static Paths detect();
    // The per-user data folder (not made here).
    static QString perUserFolder();
    // Both in one folder (tests).
    static Paths at(const QString& folder);

    QString templateDir() const;                       // <programDir>/Template
    QString templateFile(const QString& name) const;   // <programDir>/Template/<name>
    QString programFile(const QString& name) const;    // <programDir>/<name>
    QString tempFilesDir() const;                      // <workBase>/tempfiles
    QString personFileDir() const;                     // <workBase>/personfile
    QString workTemplateDir() const;                   // <workBase>/Template (working copies)
};

// How the platform compares file names: Windows ignores letter case.
constexpr Qt::CaseSensitivity fileNameCase() {
#ifdef Q_OS_WIN
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}
