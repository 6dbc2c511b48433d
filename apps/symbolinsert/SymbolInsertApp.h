#pragma once
#include "PlaceholderBitmapForm.h"
#include "InsertWindow.h"
#include "inspector/InspectorWindow.h"
#include <memory>

namespace symbolinsert {

// The windows of the program, created at start-up in this order and destroyed in the reverse
// order when the program ends: the main window, the placeholder settings form and the bitmap
// inspector. Neither of the last two is ever shown; the inspector writes its CSV table, named
// after the main window's caption, when it is destroyed.
class SymbolInsertApp {
public:
    SymbolInsertApp();

    // Shows the main window and runs the message loop until it closes.
    int Run();

    const std::unique_ptr<TForm1> Form1;
    const std::unique_ptr<TfrmBitmap> frmBitmap;
    const std::unique_ptr<records::TfrmBmpDebug> frmBmpDebug;
};

} // namespace symbolinsert
