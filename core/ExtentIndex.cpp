/*
 * Finds the lowest-numbered rectangle that holds a point, where a number is the rectangle's index
 * in the constructor's list. The constructor lays a grid over the bounds of all non-empty
 * rectangles and gives each cell the pieces that touch it; rectangles that cover too many cells or
 * reach past the grid go to mLarge whole. FirstNumberAt looks in the point's one cell, then checks
 * whether a large rectangle has a lower number. Both lists are in ascending order, so the first
 * hit in each is its lowest.
 */
#include "ExtentIndex.h"
#include <algorithm>
#include <bit>
#include <limits>

namespace core {

namespace {

constexpr int kMinCellShift = 5;                 // cells of 32 pixels: about half a symbol
constexpr int kMaxCellShift = 8;                 // cells of 256: a cell's pixels are counted in one byte
constexpr std::int64_t kMaxCellsPerSide = 512;   // the grid never exceeds 512 x 512 cells
constexpr std::int64_t kMaxCellsPerRect = 64;    // larger rectangles go to the list apart

// Edges are inclusive, so a rectangle whose right equals its left is one pixel wide and not empty.
bool IsEmpty(const Rect& rect) { return rect.right < rect.left || rect.bottom < rect.top; }

bool Holds(const Rect& rect, int x, int y) { return rect.left <= x && x <= rect.right && rect.top <= y && y <= rect.bottom; }

// Cells are a power of two pixels a side, so a point finds its cell by shifts.
int CellShift(std::int64_t span)
{
    // A span of 20000 exceeds 512 << 5 = 16384, so the shift becomes 6. It stops at 8 even when
    // 512 cells of 256 pixels do not cover the span; IsLarge catches what lies beyond.
    int shift = kMinCellShift;
    while (shift < kMaxCellShift && (kMaxCellsPerSide << shift) < span)
        ++shift;
    return shift;
}

// Rounds up, so 33 pixels in cells of 32 need (32 >> 5) + 1 = 2 cells.
std::int64_t CellCount(std::int64_t span, int cellShift) { return std::min(((span - 1) >> cellShift) + 1, kMaxCellsPerSide); }

} // namespace

ExtentIndex::ExtentIndex(const std::vector<Rect>& rects)
{
    // Right below left means that no rectangle has been met yet. The 64-bit type keeps the span
    // from overflowing when int edges lie far apart.
    std::int64_t left = 0, top = 0, right = -1, bottom = -1;
    for (const Rect& rect : rects) {
        if (IsEmpty(rect))
            continue;
        if (right < left) {
            left = rect.left, top = rect.top, right = rect.right, bottom = rect.bottom;
            continue;
        }
        left = std::min<std::int64_t>(left, rect.left);
        top = std::min<std::int64_t>(top, rect.top);
        right = std::max<std::int64_t>(right, rect.right);
        bottom = std::max<std::int64_t>(bottom, rect.bottom);
    }
    if (right < left)
        return;
    mLeft = left;
    mTop = top;
    mColumnShift = CellShift(right - left + 1);
    mRowShift = CellShift(bottom - top + 1);
    mColumns = CellCount(right - left + 1, mColumnShift);
    mRows = CellCount(bottom - top + 1, mRowShift);

    // Two passes: count the numbers of each cell, then place them, in ascending order.
    const auto cellCount = static_cast<std::size_t>(mColumns * mRows);
    // One slot longer than the grid: counting cell n in slot n + 1 lets the running sum turn
    // counts into starts. Cells with 2, 0 and 3 entries give 0, 2, 0, 3 and then 0, 2, 2, 5, where
    // the last is the total.
    std::vector<std::uint32_t> counts(cellCount + 1, 0);
    const auto forEachCell = [this](const Rect& rect, auto visit) {
        const CellSpan columns = Columns(rect), rows = Rows(rect);
        for (std::int64_t row = rows.first; row <= rows.last; ++row)
            for (std::int64_t column = columns.first; column <= columns.last; ++column)
                visit(static_cast<std::size_t>(row * mColumns + column));
    };
    for (const Rect& rect : rects)
        if (!IsEmpty(rect) && !IsLarge(rect))
            forEachCell(rect, [&counts](std::size_t cell) { ++counts[cell + 1]; });
    for (std::size_t cell = 0; cell < cellCount; ++cell)
        counts[cell + 1] += counts[cell];
    mCells.resize(cellCount);
    // Starts and counts must be saved before the entries are placed, because placing advances
    // counts[cell] as the next free slot.
    for (std::size_t cell = 0; cell < cellCount; ++cell)
        mCells[cell] = Cell{counts[cell], counts[cell + 1] - counts[cell], {}};
    mCellEntries.resize(counts.back());
    // Going through the list in index order is what makes every cell and mLarge ascend by number.
    // Empty rectangles are skipped but still use up their number.
    for (std::size_t index = 0; index < rects.size(); ++index) {
        const Rect& rect = rects[index];
        const auto number = static_cast<std::uint32_t>(index);
        if (IsEmpty(rect))
            continue;
        if (IsLarge(rect))
            mLarge.push_back(Entry{rect, number});
        else
            forEachCell(rect, [&](std::size_t cell) { mCellEntries[counts[cell]++] = CutToCell(rect, number, cell); });
    }
    // Copies the first few entries into the cell itself, so most of a lookup needs no step to
    // mCellEntries.
    for (Cell& cell : mCells)
        std::copy_n(mCellEntries.begin() + cell.start, std::min(cell.count, kEntriesAtHand), cell.first.begin());
}

ExtentIndex::CellSpan ExtentIndex::Columns(const Rect& rect) const
{
    return {(rect.left - mLeft) >> mColumnShift, (rect.right - mLeft) >> mColumnShift};
}

ExtentIndex::CellSpan ExtentIndex::Rows(const Rect& rect) const
{
    return {(rect.top - mTop) >> mRowShift, (rect.bottom - mTop) >> mRowShift};
}

bool ExtentIndex::IsLarge(const Rect& rect) const
{
    const CellSpan columns = Columns(rect), rows = Rows(rect);
    // A rectangle over 8 x 8 = 64 cells stays in the grid, one over 10 x 7 = 70 goes apart. One
    // that ends past the last column or row must go apart, as it would index outside the cells.
    return columns.last >= mColumns || rows.last >= mRows ||
           (columns.last - columns.first + 1) * (rows.last - rows.first + 1) > kMaxCellsPerRect;
}

ExtentIndex::CellEntry ExtentIndex::CutToCell(const Rect& rect, std::uint32_t number, std::size_t cell) const
{
    // With cells of 32, a rectangle from 50 to 80 right of mLeft becomes 18 to 31 in column 1 and
    // 0 to 16 in column 2. Clamping changes no answer for points inside the cell, and local edges
    // of at most 255 fit a byte.
    const std::int64_t cellLeft = mLeft + (static_cast<std::int64_t>(cell) % mColumns << mColumnShift);
    const std::int64_t cellTop = mTop + (static_cast<std::int64_t>(cell) / mColumns << mRowShift);
    const auto local = [](std::int64_t at, std::int64_t cellStart, int cellShift) {
        return static_cast<std::uint8_t>(std::clamp<std::int64_t>(at - cellStart, 0, (std::int64_t{1} << cellShift) - 1));
    };
    return CellEntry{local(rect.left, cellLeft, mColumnShift), local(rect.top, cellTop, mRowShift),
                     local(rect.right, cellLeft, mColumnShift), local(rect.bottom, cellTop, mRowShift), number};
}

std::uint32_t ExtentIndex::FirstNumberAt(int x, int y) const
{
    std::uint32_t first = kNone;
    const std::int64_t fromLeft = x - mLeft, fromTop = y - mTop;
    const std::int64_t column = fromLeft >> mColumnShift, row = fromTop >> mRowShift;
    // A point outside the grid has no cell but still goes on to the large rectangles, which may
    // reach past it.
    const Cell* cell = fromLeft >= 0 && fromTop >= 0 && column < mColumns && row < mRows
                           ? &mCells[static_cast<std::size_t>(row * mColumns + column)]
                           : nullptr;
    if (cell != nullptr && cell->count != 0) {
        const std::int64_t localX = fromLeft - (column << mColumnShift), localY = fromTop - (row << mRowShift);
        // All four edges are tested without a branch: whether a pointer is over an entry
        // changes from move to move and cannot be predicted.
        const auto holds = [localX, localY](const CellEntry& entry) {
            return static_cast<unsigned>((entry.left <= localX) & (localX <= entry.right) & (entry.top <= localY) &
                                         (localY <= entry.bottom));
        };
        static_assert(kEntriesAtHand == 3, "one test per entry at hand, written out: the loop would stay a loop");
        // All three slots are tested even if fewer are filled, and the mask drops the unfilled
        // ones. With 2 entries the mask is 3, so results 110 in binary become 010 and the lowest
        // set bit picks slot 1.
        const unsigned atHandHolding = (holds(cell->first[0]) | holds(cell->first[1]) << 1 | holds(cell->first[2]) << 2) &
                                       ((1u << std::min(cell->count, kEntriesAtHand)) - 1);
        if (atHandHolding != 0) {
            first = cell->first[static_cast<std::size_t>(std::countr_zero(atHandHolding))].number;
        } else if (cell->count > kEntriesAtHand) {
            // The entries at hand have already failed, so the search starts after them.
            const auto begin = mCellEntries.begin() + cell->start + kEntriesAtHand;
            const auto end = mCellEntries.begin() + cell->start + cell->count;
            if (const auto rest = std::find_if(begin, end, holds); rest != end)
                first = rest->number;
        }
    }
    for (const Entry& large : mLarge) {
        // Only a lower number can beat the grid's hit: if that was 7, large rectangle 3 is tested
        // and 9 ends the search.
        if (large.number > first)
            break;
        if (Holds(large.rect, x, y)) {
            first = large.number;
            break;
        }
    }
    return first;
}

} // namespace core
