#pragma once

namespace tk {

// Keeps Qt's own debug, info and warning lines (such as a missing XDG_RUNTIME_DIR) off standard
// error, which then carries the program's own messages only; QT_LOGGING_RULES can turn them on
// again. For the command-line programs, before their application object exists.
void QuietQtDiagnostics();

// Chooses Qt's offscreen platform unless QT_QPA_PLATFORM names one, for the command-line
// programs that open no window and must run where there is no display.
void SelectOffscreenPlatform();

} // namespace tk
