/*
 * Builds the window that edits the line pens: a TfraLine on the left, a Visible box and buttons on
 * the right. Load and Save pass straight to the frame, which holds the pens and knows their
 * storage. The window registers itself in records::frmLineData for pen queries and withdraws when
 * destroyed.
 */
#include "LineDataWin.h"
#include "FormLook.h"
#include "LineFrame.h"
#include <QCheckBox>
#include <QPushButton>

namespace settings {

namespace {
constexpr QSize kDesignedSize(593, 238);
constexpr QPoint kLineFrame(0, 0);
constexpr int kControlsLeft = 496;
} // namespace

TfrmLineData::TfrmLineData(QString settingsPath)
    : SettingsForm(std::move(settingsPath), QStringLiteral("Line Data Settings"), kDesignedSize, TitleButtons::All)
{
    setObjectName(QStringLiteral("frmLineData"));
    fraLine1 = new TfraLine(mSettingsPath, TfraLine::WidthBox::Edits, this);
    fraLine1->setObjectName(QStringLiteral("fraLine1"));
    fraLine1->move(kLineFrame);
    cbVisible = tk::MakeCheckBox(this, QStringLiteral("cbVisible"), QStringLiteral("Visible"), {kControlsLeft, 16}, true);
    btnLoad = tk::MakeButton(this, QStringLiteral("btnLoad"), QStringLiteral("&Load"), {kControlsLeft, 80});
    btnSave = tk::MakeButton(this, QStringLiteral("btnSave"), QStringLiteral("&Save"), {kControlsLeft, 120});
    btnQuit = tk::MakeButton(this, QStringLiteral("btnQuit"), QStringLiteral("&Close"), {kControlsLeft, 160});
    connect(cbVisible, &QCheckBox::toggled, this, &TfrmLineData::cbVisibleClick);
    connect(btnLoad, &QPushButton::clicked, this, &TfrmLineData::btnLoadClick);
    connect(btnSave, &QPushButton::clicked, this, &TfrmLineData::btnSaveClick);
    connect(btnQuit, &QPushButton::clicked, this, &TfrmLineData::btnQuitClick);

    fraLine1->LoadLines();
    // Registered last, after LoadLines has filled the rows, so a pen query through the pointer
    // finds loaded pens.
    records::frmLineData = this;
}

TfrmLineData::~TfrmLineData()
{
    // A window built later may have replaced the pointer; destroying this one must leave that
    // registration in place.
    if (records::frmLineData == this)
        records::frmLineData = nullptr;
}

tk::Pen TfrmLineData::GetLinePen(int lineType) const
{
    return fraLine1->GetTypePen(lineType);
}

void TfrmLineData::btnLoadClick()
{
    fraLine1->LoadLines();
}

void TfrmLineData::btnSaveClick()
{
    fraLine1->SaveLines();
}

} // namespace settings
