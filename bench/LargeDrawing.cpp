/*
 * Builds synthetic drawings in memory: a header record followed by a reproducible mix of other
 * records. MakeDrawing walks as many slots as the most numerous kind has records, asks Due for
 * each kind whether one falls on the slot, and has DrawingWriter append it. Positions and lengths
 * come from one seeded generator owned by the writer, while cycling properties such as line type
 * or orientation come from a running index per kind. A draw that is added, dropped or moved
 * therefore changes the records after it for the same seed.
 */
#include "LargeDrawing.h"
#include <string>

namespace bench {

namespace {

constexpr std::int8_t kPageCodeA0 = 4; // 4460 x 3150
constexpr int kPageWidth = 4460;
constexpr int kPageHeight = 3150;
constexpr int kEdge = 100;             // records keep this far from the page border
constexpr int kSides = 4;
constexpr int kOrientations = 8;       // four angles, each plain and flipped
// Pin names as parts carry them; a name with "/" shows two parts, bit 7 marks the inverted one.
const char* const kPinNames[] = {"IN",  "OUT", "A",   "B",    "C",   "D",   "Q",   "\xD1Q",  "CLK", "\xD2ST",
                                 "EN",  "OE",  "VCC", "GND",  "D0",  "D1",  "D2",  "D3",   "D4",  "D5",
                                 "D6",  "D7",  "A0",  "A1",   "A2",  "A3",  "CS",  "\xC3S",  "WR",  "RD",
                                 "A/B", "R/\xD7", "SDA", "SCL", "TX",  "RX",  "INT", "RESET", "NC",  "VDD"};

// A small seeded generator (SplitMix64), so the drawings do not depend on the library's
// distributions.
class Random {
public:
    explicit Random(std::uint64_t seed) : mState(seed) {}
    std::uint64_t Next()
    {
        // Unsigned overflow wraps here by design; the odd step takes the state through all 2^64
        // values before it repeats.
        std::uint64_t z = (mState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number in [low, high].
    int Between(int low, int high) { return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1)); }
    // X yields 100 to 4360 and Y 100 to 3050, so both fit 16 bits with room for the offsets added
    // to them.
    std::uint16_t X() { return static_cast<std::uint16_t>(Between(kEdge, kPageWidth - kEdge)); }
    std::uint16_t Y() { return static_cast<std::uint16_t>(Between(kEdge, kPageHeight - kEdge)); }

private:
    std::uint64_t mState;
};

class DrawingWriter {
public:
    // The header goes in first, so appended records follow it.
    explicit DrawingWriter(std::uint64_t seed) : mRandom(seed), mBytes(support::HeaderRecord(kPageCodeA0)) {}

    void Append(const support::Bytes& record) { mBytes.insert(mBytes.end(), record.begin(), record.end()); }

    // Wires: horizontal, vertical and diagonal in turn, 10 to 200 pixels long.
    void AddLine(int index)
    {
        const std::uint16_t x = mRandom.X(), y = mRandom.Y();
        const int length = mRandom.Between(10, 200);
        std::uint16_t x2 = x, y2 = y;
        switch (index % 3) {
        // A start at 4360 with length 200 would end at 4560; the clamp stops it at 4459, the last
        // column.
        case 0: x2 = static_cast<std::uint16_t>(std::min(x + length, kPageWidth - 1)); break;
        case 1: y2 = static_cast<std::uint16_t>(std::min(y + length, kPageHeight - 1)); break;
        default:
            x2 = static_cast<std::uint16_t>(std::min(x + length, kPageWidth - 1));
            // The height is a second draw, independent of the width, so diagonals vary in slope.
            y2 = static_cast<std::uint16_t>(std::min(y + mRandom.Between(10, 200), kPageHeight - 1));
            break;
        }
        // The last argument cycles through 1 to 5: index 7 gives 1 + 7 % 5 = 3.
        Append(support::LineRecord(x, y, x2, y2, static_cast<std::uint8_t>(1 + index % 5)));
    }

    void AddJunction() { Append(support::JunctionRecord(mRandom.X(), mRandom.Y())); }

