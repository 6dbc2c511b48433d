#pragma once
#include "toolkit/App.h"
#include <QString>
#include <memory>

namespace settings {
class TfrmLineData;
class TfrmJunction;
class TfrmDocBox;
class TfrmAnnotate;
class TfrmBitmap;
} // namespace settings

namespace schematic {

// The five settings windows the records draw with, made hidden in start-up order (Line Data,
// Junction, Doc Box, Annotate, Bitmap), each loading its values from the settings file, and
// destroyed in reverse order. The viewer and the batch command's rendering both use them.
class SettingsWindows {
public:
    explicit SettingsWindows(const QString& settingsPath = tk::App::SettingsPath());
    ~SettingsWindows();
    SettingsWindows(const SettingsWindows&) = delete;
    SettingsWindows& operator=(const SettingsWindows&) = delete;

    std::unique_ptr<settings::TfrmLineData> frmLineData;
    std::unique_ptr<settings::TfrmJunction> frmJunction;
    std::unique_ptr<settings::TfrmDocBox> frmDocBox;
    std::unique_ptr<settings::TfrmAnnotate> frmAnnotate;
    std::unique_ptr<settings::TfrmBitmap> frmBitmap;
};

} // namespace schematic
