#pragma once
#include "core/NorvexObject.h"
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace records { class Bitmap; }

// The texts the bitmap inspector writes, shared by its window and the batch command: the
// lines of its CSV table and the symbol's entry in the "PARTS"/"BITMAP" library text.
namespace bmpdebug {

using records::Bitmap;

// Last item of a line whose inspection ended with OK.
inline constexpr std::string_view kOkEnding = "OK";

// The body of the symbol image in its displayed orientation: the image without its margin.
core::Rect SymbolBox(const Bitmap& symbol);

// The comma text of the ten column headings.
std::string HeadingLine();
// The first nine items of a symbol's line, as the inspector shows them: Name, Value (the
// package text), Package (the value text), Strange, H Flip, V Flip, Angle, Rows, Columns.
std::vector<std::string> SymbolItems(const Bitmap& symbol);
// The comma text of the nine items followed by `ending`: the comment or kOkEnding.
std::string SymbolLine(const Bitmap& symbol, std::string_view ending);
// Lines as a text file holds them: each followed by carriage return and line feed.
std::string LinesText(const std::vector<std::string>& lines);
// Where the table goes: the main window's caption with the extension ".csv".
QString TableFileName(const QString& mainCaption);

// The symbol as library text, every line ended by carriage return and line feed.
std::string LibraryText(const Bitmap& symbol);

} // namespace bmpdebug
