/*
 * Turns stored colours into Qt pixels, looking up system colours in the application's palette on
 * each call so that a changed palette takes effect.
 */
#include "Colour.h"
#include <QGuiApplication>
#include <QPalette>

namespace tk {

namespace {

// Index of a system colour in the low byte, as the drawings store them.
constexpr Colour kIndexWindow = 5;
constexpr Colour kIndexWindowText = 8;
constexpr Colour kIndexBtnFace = 15;

QRgb ResolveSystemColour(Colour c)
{
    const Colour index = c & 0xFFu;
    // Without a GUI application, fixed colours stand in for the palette.
    const bool havePalette = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    const QPalette palette = havePalette ? QGuiApplication::palette() : QPalette();
    switch (index) {
    case kIndexWindow:
        return havePalette ? palette.color(QPalette::Base).rgb() : qRgb(255, 255, 255);
    case kIndexBtnFace:
        return havePalette ? palette.color(QPalette::Button).rgb() : qRgb(240, 240, 240);
    // An index not listed here is drawn in the window text colour.
    case kIndexWindowText:
    default:
        return havePalette ? palette.color(QPalette::WindowText).rgb() : qRgb(0, 0, 0);
    }
}

} // namespace

QRgb ToQRgb(Colour c)
{
    if (IsSystemColour(c))
        return ResolveSystemColour(c);
    // The byte order is reversed: 0x000000FF, red, becomes 0xFFFF0000.
    return qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

} // namespace tk
