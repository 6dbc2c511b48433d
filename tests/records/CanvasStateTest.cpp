/*
 * Checks what a record's Draw leaves in the canvas's pen, brush and font, because records drawn
 * one after another on a canvas inherit that state. Each parameterised case pairs a drawing with
 * the changes expected of it: two canvases start from the same unusual state, one is drawn on, the
 * other is edited by hand, and the two are compared. Two further tests draw a doc box with no
 * settings window, where the state left by the previous record shows up as pixels.
 */
#include "CanvasProbe.h"
#include "FakeSettings.h"
#include "records/Annotate.h"
#include "records/DocBox.h"
#include "records/Junction.h"
#include "records/LineData.h"
#include "records/Mod0x60.h"
#include <gtest/gtest.h>
#include <functional>

namespace {

// The settings windows every case draws with.
struct Windows {
    // The fakes are declared before the Installed members, so on destruction the window pointers
    // go back to null before the fakes they point at are gone. Tests that assert a null pointer
    // depend on that.
    fakes::LineData lineData;
    fakes::Junction junction;
    fakes::DocBox docBox;
    fakes::Annotate annotate;
    fakes::Installed<records::LineDataQuery> a{records::frmLineData, lineData};
    fakes::Installed<records::JunctionQuery> b{records::frmJunction, junction};
    fakes::Installed<records::DocBoxQuery> c{records::frmDocBox, docBox};
    fakes::Installed<records::AnnotateQuery> d{records::frmAnnotate, annotate};
};

// What one record's drawing leaves on the canvas for the next record: exactly the pen, brush
// and font changes listed here, nothing else.
struct StateCase {
    const char* name;
    std::function<void(tk::Canvas&)> drawRecord;
    std::function<void(tk::Canvas&, const Windows&)> expectedChange;
};

void PrintTo(const StateCase& c, std::ostream* os) { *os << "canvas state after " << c.name; }

template <class T>
std::function<void(tk::Canvas&)> Drawing(support::Bytes record)
{
    // The bytes are captured by value because the builder's temporary is gone by the time the test
    // calls this; the record is read anew on each call.
    return [record](tk::Canvas& canvas) { probe::Read<T>(record)->Draw(canvas); };
}

std::vector<StateCase> StateCases()
{
    return {
        {"LineDataTakesItsTypePen", Drawing<records::LineData>(support::LineRecord(10, 10, 90, 10, 3)),
         [](tk::Canvas& c, const Windows& w) { c.pen = w.lineData.pens.at(3); }},
        {"JunctionClearsThePenStyleAndFillsWithItsColour", Drawing<records::Junction>(support::JunctionRecord(50, 50)),
         [](tk::Canvas& c, const Windows& w) {
             c.pen.style = tk::psClear;
             c.brush = tk::Brush{w.junction.colour, tk::BrushStyle::Solid};
         }},
        {"Mod0x60LeavesPurplePenAndBrush", Drawing<records::Mod0x60>(support::Mod0x60Record(50, 50, 3)),
         [](tk::Canvas& c, const Windows&) {
             c.pen.colour = tk::clPurple;
             c.pen.style = tk::psSolid;
             c.brush = tk::Brush{tk::clPurple, tk::BrushStyle::Solid};
         }},
        {"AnnotateTakesItsFontAndAClearBrush", Drawing<records::Annotate>(support::AnnotateRecord(50, 50, 2, "Ab")),
         [](tk::Canvas& c, const Windows& w) {
             c.font = w.annotate.fonts[2];
             c.brush = tk::Brush{tk::clBlack, tk::BrushStyle::Clear}; // the font is not black
         }},
        {"DocBoxTakesType2PenFirstFontAndAClearBrush",
         Drawing<records::DocBox>(support::DocBoxRecord(10, 10, 90, 90, "Ab\r\n")),
         [](tk::Canvas& c, const Windows& w) {
             c.pen = w.docBox.pens.at(2);
             // Only the style is listed: the starting brush colour 0x00102030 has to survive,
             // whereas the annotation replaces the colour with black.
             c.brush.style = tk::BrushStyle::Clear;
             c.font = w.docBox.fonts[0];
         }},
    };
}

class CanvasState : public testing::TestWithParam<StateCase> {};

TEST_P(CanvasState, DrawingChangesOnlyWhatItSets)
{
    Windows windows;
    windows.lineData.pens[3] = tk::Pen{tk::clRed, tk::psDot, 1};
    windows.junction.colour = 0x00336699;

    tk::Canvas canvas(probe::kCanvasWidth, probe::kCanvasHeight);
    // The starting colours, pen style and font match nothing the cases set, so a field that is
    // overwritten without being listed shows up as a difference.
    canvas.pen = tk::Pen{0x00AABBCC, tk::psDashDot, 1};
    canvas.brush = tk::Brush{0x00102030, tk::BrushStyle::Clear};
    canvas.font = tk::Font{QStringLiteral("Lucinda Console"), 11, 0x00405060, true, false};
    tk::Canvas expected = canvas;

    GetParam().drawRecord(canvas);
    GetParam().expectedChange(expected, windows);

    EXPECT_EQ(canvas.pen, expected.pen);
    EXPECT_EQ(canvas.brush, expected.brush);
    EXPECT_EQ(canvas.font, expected.font);
}

INSTANTIATE_TEST_SUITE_P(Records, CanvasState, testing::ValuesIn(StateCases()),
                         [](const testing::TestParamInfo<StateCase>& info) { return info.param.name; });

// Without its settings window a doc box draws with whatever pen the record before it left.
TEST(CanvasState, DocBoxWithoutItsWindowDrawsWithThePenLeftByAType0x60Record)
{
    ASSERT_EQ(records::frmDocBox, nullptr);
    tk::Canvas canvas(probe::kCanvasWidth, probe::kCanvasHeight);
    // The dot's centre at (250, 20) lies outside the box from (20, 40) to (200, 180), so purple on
    // the box edges can only come from the inherited pen.
    probe::Read<records::Mod0x60>(support::Mod0x60Record(250, 20, 2))->Draw(canvas);
    probe::Read<records::DocBox>(support::DocBoxRecord(20, 40, 200, 180, ""))->Draw(canvas);

    EXPECT_EQ(canvas.Pixel(20, 100), tk::clPurple);
    EXPECT_EQ(canvas.Pixel(110, 40), tk::clPurple);
    EXPECT_EQ(canvas.Pixel(110, 100), tk::clWhite) << "the brush left by the dot is not used to fill";
}

TEST(CanvasState, DocBoxWithoutItsWindowAfterAJunctionHasNoOutline)
{
    ASSERT_EQ(records::frmDocBox, nullptr);
    fakes::Junction junction;
    fakes::Installed<records::JunctionQuery> installed(records::frmJunction, junction);
    tk::Canvas canvas(probe::kCanvasWidth, probe::kCanvasHeight);
    // The junction leaves the pen style clear, so the outline of the box leaves no ink, and the
    // box has no text.
    probe::Read<records::Junction>(support::JunctionRecord(250, 20))->Draw(canvas);
    probe::Read<records::DocBox>(support::DocBoxRecord(20, 40, 200, 180, ""))->Draw(canvas);

    // With diameter 4 the junction covers from 3 before its centre to 4 after it: 250 gives 247 to
    // 254 and 20 gives 17 to 24.
    EXPECT_EQ(probe::InkBox(canvas), QRect(QPoint(247, 17), QPoint(254, 24))) << "only the junction";
}

} // namespace
