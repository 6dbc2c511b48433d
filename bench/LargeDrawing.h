#pragma once
#include "recordbuilder/RecordBuilder.h"

namespace bench {

// A plausible huge drawing on an A0 page: `symbols` bitmap symbols of several sizes, angles
// and flips with pins on every side, each wired by line segments with a junction and an
// annotation, plus a title block.
support::Bytes MakeLargeDrawing(int symbols);

} // namespace bench
