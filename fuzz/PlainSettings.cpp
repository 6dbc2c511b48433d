/*
 * Answers the drawing code's questions about pens, colours and fonts with constants, so a drawn
 * record depends on its bytes and not on a user's settings. A PlainSettingsInstalled must be alive
 * while records are drawn, since it sets the global pointers they ask through.
 */
#include "PlainSettings.h"

namespace fuzz {

namespace {
constexpr int kLineTypes = 5;
constexpr int kJunctionDiameter = 5;
constexpr int kFontSizes = 5;
constexpr int kSmallestPoints = 6; // "Size 1"; each further size is two points larger
constexpr int kPointStep = 2;
const QString kFontName = QStringLiteral("Arial Narrow");
} // namespace

tk::Pen PlainSettings::GetLinePen(int lineType) const
{
    // Types 1 to 5 serve as their own width; other numbers from a fuzzed record, such as 0 or 6,
    // get width 1.
    const bool known = lineType >= 1 && lineType <= kLineTypes;
    return tk::Pen{tk::clBlack, tk::psSolid, known ? lineType : 1};
}

int PlainSettings::GetDiameter() const { return kJunctionDiameter; }

tk::Colour PlainSettings::GetJunctionColour() const { return tk::clRed; }

tk::Pen PlainSettings::GetTypePen(int lineType) const { return GetLinePen(lineType); }

void PlainSettings::ApplyFont(tk::Font& font, int sizeIndex) const
{
    // Index 0 gives 6 points and index 4 gives 6 + 2 * 4 = 14; an index outside 0 to 4 leaves the
    // caller's font as it was.
    if (sizeIndex >= 0 && sizeIndex < kFontSizes)
        font = tk::Font{kFontName, kSmallestPoints + kPointStep * sizeIndex, tk::clBlack};
}

tk::Font PlainSettings::DesigFont() const { return tk::Font{kFontName, kSmallestPoints, tk::clBlue}; }
tk::Font PlainSettings::ValueFont() const { return tk::Font{kFontName, kSmallestPoints, tk::clBlack}; }
tk::Font PlainSettings::PinNumFont() const { return tk::Font{kFontName, kSmallestPoints, tk::clRed}; }
tk::Font PlainSettings::PinStrFont() const { return tk::Font{kFontName, kSmallestPoints, tk::clPurple}; }

PlainSettingsInstalled::PlainSettingsInstalled()
{
    records::frmLineData = &mSettings;
    records::frmJunction = &mSettings;
    records::frmDocBox = &mSettings;
    records::frmAnnotate = &mSettings;
    records::frmBitmap = &mSettings;
}

PlainSettingsInstalled::~PlainSettingsInstalled()
{
    // Runs before mSettings is destroyed, so no pointer outlives it. Earlier values are not
    // restored, so lifetimes must not overlap.
    records::frmLineData = nullptr;
    records::frmJunction = nullptr;
    records::frmDocBox = nullptr;
    records::frmAnnotate = nullptr;
    records::frmBitmap = nullptr;
}

} // namespace fuzz
