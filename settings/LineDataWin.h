#pragma once
#include "SettingsForm.h"
#include "records/DrawSettings.h"
#include "toolkit/App.h"

class QCheckBox;
class QPushButton;

namespace settings {

class TfraLine;

// "Line Data Settings": the pens of the five line types that line segments are drawn with.
// Reached by the drawing code through records::frmLineData while it lives.
class TfrmLineData : public SettingsForm, public records::LineDataQuery {
    Q_OBJECT
public:
    explicit TfrmLineData(QString settingsPath = tk::App::SettingsPath());
    ~TfrmLineData() override;

    TfraLine* fraLine1;
    QCheckBox* cbVisible;
    QPushButton* btnLoad;
    QPushButton* btnSave;
    QPushButton* btnQuit;

    tk::Pen GetLinePen(int lineType) const override;

public slots:
    void btnLoadClick();
    void btnSaveClick();
};

} // namespace settings
