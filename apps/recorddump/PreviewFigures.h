#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace recorddump {

// The figures of the rough preview, in the order in which the walk meets them. Texts are the
// record bytes (Windows-1252).

// A LineData segment; `kind` chooses colour and pen style.
struct LineFigure {
    std::uint16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::uint8_t kind = 0;
};

// A Junction dot.
struct DotFigure {
    std::uint16_t x = 0, y = 0;
};

// An Annotate text, its bottom-left corner 10 pixels right of (x, y).
struct AnnotateFigure {
    std::uint16_t x = 0, y = 0;
    int pointSize = 0;
    std::string text;
};

// A DocBox rectangle with the text lines drawn inside it, top to bottom.
struct DocBoxFigure {
    std::uint16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::vector<std::string> lines;
};

// A Bitmap head's designation or value text, its bottom-left corner at (x, y).
struct SymbolTextFigure {
    std::uint16_t x = 0, y = 0;
    std::string text;
};

using Figure = std::variant<LineFigure, DotFigure, AnnotateFigure, DocBoxFigure, SymbolTextFigure>;

} // namespace recorddump
