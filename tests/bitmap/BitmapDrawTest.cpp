/*
 * Draws symbols read from record bytes onto a small canvas and checks by pixel colour what
 * appeared and where. ColouredSettings gives each text kind its own font, and the rectangle
 * helpers work out where each text must stand, so that Count can sort the coloured pixels into
 * expected and stray ones. SettingsInstalled must be alive while Draw runs, because without
 * installed settings the canvas stays blank. It is declared after the settings object, so that the
 * global pointer is cleared before that object dies.
 */
#include "BitmapFixtures.h"
#include "records/PinText.h"
#include <QRect>
#include <gtest/gtest.h>

using namespace bitmaptest;
using support::BitmapFields;
using support::PinFields;
using support::UnitFields;

namespace {

// Each text kind in a colour of its own, none of them ink, paper or white.
constexpr tk::Colour kDesigColour = tk::clRed;
constexpr tk::Colour kValueColour = 0x0000C000;
constexpr tk::Colour kPinNumColour = tk::clPurple;
constexpr tk::Colour kPinStrColour = 0x00008080;
constexpr tk::Colour kGrey = 0x00808080;
// The symbols stand at (100, 100) with angle 0: the image origin is (60, 60).
const QPoint kOrigin(60, 60);

tk::Font FontIn(tk::Colour colour, int size)
{
    tk::Font font;
    font.name = QStringLiteral("DejaVu Sans");
    font.size = size;
    font.colour = colour;
    return font;
}

FakeBitmapSettings ColouredSettings()
{
    FakeBitmapSettings settings;
    settings.desigFont = FontIn(kDesigColour, 10);
    settings.valueFont = FontIn(kValueColour, 12);
    settings.pinNumFont = FontIn(kPinNumColour, 7);
    settings.pinStrFont = FontIn(kPinStrColour, 8);
    return settings;
}

// Body 3 x 2 at (100, 100) with a little ink and a pin on every side; the Left pin has a
// bubble and a clock wedge.
BitmapFields FourPinSymbol()
{
    BitmapFields fields;
    fields.designation = "U7";
    fields.value = "74HC74";
    fields.desigX = 150;
    fields.desigY = 80;
    fields.valueX = 150;
    fields.valueY = 130;
    fields.pictureArea = support::PictureBytes(31, 21, {"###", "#", "#"});
    // The members are unit, flags, number, name, side and position; sides run 0 Left, 1 Bottom, 2
    // Right, 3 Top. Flags 0x03 set the bubble (0x01) and the clock wedge (0x02). The order Left,
    // Right, Top, Bottom is also the order of the rectangles below, which one test picks by index.
    fields.pins = {PinFields{1, 0x03, "1", "CLK", 0, 1}, PinFields{1, 0x00, "2", "Q", 2, 1},
                 PinFields{1, 0x00, "13", "EN", 3, 1}, PinFields{1, 0x00, "4", "X", 1, 2}};
    return fields;
}

// Renders the text and takes the size of the result, so the expected rectangles follow the metrics
// of the machine's font instead of fixed pixel counts.
QSize TextSize(const std::string& text, const tk::Font& font, bool turned)
{
    return records::MakeTextPicture(QString::fromLatin1(text.c_str()), font, turned)->image.size();
}

// Where the pin numbers and names of FourPinSymbol stand on the page.
std::vector<QRect> PinNumberRects(const FakeBitmapSettings& s)
{
    // Offsets are in image pixels: the body starts at (40, 40) and a grid step is 10, so its right
    // edge is x = 40 + 3 x 10 = 70 and its bottom edge y = 40 + 2 x 10 = 60. Position 1 on the
    // Left or Right is y = 50, position 1 on Top is x = 50 and position 2 on the Bottom is x = 60.
    const QSize left = TextSize("1", s.pinNumFont, false), right = TextSize("2", s.pinNumFont, false);
    // If the turned picture of "13" were 10 x 14, it would start at (50 - 10 - 2, 38 - 14 + 2) =
    // (38, 26) and end in row 39, just above the body.
    const QSize top = TextSize("13", s.pinNumFont, true), bottom = TextSize("4", s.pinNumFont, true);
    return {
        QRect(kOrigin + QPoint(30 - left.width(), 50), left),                       // beyond the bubble
        QRect(kOrigin + QPoint(72, 50), right),
        QRect(kOrigin + QPoint(50 - top.width() - 2, 38 - top.height() + 2), top),  // turned
        QRect(kOrigin + QPoint(60 - bottom.width() - 2, 62 + 2), bottom),
    };
}

std::vector<QRect> PinNameRects(const FakeBitmapSettings& s)
{
    // Names stand inside the body, 6 pixels in from the left edge but 2 pixels in from the other
    // three. Across the pin's direction each is centred on the pin: a name 9 pixels high on the
    // Left starts at y = 50 - 9 / 2 = 46, with integer division.
    const QSize left = TextSize("CLK", s.pinStrFont, false), right = TextSize("Q", s.pinStrFont, false);
    const QSize top = TextSize("EN", s.pinStrFont, true), bottom = TextSize("X", s.pinStrFont, true);
    return {
        QRect(kOrigin + QPoint(46, 50 - left.height() / 2), left),                  // clear of the wedge
        QRect(kOrigin + QPoint(68 - right.width(), 50 - right.height() / 2), right),
        QRect(kOrigin + QPoint(50 - top.width() / 2, 42), top),
        QRect(kOrigin + QPoint(60 - bottom.width() / 2, 58 - bottom.height()), bottom),
    };
}

// The anchor is the text's top left corner in page coordinates, so kOrigin is not added as it is
// for the pin texts. A vector of one is returned to suit Count.
std::vector<QRect> LabelRect(QPoint anchor, const std::string& text, const tk::Font& font)
{
    return {QRect(anchor, TextSize(text, font, false))};
}

// A pixel of the counted colour lands in exactly one of the two, so with no rectangles `outside`
// is the total over the canvas.
struct ColourCount {
    int inside = 0, outside = 0;
};

// Pixels of `colour` inside and outside the rectangles; each rectangle must hold some.
ColourCount Count(const tk::Canvas& canvas, tk::Colour colour, const std::vector<QRect>& rects, bool requireEach)
{
    ColourCount count;
    std::vector<int> perRect(rects.size(), 0);
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            // Only exact matches count, so a pixel blended with its background is passed over and
            // cannot show up as stray.
            if (canvas.Pixel(x, y) != colour)
                continue;
            bool in = false;
            for (std::size_t i = 0; i < rects.size(); ++i)
                if (rects[i].contains(x, y)) {
                    ++perRect[i];
                    in = true;
                }
            ++(in ? count.inside : count.outside);
        }
    // Callers pass false when a rectangle may rightly be empty. The expectation is not fatal, so
    // the counts are still returned after a failure.
    for (std::size_t i = 0; requireEach && i < rects.size(); ++i)
        EXPECT_GT(perRect[i], 0) << "nothing drawn in rectangle " << i;
    return count;
}

