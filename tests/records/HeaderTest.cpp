/*
 * Checks how a header record chooses the page, keeps it in a PageState and draws the page's frame.
 * A header is read either with a page state, which it updates and later draws from, or standalone
 * with a null pointer, where it uses the size given by its own page code. The table index is the
 * code plus one, and an index outside the table leaves the state's page as it was. The frame tests
 * share a fixture that draws an A4 page afresh for each test, then check strip, ticks, labels and
 * inner area by pixel.
 */
#include "CanvasProbe.h"
#include "core/ByteCursor.h"
#include "records/Header.h"
#include "records/Readers.h"
#include "recordbuilder/RecordBuilder.h"
#include "toolkit/Canvas.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// A header read as the symbol inserter reads it: with no page state.
records::PageState* const kStandalone = nullptr;

std::unique_ptr<records::Header> ReadHeader(std::int8_t pageCode, records::PageState* page)
{
    const support::Bytes bytes = support::HeaderRecord(pageCode);
    core::ByteCursor cursor(bytes);
    auto header = std::make_unique<records::Header>(cursor, page);
    // The cursor must have advanced by exactly one record. This is EXPECT because GoogleTest's
    // ASSERT macros need a function returning void.
    EXPECT_EQ(cursor.Offset(), records::Header::kRecordSize);
    return header;
}

core::Rect RectOf(int width, int height) { return core::Rect{0, 0, width, height}; }

struct PageCase {
    std::int8_t code;
    int width;
    int height;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << "page code " << int(c.code); }

class HeaderPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(HeaderPage, CodeChoosesThePageSize)
{
    records::PageState page;
    const auto header = ReadHeader(GetParam().code, &page);
    EXPECT_EQ(header->PageIndex(), GetParam().code + 1);
    EXPECT_EQ(page.size, QSize(GetParam().width, GetParam().height));
    EXPECT_EQ(page.Rect(), RectOf(GetParam().width, GetParam().height));
    core::Rect extent;
    EXPECT_TRUE(header->Extent(extent));
    EXPECT_EQ(extent, RectOf(GetParam().width, GetParam().height));
    EXPECT_FALSE(header->IsKind("Header"));
}

INSTANTIATE_TEST_SUITE_P(Codes, HeaderPage,
                         ::testing::Values(PageCase{-1, 800, 600}, PageCase{0, 1110, 720}, PageCase{1, 1550, 1110},
                                           PageCase{2, 2230, 1570}, PageCase{3, 3150, 2230}, PageCase{4, 4460, 3150},
                                           PageCase{5, 800, 600}, PageCase{6, 950, 750}, PageCase{7, 1500, 950},
                                           PageCase{8, 2000, 1500}, PageCase{9, 3200, 2000},
                                           PageCase{10, 4500, 3200}));

TEST(Header, CodeOutsideTheTableKeepsTheCurrentPage)
{
    // 11 gives index 12, the first past the table, and -2 gives -1, the first before it. The
    // extremes check that the sum is made in a wider type: 127 gives 128, which an int8 cannot
    // hold.
    for (const std::int8_t code : {std::int8_t{11}, std::int8_t{-2}, std::int8_t{127}, std::int8_t{-128}}) {
        records::PageState page;
        ReadHeader(6, &page);
        const auto header = ReadHeader(code, &page);
        EXPECT_EQ(page.size, QSize(950, 750)) << "code " << int(code);
        EXPECT_EQ(header->PageIndex(), code + 1);
        EXPECT_FALSE(records::GetPageSize(header->PageIndex()).has_value());
    }
}

