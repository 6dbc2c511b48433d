/*
 * Feeds the input to a symbolinsert drawing and checks that the drawing keeps the bytes unchanged,
 * that a record reported as cut short starts inside them, and that hovering at two opposite
 * corners of each bitmap symbol finds a symbol.
 */
#include "FuzzTargets.h"
#include "apps/symbolinsert/DrawingImage.h"
#include "apps/symbolinsert/SymbolHover.h"
#include "records/Bitmap.h"

namespace fuzz {

void WalkSymbolImage(Input input)
{
    symbolinsert::DrawingImage drawing;
    const auto cutShort = drawing.Assign(std::vector<std::uint8_t>(input.begin(), input.end()));
    Check(drawing.Bytes().size() == input.size() && std::equal(input.begin(), input.end(), drawing.Bytes().begin()),
          "the walk changed the drawing's bytes");
    Check(!cutShort || cutShort->offset < input.size(), "a cut-short record starts past the end");

    // The hover at each symbol's corners finds a symbol and gives its texts.
    for (const auto& object : drawing.Objects()) {
        core::Rect extent;
        if (!object->IsKind("Bitmap") || !object->Extent(extent))
            continue;
        // Where symbols overlap, another one may answer for this corner, so the check only asks
        // for some symbol.
        for (const auto& [x, y] : {std::pair{extent.left, extent.top}, std::pair{extent.right, extent.bottom}}) {
            const records::Bitmap* hovered = drawing.SymbolAt(x, y);
            Check(hovered != nullptr, "no symbol under a symbol's corner");
            symbolinsert::HoverTextsOf(hovered);
        }
    }
}

} // namespace fuzz
