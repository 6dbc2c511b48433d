#pragma once
#include "PlaceholderBitmapForm.h"
#include "InsertWindow.h"
#include "bmpdebug/BmpDebugWindow.h"
#include <QStringList>
#include <memory>

namespace symbolinsert {

// The windows of the program, created at start-up in this order and destroyed in the reverse
// order when the program ends: the main window, the placeholder settings form and the bitmap
// inspector. Neither of the last two is ever shown; the inspector writes its CSV table, named
// after the main window's caption, when it is destroyed.
class SymbolInsertApp {
public:
    // `arguments`: the command line without the program; its first word that is not an option
    // names a drawing to open at start-up, as File > Open would ("Open with" of a file manager).
    explicit SymbolInsertApp(QStringList arguments = {});

    // Shows the main window, opens the drawing named on the command line, and runs the message
    // loop until the window closes.
    int Run();
    // Shows the main window and opens the drawing named on the command line.
    void Start();

    const std::unique_ptr<TForm1> Form1;
    const std::unique_ptr<TfrmBitmap> frmBitmap;
    const std::unique_ptr<bmpdebug::TfrmBmpDebug> frmBmpDebug;

private:
    QStringList mArguments;
};

} // namespace symbolinsert