    void AddAnnotation(int index)
    {
        // Odd indexes get the suffix. Even a ten-digit index gives 3 + 10 + 9 = 22 characters, the
        // length the text is limited to below.
        const std::string text = "NET" + std::to_string(index) + (index % 2 ? "_DATA_BUS" : "");
        Append(support::AnnotateRecord(mRandom.X(), mRandom.Y(), static_cast<std::uint8_t>(index % 5), text.substr(0, 22)));
    }

    // Four text blocks: three short lines.
    void AddDocBox(int index)
    {
        const std::uint16_t x = mRandom.X(), y = mRandom.Y();
        // Padded below to exactly 64 characters: index 0 makes 32 characters of text, so 32 spaces
        // follow. The min there keeps the unsigned subtraction from wrapping.
        const std::string text = "TITLE " + std::to_string(index) + "\r\nDRAWN BY BENCH\r\nREV A\r\n";
        Append(support::DocBoxRecord(x, y, static_cast<std::uint16_t>(x + 300), static_cast<std::uint16_t>(y + 120),
                                     text.substr(0, 64).append(64 - std::min<std::size_t>(text.size(), 64), ' ')));
    }

    void AddDot() { Append(support::Mod0x60Record(mRandom.X(), mRandom.Y(), static_cast<std::uint8_t>(mRandom.Between(2, 8)))); }

    void AddSymbol(int index) { Append(support::BitmapRecord(SymbolFields(index))); }

    // Moves the buffer out instead of copying it, so call this once, after the last record.
    support::Bytes Take() { return std::move(mBytes); }

private:
    // A body picture with an outline and a diagonal, so that every row holds ink.
    static support::Bytes BodyPicture(int widthUnits, int heightUnits)
    {
        // Ten pixels per unit plus one for the closing border: 3 units make 31 pixels.
        const int w = 10 * widthUnits + 1, h = 10 * heightUnits + 1;
        std::vector<std::string> rows(static_cast<std::size_t>(h), std::string(static_cast<std::size_t>(w), '.'));
        for (int r = 0; r < h; ++r) {
            rows[r][0] = rows[r][w - 1] = '#';
            // Scales the row to a column, so the diagonal joins opposite corners: in a 31 x 21
            // picture row 10 gets column 10 * 30 / 20 = 15. The height must exceed one pixel, or
            // this divides by zero.
            rows[r][(r * (w - 1)) / (h - 1)] = '#';
        }
        rows.front().assign(static_cast<std::size_t>(w), '#');
        rows.back().assign(static_cast<std::size_t>(w), '#');
        return support::PictureBytes(w, h, rows);
    }

    // Pins spread over the four sides, with bubbles, clock wedges and a few hidden ones.
    std::vector<support::PinFields> Pins(int count, int units, int widthUnits, int heightUnits)
    {
        std::vector<support::PinFields> pins;
        for (int i = 0; i < count; ++i) {
            const auto side = static_cast<std::uint8_t>(i % kSides);
            // Even sides run along the height, odd ones along the width. The places exclude both
            // corners, so a side needs at least 2 units, or the modulo below divides by zero.
            const int places = (side % 2 == 0 ? heightUnits : widthUnits) - 1;
            // Bits 4 to 6 cycle through 0 to 6, and the low bits follow other periods so that
            // combinations vary: i = 6 gives 0x63, i = 10 gives 0x34.
            std::uint8_t flags = static_cast<std::uint8_t>((i % 7) << 4);
            if (i % 3 == 0)
                flags |= 0x01;
            if (i % 5 == 1)
                flags |= 0x02;
            if (i % 11 == 10)
                flags |= 0x04;
            // Places start at 1 and wrap when a side is full: with 2 places, pins 0, 4 and 8 on
            // side 0 get places 1, 2 and 1.
            pins.push_back({static_cast<std::uint8_t>(1 + i % units), flags, std::to_string(i + 1),
                            kPinNames[mRandom.Between(0, static_cast<int>(std::size(kPinNames)) - 1)], side,
                            static_cast<std::uint8_t>(1 + (i / kSides) % places)});
        }
        return pins;
    }

