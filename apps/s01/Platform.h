#pragma once

// How the batch command sets Qt up before the application object exists.
namespace s01 {

// Chooses Qt's offscreen platform unless QT_QPA_PLATFORM names one: the batch command opens no
// window and must run where there is no display.
void SelectOffscreenPlatform();

} // namespace s01
