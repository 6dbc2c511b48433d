#pragma once
#include <QString>
#include <stdexcept>

namespace tk {

// A toolkit failure: the operation ends and the general error display shows the message.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()), mMessage(message) {}
    const QString& Message() const { return mMessage; }

private:
    QString mMessage;
};

// A file that cannot be opened, created, read or written.
class FileError : public Error { using Error::Error; };
// A file that is not a picture the toolkit can load.
class PictureError : public Error { using Error::Error; };
// A text that cannot be converted (a number, a list index).
class ConvertError : public Error { using Error::Error; };

// The general error display: shows the message of the toolkit error in flight through the
// dialog service, or an error with an empty message for anything else thrown. Call only
// inside a catch block.
void ShowCurrentException();

// Runs an event handler; an exception that escapes it is shown by the general error display.
template <class Handler>
void Guarded(Handler&& handler)
{
    try {
        handler();
    } catch (...) {
        ShowCurrentException();
    }
}

} // namespace tk
