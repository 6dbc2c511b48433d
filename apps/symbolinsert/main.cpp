#include "FauxBmpWin.h"
#include "Unit1.h"
#include "toolkit/App.h"

int main(int argc, char** argv)
{
    tk::Application app(argc, argv);
    symbolinsert::TForm1 Form1;
    symbolinsert::TfrmBitmap frmBitmap; // created as the bitmap code expects, never shown
    Form1.show();
    return app.exec();
}
