#pragma once
#include <QString>

namespace tk {

// Where a job (loading a drawing, inserting a symbol) sends the messages the user must see;
// the windows show them in a message box (DialogMessageSink), the batch command prints them.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void Message(const QString& text) = 0;
};

} // namespace tk
