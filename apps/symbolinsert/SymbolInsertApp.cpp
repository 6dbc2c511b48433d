#include "SymbolInsertApp.h"
#include <QApplication>

namespace symbolinsert {

SymbolInsertApp::SymbolInsertApp()
    : Form1(std::make_unique<TForm1>()), frmBitmap(std::make_unique<TfrmBitmap>()),
      frmBmpDebug(std::make_unique<records::TfrmBmpDebug>(Form1.get()))
{
}

int SymbolInsertApp::Run()
{
    Form1->show();
    return QApplication::exec();
}

} // namespace symbolinsert
