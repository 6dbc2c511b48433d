/*
 * Builds the window for annotation fonts and visibility and answers the drawing code from its live
 * controls. The constructor makes and connects the controls, loads the fonts and then publishes
 * the form through records::frmAnnotate; the destructor withdraws it. ApplyFont, Load and Save all
 * go through fraFont1, which works on the settings section "Font".
 */
#include "AnnotateWin.h"
#include "FormLook.h"
#include "FontFrame.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

namespace settings {

namespace {
constexpr QSize kDesignedSize(241, 236);
constexpr QRect kFontFrame(0, 0, 130, 202);
constexpr int kFontGroupHeight = 202;
constexpr int kControlsLeft = 144;
const QString kFontSection = QStringLiteral("Font");
} // namespace

TfrmAnnotate::TfrmAnnotate(QString settingsPath)
    : SettingsForm(std::move(settingsPath), QStringLiteral("Annotate settings"), kDesignedSize,
                   TitleButtons::SystemMenuOnly)
{
    setObjectName(QStringLiteral("frmAnnotate"));
    // Uses the member because the parameter has been moved from by now.
    fraFont1 = new TfraFont(mSettingsPath, this);
    fraFont1->setObjectName(QStringLiteral("fraFont1"));
    fraFont1->setGeometry(kFontFrame);
    fraFont1->gbFont->resize(fraFont1->gbFont->width(), kFontGroupHeight);
    cbVisible = tk::MakeCheckBox(this, QStringLiteral("cbVisible"), QStringLiteral("Visible"), {kControlsLeft, 16}, true);
    btnLoad = tk::MakeButton(this, QStringLiteral("btnLoad"), QStringLiteral("&Load"), {kControlsLeft, 80});
    btnSave = tk::MakeButton(this, QStringLiteral("btnSave"), QStringLiteral("Sa&ve"), {kControlsLeft, 120});
    btnQuit = tk::MakeButton(this, QStringLiteral("btnQuit"), QStringLiteral("&Close"), {kControlsLeft, 160});
    connect(cbVisible, &QCheckBox::toggled, this, &TfrmAnnotate::cbVisibleClick);
    connect(btnLoad, &QPushButton::clicked, this, &TfrmAnnotate::btnLoadClick);
    connect(btnSave, &QPushButton::clicked, this, &TfrmAnnotate::btnSaveClick);
    connect(btnQuit, &QPushButton::clicked, this, &TfrmAnnotate::btnQuitClick);

    // The section must be named before LoadFonts reads it. Registering comes last, because
    // IsVisible and ApplyFont need the check box and the frame.
    fraFont1->SetSectionName(kFontSection);
    fraFont1->LoadFonts();
    records::frmAnnotate = this;
}

TfrmAnnotate::~TfrmAnnotate()
{
    // Another form may have registered itself since, and its pointer must survive the end of this
    // one.
    if (records::frmAnnotate == this)
        records::frmAnnotate = nullptr;
}

bool TfrmAnnotate::IsVisible() const
{
    return cbVisible->isChecked();
}

void TfrmAnnotate::ApplyFont(tk::Font& font, int sizeIndex) const
{
    fraFont1->ApplySizeFont(font, sizeIndex);
}

void TfrmAnnotate::btnLoadClick()
{
    fraFont1->LoadFonts();
}

void TfrmAnnotate::btnSaveClick()
{
    // Stores the fonts only; the Visible tick is not passed on.
    fraFont1->SaveFonts();
}

} // namespace settings
