#pragma once
#include "Colour.h"
#include <QFont>
#include <QString>

namespace tk {

// A canvas font: face name, size in points, colour and style. Height is in pixels at 96 dpi.
struct Font {
    QString name = QStringLiteral("MS Sans Serif");
    int size = 8;
    Colour colour = clWindowText;
    bool bold = false;
    bool italic = false;

    // Character height in pixels at 96 dpi, as the size gives it (rounded like MulDiv).
    int PixelHeight() const;
    QFont ToQFont() const;
    bool operator==(const Font&) const = default;
};

// Registers the stand-ins for the Windows font names the drawings use. Safe to call often.
void RegisterFontSubstitutions();

} // namespace tk
