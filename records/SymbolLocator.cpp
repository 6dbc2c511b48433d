/*
 * Gathers the bitmaps that report an extent and indexes those extents for lookup by point. The
 * pointers are borrowed, so the listed objects must outlive the locator.
 */
#include "SymbolLocator.h"
#include "Bitmap.h"

namespace records {

SymbolLocator::SymbolLocator(const core::ObjectList& objects)
{
    std::vector<core::Rect> extents;
    for (const auto& object : objects) {
        core::Rect extent;
        if (object->IsKind("Bitmap") && object->Extent(extent)) {
            mSymbols.push_back(static_cast<Bitmap*>(object.get())); // only Bitmap answers "Bitmap"
            // Both vectors grow together, so an index found among the extents is also the symbol's
            // index.
            extents.push_back(extent);
        }
    }
    mIndex = core::ExtentIndex(extents);
}

Bitmap* SymbolLocator::At(int x, int y) const
{
    const std::optional<std::uint32_t> first = mIndex.FirstAt(x, y);
    return first ? mSymbols[*first] : nullptr;
}

} // namespace records
