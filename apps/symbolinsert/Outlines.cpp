/*
 * Sets pen and brush once, then draws each valid extent; with a clear brush, overlapping
 * rectangles do not cover one another's outlines.
 */
#include "Outlines.h"

namespace symbolinsert {

void DrawOutlines(tk::Canvas& canvas, const core::ObjectList& objects)
{
    canvas.pen = tk::Pen{tk::clRed, tk::psSolid, 1};
    canvas.brush.style = tk::BrushStyle::Clear;
    for (const auto& object : objects) {
        core::Rect rect;
        if (object->Extent(rect))
            canvas.Rectangle(rect.left, rect.top, rect.right, rect.bottom);
    }
}

} // namespace symbolinsert
