#pragma once
#include "toolkit/Dorlak.h"
#include <QWidget>

namespace settings {

// A settings window of the viewer: a top-level window in the designed font and size, kept inside
// the work area, with its companion component opened when shown and closed when closed; Close
// only hides it.
class SettingsForm : public QWidget {
    Q_OBJECT
public:
    tk::TDorlak Dorlak1;

    const QString& SettingsPath() const { return mSettingsPath; }

public slots:
    void FormShow();
    void FormClose();
    void btnQuitClick();
    // The Visible boxes: repaint the main window.
    void cbVisibleClick();

protected:
    // Title bar buttons: all, or only the system menu.
    enum class TitleButtons { All, SystemMenuOnly };

    SettingsForm(QString settingsPath, const QString& caption, QSize designedSize, TitleButtons buttons);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    QString mSettingsPath;
};

} // namespace settings