TEST(Header, EveryReadReplacesThePreviewWithTheNewPage)
{
    std::vector<QSize> previews;
    records::PageState page;
    page.replacePreview = [&](QSize size) { previews.push_back(size); };
    ReadHeader(0, &page);
    ReadHeader(5, &page);
    // Code 42 names no page, yet the preview is still replaced, with the size kept from the read
    // before: 800 x 600 a second time.
    ReadHeader(42, &page);
    ReadHeader(1, kStandalone);
    // With the callback empty the read must skip it, as calling an empty std::function throws. The
    // standalone read above has no page state and so no callback either.
    page.replacePreview = {};
    ReadHeader(2, &page);

    EXPECT_EQ(previews, (std::vector<QSize>{{1110, 720}, {800, 600}, {800, 600}}));
}

TEST(Header, EachPageStateKeepsItsOwnPageAndColour)
{
    records::PageState first, second;
    first.background = tk::clRed;
    const auto a4 = ReadHeader(0, &first);
    const auto a0 = ReadHeader(4, &second);
    EXPECT_EQ(first.size, QSize(1110, 720));
    EXPECT_EQ(second.size, QSize(4460, 3150));

    // Each header draws the frame of its own page state, in that state's colour.
    tk::Canvas canvas(1200, 800);
    a4->Draw(canvas);
    EXPECT_EQ(canvas.Pixel(555, 360), tk::clRed);
    core::Rect extent;
    EXPECT_TRUE(a0->Extent(extent));
    EXPECT_EQ(extent, RectOf(4460, 3150));
}

TEST(Header, StandaloneKeepsNoPageStateAndOutlinesItsOwnPage)
{
    records::PageState page;
    ReadHeader(0, &page);
    const auto a3 = ReadHeader(1, kStandalone);
    EXPECT_EQ(page.size, QSize(1110, 720));
    core::Rect extent;
    EXPECT_TRUE(a3->Extent(extent));
    EXPECT_EQ(extent, RectOf(1550, 1110));

    const auto outside = ReadHeader(20, kStandalone);
    EXPECT_FALSE(outside->Extent(extent));
    // A failed Extent also resets its output: the 1550 x 1110 from the call before must not
    // remain.
    EXPECT_EQ(extent, core::Rect{});

    const support::Bytes bytes = support::HeaderRecord(4);
    core::ByteCursor cursor(bytes);
    const auto read = records::ReadStandaloneHeader(cursor);
    EXPECT_TRUE(read->Extent(extent));
    EXPECT_EQ(extent, RectOf(4460, 3150));
    EXPECT_EQ(page.size, QSize(1110, 720));
}

TEST(Header, GetPageSizeIndexesOnlyTheTable)
{
    for (int index = 0; index < static_cast<int>(records::kPageSizeCount); ++index)
        EXPECT_EQ(records::GetPageSize(index), records::PageSizes[static_cast<std::size_t>(index)]);
    EXPECT_EQ(records::GetPageSize(11), QSize(4500, 3200));
    EXPECT_FALSE(records::GetPageSize(-1).has_value());
    EXPECT_FALSE(records::GetPageSize(12).has_value());
}

TEST(Header, PageNamesAreTheElevenNamedIndexes)
{
    // The names stand at their table index, so A4 is 1 and E is 10. Index 11, 4500 x 3200, has a
    // size but no name.
    EXPECT_EQ(records::PageNames(),
              QStringList({"Page_0", "A4", "A3", "A2", "A1", "A0", "Page_6", "B", "C", "D", "E"}));
}

struct NameCase {
    const char* name;
    QSize expected; // after choosing it, starting from a D page
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << "page name '" << c.name << "'"; }

class PageByName : public ::testing::TestWithParam<NameCase> {};

TEST_P(PageByName, ChoosesTheNamedPageOrKeepsTheCurrentOne)
{
    records::PageState page;
    ReadHeader(8, &page); // D, 2000 x 1500
    EXPECT_EQ(page.SetPageByName(GetParam().name), GetParam().expected);
    EXPECT_EQ(page.size, GetParam().expected);
    EXPECT_EQ(page.Rect(), RectOf(GetParam().expected.width(), GetParam().expected.height()));
}

