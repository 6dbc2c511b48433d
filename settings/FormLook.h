#pragma once
#include "toolkit/FormControls.h"
#include "toolkit/FormFont.h"
#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

// How the settings windows and frames look as designed: their font and size; their controls
// come from the toolkit's form controls.
namespace settings {

constexpr int kScreenDpi = 96;
constexpr int kPointsPerInch = 72;

// Point size of a font designed by its character height in pixels, rounded like the toolkit.
constexpr int PointsFromPixels(int pixels)
{
    return (pixels * kPointsPerInch + kScreenDpi / 2) / kScreenDpi;
}

// Fixes a form to the client area of its designed size (tk::DesignedClientSize).
void SetDesignedSize(QWidget* form, int width, int height);

} // namespace settings
