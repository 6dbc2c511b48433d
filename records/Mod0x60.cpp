#include "Mod0x60.h"
#include "FixedRecord.h"
#include "toolkit/Painter.h"

namespace records {

namespace {
constexpr std::size_t kRadiusOffset = 6;
constexpr tk::Colour kMarkColour = tk::clPurple;
// The cross runs from 4 units before the centre to 5 after it (its last point is not drawn).
constexpr int kCrossBefore = 4;
constexpr int kCrossAfter = 5;
} // namespace

int Mod0x60::X() const { return core::ReadU16(&mBytes[kXOffset]); }
int Mod0x60::Y() const { return core::ReadU16(&mBytes[kYOffset]); }
int Mod0x60::Radius() const { return core::ReadU8(&mBytes[kRadiusOffset]); }

void Mod0x60::Draw(tk::Painter& canvas)
{
    const int x = X();
    const int y = Y();
    const int r = Radius();

    canvas.pen.style = tk::psClear;
    canvas.brush = tk::Brush{kMarkColour, tk::BrushStyle::Solid};
    canvas.Ellipse(x - r + 1, y - r + 1, x + r + 1, y + r + 1);

    // The pen width stays whatever the canvas has.
    canvas.pen.colour = kMarkColour;
    canvas.pen.style = tk::psSolid;
    canvas.MoveTo(x - kCrossBefore, y - kCrossBefore);
    canvas.LineTo(x + kCrossAfter, y + kCrossAfter);
    canvas.MoveTo(x - kCrossBefore, y + kCrossBefore);
    canvas.LineTo(x + kCrossAfter, y - kCrossAfter);
}

} // namespace records
