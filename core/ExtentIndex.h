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
    // A rectangle with its number, kept where it is looked up: a move tests the rectangles of
    // its cell side by side in memory instead of reaching into one list for each.
    struct Entry {
        Rect rect;
        std::uint32_t number;
    };
    CellSpan Columns(const Rect& rect) const;
    CellSpan Rows(const Rect& rect) const;

    std::int64_t mLeft = 0, mTop = 0;          // the grid's top-left corner
    std::int64_t mCellWidth = 1, mCellHeight = 1;
    std::int64_t mColumns = 0, mRows = 0;
    std::vector<std::uint32_t> mCellStart;     // per cell, where its entries start in mCellEntries
    std::vector<Entry> mCellEntries;           // the rectangles of each cell, by ascending number
    std::vector<Entry> mLarge;                 // rectangles of many cells, by ascending number
};

} // namespace core
