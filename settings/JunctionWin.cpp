/*
 * Edits the diameter and colour of junctions and answers the drawing code's queries straight from
 * the controls. The up-down holds the diameter and the colour frame the selected colour, so
 * unsaved changes already take effect. Loading and saving pass one settings file object to the
 * colour frame for its table, then handle this window's own two values. Opening the window loads
 * the settings once the controls exist.
 */
#include "JunctionWin.h"
#include "FormLook.h"
#include "MainWindowLink.h"
#include "ColourFrame.h"
#include "UpDown.h"
#include "toolkit/IniFile.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace settings {

namespace {
constexpr QSize kDesignedSize(260, 215);
constexpr QRect kDiameterEdit(96, 16, 41, tk::kEditHeight);
constexpr QRect kDiameterUpDown(137, 16, 16, tk::kEditHeight);
constexpr int kMinDiameter = 0;     // range of the up-down
// The up-down is built with these limits.
constexpr int kMaxDiameter = 100;
constexpr int kDesignedDiameter = 4; // replaced by the settings file's value at creation
constexpr int kDefaultDiameter = 3;  // when the settings file has none
constexpr QRect kColourGroup(8, 48, 145, 125);
constexpr QPoint kColourFrame(10, 26);
constexpr int kControlsLeft = 168;
const QString kSection = QStringLiteral("Junction Data");
const QString kDiameterKey = QStringLiteral("Diameter");
const QString kColourKey = QStringLiteral("Colour");
} // namespace

TfrmJunction::TfrmJunction(QString settingsPath)
    : SettingsForm(std::move(settingsPath), QStringLiteral("Junction Settings"), kDesignedSize,
                   TitleButtons::SystemMenuOnly)
{
    setObjectName(QStringLiteral("frmJunction"));
    Label1 = tk::MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Diameter"), {8, 16});
    // Created before the up-down, which takes the edit as its partner.
    efDiameter = new QLineEdit(QString::number(kDesignedDiameter), this);
    efDiameter->setObjectName(QStringLiteral("efDiameter"));
    efDiameter->setGeometry(kDiameterEdit);
    udDiameter = new UpDown(efDiameter, kMinDiameter, kMaxDiameter, kDesignedDiameter, this);
    udDiameter->setObjectName(QStringLiteral("udDiameter"));
    udDiameter->setGeometry(kDiameterUpDown);
    gbColour = tk::MakeGroupBox(this, QStringLiteral("gbColour"), QStringLiteral("Colour"), kColourGroup);
    fraColour1 = new TfraColour(mSettingsPath, gbColour);
    fraColour1->setObjectName(QStringLiteral("fraColour1"));
    // Moves without resizing: the 127 x 95 frame ends at 137 and 121, inside the 145 x 125 group
    // box.
    fraColour1->move(kColourFrame);
    cbVisible = tk::MakeCheckBox(this, QStringLiteral("cbVisible"), QStringLiteral("Visible"), {kControlsLeft, 24}, true);
    btnLoad = tk::MakeButton(this, QStringLiteral("btnLoad"), QStringLiteral("&Load"), {kControlsLeft, 64});
    btnSave = tk::MakeButton(this, QStringLiteral("btnSave"), QStringLiteral("Sa&ve"), {kControlsLeft, 104});
    btnQuit = tk::MakeButton(this, QStringLiteral("btnQuit"), QStringLiteral("&Close"), {kControlsLeft, 144});
    // Connected after the edit has its designed text, so that text causes no repaint; a change
    // made by LoadSettings below does.
    connect(efDiameter, &QLineEdit::textChanged, this, &TfrmJunction::efDiameterChange);
    connect(cbVisible, &QCheckBox::toggled, this, &TfrmJunction::cbVisibleClick);
    connect(btnLoad, &QPushButton::clicked, this, &TfrmJunction::btnLoadClick);
    connect(btnSave, &QPushButton::clicked, this, &TfrmJunction::btnSaveClick);
    connect(btnQuit, &QPushButton::clicked, this, &TfrmJunction::btnQuitClick);

    LoadSettings();
    // Set only after loading, so queries through the pointer do not meet the designed diameter.
    records::frmJunction = this;
}

TfrmJunction::~TfrmJunction()
{
    // Leaves the pointer alone when a newer window has replaced it.
    if (records::frmJunction == this)
        records::frmJunction = nullptr;
}

int TfrmJunction::GetDiameter() const
{
    // Taken from the up-down and not parsed from the edit's text.
    return udDiameter->Position();
}

tk::Colour TfrmJunction::GetJunctionColour() const
{
    return fraColour1->GetColour();
}

void TfrmJunction::LoadSettings()
{
    ReadSettings(tk::IniFile(mSettingsPath));
}

void TfrmJunction::ReadSettings(const tk::IniFile& ini)
{
    // The table comes first, because SetColour below searches it for the cell to mark. It is
    // shared, so this also reloads the swatches of other colour frames.
    fraColour1->ReadColours(ini);
    udDiameter->SetPosition(ini.ReadInteger(kSection, kDiameterKey, kDefaultDiameter));
    // The current colour is the default, so a file without the key leaves the selection as it is.
    const int colour = ini.ReadInteger(kSection, kColourKey, static_cast<int>(fraColour1->GetColour()));
    // Selects the colour even when no swatch has it; the grid's current cell then stays put.
    fraColour1->SetColour(static_cast<tk::Colour>(colour));
}

void TfrmJunction::SaveSettings()
{
    tk::IniFile ini(mSettingsPath);
    WriteSettings(ini);
}

void TfrmJunction::WriteSettings(tk::IniFile& ini)
{
    // Saving here stores the whole shared colour table, not just the selected colour.
    fraColour1->WriteColours(ini);
    ini.WriteInteger(kSection, kDiameterKey, udDiameter->Position());
    // Stored as a plain integer, unlike the swatches' "0x" text, and read back with the same cast.
    ini.WriteInteger(kSection, kColourKey, static_cast<int>(fraColour1->GetColour()));
}

void TfrmJunction::efDiameterChange()
{
    RepaintMainWindow();
}

void TfrmJunction::btnLoadClick()
{
    LoadSettings();
    // Needed besides efDiameterChange, which runs only when the diameter text changes; a load may
    // alter just the colour.
    RepaintMainWindow();
}

void TfrmJunction::btnSaveClick()
{
    SaveSettings();
}

} // namespace settings
