/*
 * Builds the five settings windows from one path. The destructor is defaulted here because
 * unique_ptr can only delete a complete type, and the window classes are complete in this file but
 * merely forward-declared in the header.
 */
#include "SettingsWindows.h"
#include "settings/AnnotateWin.h"
#include "settings/BitmapWin.h"
#include "settings/DocBoxWin.h"
#include "settings/JunctionWin.h"
#include "settings/LineDataWin.h"

namespace schematic {

SettingsWindows::SettingsWindows(const QString& settingsPath)
    : frmLineData(std::make_unique<settings::TfrmLineData>(settingsPath))
    , frmJunction(std::make_unique<settings::TfrmJunction>(settingsPath))
    , frmDocBox(std::make_unique<settings::TfrmDocBox>(settingsPath))
    , frmAnnotate(std::make_unique<settings::TfrmAnnotate>(settingsPath))
    , frmBitmap(std::make_unique<settings::TfrmBitmap>(settingsPath))
{
}

// Members go in reverse order of their making.
SettingsWindows::~SettingsWindows() = default;

} // namespace schematic
