#include "SymbolInsertApp.h"
#include "toolkit/App.h"

// Qt needs its application object before any widget, so app precedes windows.
int main(int argc, char** argv)
{
    tk::Application app(argc, argv);
    symbolinsert::SymbolInsertApp windows;
    return windows.Run();
}
