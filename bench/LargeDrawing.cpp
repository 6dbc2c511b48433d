#include "LargeDrawing.h"
#include <string>

namespace bench {

namespace {

constexpr std::int8_t kPageCodeA0 = 4;   // 4460 x 3150
constexpr int kPageWidth = 4460;
constexpr int kPageHeight = 3150;
constexpr int kCellSize = 90;            // grid pitch of the symbols on the page
constexpr std::uint8_t kOrientations[] = {0, 1, 2, 3, 4, 5, 7, 6};

// A body picture with an outline and a diagonal, so that every row holds ink.
support::BitmapSpec SymbolSpec(int index, std::uint16_t x, std::uint16_t y)
{
    const int widthUnits = 2 + index % 4, heightUnits = 2 + (index / 4) % 3;
    const int w = 10 * widthUnits + 1, h = 10 * heightUnits + 1;
    std::vector<std::string> rows(static_cast<std::size_t>(h), std::string(static_cast<std::size_t>(w), '.'));
    for (int r = 0; r < h; ++r) {
        rows[r][0] = rows[r][w - 1] = '#';
        rows[r][(r * (w - 1)) / (h - 1)] = '#';
    }
    rows.front().assign(static_cast<std::size_t>(w), '#');
    rows.back().assign(static_cast<std::size_t>(w), '#');

    support::BitmapSpec fields;
    fields.designation = "U" + std::to_string(index + 1);
    fields.value = "74HC" + std::to_string(index % 1000);
    fields.package = "SO16";
    fields.posX = x;
    fields.posY = y;
    fields.orientation = kOrientations[index % std::size(kOrientations)];
    fields.desigX = static_cast<std::uint16_t>(x + 5);
    fields.desigY = static_cast<std::uint16_t>(y - 15);
    fields.valueX = static_cast<std::uint16_t>(x + 5);
    fields.valueY = static_cast<std::uint16_t>(y + 10 * heightUnits + 5);
    fields.units = {support::UnitSpec{1, static_cast<std::uint8_t>(widthUnits), static_cast<std::uint8_t>(heightUnits)}};
    fields.pinStyle = static_cast<std::uint8_t>(index % 5);
    fields.pins = {
        {1, 0x01, "1", "IN", 0, 1},
        {1, 0x12, "2", "\xC3LK", 2, 1},
        {1, 0x20, "3", "A/B", 1, 1},
        {1, 0x50, "4", "VCC", 3, 1},
    };
    fields.pictureArea = support::PictureBytes(w, h, rows);
    return fields;
}

} // namespace

support::Bytes MakeLargeDrawing(int symbols)
{
    support::Bytes drawing = support::HeaderRecord(kPageCodeA0);
    const auto append = [&drawing](const support::Bytes& record) {
        drawing.insert(drawing.end(), record.begin(), record.end());
    };
    const int columns = (kPageWidth - 2 * kCellSize) / kCellSize;
    const int rows = (kPageHeight - 2 * kCellSize) / kCellSize;
    for (int i = 0; i < symbols; ++i) {
        // Past one page of cells the symbols stack over the same grid again.
        const int cell = i % (columns * rows);
        const auto x = static_cast<std::uint16_t>(kCellSize + (cell % columns) * kCellSize);
        const auto y = static_cast<std::uint16_t>(kCellSize + (cell / columns) * kCellSize);
        append(support::BitmapRecord(SymbolSpec(i, x, y)));
        append(support::LineRecord(static_cast<std::uint16_t>(x - 40), y, static_cast<std::uint16_t>(x - 40),
                                   static_cast<std::uint16_t>(y + 60), static_cast<std::uint8_t>(1 + i % 5)));
        append(support::JunctionRecord(static_cast<std::uint16_t>(x - 40), y));
        append(support::AnnotateRecord(static_cast<std::uint16_t>(x - 35), static_cast<std::uint16_t>(y + 70),
                                       static_cast<std::uint8_t>(i % 5), "N" + std::to_string(i)));
    }
    append(support::DocBoxRecord(3900, 2900, 4400, 3100, "LARGE DRAWING\r\nBENCHMARK\r\n"));
    return drawing;
}

} // namespace bench
