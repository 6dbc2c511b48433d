/*
 * Owns all the windows and links them: the main window is made first and receives plain pointers
 * to the others once they exist. The initialisers run in the header's member order, which
 * frmBmpDebug needs, as it is built with Form1.
 */
#include "SchematicApp.h"
#include "PrintWindow.h"
#include "SchematicWin.h"
#include "SettingsWindows.h"
#include "bmpdebug/BmpDebugWindow.h"
#include "settings/AnnotateWin.h"
#include "settings/BitmapWin.h"
#include "settings/DocBoxWin.h"
#include "settings/JunctionWin.h"
#include "settings/LineDataWin.h"
#include <QApplication>

namespace schematic {

SchematicApp::SchematicApp(QStringList arguments, const QString& settingsPath)
    : Form1(std::make_unique<TForm1>(std::move(arguments), settingsPath))
    , settingsWindows(std::make_unique<SettingsWindows>(settingsPath))
    , frmBmpDebug(std::make_unique<bmpdebug::TfrmBmpDebug>(Form1.get()))
    , frmNorvPrint(std::make_unique<TfrmNorvPrint>())
{
    Form1->SetWindows(AppWindows{settingsWindows->frmLineData.get(), settingsWindows->frmJunction.get(),
                                 settingsWindows->frmDocBox.get(), settingsWindows->frmAnnotate.get(),
                                 settingsWindows->frmBitmap.get(), frmBmpDebug.get(), frmNorvPrint.get()});
}

SchematicApp::~SchematicApp()
{
    // Spelled out so that the inspector, which was given Form1, goes while the main window still
    // exists.
    frmNorvPrint.reset();
    frmBmpDebug.reset(); // writes the inspector's table
    settingsWindows.reset();
    Form1.reset();
}

int SchematicApp::Run()
{
    Form1->show();
    // Showing the window handles the command line, which may already ask to end. The loop is then
    // skipped, since a quit requested before exec would not stop it.
    if (Form1->EndRequested())
        return 0;
    return QApplication::exec();
}

} // namespace schematic
