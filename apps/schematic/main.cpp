// The viewer: opens .s01 drawings, shows them, inspects their symbols, prints and splits them.
#include "SchematicApp.h"
#include "toolkit/App.h"
#include "toolkit/Errors.h"
#include "toolkit/Version.h"

int main(int argc, char** argv)
{
    if (tk::PrintVersionWhenAsked(argc, argv))
        return 0;
    tk::Application application(argc, argv);
    try {
        schematic::SchematicApp app;
        return app.Run();
    } catch (...) {
        // A window that cannot be made (a damaged setting) ends the program with its message.
        tk::ShowCurrentException();
        return 1;
    }
}
