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
    std::uint16_t x1, y1, x2, y2;
    std::uint8_t kind;
};

// A Junction dot.
struct DotFigure {
    std::uint16_t x, y;
};

// An Annotate text, its bottom-left corner 10 pixels right of (x, y).
struct AnnotateFigure {
    std::uint16_t x, y;
    int pointSize;
    std::string text;
};

// A DocBox rectangle with the text lines drawn inside it, top to bottom.
struct DocBoxFigure {
    std::uint16_t x1, y1, x2, y2;
    std::vector<std::string> lines;
};

// A Bitmap head's designation or value text, its bottom-left corner at (x, y).
struct SymbolTextFigure {
    std::uint16_t x, y;
    std::string text;
};

using Figure = std::variant<LineFigure, DotFigure, AnnotateFigure, DocBoxFigure, SymbolTextFigure>;

} // namespace recorddump
