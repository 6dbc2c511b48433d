#pragma once
#include "core/NorvexObject.h"
#include <QString>
#include <cstddef>
#include <optional>

namespace core { class ObjectList; }
namespace records { class Bitmap; }

namespace schematic {

// A Bitmap symbol found by its texts: where it stands in the object list, and its rectangle.
struct FoundSymbol {
    std::size_t index;
    records::Bitmap* symbol;
    core::Rect extent;
};

// True when the symbol's designation, value or package holds `text`, in any letter case.
bool SymbolMatches(const records::Bitmap& symbol, const QString& text);

// The next symbol in file order after the object at `from` (before it when !forward), going
// round the end of the list; from none, the first (or last) match. None when nothing matches
// or `text` is empty.
std::optional<FoundSymbol> FindSymbol(const core::ObjectList& objects, const QString& text,
                                      std::optional<std::size_t> from, bool forward);

} // namespace schematic
