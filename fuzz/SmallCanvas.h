#pragma once
#include "toolkit/Canvas.h"

namespace fuzz {

// A page far smaller than any real one, so that drawing stays cheap while clipping is exercised.
constexpr int kSmallCanvasWidth = 160;
constexpr int kSmallCanvasHeight = 120;

inline tk::Canvas SmallCanvas() { return tk::Canvas(kSmallCanvasWidth, kSmallCanvasHeight); }

} // namespace fuzz
