#pragma once
#include <QSize>

namespace tk {

// Designed window sizes include the title bar and frame of the platform the forms were drawn
// on; the client area (below a main menu, where a window has one) is what remains.
constexpr int kDesignedFrameWidth = 8;
constexpr int kDesignedCaptionAndFrameHeight = 34;

constexpr QSize DesignedClientSize(int width, int height)
{
    return {width - kDesignedFrameWidth, height - kDesignedCaptionAndFrameHeight};
}

} // namespace tk
