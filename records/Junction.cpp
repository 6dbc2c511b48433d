#include "Junction.h"
#include "DrawSettings.h"
#include "FixedRecord.h"

namespace records {

int Junction::X() const { return core::ReadU16(&mBytes[kXOffset]); }
int Junction::Y() const { return core::ReadU16(&mBytes[kYOffset]); }

void Junction::Draw(tk::Painter& canvas)
{
    if (frmJunction == nullptr)
        return;
    // The setting is the distance from the centre to the edge of the bounding square.
    const int d = frmJunction->GetDiameter();
    canvas.pen.style = tk::psClear;
    canvas.brush = tk::Brush{frmJunction->GetJunctionColour(), tk::BrushStyle::Solid};
    canvas.Ellipse(X() - d + 1, Y() - d + 1, X() + d + 1, Y() + d + 1);
}

} // namespace records
