/*
 * Converts one symbol's texts from code page 1252 to QString.
 */
#include "SymbolHover.h"
#include "records/Bitmap.h"
#include "toolkit/Cp1252.h"

namespace symbolinsert {

HoverTexts HoverTextsOf(const records::Bitmap* symbol)
{
    if (!symbol)
        return {};
    // Filled in member order: name, valuePanel, packagePanel.
    return {tk::FromCp1252(symbol->DesignationText()), tk::FromCp1252(symbol->PackageText()),
            tk::FromCp1252(symbol->ValueText())};
}

} // namespace symbolinsert
