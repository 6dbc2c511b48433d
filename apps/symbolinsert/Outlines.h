#pragma once
#include "core/ObjectList.h"
#include "toolkit/Canvas.h"

namespace symbolinsert {

// Outlines, in list order, the Extent rectangle of every object whose Extent is valid, with a
// solid red pen one pixel wide and no fill. Nothing else of the objects is drawn.
void DrawOutlines(tk::Canvas& canvas, const core::ObjectList& objects);

} // namespace symbolinsert
