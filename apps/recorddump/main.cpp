/*
 * Ends at once when PrintVersionWhenAsked returns true; otherwise shows one form and runs the
 * event loop.
 */
#include "RecordDumpWindow.h"
#include "toolkit/App.h"
#include "toolkit/Version.h"

int main(int argc, char** argv)
{
    if (tk::PrintVersionWhenAsked(argc, argv))
        return 0;
    tk::Application app(argc, argv);
    recorddump::TForm1 form;
    form.show();
    return app.exec();
}
