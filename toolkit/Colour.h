#pragma once
#include <QRgb>
#include <cstdint>

namespace tk {

// A colour as the drawings and settings store it: 0x00BBGGRR, red in the lowest byte.
// A value with the high byte 0xFF names a system colour, resolved from the palette when drawn.
using Colour = std::uint32_t;

constexpr Colour clBlack = 0x00000000;
constexpr Colour clWhite = 0x00FFFFFF;
constexpr Colour clRed = 0x000000FF;
constexpr Colour clBlue = 0x00FF0000;
constexpr Colour clPurple = 0x00800080;
constexpr Colour clSystemColor = 0xFF000000;
constexpr Colour clWindow = 0xFF000005;
constexpr Colour clWindowText = 0xFF000008;
constexpr Colour clBtnFace = 0xFF00000F;

constexpr bool IsSystemColour(Colour c) { return (c & 0xFF000000u) == clSystemColor; }

// Resolves system colours, then converts to Qt's 0xAARRGGBB form (opaque).
QRgb ToQRgb(Colour c);
// Converts a Qt pixel back to 0x00BBGGRR (alpha dropped).
constexpr Colour FromQRgb(QRgb p)
{
    return ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
}

} // namespace tk
