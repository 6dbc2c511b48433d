#include "DocBox.h"
#include "DrawSettings.h"
#include "FixedRecord.h"
#include "toolkit/Cp1252.h"
#include <algorithm>

namespace records {

namespace {
constexpr std::size_t kBlockCountOffset = 12;

constexpr std::uint8_t kCarriageReturn = 0x0D;
constexpr std::uint8_t kHighCarriageReturn = 0x8D; // CR with the top bit set, also a line end
constexpr std::uint8_t kLineFeed = 0x0A;

constexpr int kBoxPenType = 2;   // the rectangle takes the pen of line type 2
constexpr int kBoxSizeIndex = 0; // the text takes the font of "Size 1"
constexpr int kTextIndent = 10;  // text lines start this far right of the left corner
constexpr int kTextTop = 5;      // and the first line this far below the top corner
} // namespace

DocBox::DocBox(core::ByteCursor& cursor) : mHead(TakeFixed<kHeadSize>(cursor))
{
    mLines = SplitLines(cursor.Take(BlockCount() * core::kBlockSize));
}

void DocBox::SkipRecord(core::ByteCursor& cursor)
{
    const auto head = cursor.Take(kHeadSize);
    cursor.Skip(head[kBlockCountOffset] * core::kBlockSize);
}

int DocBox::X1() const { return core::ReadU16(&mHead[kX1Offset]); }
int DocBox::Y1() const { return core::ReadU16(&mHead[kY1Offset]); }
int DocBox::X2() const { return core::ReadU16(&mHead[kX2Offset]); }
int DocBox::Y2() const { return core::ReadU16(&mHead[kY2Offset]); }
int DocBox::BlockCount() const { return core::ReadU8(&mHead[kBlockCountOffset]); }

std::vector<std::string> DocBox::SplitLines(std::span<const std::uint8_t> block)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < block.size(); ++i) {
        const std::uint8_t byte = block[i];
        if (byte == kLineFeed) {
            start = i + 1;
        } else if (byte == kCarriageReturn || byte == kHighCarriageReturn) {
            const auto first = block.begin() + static_cast<std::ptrdiff_t>(start);
            const auto lineEnd = block.begin() + static_cast<std::ptrdiff_t>(i);
            lines.emplace_back(first, std::find(first, lineEnd, std::uint8_t{0}));
            start = i + 1;
        }
    }
    return lines;
}

void DocBox::Draw(tk::Painter& canvas)
{
    if (frmDocBox != nullptr)
        canvas.pen = frmDocBox->GetTypePen(kBoxPenType);
    canvas.brush.style = tk::BrushStyle::Clear;
    canvas.Rectangle(X1(), Y1(), X2(), Y2());

    if (frmDocBox != nullptr)
        frmDocBox->ApplyFont(canvas.font, kBoxSizeIndex);
    int top = Y1() + kTextTop;
    for (const std::string& line : mLines) {
        const QString text = tk::FromCp1252(line);
        canvas.TextOut(X1() + kTextIndent, top, text);
        top += canvas.TextHeight(text);
    }
}

} // namespace records
