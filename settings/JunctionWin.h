#pragma once
#include "SettingsForm.h"
#include "records/DrawSettings.h"
#include "toolkit/App.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tk {
class IniFile;
}

namespace settings {

class TfraColour;
class UpDown;

// "Junction Settings": the diameter and colour of junction dots, kept in the settings file's
// section "Junction Data". Reached by the drawing code through records::frmJunction.
class TfrmJunction : public SettingsForm, public records::JunctionQuery {
    Q_OBJECT
public:
    explicit TfrmJunction(QString settingsPath = tk::App::SettingsPath());
    ~TfrmJunction() override;

    QLabel* Label1;
    QLineEdit* efDiameter;
    UpDown* udDiameter;
    QGroupBox* gbColour;
    TfraColour* fraColour1;
    QCheckBox* cbVisible;
    QPushButton* btnLoad;
    QPushButton* btnSave;
    QPushButton* btnQuit;

    int GetDiameter() const override;
    tk::Colour GetJunctionColour() const override;

    void LoadSettings();
    void ReadSettings(const tk::IniFile& ini);
    void SaveSettings();
    void WriteSettings(tk::IniFile& ini);

public slots:
    void efDiameterChange();
    void btnLoadClick();
    void btnSaveClick();
};

} // namespace settings
