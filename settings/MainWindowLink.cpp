/*
 * Passes the settings windows' requests on to the main window, with a fallback while mainWindow is
 * null.
 */
#include "MainWindowLink.h"

namespace settings {

void RepaintMainWindow()
{
    if (mainWindow)
        mainWindow->Repaint();
}

void NoteSettingsChanged()
{
    if (mainWindow)
        mainWindow->SettingsChanged();
}

tk::Pen MainWindowPen()
{
    return mainWindow ? mainWindow->CurrentPen() : tk::Pen{};
}

} // namespace settings
