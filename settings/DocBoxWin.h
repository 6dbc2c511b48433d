#pragma once
#include "SettingsForm.h"
#include "records/DrawSettings.h"
#include "toolkit/App.h"

class QCheckBox;
class QPushButton;

namespace settings {

class TfraFont;
class TfraLine;

// "Doc Box Settings": the pens of the line types and the five shared text sizes, of which
// doc boxes use line type 2 and size 0. Reached by the drawing code through records::frmDocBox.
class TfrmDocBox : public SettingsForm, public records::DocBoxQuery {
    Q_OBJECT
public:
    explicit TfrmDocBox(QString settingsPath = tk::App::SettingsPath());
    ~TfrmDocBox() override;

    TfraFont* fraFont1;
    TfraLine* fraLine1;
    QCheckBox* cbVisible;
    QPushButton* btnReload;
    QPushButton* btnSave;
    QPushButton* btnQuit;

    tk::Pen GetTypePen(int lineType) const override;
    void ApplyFont(tk::Font& font, int sizeIndex) const override;

public slots:
    void btnReloadClick();
    void btnSaveClick();
};

} // namespace settings
