#include "SymbolHover.h"
#include "records/Bitmap.h"
#include "toolkit/Cp1252.h"

namespace symbolinsert {

const records::Bitmap* SymbolAt(const core::ObjectList& objects, int x, int y)
{
    for (const auto& object : objects) {
        if (!object->IsKind("Bitmap"))
            continue;
        core::Rect rect;
        object->Extent(rect);
        if (rect.left <= x && x <= rect.right && rect.top <= y && y <= rect.bottom)
            return static_cast<const records::Bitmap*>(object.get()); // only Bitmap answers "Bitmap"
    }
    return nullptr;
}

HoverTexts HoverTextsOf(const records::Bitmap* symbol)
{
    if (!symbol)
        return {};
    return {tk::FromCp1252(symbol->DesignationText()), tk::FromCp1252(symbol->PackageText()),
            tk::FromCp1252(symbol->ValueText())};
}

} // namespace symbolinsert
