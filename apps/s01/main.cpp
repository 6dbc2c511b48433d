#include "CommandLine.h"
#include "Platform.h"
#include "toolkit/App.h"
#include "toolkit/QtDiagnostics.h"
#include "toolkit/Services.h"

int main(int argc, char** argv)
{
    s01::SelectOffscreenPlatform();
    tk::QuietQtDiagnostics();
    tk::Application app(argc, argv);
    tk::ConsoleDialogService console;
    tk::ServiceOverride service(console);
    return s01::RunCommandLine(tk::App::Arguments());
}
