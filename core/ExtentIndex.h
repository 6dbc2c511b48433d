#pragma once
#include "NorvexObject.h"
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace core {

// Finds, among rectangles numbered in the order they were given, the first one that holds a
// point with all four edges included (left <= x <= right, top <= y <= bottom). A grid of cells
// over the rectangles answers in time independent of their number; rectangles that cover many
// cells or reach past the grid's 512 cells of at most 256 pixels a side are kept apart in one
// list, so no crafted extent can make the grid large.
class ExtentIndex {
public:
    ExtentIndex() = default;
    explicit ExtentIndex(const std::vector<Rect>& rects);

    // The number of the first rectangle that holds (x, y); none when no rectangle does.
    std::optional<std::uint32_t> FirstAt(int x, int y) const
    {
        const std::uint32_t first = FirstNumberAt(x, y);
        return first == kNone ? std::nullopt : std::optional<std::uint32_t>(first);
    }

private:
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
    // FirstAt's answer as a plain number, kNone for none: an optional made in the look-up itself
    // goes back through memory in two parts and stalls the caller's read of it.
    std::uint32_t FirstNumberAt(int x, int y) const;

    struct CellSpan {
        std::int64_t first, last;
    };
    // A rectangle with its number, for the list apart.
    struct Entry {
        Rect rect;
        std::uint32_t number;
    };
    // A rectangle cut to one cell, in pixels from the cell's top-left corner, with its number:
    // eight bytes, so the rectangles of a cell share a cache line and the whole table stays
    // small enough for random moves over a large drawing to find it in the cache.
    struct CellEntry {
        std::uint8_t left, top, right, bottom;
        std::uint32_t number;
    };
    // A cell as a look-up meets it: where its entries are, with the first three at hand in half a
    // cache line, so a point over a cell of up to three rectangles costs one memory access.
    static constexpr std::uint32_t kEntriesAtHand = 3;
    struct Cell {
        std::uint32_t start = 0, count = 0;
        std::array<CellEntry, kEntriesAtHand> first{};
    };
    CellSpan Columns(const Rect& rect) const;
    CellSpan Rows(const Rect& rect) const;
    bool IsLarge(const Rect& rect) const;
    CellEntry CutToCell(const Rect& rect, std::uint32_t number, std::size_t cell) const;

    std::int64_t mLeft = 0, mTop = 0;          // the grid's top-left corner
    int mColumnShift = 0, mRowShift = 0;       // cells are 1 << shift pixels wide and high
    std::int64_t mColumns = 0, mRows = 0;
    std::vector<Cell> mCells;                  // row by row
    std::vector<CellEntry> mCellEntries;       // the rectangles of each cell, by ascending number
    std::vector<Entry> mLarge;                 // rectangles of many cells or past the grid, by ascending number
};

} // namespace core