tk::Canvas DrawOnWhite(records::Bitmap& bitmap)
{
    tk::Canvas canvas(300, 220);
    bitmap.Draw(canvas);
    return canvas;
}

// Each flag is both the setting given to Draw and the expected visibility of that text.
struct SwitchCase {
    const char* name;
    bool desig, value, pinNum, pinStr;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// struct; without it a failure would show the parameter as raw bytes.
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << "text switches " << c.name; }

class DrawSwitches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(DrawSwitches, EachTextKindAppearsExactlyWhenItsBoxIsChecked)
{
    const SwitchCase& c = GetParam();
    FakeBitmapSettings settings = ColouredSettings();
    settings.desig = c.desig;
    settings.value = c.value;
    settings.pinNum = c.pinNum;
    settings.pinStr = c.pinStr;
    SettingsInstalled installed(&settings);
    const auto bitmap = ReadBitmap(support::BitmapRecord(FourPinSymbol()));
    const tk::Canvas canvas = DrawOnWhite(*bitmap);

    // The switch itself is passed as requireEach: switched on, the rectangle must hold pixels;
    // switched off, it must hold none. The zero for `outside` catches a text that is drawn but
    // misplaced.
    const ColourCount desig = Count(canvas, kDesigColour, LabelRect({150, 80}, "U7", settings.desigFont), c.desig);
    EXPECT_EQ(desig.inside > 0, c.desig);
    EXPECT_EQ(desig.outside, 0);
    const ColourCount value = Count(canvas, kValueColour, LabelRect({150, 130}, "74HC74", settings.valueFont), c.value);
    EXPECT_EQ(value.inside > 0, c.value);
    EXPECT_EQ(value.outside, 0);
    // With the numbers on, all four rectangles must be hit separately, since `inside > 0` alone
    // would pass with a single pin numbered.
    const ColourCount numbers = Count(canvas, kPinNumColour, PinNumberRects(settings), c.pinNum);
    EXPECT_EQ(numbers.inside > 0, c.pinNum);
    EXPECT_EQ(numbers.outside, 0);
    const ColourCount names = Count(canvas, kPinStrColour, PinNameRects(settings), c.pinStr);
    EXPECT_EQ(names.inside > 0, c.pinStr);
    EXPECT_EQ(names.outside, 0);
    // The picture's ink and the pin lines are drawn whatever the text switches say.
    EXPECT_EQ(canvas.Pixel(100, 100), records::kBitmapInk);
    EXPECT_EQ(canvas.Pixel(100, 102), records::kBitmapInk);
    EXPECT_EQ(canvas.Pixel(135, 110), records::kBitmapInk); // Right pin line
}

