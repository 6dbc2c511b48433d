/*
 * Gives the settings windows their common frame: title bar, design size, font, and the handling of
 * Dorlak1. Showing the window opens it and a close event closes it, while btnQuitClick hides the
 * window without a close event.
 */
#include "SettingsForm.h"
#include "FormLook.h"
#include "MainWindowLink.h"
#include "toolkit/WorkAreaFit.h"
#include <QCloseEvent>

namespace settings {

SettingsForm::SettingsForm(QString settingsPath, const QString& caption, QSize designedSize, TitleButtons buttons)
    : QWidget(nullptr, Qt::Window)
    , mSettingsPath(std::move(settingsPath))
{
    setWindowTitle(caption);
    if (buttons == TitleButtons::SystemMenuOnly)
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                       | Qt::WindowCloseButtonHint);
    SetDesignedSize(this, designedSize.width(), designedSize.height());
    new tk::WorkAreaKeeper(this);
    tk::ApplyFormFont(*this, tk::DesignFormFont(), tk::DisabledText::Greyed);
    Dorlak1.OnScreen = false;
    Dorlak1.Timeout = 0;
}

void SettingsForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as on restoring a minimized
    // window; FormShow runs only for shows the program makes.
    if (!event->spontaneous())
        FormShow();
}

void SettingsForm::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

void SettingsForm::FormShow()
{
    Dorlak1.open();
}

void SettingsForm::FormClose()
{
    Dorlak1.close();
}

void SettingsForm::btnQuitClick()
{
    hide();
}

void SettingsForm::cbVisibleClick()
{
    RepaintMainWindow();
}

} // namespace settings
