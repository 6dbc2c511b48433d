#pragma once
#include "toolkit/App.h"
#include <QStringList>
#include <memory>

namespace bmpdebug { class TfrmBmpDebug; }

namespace schematic {

class SettingsWindows;
class TForm1;
class TfrmNorvPrint;

// The viewer's windows, made in start-up order (main window, the five settings windows, the
// bitmap inspector, the print window) and destroyed in reverse order when the program ends.
class SchematicApp {
public:
    explicit SchematicApp(QStringList arguments = tk::App::Arguments(),
                          const QString& settingsPath = tk::App::SettingsPath());
    ~SchematicApp();
    SchematicApp(const SchematicApp&) = delete;
    SchematicApp& operator=(const SchematicApp&) = delete;

    // Shows the main window, which handles the command line, then runs the message loop until
    // the main window closes. Returns the program's exit status.
    int Run();

    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<SettingsWindows> settingsWindows;
    std::unique_ptr<bmpdebug::TfrmBmpDebug> frmBmpDebug;
    std::unique_ptr<TfrmNorvPrint> frmNorvPrint;
};

} // namespace schematic
