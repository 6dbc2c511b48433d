#include "MainWindowLink.h"

namespace settings {

void RepaintMainWindow()
{
    if (mainWindow)
        mainWindow->Repaint();
}

tk::Pen MainWindowPen()
{
    return mainWindow ? mainWindow->CurrentPen() : tk::Pen{};
}

} // namespace settings
