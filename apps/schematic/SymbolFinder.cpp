/*
 * Searches the object list for Bitmap symbols by their texts, stepping round the list in either
 * direction until a matching symbol with a valid extent turns up.
 */
#include "SymbolFinder.h"
#include "core/ObjectList.h"
#include "records/Bitmap.h"
#include "toolkit/Cp1252.h"

namespace schematic {

bool SymbolMatches(const records::Bitmap& symbol, const QString& text)
{
    for (const std::string& field : {symbol.DesignationText(), symbol.ValueText(), symbol.PackageText()})
        if (tk::FromCp1252(field).contains(text, Qt::CaseInsensitive))
            return true;
    return false;
}

std::optional<FoundSymbol> FindSymbol(const core::ObjectList& objects, const QString& text,
                                      std::optional<std::size_t> from, bool forward)
{
    const std::size_t count = objects.Count();
    if (text.isEmpty() || count == 0)
        return std::nullopt;
    // Start one step past `from`; without it, at the first object (or the last going back).
    std::size_t index = from ? *from % count : (forward ? count - 1 : 0);
    for (std::size_t visited = 0; visited < count; ++visited) {
        // Adding count - 1 steps back without the unsigned index passing below zero: with 5
        // objects, 0 becomes 4. The last of the count steps lands on `from` itself, so a sole
        // match is found again.
        index = forward ? (index + 1) % count : (index + count - 1) % count;
        core::NorvexObject& object = objects[index];
        if (!object.IsKind("Bitmap"))
            continue;
        auto& symbol = static_cast<records::Bitmap&>(object);
        core::Rect extent;
        // A match whose Extent returns false is passed over.
        if (SymbolMatches(symbol, text) && symbol.Extent(extent))
            return FoundSymbol{index, &symbol, extent};
    }
    return std::nullopt;
}

} // namespace schematic