// Case does not matter, but the rest of the name must match exactly: a trailing space, a leading
// ampersand, the bare "A" or an empty name keeps the D page.
INSTANTIATE_TEST_SUITE_P(Names, PageByName,
                         ::testing::Values(NameCase{"A4", {1110, 720}}, NameCase{"a3", {1550, 1110}},
                                           NameCase{"Page_0", {800, 600}}, NameCase{"PAGE_6", {800, 600}},
                                           NameCase{"e", {3200, 2000}}, NameCase{"B", {950, 750}},
                                           NameCase{"A", {2000, 1500}}, NameCase{"", {2000, 1500}},
                                           NameCase{"A4 ", {2000, 1500}}, NameCase{"&A4", {2000, 1500}}));

// The frame of an A4 page (1110 x 720) drawn on a larger white canvas.
class HeaderFrame : public ::testing::Test {
protected:
    // Colours carry red in the lowest byte and blue in the third, so 0x00FF0000 is pure blue.
    static constexpr tk::Colour kFrame = 0x00F0CAA6;
    static constexpr tk::Colour kStrip = 0x00FF0000;
    static constexpr tk::Colour kPage = 0x0080FFFF; // light yellow, so that the fill is seen

    void SetUp() override
    {
        mHeader = ReadHeader(0, &mPage);
        // Set after the header was read: drawing must take the colour from the page state at that
        // moment, not from a copy made while reading.
        mPage.background = kPage;
        mHeader->Draw(mCanvas);
    }

    // Declared before mHeader, so it is destroyed after the header that was given its address.
    records::PageState mPage;
    tk::Canvas mCanvas{1200, 800};
    std::unique_ptr<records::Header> mHeader;
};

TEST_F(HeaderFrame, StripIsBlueWithALightBlueOutline)
{
    for (const QPoint p : {QPoint(600, 10), QPoint(600, 710), QPoint(10, 300), QPoint(1100, 300), QPoint(1, 1)})
        EXPECT_EQ(mCanvas.Pixel(p.x(), p.y()), kStrip) << p.x() << "," << p.y();
    // The outline is one pixel wide along the page's first and last rows and columns, 0 and 719, 0
    // and 1109; (1, 1) is already strip.
    for (const QPoint p : {QPoint(600, 0), QPoint(600, 719), QPoint(0, 300), QPoint(1109, 300)})
        EXPECT_EQ(mCanvas.Pixel(p.x(), p.y()), kFrame) << p.x() << "," << p.y();
}

TEST_F(HeaderFrame, TicksMarkTheZonesAcrossAndDown)
{
    // dx = 1110 >> 3 = 138: ticks at 276, 552, 828, 1104; dy = 720 >> 3 = 90: at 180, 360, 540.
    for (const int x : {276, 552, 828, 1104}) {
        EXPECT_EQ(mCanvas.Pixel(x, 10), kFrame) << x;
        EXPECT_EQ(mCanvas.Pixel(x, 19), kFrame) << x;
        EXPECT_EQ(mCanvas.Pixel(x, 705), kFrame) << x;
        EXPECT_EQ(mCanvas.Pixel(x - 1, 10), kStrip) << x;
        EXPECT_EQ(mCanvas.Pixel(x + 1, 705), kStrip) << x;
    }
    // Down the side there are only three ticks: the fourth multiple, 4 * 180 = 720, falls just
    // past the last row, while 4 * 276 = 1104 still fits across.
    for (const int y : {180, 360, 540}) {
        EXPECT_EQ(mCanvas.Pixel(10, y), kFrame) << y;
        EXPECT_EQ(mCanvas.Pixel(1100, y), kFrame) << y;
        EXPECT_EQ(mCanvas.Pixel(10, y + 1), kStrip) << y;
        EXPECT_EQ(mCanvas.Pixel(1100, y - 1), kStrip) << y;
    }
    EXPECT_EQ(mCanvas.Pixel(300, 10), kStrip);
}