INSTANTIATE_TEST_SUITE_P(Switches, DrawSwitches,
                         ::testing::Values(SwitchCase{"AllOn", true, true, true, true},
                                           SwitchCase{"DesigOff", false, true, true, true},
                                           SwitchCase{"ValueOff", true, false, true, true},
                                           SwitchCase{"PinNumOff", true, true, false, true},
                                           SwitchCase{"PinStrOff", true, true, true, false},
                                           SwitchCase{"AllTextsOff", false, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BitmapDraw, MasterUncheckedDrawsNothingNotEvenTheTexts)
{
    FakeBitmapSettings settings = ColouredSettings();
    settings.master = false;
    SettingsInstalled installed(&settings);
    const auto bitmap = ReadBitmap(support::BitmapRecord(FourPinSymbol()));
    // Comparing whole images with an untouched canvas also covers the ink and the pin lines, which
    // no text count would notice.
    EXPECT_EQ(DrawOnWhite(*bitmap).Image(), tk::Canvas(300, 220).Image());
}

TEST(BitmapDraw, WithoutTheSettingsWindowNothingIsDrawn)
{
    // The premise needs earlier tests to have cleared the pointer, which the destructor of
    // SettingsInstalled does; asserting it tells a leaked pointer apart from a failure of Draw.
    ASSERT_EQ(records::frmBitmap, nullptr);
    const auto bitmap = ReadBitmap(support::BitmapRecord(FourPinSymbol()));
    EXPECT_EQ(DrawOnWhite(*bitmap).Image(), tk::Canvas(300, 220).Image());
}

TEST(BitmapDraw, PaperIsTransparent)
{
    FakeBitmapSettings settings = ColouredSettings();
    SettingsInstalled installed(&settings);
    const auto bitmap = ReadBitmap(support::BitmapRecord(FourPinSymbol()));
    tk::Canvas canvas(300, 220);
    canvas.brush = tk::Brush{kGrey, tk::BrushStyle::Solid};
    // The grey is laid down first, so any paper pixel that Draw painted would replace it and be
    // seen.
    canvas.FillRect(0, 0, 300, 220);
    bitmap->Draw(canvas);
    EXPECT_EQ(canvas.Pixel(61, 61), kGrey);   // margin
    EXPECT_EQ(canvas.Pixel(129, 101), kGrey); // body without ink or text
    EXPECT_EQ(canvas.Pixel(100, 100), records::kBitmapInk);
}

TEST(BitmapDraw, DesignationLiesUnderTheInkAndPinNamesOverIt)
{
    // A body all ink; the designation starts inside it and runs out to the right.
    BitmapFields fields;
    // All 31 x 21 pixels are ink, so the body covers (100, 100) to (130, 120) without a gap in
    // which the designation, starting at (105, 105), could show through.
    std::vector<std::string> rows(21, std::string(31, '#'));
    fields.pictureArea = support::PictureBytes(31, 21, rows);
    fields.designation = "WWWWWW";
    fields.desigX = 105;
    fields.desigY = 105;
    fields.value = "";
    fields.pins = {PinFields{1, 0, "", "CLK", 0, 1}};
    FakeBitmapSettings settings = ColouredSettings();
    SettingsInstalled installed(&settings);
    const auto bitmap = ReadBitmap(support::BitmapRecord(fields));
    const tk::Canvas canvas = DrawOnWhite(*bitmap);

    const ColourCount desig = Count(canvas, kDesigColour, {QRect(100, 100, 31, 21)}, false);
    EXPECT_EQ(desig.inside, 0) << "the ink covers the designation";
    // This guards the zero above: pixels past the body prove that the designation was drawn at
    // all.
    EXPECT_GT(desig.outside, 0);
    const ColourCount names = Count(canvas, kPinStrColour, {QRect(100, 100, 31, 21)}, true);
    EXPECT_GT(names.inside, 0) << "pin names lie on the working copy, over the ink";
}

// Pin names are drawn for every PinStyle below 5, long pins (4) included; numbers always.
struct PinStyleCase {
    int pinStyle;
    bool names;
};

void PrintTo(const PinStyleCase& c, std::ostream* out) { *out << "PinStyle " << c.pinStyle; }

class PinStyleNames : public ::testing::TestWithParam<PinStyleCase> {};

TEST_P(PinStyleNames, AppearBelowStyleFiveAndNumbersAlways)
{
    BitmapFields fields = FourPinSymbol();
    fields.pinStyle = static_cast<std::uint8_t>(GetParam().pinStyle);
    FakeBitmapSettings settings = ColouredSettings();
    SettingsInstalled installed(&settings);
    const auto bitmap = ReadBitmap(support::BitmapRecord(fields));
    const tk::Canvas canvas = DrawOnWhite(*bitmap);
    if (GetParam().names)
        EXPECT_EQ(Count(canvas, kPinStrColour, PinNameRects(settings), true).outside, 0);
    else
        EXPECT_EQ(Count(canvas, kPinStrColour, {}, false).outside, 0);
    // With no rectangles each number pixel counts as outside, so this asks only that some number
    // was drawn, not where.
    EXPECT_GT(Count(canvas, kPinNumColour, {}, false).outside, 0);
}

INSTANTIATE_TEST_SUITE_P(Styles, PinStyleNames,
                         ::testing::Values(PinStyleCase{0, true}, PinStyleCase{3, true}, PinStyleCase{4, true},
                                           PinStyleCase{5, false}, PinStyleCase{6, false}),
                         [](const auto& info) { return "PinStyle" + std::to_string(info.param.pinStyle); });

TEST(BitmapDraw, NumbersOnlyForTheUnitOnShowNamesForEveryUnit)
{
    BitmapFields fields = FourPinSymbol();
    // Both units share picture block 1 and the 3 x 2 size, so the rectangles worked out for
    // FourPinSymbol still hold.
    fields.units = {UnitFields{1, 3, 2}, UnitFields{1, 3, 2}};
    fields.currentUnit = 1;
    fields.pins[1].unit = 2; // the Right pin belongs to unit 2
    FakeBitmapSettings settings = ColouredSettings();
    SettingsInstalled installed(&settings);
    const auto bitmap = ReadBitmap(support::BitmapRecord(fields));
    const tk::Canvas canvas = DrawOnWhite(*bitmap);
    const std::vector<QRect> numbers = PinNumberRects(settings);
    EXPECT_EQ(Count(canvas, kPinNumColour, {numbers[1]}, false).inside, 0);
    EXPECT_GT(Count(canvas, kPinNumColour, {numbers[0]}, false).inside, 0);
    EXPECT_GT(Count(canvas, kPinStrColour, {PinNameRects(settings)[1]}, false).inside, 0);
}

TEST(BitmapDraw, HiddenPinsHaveNeitherNumberNorName)
{
    BitmapFields fields = FourPinSymbol();
    // The bit is added with OR, so the Left pin keeps its bubble and wedge bits and is tested
    // hidden together with them.
    for (PinFields& pin : fields.pins)
        pin.flags |= 0x04;
    FakeBitmapSettings settings = ColouredSettings();
    SettingsInstalled installed(&settings);
    const auto bitmap = ReadBitmap(support::BitmapRecord(fields));
    const tk::Canvas canvas = DrawOnWhite(*bitmap);
    EXPECT_EQ(Count(canvas, kPinNumColour, {}, false).outside, 0);
    EXPECT_EQ(Count(canvas, kPinStrColour, {}, false).outside, 0);
}

TEST(BitmapDraw, EmptyDesignationOfASeveralUnitPartIsNotDrawn)
{
    BitmapFields fields = FourPinSymbol();
    fields.designation = "";
    fields.units = {UnitFields{1, 3, 2}, UnitFields{1, 3, 2}};
    FakeBitmapSettings settings = ColouredSettings();
    SettingsInstalled installed(&settings);
    const auto bitmap = ReadBitmap(support::BitmapRecord(fields));
    // The text is ":A", not empty, so the zero below comes from the empty designation field rather
    // than from having nothing to draw.
    ASSERT_EQ(bitmap->DesignationText(), ":A");
    EXPECT_EQ(Count(DrawOnWhite(*bitmap), kDesigColour, {}, false).outside, 0);
}

TEST(BitmapDraw, LeavesTheCanvasWithTheLastFontAndAClearBrush)
{
    FakeBitmapSettings settings = ColouredSettings();
    SettingsInstalled installed(&settings);
    const auto bitmap = ReadBitmap(support::BitmapRecord(FourPinSymbol()));
    tk::Canvas canvas(300, 220);
    bitmap->Draw(canvas);
    // The value is the last text drawn, so its font stays on the canvas. A caller that fills
    // afterwards has to set a brush again, as the style is left Clear.
    EXPECT_EQ(canvas.font, settings.valueFont);
    EXPECT_EQ(canvas.brush.style, tk::BrushStyle::Clear);
}

// Draws kept (Draw) and drawn once (DrawOnce) in one order on a fresh symbol.
struct DrawOrderCase {
    const char* name;
    std::vector<bool> once; // per draw: DrawOnce rather than Draw
};

void PrintTo(const DrawOrderCase& c, std::ostream* out) { *out << c.name; }

class DrawOnceOrders : public ::testing::TestWithParam<DrawOrderCase> {};

// Each draw gets a fresh canvas, so an error in a later draw cannot be hidden by the pixels of an
// earlier one. The reference symbol comes from the same bytes and is drawn with Draw alone.
TEST_P(DrawOnceOrders, GiveTheSamePixelsAsDrawAndLeaveTheImageWhole)
{
    FakeBitmapSettings settings = ColouredSettings();
    SettingsInstalled installed(&settings);
    const support::Bytes record = support::BitmapRecord(FourPinSymbol());
    const auto reference = ReadBitmap(record);
    const tk::Canvas expected = DrawOnWhite(*reference);

    const auto bitmap = ReadBitmap(record);
    for (std::size_t i = 0; i < GetParam().once.size(); ++i) {
        tk::Canvas canvas(300, 220);
        if (GetParam().once[i])
            bitmap->DrawOnce(canvas);
        else
            bitmap->Draw(canvas);
        EXPECT_EQ(canvas.Image(), expected.Image()) << "draw " << i;
    }
    // A draw once must not have given up the picture the image is built from.
    EXPECT_EQ(bitmap->Image(), reference->Image());
}

// OnceThenKept ends with a third draw so that DrawOnce also runs after a Draw that itself followed
// a DrawOnce.
INSTANTIATE_TEST_SUITE_P(Orders, DrawOnceOrders,
                         ::testing::Values(DrawOrderCase{"OnceTwice", {true, true}},
                                           DrawOrderCase{"OnceThenKept", {true, false, true}},
                                           DrawOrderCase{"KeptThenOnce", {false, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
