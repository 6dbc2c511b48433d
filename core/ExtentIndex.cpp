#include "ExtentIndex.h"
#include <algorithm>

namespace core {

namespace {

constexpr std::int64_t kMinCellSize = 32;        // about half a symbol
constexpr std::int64_t kMaxCellsPerSide = 512;   // the grid never exceeds 512 x 512 cells
constexpr std::int64_t kMaxCellsPerRect = 64;    // larger rectangles go to the list apart

bool IsEmpty(const Rect& rect) { return rect.right < rect.left || rect.bottom < rect.top; }

bool Holds(const Rect& rect, int x, int y) { return rect.left <= x && x <= rect.right && rect.top <= y && y <= rect.bottom; }

std::int64_t CellSize(std::int64_t span) { return std::max(kMinCellSize, (span + kMaxCellsPerSide - 1) / kMaxCellsPerSide); }

} // namespace

ExtentIndex::ExtentIndex(const std::vector<Rect>& rects)
{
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
    mCellWidth = CellSize(right - left + 1);
    mCellHeight = CellSize(bottom - top + 1);
    mColumns = (right - left) / mCellWidth + 1;
    mRows = (bottom - top) / mCellHeight + 1;

    // Two passes: count the numbers of each cell, then place them, in ascending order.
    const auto cellCount = static_cast<std::size_t>(mColumns * mRows);
    std::vector<std::uint32_t> counts(cellCount + 1, 0);
    const auto forEachCell = [this](const Rect& rect, auto visit) {
        const CellSpan columns = Columns(rect), rows = Rows(rect);
        for (std::int64_t row = rows.first; row <= rows.last; ++row)
            for (std::int64_t column = columns.first; column <= columns.last; ++column)
                visit(static_cast<std::size_t>(row * mColumns + column));
    };
    const auto isLarge = [this](const Rect& rect) {
        const CellSpan columns = Columns(rect), rows = Rows(rect);
        return (columns.last - columns.first + 1) * (rows.last - rows.first + 1) > kMaxCellsPerRect;
    };
    for (const Rect& rect : rects)
        if (!IsEmpty(rect) && !isLarge(rect))
            forEachCell(rect, [&counts](std::size_t cell) { ++counts[cell + 1]; });
    for (std::size_t cell = 0; cell < cellCount; ++cell)
        counts[cell + 1] += counts[cell];
    mCellStart = counts;
    mCellEntries.resize(counts.back());
    for (std::size_t number = 0; number < rects.size(); ++number) {
        const Entry entry{rects[number], static_cast<std::uint32_t>(number)};
        if (IsEmpty(entry.rect))
            continue;
        if (isLarge(entry.rect))
            mLarge.push_back(entry);
        else
            forEachCell(entry.rect, [&](std::size_t cell) { mCellEntries[counts[cell]++] = entry; });
    }
}

ExtentIndex::CellSpan ExtentIndex::Columns(const Rect& rect) const
{
    return {(rect.left - mLeft) / mCellWidth, (rect.right - mLeft) / mCellWidth};
}

ExtentIndex::CellSpan ExtentIndex::Rows(const Rect& rect) const
{
    return {(rect.top - mTop) / mCellHeight, (rect.bottom - mTop) / mCellHeight};
}

std::optional<std::size_t> ExtentIndex::FirstAt(int x, int y) const
{
    std::optional<std::size_t> first;
    const std::int64_t column = (x - mLeft) / mCellWidth, row = (y - mTop) / mCellHeight;
    if (x >= mLeft && y >= mTop && column < mColumns && row < mRows) {
        const auto cell = static_cast<std::size_t>(row * mColumns + column);
        const auto end = mCellEntries.begin() + mCellStart[cell + 1];
        const auto found = std::find_if(mCellEntries.begin() + mCellStart[cell], end,
                                        [x, y](const Entry& entry) { return Holds(entry.rect, x, y); });
        if (found != end)
            first = found->number;
    }
    for (const Entry& large : mLarge) {
        if (first && large.number > *first)
            break;
        if (Holds(large.rect, x, y))
            return large.number;
    }
    return first;
}

} // namespace core
