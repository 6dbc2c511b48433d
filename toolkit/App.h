#pragma once
#include <QApplication>
#include <QRect>
#include <QString>
#include <QStringList>

namespace tk {

// The QApplication of every program: registers the font stand-ins, installs the Qt dialogs as
// the dialog service and shows exceptions that escape an event handler through the general
// error display.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// What the programs ask of the application object.
namespace App {
QString ExePath();                 // full path of the running executable
QString ExeDir();                  // its directory
// The settings file `<program>.ini`: in $S01_CONFIG_DIR when set; else beside the executable
// when that file exists or the directory is writable; else in $XDG_CONFIG_HOME (~/.config).
QString SettingsPath(const QString& programName);
// The same for a program whose executable lies in `exeDir`.
QString SettingsPathFor(const QString& programName, const QString& exeDir);
QString SettingsPath();            // for the running program
QString Title();
void SetTitle(const QString& title);
QStringList Arguments();           // command-line arguments without the program
QRect WorkArea();                  // the primary screen's available geometry
void Terminate();
} // namespace App

} // namespace tk