    support::BitmapFields SymbolFields(int index)
    {
        const int widthUnits = mRandom.Between(2, 8), heightUnits = mRandom.Between(2, 8);
        const int units = mRandom.Between(1, 4);
        const std::uint16_t x = mRandom.X(), y = mRandom.Y();
        support::BitmapFields fields;
        fields.designation = "U" + std::to_string(index + 1);
        fields.value = "74HC" + std::to_string(mRandom.Between(0, 9999));
        fields.package = "SO16";
        fields.posX = x;
        fields.posY = y;
        fields.orientation = static_cast<std::uint8_t>(index % kOrientations);
        fields.desigX = static_cast<std::uint16_t>(x + 5);
        // Y is at least 100, so this cannot drop below zero. The value text below sits at most 85
        // under y, at 3135, still on the page.
        fields.desigY = static_cast<std::uint16_t>(y - 15);
        fields.valueX = static_cast<std::uint16_t>(x + 5);
        fields.valueY = static_cast<std::uint16_t>(y + 10 * heightUnits + 5);
        // Units count from 1, so the current one lies within the units assigned below.
        fields.currentUnit = static_cast<std::uint8_t>(mRandom.Between(1, units));
        // The units of one part are alike and share its picture.
        fields.units.assign(static_cast<std::size_t>(units), support::UnitFields{1, static_cast<std::uint8_t>(widthUnits),
                                                                               static_cast<std::uint8_t>(heightUnits)});
        // The periods 7 and 8 share no factor, so 56 symbols in a row pair each pin style with
        // each orientation.
        fields.pinStyle = static_cast<std::uint8_t>(index % 7);
        fields.pins = Pins(mRandom.Between(4, 16), units, widthUnits, heightUnits);
        fields.pictureArea = BodyPicture(widthUnits, heightUnits);
        return fields;
    }

    Random mRandom;
    support::Bytes mBytes;
};

// Spreads `count` records of one kind evenly over the drawing's `places` places, so the types
// mix in file order as they do in real drawings.
bool Due(int count, int slot, int places)
{
    // Widened before multiplying: the huge drawing reaches 2,000,000 * 2,000,000, far beyond int.
    const auto before = static_cast<long long>(count) * slot / places;
    const auto after = static_cast<long long>(count) * (slot + 1) / places;
    return after > before;
}

} // namespace

DrawingRecipe BigRecipe() { return DrawingRecipe{200000, 50000, 20000, 2000, 5000, 20000}; }

// Names match exactly, case included; any other name gives nullopt.
std::optional<DrawingRecipe> RecipeNamed(const QString& name)
{
    constexpr int kHugeFactor = 10;
    const DrawingRecipe big = BigRecipe();
    if (name == QLatin1String("big"))
        return big;
    if (name == QLatin1String("huge"))
        return DrawingRecipe{big.lines * kHugeFactor, big.junctions * kHugeFactor, big.annotations * kHugeFactor,
                             big.docBoxes * kHugeFactor, big.dots * kHugeFactor, big.symbols * kHugeFactor};
    if (name == QLatin1String("lines"))
        return DrawingRecipe{1000000, 0, 0, 0, 0, 0};
    if (name == QLatin1String("ten-symbols"))
        return DrawingRecipe{0, 0, 0, 0, 0, 10};
    return std::nullopt;
}

support::Bytes MakeDrawing(const DrawingRecipe& recipe, std::uint64_t seed)
{
    DrawingWriter writer(seed);
    // One slot per line segment (or per symbol when there are no lines): every other kind is
    // spread over the places.
    const int places = std::max({recipe.lines, recipe.junctions, recipe.annotations, recipe.docBoxes, recipe.dots, recipe.symbols, 1});
    // Junctions and dots need no counter, since their records depend on random draws alone.
    int lines = 0, annotations = 0, docBoxes = 0, symbols = 0;
    // An empty recipe still has one slot, which keeps Due from dividing by zero; nothing is due,
    // and the result is the header alone.
    for (int slot = 0; slot < places; ++slot) {
        if (Due(recipe.lines, slot, places))
            writer.AddLine(lines++);
        if (Due(recipe.junctions, slot, places))
            writer.AddJunction();
        if (Due(recipe.annotations, slot, places))
            writer.AddAnnotation(annotations++);
        if (Due(recipe.docBoxes, slot, places))
            writer.AddDocBox(docBoxes++);
        if (Due(recipe.dots, slot, places))
            writer.AddDot();
        if (Due(recipe.symbols, slot, places))
            writer.AddSymbol(symbols++);
    }
    return writer.Take();
}

} // namespace bench
