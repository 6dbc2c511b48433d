#pragma once
#include <QString>

namespace records { class Bitmap; }

namespace symbolinsert {

// What the three value panels of the status bar show for the symbol under the mouse. The
// panel behind the caption "Value" shows the record's package field and the panel behind
// "Package" its value field: the pairing the status bars of the suite have always had.
struct HoverTexts {
    QString name;
    QString valuePanel;
    QString packagePanel;
};

// The panel texts for `symbol`; all empty when there is no symbol under the mouse.
HoverTexts HoverTextsOf(const records::Bitmap* symbol);

} // namespace symbolinsert
