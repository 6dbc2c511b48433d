/*
 * Checks how stored pin characters become shown text, and how that text becomes a picture. One
 * parameterised suite feeds raw name bytes to PinNameText and compares strings. The picture tests
 * then check MakeTextPicture by itself for size, colours and turning, and the label tests use its
 * result as the standard for MakePinLabel. TextFont gives both groups the same font.
 */
#include "records/PinText.h"
#include "toolkit/Canvas.h"
#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* name;
    std::string stored;
    std::string shown;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of
// NameCase; a failing case then prints its name.
void PrintTo(const NameCase& c, std::ostream* os) { *os << "pin name " << c.name; }

class PinName : public ::testing::TestWithParam<NameCase> {};

TEST_P(PinName, DisplayFormShowsTheMarkedPartBehindTheSlash)
{
    // One marked character moves its whole part behind the slash: "\xC1" "B/C" has a marked A in
    // its first part, so C comes first and the result is C/AB. With nothing marked the first slash
    // stays and later ones go, as A/B/C gives A/BC.
    EXPECT_EQ(records::PinNameText(GetParam().stored), GetParam().shown);
}

// Bytes with bit 7 set: 0xD2 R, 0xD3 S, 0xD4 T, 0xD7 W, 0xC1 A, 0xC2 B.
INSTANTIATE_TEST_SUITE_P(Names, PinName,
                         ::testing::Values(NameCase{"AllMarked", "\xD2\xD3\xD4", "/RST"},
                                           NameCase{"SecondMarked", "R/\xD7", "R/W"},
                                           NameCase{"FirstMarked", "\xD2/W", "W/R"},
                                           NameCase{"LaterSlashesDropped", "A/B/C", "A/BC"},
                                           NameCase{"Plain", "CLK", "CLK"},
                                           NameCase{"OneMarkedCharacterMarksThePart", "\xC1" "B/C", "C/AB"},
                                           NameCase{"MarkOnlyAfterTheSlash", "A/\xC2", "A/B"},
                                           NameCase{"SlashAlone", "/", "/"},
                                           NameCase{"Empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

tk::Font TextFont()
{
    tk::Font font;
    font.name = QStringLiteral("DejaVu Sans");
    font.size = 10;
    // Red differs from the white ground, so the tests can tell text pixels from paper.
    font.colour = tk::clRed;
    return font;
}

TEST(TextImage, IsAsLargeAsTheTextMeasuresWithTheTextInItsColourOnWhite)
{
    const QString text = QStringLiteral("Q12");
    tk::Canvas measure;
    measure.font = TextFont();
    const QImage image = records::MakeTextPicture(text, TextFont(), false)->image;
    ASSERT_EQ(image.width(), measure.TextWidth(text));
    ASSERT_EQ(image.height(), measure.TextHeight(text));
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const tk::Colour pixel = tk::FromQRgb(image.pixel(x, y));
            // Blended shades from smoothed glyph edges would fail here; only the two pure colours
            // may occur.
            ASSERT_TRUE(pixel == tk::clWhite || pixel == tk::clRed) << std::hex << pixel;
            red += pixel == tk::clRed;
        }
    // An all-white image would pass the loop, so at least one text pixel is required.
    EXPECT_GT(red, 0);
}

TEST(TextImage, TurnedTextIsAQuarterTurnAnticlockwise)
{
    const QString text = QStringLiteral("1234");
    const QImage flat = records::MakeTextPicture(text, TextFont(), false)->image;
    const QImage turned = records::MakeTextPicture(text, TextFont(), true)->image;
    ASSERT_EQ(turned.width(), flat.height());
    ASSERT_EQ(turned.height(), flat.width());
    // Pixel (x, y) goes to (y, width - 1 - x): the left end of the text lands on the bottom row
    // and its right end, x = width - 1, on row 0.
    for (int y = 0; y < flat.height(); ++y)
        for (int x = 0; x < flat.width(); ++x)
            ASSERT_EQ(turned.pixel(y, flat.width() - 1 - x), flat.pixel(x, y)) << x << "," << y;
}

struct LabelCase {
    const char* name;
    records::PinLabelKind kind;
    std::string stored;
    QString shown;
    bool turned;
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << "pin label " << c.name; }

class PinLabelOf : public ::testing::TestWithParam<LabelCase> {};

// A label kept by its stored characters shows what converting them anew would show.
TEST_P(PinLabelOf, ShowsTheTextOfItsKindAndItsPicture)
{
    const LabelCase& c = GetParam();
    for (int look = 0; look < 2; ++look) { // made, then kept
        // Both passes use equal arguments, so a label kept from the first must still match a
        // picture made afresh.
        const records::PinLabel label = records::MakePinLabel(c.kind, c.stored, TextFont(), c.turned);
        EXPECT_EQ(label.text, c.shown);
        EXPECT_EQ(label.picture->image, records::MakeTextPicture(c.shown, TextFont(), c.turned)->image);
    }
}

// 0xC1 is A with the name mark, and Á in Windows-1252.
INSTANTIATE_TEST_SUITE_P(
    Labels, PinLabelOf,
    ::testing::Values(LabelCase{"PlainNumber", records::PinLabelKind::Number, "12", QStringLiteral("12"), false},
                      LabelCase{"NumberInWindows1252", records::PinLabelKind::Number, "\xC1", QStringLiteral("\u00C1"), false},
                      LabelCase{"MarkedName", records::PinLabelKind::Name, "\xC1", QStringLiteral("/A"), false},
                      LabelCase{"TurnedName", records::PinLabelKind::Name, "R/\xD7", QStringLiteral("R/W"), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PinLabel, TheSameCharactersInAnotherFontGiveThatFontsPicture)
{
    tk::Font larger = TextFont();
    larger.size = 20;
    // The smaller font is asked for first; a label kept by kind and characters alone would then
    // come back for the larger one.
    const records::PinLabel small = records::MakePinLabel(records::PinLabelKind::Number, "7", TextFont(), false);
    const records::PinLabel large = records::MakePinLabel(records::PinLabelKind::Number, "7", larger, false);
    EXPECT_EQ(large.picture->image, records::MakeTextPicture(QStringLiteral("7"), larger, false)->image);
    EXPECT_NE(large.picture->image.size(), small.picture->image.size());
}

} // namespace
