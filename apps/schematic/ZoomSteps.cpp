/*
 * Moves a zoom percentage along a sorted step table and works out the zoom that fits a page,
 * keeping results within kMinZoom and kMaxZoom.
 */
#include "ZoomSteps.h"
#include <algorithm>
#include <array>

namespace schematic {

namespace {

constexpr std::array kSteps = {10, 15, 20, 25, 33, 50, 67, 100, 150, 200, 300, 400, 600, 800};
static_assert(kSteps.front() == kMinZoom && kSteps.back() == kMaxZoom);

} // namespace

int ClampZoom(int percent) { return std::clamp(percent, kMinZoom, kMaxZoom); }

int NextZoomStep(int percent)
{
    // Strictly above, so 100 gives 150 and 90 gives 100.
    const auto step = std::upper_bound(kSteps.begin(), kSteps.end(), percent);
    return step == kSteps.end() ? kMaxZoom : *step;
}

int PreviousZoomStep(int percent)
{
    // The entry before the first one not below `percent`: 100 gives 67, 110 gives 100.
    const auto step = std::lower_bound(kSteps.begin(), kSteps.end(), percent);
    return step == kSteps.begin() ? kMinZoom : *(step - 1);
}

int FitZoom(QSize canvas, QSize viewport)
{
    if (canvas.isEmpty() || viewport.isEmpty())
        return kActualSizeZoom;
    // A 1000 x 500 canvas in an 800 x 600 viewport gives 80 across and 120 down, so 80.
    const long long across = 100LL * viewport.width() / canvas.width();
    const long long down = 100LL * viewport.height() / canvas.height();
    return ClampZoom(static_cast<int>(std::min({across, down, static_cast<long long>(kMaxZoom)})));
}

} // namespace schematic
