#pragma once
#include "core/ByteCursor.h"
#include "recordbuilder/RecordBuilder.h"
#include "toolkit/Canvas.h"
#include <QRect>
#include <memory>
#include <vector>

// Small readings of a canvas and a reader for tests of the drawing records.
namespace probe {

constexpr int kCanvasWidth = 300;
constexpr int kCanvasHeight = 200;

// Reads one record of class T from `bytes` and reports how far the cursor moved.
template <class T>
std::unique_ptr<T> Read(const support::Bytes& bytes, std::size_t* consumed = nullptr)
{
    core::ByteCursor cursor(bytes);
    auto object = std::make_unique<T>(cursor);
    if (consumed != nullptr)
        *consumed = cursor.Offset();
    return object;
}

// The smallest rectangle holding every pixel that differs from `background`; null when none.
inline QRect InkBox(const tk::Canvas& canvas, tk::Colour background = tk::clWhite)
{
    QRect box;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (canvas.Pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The pixels of `colour` inside `area`.
inline int CountPixels(const tk::Canvas& canvas, tk::Colour colour, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += canvas.Pixel(x, y) == colour ? 1 : 0;
    return count;
}

// The rows of `column` whose pixel has `colour`, top to bottom.
inline std::vector<int> RowsOfColour(const tk::Canvas& canvas, int column, tk::Colour colour)
{
    std::vector<int> rows;
    for (int y = 0; y < canvas.Height(); ++y)
        if (canvas.Pixel(column, y) == colour)
            rows.push_back(y);
    return rows;
}

inline bool SameImage(const tk::Canvas& a, const tk::Canvas& b) { return a.Image() == b.Image(); }

} // namespace probe
