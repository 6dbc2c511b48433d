/*
 * Forwards each message unchanged to the dialog service's ShowMessage.
 */
#include "MessageSink.h"
#include "toolkit/Services.h"

namespace core {

void DialogMessageSink::Message(const QString& text) { tk::Services().ShowMessage(text); }

} // namespace core
