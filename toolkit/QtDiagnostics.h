#pragma once

namespace tk {

// Keeps Qt's own debug, info and warning lines (such as a missing XDG_RUNTIME_DIR) off standard
// error, which then carries the program's own messages only; QT_LOGGING_RULES can turn them on
// again. For the command-line programs, before their application object exists.
void QuietQtDiagnostics();

} // namespace tk
