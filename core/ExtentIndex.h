#pragma once
#include "NorvexObject.h"
#include <cstdint>
#include <optional>
#include <vector>

namespace core {

// Finds, among rectangles numbered in the order they were given, the first one that holds a
// point with all four edges included (left <= x <= right, top <= y <= bottom). A grid of cells
// over the rectangles answers in time independent of their number; rectangles that cover many
// cells are kept apart in one list, so no crafted extent can make the grid large.
class ExtentIndex {
public:
    ExtentIndex() = default;
    explicit ExtentIndex(const std::vector<Rect>& rects);

    // The number of the first rectangle that holds (x, y); none when no rectangle does.
    std::optional<std::size_t> FirstAt(int x, int y) const;

private:
    struct CellSpan {
        std::int64_t first, last;
    };
    CellSpan Columns(const Rect& rect) const;
    CellSpan Rows(const Rect& rect) const;
    bool Holds(std::size_t number, int x, int y) const;

    std::vector<Rect> mRects;
    std::int64_t mLeft = 0, mTop = 0;          // the grid's top-left corner
    std::int64_t mCellWidth = 1, mCellHeight = 1;
    std::int64_t mColumns = 0, mRows = 0;
    std::vector<std::uint32_t> mCellStart;     // per cell, where its numbers start in mCellNumbers
    std::vector<std::uint32_t> mCellNumbers;   // rectangle numbers per cell, ascending
    std::vector<std::uint32_t> mLarge;         // rectangles of many cells, ascending
};

} // namespace core
