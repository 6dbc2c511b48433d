/*
 * Starts the batch program: prepares Qt, creates the lighter application object when the command
 * line allows it, and runs the command with a console dialog service in place.
 */
#include "CommandLine.h"
#include "toolkit/App.h"
#include "toolkit/QtDiagnostics.h"
#include "toolkit/Services.h"
#include <QCoreApplication>

namespace {

int RunOnConsole()
{
    // Declared before the override, so it outlives it.
    tk::ConsoleDialogService console;
    tk::ServiceOverride service(console);
    return s01::RunCommandLine(tk::App::Arguments());
}

QStringList ArgumentsOf(int argc, char** argv)
{
    QStringList arguments;
    // Starts at 1 to leave out the program name.
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    // Must precede both application objects, since Qt chooses its platform while constructing the
    // GUI one.
    tk::SelectOffscreenPlatform();
    tk::QuietQtDiagnostics();
    // Jobs that draw no text skip the platform plugin and the font set-up.
    if (!s01::NeedsGuiApplication(ArgumentsOf(argc, argv))) {
        QCoreApplication app(argc, argv);
        return RunOnConsole();
    }
    tk::Application app(argc, argv);
    return RunOnConsole();
}
