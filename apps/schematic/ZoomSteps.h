#pragma once
#include <QSize>

namespace schematic {

// The zooms of the view, in percent: the menu and the wheel move between fixed steps from
// kMinZoom to kMaxZoom; fitting the page may land between two steps.
constexpr int kMinZoom = 10;
constexpr int kMaxZoom = 800;
constexpr int kActualSizeZoom = 100; // one screen pixel per drawing pixel

int ClampZoom(int percent);
// The first step above `percent` (kMaxZoom at the top), and the last step below it (kMinZoom).
int NextZoomStep(int percent);
int PreviousZoomStep(int percent);
// The largest zoom at which a canvas of `canvas` fits whole into `viewport`, within the limits.
int FitZoom(QSize canvas, QSize viewport);

} // namespace schematic
