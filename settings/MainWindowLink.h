#pragma once
#include "toolkit/Canvas.h"

namespace settings {

// What the settings windows ask of the viewer's main window. The viewer sets `mainWindow`;
// while it is null a repaint request does nothing and the current pen is the default pen.
class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;
    // Redraws the drawing so that changed settings show at once.
    virtual void Repaint() = 0;
    // Settings changed without asking for a repaint: the window's next paint shows them.
    virtual void SettingsChanged() = 0;
    // The current pen of the main window's own canvas.
    virtual tk::Pen CurrentPen() const = 0;
};

inline MainWindowLink* mainWindow = nullptr;

void RepaintMainWindow();
void NoteSettingsChanged();
tk::Pen MainWindowPen();

} // namespace settings
