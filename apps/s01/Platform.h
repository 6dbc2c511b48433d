#pragma once

// How the batch command sets Qt up before the application object exists.
namespace s01 {

// Chooses Qt's offscreen platform unless QT_QPA_PLATFORM names one: the batch command opens no
// window and must run where there is no display.
void SelectOffscreenPlatform();

// Keeps Qt's own debug, info and warning lines (such as a missing XDG_RUNTIME_DIR) off standard
// error, which carries the jobs' messages only; QT_LOGGING_RULES can turn them on again.
void QuietQtDiagnostics();

} // namespace s01
