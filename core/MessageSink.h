#pragma once
#include <QString>

namespace core {

// Where the loader sends the messages the user must see; the windows show them in a message
// box, the batch command prints them.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void Message(const QString& text) = 0;
};

// Shows each message in the plain modal message box of the dialog service.
class DialogMessageSink : public MessageSink {
public:
    void Message(const QString& text) override;
};

} // namespace core
