#pragma once
#include <QByteArray>
#include <QString>
#include <exception>

// The one exception type of the program: its text is the message the user sees.
class AppError : public std::exception {
public:
    explicit AppError(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString& message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// A file of the user's that cannot be read as what it should be (an archive that is no zip
// or is cut short, XML that does not parse): the file is damaged, which the messages say.
class DamagedFile : public AppError {
public:
    using AppError::AppError;
};
