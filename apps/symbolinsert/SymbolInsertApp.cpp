/*
 * Builds the windows, shows the main one before opening at most one drawing, then runs Qt's event
 * loop.
 */
#include "SymbolInsertApp.h"
#include "toolkit/Errors.h"
#include <QApplication>

namespace symbolinsert {

// Form1 must stay the first member, since the inspector's constructor takes its pointer.
SymbolInsertApp::SymbolInsertApp(QStringList arguments)
    : Form1(std::make_unique<TForm1>()), frmBitmap(std::make_unique<TfrmBitmap>()),
      frmBmpDebug(std::make_unique<bmpdebug::TfrmBmpDebug>(Form1.get())), mArguments(std::move(arguments))
{
}

void SymbolInsertApp::Start()
{
    Form1->show();
    for (const QString& argument : mArguments) {
        if (!argument.startsWith(QLatin1Char('-'))) {
            tk::Guarded([this, &argument] { Form1->OpenDrawingFile(argument); });
            return;
        }
    }
}

int SymbolInsertApp::Run()
{
    Start();
    return QApplication::exec();
}

} // namespace symbolinsert
