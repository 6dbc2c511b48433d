#pragma once
#include "core/ExtentIndex.h"
#include "core/ObjectList.h"
#include <vector>

namespace records {

class Bitmap;

// Answers which bitmap symbol lies under a point, for hover and click: of the symbols whose
// extent holds the point (edges included), the one earliest in the list. Built once per list.
class SymbolLocator {
public:
    SymbolLocator() = default;
    explicit SymbolLocator(const core::ObjectList& objects);

    // Null when no symbol's extent holds (x, y).
    Bitmap* At(int x, int y) const;

private:
    std::vector<Bitmap*> mSymbols;
    core::ExtentIndex mIndex;
};

} // namespace records
