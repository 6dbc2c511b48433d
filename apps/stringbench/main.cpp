/*
 * Shows the form and runs the event loop; the application object must exist before any widget.
 */
#include "StringBenchWindow.h"
#include "toolkit/App.h"

int main(int argc, char** argv)
{
    tk::Application app(argc, argv);
    stringbench::TForm1 form;
    form.show();
    return app.exec();
}
