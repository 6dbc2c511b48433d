#pragma once
#include "recordbuilder/RecordBuilder.h"

namespace samples {

// The demo drawing: a ripple clock divider with an LED driver on an A4 page, using every
// record type, symbols of one and of several units at every angle and with both mirrors.
support::Bytes DemoDrawing();

} // namespace samples
