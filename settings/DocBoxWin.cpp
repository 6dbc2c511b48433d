/*
 * Builds the window that edits text fonts and line pens, and answers the drawing code's queries
 * from its two frames. The frames hold the live values, so a query sees edits before they are
 * saved. Load rereads both frames from the settings file and Save writes both back.
 */
#include "DocBoxWin.h"
#include "FormLook.h"
#include "FontFrame.h"
#include "LineFrame.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

namespace settings {

namespace {
constexpr QSize kDesignedSize(708, 239);
constexpr QRect kFontFrame(0, 1, 130, 202);
constexpr int kFontGroupHeight = 202;
constexpr QRect kLineFrame(128, 1, 481, 203);
constexpr int kControlsLeft = 616;
const QString kFontSection = QStringLiteral("Font");
} // namespace

TfrmDocBox::TfrmDocBox(QString settingsPath)
    : SettingsForm(std::move(settingsPath), QStringLiteral("Doc Box Settings"), kDesignedSize,
                   TitleButtons::SystemMenuOnly)
{
    setObjectName(QStringLiteral("frmDocBox"));
    fraFont1 = new TfraFont(mSettingsPath, this);
    fraFont1->setObjectName(QStringLiteral("fraFont1"));
    fraFont1->setGeometry(kFontFrame);
    // The group box starts 201 high inside the font frame; this stretches it to the frame's 202
    // and keeps its width.
    fraFont1->gbFont->resize(fraFont1->gbFont->width(), kFontGroupHeight);
    fraLine1 = new TfraLine(mSettingsPath, TfraLine::WidthBox::ShowsOnly, this);
    fraLine1->setObjectName(QStringLiteral("fraLine1"));
    fraLine1->setGeometry(kLineFrame);
    cbVisible = tk::MakeCheckBox(this, QStringLiteral("cbVisible"), QStringLiteral("Visible"), {kControlsLeft, 16}, true);
    btnReload = tk::MakeButton(this, QStringLiteral("btnReload"), QStringLiteral("&Load"), {kControlsLeft, 80});
    btnSave = tk::MakeButton(this, QStringLiteral("btnSave"), QStringLiteral("Sa&ve"), {kControlsLeft, 120});
    btnQuit = tk::MakeButton(this, QStringLiteral("btnQuit"), QStringLiteral("&Close"), {kControlsLeft, 160});
    // Connected after the box gets its initial state, so building the window does not run
    // cbVisibleClick.
    connect(cbVisible, &QCheckBox::toggled, this, &TfrmDocBox::cbVisibleClick);
    connect(btnReload, &QPushButton::clicked, this, &TfrmDocBox::btnReloadClick);
    connect(btnSave, &QPushButton::clicked, this, &TfrmDocBox::btnSaveClick);
    connect(btnQuit, &QPushButton::clicked, this, &TfrmDocBox::btnQuitClick);

    // The section name must be set before fonts are loaded or saved, as it is part of every
    // lookup.
    fraFont1->SetSectionName(kFontSection);
    fraFont1->LoadFonts();
    fraLine1->LoadLines();
    // Published last, so that a query through this pointer finds both frames built and loaded.
    records::frmDocBox = this;
}

TfrmDocBox::~TfrmDocBox()
{
    // Another window may have taken the pointer since; only this window's own entry is cleared.
    if (records::frmDocBox == this)
        records::frmDocBox = nullptr;
}

tk::Pen TfrmDocBox::GetTypePen(int lineType) const
{
    return fraLine1->GetTypePen(lineType);
}

void TfrmDocBox::ApplyFont(tk::Font& font, int sizeIndex) const
{
    fraFont1->ApplySizeFont(font, sizeIndex);
}

void TfrmDocBox::btnReloadClick()
{
    // Replaces unsaved changes in both frames with the stored values.
    fraLine1->LoadLines();
    fraFont1->LoadFonts();
}

void TfrmDocBox::btnSaveClick()
{
    fraFont1->SaveFonts();
    fraLine1->SaveLines();
}

} // namespace settings
