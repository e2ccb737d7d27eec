#pragma once
#include <QList>
#include <QString>

// Files of the work folder that a save is about to write, put back as they were unless the
// save keeps them: a failed save leaves the work folder exactly as it found it.
class RestorableFiles {
public:
    RestorableFiles() = default;
    RestorableFiles(const RestorableFiles&) = delete;
    RestorableFiles& operator=(const RestorableFiles&) = delete;
    // Puts back every file remembered, unless kept.
    ~RestorableFiles();

    // Called before path is written: a file there is set aside (renamed, not copied); none
    // there is removed again on failure. A file that cannot be set aside is left to the write.
    void remember(const QString& path);
    // The save succeeded: the files set aside go.
    void keep();

private:
    struct Before {
        QString path;
        QString aside;  // "" when there was no file
    };
    QList<Before> files_;
    bool kept_ = false;
};
