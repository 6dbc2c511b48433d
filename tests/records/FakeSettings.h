#pragma once
#include "records/DrawSettings.h"
#include <array>
#include <map>

// Plain stand-ins for the settings windows, answering the drawing queries from fields that a
// test sets, plus a scope that installs one as the application's window pointer.
namespace fakes {

constexpr int kLineTypes = 5;
constexpr int kFontSizes = 5;

// Line type n by default: black, solid, n wide; any other type gives the main window's pen.
inline std::map<int, tk::Pen> DefaultLinePens()
{
    std::map<int, tk::Pen> pens;
    for (int n = 1; n <= kLineTypes; ++n)
        pens[n] = tk::Pen{tk::clBlack, tk::psSolid, n};
    return pens;
}

// The five shared sizes by default: "Arial Narrow" at 6, 8, 10, 16 and 19 points.
inline std::array<tk::Font, kFontSizes> DefaultFonts()
{
    constexpr std::array<int, kFontSizes> kPoints = {6, 8, 10, 16, 19};
    std::array<tk::Font, kFontSizes> fonts;
    for (int i = 0; i < kFontSizes; ++i)
        fonts[i] = tk::Font{QStringLiteral("Arial Narrow"), kPoints[i], i == 0 ? tk::clBlue : tk::clWindowText};
    return fonts;
}

inline void ApplyFontOf(const std::array<tk::Font, kFontSizes>& fonts, tk::Font& font, int sizeIndex)
{
    if (sizeIndex >= 0 && sizeIndex < kFontSizes)
        font = fonts[sizeIndex];
}

struct LineData : records::LineDataQuery {
    std::map<int, tk::Pen> pens = DefaultLinePens();
    tk::Pen mainWindowPen{0x00008000, tk::psSolid, 1};
    tk::Pen GetLinePen(int lineType) const override
    {
        const auto it = pens.find(lineType);
        return it == pens.end() ? mainWindowPen : it->second;
    }
};

struct Junction : records::JunctionQuery {
    int diameter = 4;
    tk::Colour colour = tk::clRed;
    int GetDiameter() const override { return diameter; }
    tk::Colour GetJunctionColour() const override { return colour; }
};

struct DocBox : records::DocBoxQuery {
    std::map<int, tk::Pen> pens = DefaultLinePens();
    std::array<tk::Font, kFontSizes> fonts = DefaultFonts();
    tk::Pen GetTypePen(int lineType) const override { return pens.at(lineType); }
    void ApplyFont(tk::Font& font, int sizeIndex) const override { ApplyFontOf(fonts, font, sizeIndex); }
};

struct Annotate : records::AnnotateQuery {
    bool visible = true;
    std::array<tk::Font, kFontSizes> fonts = DefaultFonts();
    bool IsVisible() const override { return visible; }
    void ApplyFont(tk::Font& font, int sizeIndex) const override { ApplyFontOf(fonts, font, sizeIndex); }
};

// Points an application window pointer at `window` for the scope's lifetime.
template <class Query>
class Installed {
public:
    Installed(Query*& pointer, Query& window) : mPointer(pointer) { mPointer = &window; }
    ~Installed() { mPointer = nullptr; }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

private:
    Query*& mPointer;
};

} // namespace fakes