// Each label as the frame draws it, alone on a canvas: opaque on the blue strip, in the frame
// colour; the frame's box of that label must hold exactly these pixels.
TEST_F(HeaderFrame, ZoneNumbersAndLettersStandCentredInTheirZones)
{
    struct Label {
        QString text;
        QPoint at;
    };
    // W = 1110, dx = 138: numbers at dx, 3 dx, 5 dx, 7 dx, at y 2 and 720 - 18. H = 720, dy = 90:
    // letters at dy, 3 dy, 5 dy, 7 dy, at x 6 and 1110 - 15.
    std::vector<Label> labels;
    // Each pass adds one number at top and bottom and one letter at left and right, 16 labels in
    // all. For i = 1 the number 2 stands at x 414 and the letter B at y 270.
    for (int i = 0; i < 4; ++i) {
        const QString number = QString::number(i + 1);
        const QString letter = QString(QChar('A' + i));
        labels.push_back({number, QPoint(138 * (2 * i + 1), 2)});
        labels.push_back({number, QPoint(138 * (2 * i + 1), 702)});
        labels.push_back({letter, QPoint(6, 90 * (2 * i + 1))});
        labels.push_back({letter, QPoint(1095, 90 * (2 * i + 1))});
    }
    for (const Label& label : labels) {
        tk::Canvas alone(mCanvas.Width(), mCanvas.Height());
        alone.font.name = QStringLiteral("Lucinda Console");
        alone.font.size = 10;
        alone.font.colour = kFrame;
        alone.brush = tk::Brush{kStrip, tk::BrushStyle::Solid};
        alone.TextOut(label.at.x(), label.at.y(), label.text);
        const QRect box(label.at, QSize(alone.TextWidth(label.text), alone.TextHeight(label.text)));
        EXPECT_EQ(mCanvas.Image().copy(box), alone.Image().copy(box))
            << label.text.toStdString() << " at " << label.at.x() << "," << label.at.y();
        // Without ink in the box, the comparison above would only show that two patches of strip
        // colour are equal.
        EXPECT_GT(probe::CountPixels(alone, kFrame, box), 0) << label.text.toStdString() << " has ink";
    }
}

TEST_F(HeaderFrame, InnerAreaIsFilledWithTheBackgroundColour)
{
    EXPECT_EQ(mCanvas.Pixel(20, 400), kFrame);
    EXPECT_EQ(mCanvas.Pixel(1089, 400), kFrame);
    EXPECT_EQ(mCanvas.Pixel(500, 20), kFrame);
    EXPECT_EQ(mCanvas.Pixel(500, 699), kFrame);
    // The inner outline runs at 20 on the left and top, at 1089 on the right and 699 at the
    // bottom, so the corner points lie one pixel inside it. (276, 21) is in line with a tick and
    // shows that the tick does not run into the page.
    for (const QPoint p : {QPoint(21, 21), QPoint(555, 360), QPoint(1088, 698), QPoint(276, 21)})
        EXPECT_EQ(mCanvas.Pixel(p.x(), p.y()), kPage) << p.x() << "," << p.y();
}

TEST_F(HeaderFrame, NothingOutsideThePage)
{
    EXPECT_EQ(mCanvas.Pixel(1110, 300), tk::clWhite);
    EXPECT_EQ(mCanvas.Pixel(600, 720), tk::clWhite);
    EXPECT_EQ(mCanvas.Pixel(1199, 799), tk::clWhite);
}

TEST(Header, StandaloneHeaderOutsideTheTableDrawsNothing)
{
    tk::Canvas canvas(200, 200);
    const tk::Canvas before = canvas;
    // Code 99 gives an index outside the table, and there is no page state to fall back on, so no
    // page size is left to draw with.
    ReadHeader(99, kStandalone)->Draw(canvas);
    EXPECT_TRUE(canvas.Image() == before.Image());
}

} // namespace
