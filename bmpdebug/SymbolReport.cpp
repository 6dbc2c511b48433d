/*
 * Turns a symbol into the two texts the inspector writes, without touching any window or file.
 * SymbolItems and SymbolLine make the table's rows, LibraryText the library entry, and both
 * measure the symbol by SymbolBox. LinesText gives lines their endings last, so the other
 * functions build lines without them.
 */
#include "bmpdebug/SymbolReport.h"
#include "records/Bitmap.h"
#include "records/BitmapLayout.h"
#include "toolkit/FileIO.h"
#include "toolkit/StringList.h"
#include <cstdio>

namespace bmpdebug {

using records::SymbolImage;

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kFlagSet = "X";      // a set flip in the table
constexpr char kPaperChar = '.';
constexpr char kInkChar = '#';

// Ten headings for the nine items of SymbolItems and the ending; the orders must agree.
const std::vector<std::string> kHeadings = {"Name",   "Value", "Package", "Strange", "H Flip",
                                            "V Flip", "Angle", "Rows",    "Columns", "Comments"};

std::string Decimal(int value) { return std::to_string(value); }

// Body size in grid units: a body of 10 k + 1 pixels is k units.
int GridUnits(int pixels) { return (pixels - 1) / records::bitmap_layout::kGridPixels; }

std::string Formatted(const char* format, int first, int second)
{
    char line[64];
    std::snprintf(line, sizeof line, format, first, second);
    return line;
}

std::string RowIndex(int row)
{
    char index[16];
    // Padding to three places keeps the pixel columns aligned up to row 999: row 7 gives "{  7}".
    std::snprintf(index, sizeof index, "{%3d}", row);
    return index;
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

} // namespace

core::Rect SymbolBox(const Bitmap& symbol)
{
    const int margin = Bitmap::Margin();
    return core::Rect{margin, margin, symbol.ImageWidth() - margin, symbol.ImageHeight() - margin};
}

std::string HeadingLine() { return tk::CommaText(kHeadings); }

std::vector<std::string> SymbolItems(const Bitmap& symbol)
{
    // An unset flip still yields an empty item, so later items keep their positions. The tenth is
    // left to the caller, because it depends on how the inspection ended.
    const core::Rect box = SymbolBox(symbol);
    return {symbol.DesignationText(),
            symbol.PackageText(),
            symbol.ValueText(),
            Decimal(symbol.LeadByte()),
            symbol.IsHFlipped() ? std::string(kFlagSet) : std::string(),
            symbol.IsVFlipped() ? std::string(kFlagSet) : std::string(),
            Decimal(symbol.Angle()),
            Decimal(box.Width()),
            Decimal(box.Height())};
}

std::string SymbolLine(const Bitmap& symbol, std::string_view ending)
{
    std::vector<std::string> items = SymbolItems(symbol);
    items.emplace_back(ending);
    return tk::CommaText(items);
}

std::string LinesText(const std::vector<std::string>& lines)
{
    // The last line gets its ending too, and an empty line becomes a bare line end.
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += kLineEnd;
    }
    return text;
}

QString TableFileName(const QString& mainCaption) { return tk::ChangeFileExt(mainCaption, QStringLiteral(".csv")); }

std::string LibraryText(const Bitmap& symbol)
{
    const core::Rect box = SymbolBox(symbol);
    // A body of 61 x 41 pixels is (61 - 1) / 10 = 6 by 4 units, which gives the lines "6 4 1" and
    // "1 6 4".
    const int w = GridUnits(box.Width());
    const int h = GridUnits(box.Height());
    std::vector<std::string> lines = {Quoted(symbol.DesignationText()), Quoted(symbol.ValueText()),
                                      Formatted("%d %d 1", w, h), "PARTS", Formatted("1 %d %d", w, h)};
    // The pins go into the same list, so this call must stand between the part line and the blank
    // line before BITMAP.
    symbol.ListPins(lines);
    lines.emplace_back();
    lines.emplace_back("BITMAP");
    const SymbolImage& image = symbol.Image();
    for (int i = 0; i < box.Height(); ++i) {
        std::string row = RowIndex(i);
        // IsInk takes coordinates of the whole image, so the box's corner is added to step over
        // the margin.
        for (int j = 0; j < box.Width(); ++j)
            row.push_back(image.IsInk(box.left + j, box.top + i) ? kInkChar : kPaperChar);
        lines.push_back(std::move(row));
    }
    return LinesText(lines);
}

} // namespace bmpdebug
