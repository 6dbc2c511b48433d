#pragma once
#include "SettingsForm.h"
#include "records/DrawSettings.h"
#include "toolkit/App.h"

class QCheckBox;
class QPushButton;

namespace settings {

class TfraFont;

// "Annotate settings": the five shared text sizes annotations are drawn in, and whether they
// are drawn at all. Reached by the drawing code through records::frmAnnotate.
class TfrmAnnotate : public SettingsForm, public records::AnnotateQuery {
    Q_OBJECT
public:
    explicit TfrmAnnotate(QString settingsPath = tk::App::SettingsPath());
    ~TfrmAnnotate() override;

    TfraFont* fraFont1;
    QCheckBox* cbVisible;
    QPushButton* btnLoad;
    QPushButton* btnSave;
    QPushButton* btnQuit;

    bool IsVisible() const override;
    void ApplyFont(tk::Font& font, int sizeIndex) const override;

public slots:
    void btnLoadClick();
    void btnSaveClick();
};

} // namespace settings
