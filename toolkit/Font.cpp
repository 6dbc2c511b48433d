/*
 * Turns a point size into pixels at a fixed 96 dpi and builds the QFont from it. ToQFont registers
 * the face substitutions itself, so its callers need no setup call.
 */
#include "Font.h"
#include <QFont>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace tk {

namespace {
constexpr int kScreenDpi = 96;
constexpr int kPointsPerInch = 72;
} // namespace

int Font::PixelHeight() const
{
    // size * 96 / 72, rounded half away from zero.
    const int scaled = size * kScreenDpi;
    // Adding half the divisor before dividing rounds to nearest: size 8 gives 768, then 804 / 72 =
    // 11. Working on the magnitude makes -8 give -11.
    const int magnitude = (std::abs(scaled) + kPointsPerInch / 2) / kPointsPerInch;
    return scaled < 0 ? -magnitude : magnitude;
}

QFont Font::ToQFont() const
{
    RegisterFontSubstitutions();
    QFont font(name);
    // Qt takes only pixel sizes above zero, so a size of 0 or below becomes 1 pixel.
    font.setPixelSize(std::max(1, PixelHeight()));
    font.setBold(bold);
    font.setItalic(italic);
    // Aliased glyphs: text images use white as their transparent colour, so no grey fringe.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void RegisterFontSubstitutions()
{
    static std::once_flag once;
    // Later calls return without inserting the lists again; concurrent first calls wait for the
    // one that runs.
    std::call_once(once, [] {
        QFont::insertSubstitutions(QStringLiteral("Arial Narrow"),
                                   QStringList{QStringLiteral("Liberation Sans Narrow"), QStringLiteral("DejaVu Sans Condensed")});
        for (const char* name : {"MS Sans Serif", "Small Fonts", "Arial"})
            QFont::insertSubstitutions(QString::fromLatin1(name),
                                       QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        for (const char* name : {"Lucinda Console", "Monotxt"})
            QFont::insertSubstitutions(QString::fromLatin1(name),
                                       QStringList{QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    });
}

} // namespace tk
