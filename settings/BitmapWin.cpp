/*
 * Builds the window that decides which parts of a bitmap symbol are drawn and in which fonts, and
 * answers the drawing code from its own controls. Designation and value take their fonts from
 * TfraFont frames, while each pin font lives in the Font of its dialog object, which therefore
 * holds state even when the dialog is closed. The constructor builds the controls with designed
 * fonts, lays the stored settings over them and registers the form in records::frmBitmap. Later a
 * pin tick, a frame selection or an accepted pin font asks the main window to repaint.
 */
#include "BitmapWin.h"
#include "FontText.h"
#include "FormLook.h"
#include "MainWindowLink.h"
#include "ColourFrame.h"
#include "FontFrame.h"
#include "toolkit/IniFile.h"
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace settings {

namespace {

constexpr QSize kDesignedSize(548, 275);
constexpr QRect kDesigFrame(0, 0, 130, 241);
constexpr QRect kValueFrame(128, 0, 130, 241);
constexpr QRect kPinStrGroup(256, 0, 129, 121);
constexpr QRect kPinNumGroup(256, 120, 129, 121);
constexpr QPoint kPinFontButton(24, 24);
constexpr QPoint kPinLabel(16, 56);
// This centres the label in its group: 16 pixels on the left, 97 for the label and 16 on the right
// make up the group's 129.
constexpr int kPinLabelWidth = 97;
constexpr QPoint kPinVisible(24, 88);
constexpr QRect kBitmapGroup(384, 0, 153, 137);
constexpr QRect kColourFrame(14, 20, 120, 88);
constexpr QPoint kMasterVisible(32, 112);
constexpr int kButtonsLeft = 416;

const QString kSection = QStringLiteral("Bitmap");
const QString kPinStringKey = QStringLiteral("Pin String");
const QString kPinNumberKey = QStringLiteral("Pin Number");
const QString kDesigFontKey = QStringLiteral("Desig Font");
const QString kValueFontKey = QStringLiteral("Value Font");
const QString kFontSection = QStringLiteral("Font");
constexpr int kDefaultSizeIndex = 3; // "Size 4" for designations and values

// A pin font as designed: its name and its character height in pixels, in the window text colour.
tk::Font DesignedPinFont(const QString& name, int pixels)
{
    tk::Font font;
    font.name = name;
    font.size = PointsFromPixels(pixels);
    font.colour = tk::clWindowText;
    return font;
}

// The sample label shows its caption in `font`, centred, as high as the font needs.
void ShowSampleFont(QLabel* label, const tk::Font& font)
{
    // The font goes on first, since the height is measured from the label's own font. The width
    // stays fixed, so the centred text keeps its place whichever font is chosen.
    tk::ApplyFormFont(*label, font, tk::DisabledText::Greyed);
    label->resize(kPinLabelWidth, QFontMetrics(label->font()).height());
}

QLabel* MakeSampleLabel(QWidget* parent, const QString& name, const tk::Font& font)
{
    auto* label = new QLabel(name, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->move(kPinLabel);
    ShowSampleFont(label, font);
    return label;
}

TfraFont* MakeSizeFrame(QWidget* parent, const QString& settingsPath, const QString& name, const QString& caption,
                        const QRect& geometry)
{
    auto* frame = new TfraFont(settingsPath, parent);
    frame->setObjectName(name);
    frame->setGeometry(geometry);
    frame->gbFont->setTitle(caption);
    // The inner group box keeps its width but takes the frame's full height, so that it also
    // encloses the Visible box placed near the bottom.
    frame->gbFont->resize(frame->gbFont->width(), geometry.height());
    return frame;
}

} // namespace

// The order matters: the dialogs hold the designed fonts before the labels show them, and the
// labels exist before LoadPinFont updates them. Signals are connected after the boxes have their
// initial ticks, so setting those causes no repaint.
TfrmBitmap::TfrmBitmap(QString settingsPath)
    : SettingsForm(std::move(settingsPath), QStringLiteral("Bitmap Settings"), kDesignedSize, TitleButtons::All)
    , dlgPinStr(DesignedPinFont(QStringLiteral("MS Sans Serif"), 11))
    , dlgPinNum(DesignedPinFont(QStringLiteral("Small Fonts"), 8))
{
    setObjectName(QStringLiteral("frmBitmap"));
    fraFontDesig = MakeSizeFrame(this, mSettingsPath, QStringLiteral("fraFontDesig"), QStringLiteral("Designation"),
                                 kDesigFrame);
    fraFontValue = MakeSizeFrame(this, mSettingsPath, QStringLiteral("fraFontValue"), QStringLiteral("Value"),
                                 kValueFrame);
    // These two boxes belong to the form but lie over the frames, each 24 pixels in from its
    // frame's left edge (152 - 128 = 24). Being created after the frames puts them in front; made
    // earlier, they would be covered.
    cbDesig = tk::MakeCheckBox(this, QStringLiteral("cbDesig"), QStringLiteral("&Visible"), {24, 208}, true);
    cbValue = tk::MakeCheckBox(this, QStringLiteral("cbValue"), QStringLiteral("&Visible"), {152, 208}, true);

    gbPinStr = tk::MakeGroupBox(this, QStringLiteral("gbPinStr"), QStringLiteral("Pin String"), kPinStrGroup);
    btnStrFon = tk::MakeButton(gbPinStr, QStringLiteral("btnStrFon"), QStringLiteral("Font"), kPinFontButton);
    lbPinStr = MakeSampleLabel(gbPinStr, QStringLiteral("lbPinStr"), dlgPinStr.Font);
    cbPinStr = tk::MakeCheckBox(gbPinStr, QStringLiteral("cbPinStr"), QStringLiteral("Visible"), kPinVisible, true);

    gbPinNum = tk::MakeGroupBox(this, QStringLiteral("gbPinNum"), QStringLiteral("Pin Number"), kPinNumGroup);
    btnNumFon = tk::MakeButton(gbPinNum, QStringLiteral("btnNumFon"), QStringLiteral("Font"), kPinFontButton);
    lbPinNum = MakeSampleLabel(gbPinNum, QStringLiteral("lbPinNum"), dlgPinNum.Font);
    cbPinNum = tk::MakeCheckBox(gbPinNum, QStringLiteral("cbPinNum"), QStringLiteral("Visible"), kPinVisible, true);

    gbBitmap = tk::MakeGroupBox(this, QStringLiteral("gbBitmap"), QStringLiteral("Bitmap"), kBitmapGroup);
    fraBmpColour = new TfraColour(mSettingsPath, gbBitmap);
    fraBmpColour->setObjectName(QStringLiteral("fraBmpColour"));
    fraBmpColour->setGeometry(kColourFrame);
    cbMaster = tk::MakeCheckBox(gbBitmap, QStringLiteral("cbMaster"), QStringLiteral("&Visible"), kMasterVisible, true);

    btnLoad = tk::MakeButton(this, QStringLiteral("btnLoad"), QStringLiteral("&Load"), {kButtonsLeft, 144});
    btnSave = tk::MakeButton(this, QStringLiteral("btnSave"), QStringLiteral("&Save"), {kButtonsLeft, 176});
    btnQuit = tk::MakeButton(this, QStringLiteral("btnQuit"), QStringLiteral("&Close"), {kButtonsLeft, 208});

    for (QCheckBox* box : {cbMaster, cbDesig, cbValue})
        connect(box, &QCheckBox::toggled, this, &TfrmBitmap::cbVisibleClick);
    connect(cbPinNum, &QCheckBox::toggled, this, &TfrmBitmap::cbPinNumClick);
    connect(cbPinStr, &QCheckBox::toggled, this, &TfrmBitmap::cbPinStrClick);
    connect(btnStrFon, &QPushButton::clicked, this, &TfrmBitmap::btnStrFonClick);
    connect(btnNumFon, &QPushButton::clicked, this, &TfrmBitmap::btnNumFonClick);
    connect(btnSave, &QPushButton::clicked, this, &TfrmBitmap::btnSaveClick);
    connect(btnLoad, &QPushButton::clicked, this, &TfrmBitmap::btnLoadClick);
    connect(btnQuit, &QPushButton::clicked, this, &TfrmBitmap::btnQuitClick);

    const tk::IniFile ini(mSettingsPath);
    fraFontDesig->SetSectionName(kFontSection);
    fraFontValue->SetSectionName(kFontSection);
    // A stored pin font replaces the designed one; without a usable entry the designed font stays.
    LoadPinFont(ini, dlgPinNum, lbPinNum, kPinNumberKey);
    LoadPinFont(ini, dlgPinStr, lbPinStr, kPinStringKey);
    for (TfraFont* frame : {fraFontDesig, fraFontValue})
        frame->OnSelect = [](TfraFont*) { RepaintMainWindow(); };
    // For these two the file holds an index into the frame's sizes, not a font. A missing key
    // gives index 3.
    fraFontDesig->SetItemIndex(ini.ReadInteger(kSection, kDesigFontKey, kDefaultSizeIndex));
    fraFontValue->SetItemIndex(ini.ReadInteger(kSection, kValueFontKey, kDefaultSizeIndex));
    // Registered last, so that drawing code following the pointer finds the controls and fonts in
    // place.
    records::frmBitmap = this;
}

TfrmBitmap::~TfrmBitmap()
{
    // Clears the pointer only while it still names this form; another TfrmBitmap may have taken
    // its place.
    if (records::frmBitmap == this)
        records::frmBitmap = nullptr;
}

// No copies of the ticks are kept: each answer is read from its box, so a change counts from the
// next question on.
bool TfrmBitmap::MasterVisible() const { return cbMaster->isChecked(); }
bool TfrmBitmap::DesigVisible() const { return cbDesig->isChecked(); }
bool TfrmBitmap::ValueVisible() const { return cbValue->isChecked(); }
bool TfrmBitmap::PinNumVisible() const { return cbPinNum->isChecked(); }
bool TfrmBitmap::PinStrVisible() const { return cbPinStr->isChecked(); }
tk::Font TfrmBitmap::DesigFont() const { return fraFontDesig->Font(); }
tk::Font TfrmBitmap::ValueFont() const { return fraFontValue->Font(); }
tk::Font TfrmBitmap::PinNumFont() const { return dlgPinNum.Font; }
tk::Font TfrmBitmap::PinStrFont() const { return dlgPinStr.Font; }

// Both checks come before the first change, so the dialog's font and its sample label cannot drift
// apart.
void TfrmBitmap::LoadPinFont(const tk::IniFile& ini, FontDialog& dialog, QLabel* label, const QString& key)
{
    if (!ini.ValueExists(kSection, key))
        return;
    const StoredFont stored = ParseFontText(ini.ReadString(kSection, key, QString()));
    if (!stored.size)
        return;
    ApplyStoredFont(stored, dialog.Font);
    ShowSampleFont(label, dialog.Font);
}

// FontText writes what ParseFontText reads back in LoadPinFont, so the two formats must stay
// matched.
void TfrmBitmap::SavePinFont(const FontDialog& dialog, const QString& key)
{
    tk::IniFile ini(mSettingsPath);
    ini.WriteString(kSection, key, FontText(dialog.Font));
}

void TfrmBitmap::ChoosePinFont(FontDialog& dialog, QLabel* label, const QString& key)
{
    // A cancelled dialog leaves the label, the settings file and the view untouched.
    if (!dialog.Execute())
        return;
    ShowSampleFont(label, dialog.Font);
    SavePinFont(dialog, key);
    RepaintMainWindow();
}

void TfrmBitmap::btnStrFonClick()
{
    ChoosePinFont(dlgPinStr, lbPinStr, kPinStringKey);
}

void TfrmBitmap::btnNumFonClick()
{
    ChoosePinFont(dlgPinNum, lbPinNum, kPinNumberKey);
}

void TfrmBitmap::cbPinNumClick()
{
    RepaintMainWindow();
}

void TfrmBitmap::cbPinStrClick()
{
    RepaintMainWindow();
}

// The pin fonts are left out because ChoosePinFont stores them at the moment they are chosen.
void TfrmBitmap::btnSaveClick()
{
    fraFontDesig->SaveFonts();
    fraFontValue->SaveFonts();
}

// Rereads the two size frames only; pin fonts and ticks keep their current state.
void TfrmBitmap::btnLoadClick()
{
    fraFontDesig->LoadFonts();
    fraFontValue->LoadFonts();
}

} // namespace settings
