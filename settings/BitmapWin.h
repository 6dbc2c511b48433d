#pragma once
#include "CommonDialogs.h"
#include "SettingsForm.h"
#include "records/DrawSettings.h"
#include "toolkit/App.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tk {
class IniFile;
}

namespace settings {

class TfraColour;
class TfraFont;

// "Bitmap Settings": what bitmap symbols show (whole symbol, designation, value, pin numbers,
// pin names) and in which fonts. Pin fonts live in the settings file's section "Bitmap".
// Reached by the drawing code through records::frmBitmap.
class TfrmBitmap : public SettingsForm, public records::BitmapQuery {
    Q_OBJECT
public:
    explicit TfrmBitmap(QString settingsPath = tk::App::SettingsPath());
    ~TfrmBitmap() override;

    TfraFont* fraFontDesig;
    TfraFont* fraFontValue;
    QCheckBox* cbDesig;
    QCheckBox* cbValue;
    QGroupBox* gbPinStr;
    QPushButton* btnStrFon;
    QLabel* lbPinStr;
    QCheckBox* cbPinStr;
    QGroupBox* gbPinNum;
    QPushButton* btnNumFon;
    QLabel* lbPinNum;
    QCheckBox* cbPinNum;
    QGroupBox* gbBitmap;
    TfraColour* fraBmpColour;
    QCheckBox* cbMaster;
    QPushButton* btnLoad;
    QPushButton* btnSave;
    QPushButton* btnQuit;
    FontDialog dlgPinStr;
    FontDialog dlgPinNum;

    bool MasterVisible() const override;
    bool DesigVisible() const override;
    bool ValueVisible() const override;
    bool PinNumVisible() const override;
    bool PinStrVisible() const override;
    tk::Font DesigFont() const override;
    tk::Font ValueFont() const override;
    tk::Font PinNumFont() const override;
    tk::Font PinStrFont() const override;

    // A stored pin font for `key` goes to the dialog and its sample label. A missing value
    // leaves both; so does a damaged one (no whole-number size), which must not stop the viewer.
    void LoadPinFont(const tk::IniFile& ini, FontDialog& dialog, QLabel* label, const QString& key);
    void SavePinFont(const FontDialog& dialog, const QString& key);

public slots:
    void btnStrFonClick();
    void btnNumFonClick();
    void cbPinNumClick();
    void cbPinStrClick();
    void btnSaveClick();
    void btnLoadClick();

private:
    // Runs the dialog; on OK the label shows its font, the font is stored and the view repaints.
    void ChoosePinFont(FontDialog& dialog, QLabel* label, const QString& key);
};

} // namespace settings
