/*
 * Tests the line settings frame and the row it is built from, a radio button beside a drawn sample
 * line. Five type rows hold the pens that LoadLines reads and SaveLines writes; six style rows, a
 * width box and a colour frame edit the picked type. Control runs both ways: picking a type fills
 * the editors, and a change in an editor goes back to the picked type, its sample and a repaint of
 * the main window. LoadLines has to come before a test looks at the pens. The last two tests use
 * bare rows without a frame or settings file.
 */
#include "SettingsFixture.h"
#include "settings/LineChoiceRow.h"
#include "settings/ColourFrame.h"
#include "settings/LineFrame.h"
#include "settings/RadioButton.h"
#include "settings/UpDown.h"
#include "toolkit/ImageWidget.h"
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

using settings::TfraLine;
using settings::TfraLineChoice;
using settingstest::SettingsTest;

// A point of the sample line, and one inside the sample box away from the line.
constexpr QPoint kOnSampleLine(20, 9);
constexpr QPoint kBesideSampleLine(20, 4);

// Reads the sample's own canvas and not the screen, so the widgets need not be shown.
tk::Colour SamplePixel(const TfraLineChoice& row, QPoint p)
{
    return row.im->canvas().Pixel(p.x(), p.y());
}

class LineFrameTest : public SettingsTest {
protected:
    // Element i is line type i + 1, which the loops below rely on when they count along or index
    // an array of pens.
    std::vector<TfraLineChoice*> Types(const TfraLine& frame) const
    {
        return {frame.lcType1, frame.lcType2, frame.lcType3, frame.lcType4, frame.lcType5};
    }
    std::vector<TfraLineChoice*> Styles(const TfraLine& frame) const
    {
        return {frame.lcStyle0, frame.lcStyle1, frame.lcStyle2, frame.lcStyle3, frame.lcStyle4, frame.lcStyle5};
    }
    // The rows between solid (lcStyle0) and clear (lcStyle5). They are the ones that get disabled,
    // for instance at width 4.
    std::vector<TfraLineChoice*> Dashed(const TfraLine& frame) const
    {
        return {frame.lcStyle1, frame.lcStyle2, frame.lcStyle3, frame.lcStyle4};
    }
};

TEST_F(LineFrameTest, WithoutSettingsFileTypesAreBlackSolidAndOneToFiveWide)
{
    TfraLine frame(mPath);
    frame.LoadLines();
    // Serves as type number and as expected width, since type n defaults to a width of n.
    int n = 1;
    for (const TfraLineChoice* row : Types(frame)) {
        EXPECT_EQ(row->GetPen(), (tk::Pen{tk::clBlack, tk::psSolid, n})) << n;
        EXPECT_EQ(frame.GetTypePen(n), row->GetPen());
        EXPECT_EQ(SamplePixel(*row, kOnSampleLine), tk::clBlack);
        ++n;
    }
    EXPECT_EQ(frame.FindLineType(3), frame.lcType3);
}

TEST_F(LineFrameTest, StoredValuesAreThreeItemsOrTheDefault)
{
    // The items are colour, style and width, and type 3 defaults to black, solid, 3. A wrong
    // number of items drops the whole value, while a bad item among three falls back alone:
    // "green,4,x" keeps style 4 and takes black and 3 from the default. Blanks around items are
    // ignored, and numbers may be decimal or hex, so " 255 , 0X3 , 7 " is red, style 3, width 7.
    struct Case {
        const char* value;
        tk::Pen expected;
    } cases[] = {
        {"0x000000ff,2,1", {tk::clRed, tk::psDot, 1}},
        {"0x0000ff00,1", {tk::clBlack, tk::psSolid, 3}},          // two items: the default
        {"0x0000ff00,1,2,3", {tk::clBlack, tk::psSolid, 3}},      // four items: the default
        {"green,4,x", {tk::clBlack, tk::psDashDotDot, 3}},        // unreadable items: their defaults
        {" 255 , 0X3 , 7 ", {tk::clRed, tk::psDashDot, 7}},
        {"\"0x00ff0000\",5,2", {tk::clBlue, tk::psClear, 2}},
    };
    for (const Case& c : cases) {
        WriteIni(QByteArray("[Lines]\r\nType 3=") + c.value + "\r\n");
        TfraLine frame(mPath);
        frame.LoadLines();
        EXPECT_EQ(frame.lcType3->GetPen(), c.expected) << c.value;
        // The neighbouring type has no key and keeps its own default, whatever type 3 contains.
        EXPECT_EQ(frame.lcType2->GetPen(), (tk::Pen{tk::clBlack, tk::psSolid, 2})) << c.value;
    }
}

TEST_F(LineFrameTest, SaveWritesLowerCaseHexAndLoadGivesEveryPenBack)
{
    // The Lines section holds a single key and sits between two others, so saving has to replace
    // one line and insert four in the middle of the file.
    WriteIni("[Main]\r\nFile=a.s01\r\n[Lines]\r\nType 2=0x00000001,0,9\r\n[Recent Files]\r\nFile1=b.s01\r\n");
    TfraLine frame(mPath);
    frame.LoadLines();
    const tk::Pen pens[] = {{0x00ABCDEF, tk::psDash, 1}, {tk::clRed, tk::psSolid, 2}, {tk::clBlue, tk::psClear, 10},
                            {0x00000001, tk::psInsideFrame, 4}, {tk::clSystemColor | 8, tk::psDot, 1}};
    for (int i = 0; i < 5; ++i)
        Types(frame)[i]->SetPen(pens[i]);
    frame.SaveLines();

    // Type 2 keeps its place at the top of the section because its key was already there; the
    // missing keys follow in number order, before the next section begins.
    EXPECT_EQ(IniText(), QByteArray("[Main]\r\nFile=a.s01\r\n"
                                    "[Lines]\r\nType 2=0x000000ff,0,2\r\nType 1=0x00abcdef,1,1\r\n"
                                    "Type 3=0x00ff0000,5,10\r\nType 4=0x00000001,6,4\r\nType 5=0xff000008,2,1\r\n"
                                    "[Recent Files]\r\nFile1=b.s01\r\n"));
    TfraLine reloaded(mPath);
    reloaded.LoadLines();
    // The pens include a system colour, the widest line and the style psInsideFrame, which has no
    // row of its own, so a loss in any item would show here.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Types(reloaded)[i]->GetPen(), pens[i]) << i;
}

TEST_F(LineFrameTest, ControlsAreDisabledUntilATypeIsPicked)
{
    TfraLine frame(mPath);
    frame.LoadLines();
    for (QWidget* control : std::initializer_list<QWidget*>{frame.lbWidth, frame.efWidth, frame.udWidth, frame.gbColour})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    // With no type picked the dashed styles are off, while solid and clear can already be chosen.
    for (const TfraLineChoice* row : Dashed(frame))
        EXPECT_FALSE(row->GetEnabled());
    EXPECT_TRUE(frame.lcStyle0->GetEnabled());
    EXPECT_TRUE(frame.lcStyle5->GetEnabled());

    frame.lcType2->SetChecked(true);
    EXPECT_EQ(frame.CurrentType(), frame.lcType2);
    for (QWidget* control : std::initializer_list<QWidget*>{frame.lbWidth, frame.efWidth, frame.udWidth, frame.gbColour})
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
}

TEST_F(LineFrameTest, PickingATypeShowsItsWidthColourAndStyle)
{
    // Type 3 is red, style 5, width 6, and the only red swatch is in column 2, row 1. Each of the
    // values can thus be recognised in its control below.
    WriteIni("[Colours]\r\nColour[2][1]=0x000000FF\r\n[Lines]\r\nType 3=0x000000ff,5,6\r\n");
    TfraLine frame(mPath);
    frame.LoadLines();
    frame.lcType3->SetChecked(true);
    EXPECT_EQ(frame.udWidth->Position(), 6);
    EXPECT_EQ(frame.efWidth->text(), "6");
    EXPECT_EQ(frame.fraColour1->GetColour(), tk::clRed);
    EXPECT_EQ(frame.fraColour1->dgColours->Col(), 2);
    EXPECT_EQ(frame.fraColour1->dgColours->Row(), 1);
    EXPECT_TRUE(frame.lcStyle5->GetChecked());
    EXPECT_EQ(frame.CurrentStyle(), frame.lcStyle5);
    // The colour was found in the grid, so the style samples took it.
    for (const TfraLineChoice* row : Styles(frame))
        EXPECT_EQ(row->GetLineColour(), tk::clRed);
    // The pen must survive being shown: filling the controls from the type may not write anything
    // different back into it.
    EXPECT_EQ(frame.lcType3->GetPen(), (tk::Pen{tk::clRed, tk::psClear, 6}));
}

TEST_F(LineFrameTest, WidthFourDisablesDashedStylesAndWidthOneEnablesThem)
{
    TfraLine frame(mPath);
    frame.LoadLines();
    // Type 4 defaults to a width of 4, which is passed on to the style samples and disables the
    // dashed rows.
    frame.lcType4->SetChecked(true);
    for (const TfraLineChoice* row : Dashed(frame))
        EXPECT_FALSE(row->GetEnabled()) << row->GetCaption().toStdString();
    for (const TfraLineChoice* row : Styles(frame))
        EXPECT_EQ(row->GetLineWidth(), 4);
    EXPECT_TRUE(frame.lcStyle0->GetEnabled());
    EXPECT_TRUE(frame.lcStyle5->GetEnabled());

    frame.lcType1->SetChecked(true);
    for (const TfraLineChoice* row : Dashed(frame))
        EXPECT_TRUE(row->GetEnabled()) << row->GetCaption().toStdString();
    // Going on to type 1 puts 1 into the width box. That must reach type 1 only, not the type that
    // was picked before.
    EXPECT_EQ(frame.lcType4->GetLineWidth(), 4);
    EXPECT_EQ(frame.lcType1->GetLineWidth(), 1);
}

TEST_F(LineFrameTest, StyleClickBeforeAnyTypeChecksTheRowButChangesNoPen)
{
    TfraLine frame(mPath);
    frame.LoadLines();
    frame.lcStyle1->SetChecked(true);
    EXPECT_TRUE(frame.lcStyle1->GetChecked());
    EXPECT_EQ(frame.CurrentStyle(), frame.lcStyle1);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(frame.GetTypePen(n).style, tk::psSolid);
    // The style row is checked, but with no picked type there is no pen to change and nothing to
    // repaint.
    EXPECT_EQ(mMainWindow.repaints, 0);
}

TEST_F(LineFrameTest, StyleClickChangesThePickedTypeRedrawsItAndRepaints)
{
    TfraLine frame(mPath);
    frame.LoadLines();
    frame.lcType2->SetChecked(true);
    EXPECT_TRUE(frame.lcStyle0->GetChecked());
    // Taken after the type is picked, so that only repaints caused by the style click are counted.
    const int before = mMainWindow.repaints;
    frame.lcStyle5->rb->click();
    EXPECT_EQ(frame.lcType2->GetLineStyle(), tk::psClear);
    // A clear pen draws nothing, so the box's white background shows where the line was.
    EXPECT_EQ(SamplePixel(*frame.lcType2, kOnSampleLine), tk::clWhite);
    EXPECT_FALSE(frame.lcStyle0->GetChecked());
    EXPECT_EQ(mMainWindow.repaints, before + 1);
    EXPECT_EQ(frame.lcType1->GetLineStyle(), tk::psSolid);
}

TEST_F(LineFrameTest, PickedSwatchRecoloursTheTypeAndEveryStyleSample)
{
    WriteIni("[Colours]\r\nColour[1][0]=0x000000FF\r\n");
    TfraLine frame(mPath);
    frame.LoadLines();
    frame.lcType2->SetChecked(true);
    const int before = mMainWindow.repaints;
    const QPoint cell = frame.fraColour1->dgColours->CellRect(1, 0).center();
    // Both calls are needed: the press selects the swatch and the click picks its colour.
    frame.fraColour1->dgColoursMouseDown(cell.x(), cell.y());
    frame.fraColour1->dgColoursClick();
    EXPECT_EQ(frame.lcType2->GetLineColour(), tk::clRed);
    EXPECT_EQ(SamplePixel(*frame.lcType2, kOnSampleLine), tk::clRed);
    for (const TfraLineChoice* row : Styles(frame)) {
        EXPECT_EQ(row->GetLineColour(), tk::clRed);
        // Only a solid line is sure to cover the tested point; a dashed one may have a gap there
        // and a clear one draws nothing.
        if (row->GetLineStyle() == tk::psSolid) {
            EXPECT_EQ(SamplePixel(*row, kOnSampleLine), tk::clRed);
        }
    }
    EXPECT_EQ(frame.lcType3->GetLineColour(), tk::clBlack);
    EXPECT_EQ(mMainWindow.repaints, before + 1);
}

TEST_F(LineFrameTest, WidthBoxChangesThePickedTypeAndEveryStyleSample)
{
    TfraLine frame(mPath);
    frame.LoadLines();
    frame.lcType3->SetChecked(true);
    // Setting the text is enough, as the width follows the text without any further confirmation.
    frame.efWidth->setText(QStringLiteral("6"));
    EXPECT_EQ(frame.lcType3->GetLineWidth(), 6);
    for (const TfraLineChoice* row : Styles(frame))
        EXPECT_EQ(row->GetLineWidth(), 6);

    // The up-down keeps to 1 to 10; text that is no such number leaves the last width.
    frame.udWidth->Click(+5);
    // From 6, a step of 5 would give 11, so the width stops at 10. The later "abc" and "0" are
    // both refused and leave this 10 in place.
    EXPECT_EQ(frame.lcType3->GetLineWidth(), 10);
    frame.efWidth->setText(QStringLiteral("abc"));
    EXPECT_EQ(frame.lcType3->GetLineWidth(), 10);
    frame.efWidth->setText(QStringLiteral("0"));
    EXPECT_EQ(frame.lcType3->GetLineWidth(), 10);
}

TEST_F(LineFrameTest, ShowOnlyWidthBoxShowsThePickedWidthButChangesNothing)
{
    // In this mode data flows one way only: picking a type fills the box, but typing into it
    // reaches neither the type nor the samples.
    TfraLine frame(mPath, TfraLine::WidthBox::ShowsOnly);
    frame.LoadLines();
    frame.lcType4->SetChecked(true);
    EXPECT_EQ(frame.efWidth->text(), "4");
    frame.efWidth->setText(QStringLiteral("7"));
    EXPECT_EQ(frame.lcType4->GetLineWidth(), 4);
    // The style samples keep their starting width of 1 instead of taking the 4 of the picked type.
    EXPECT_EQ(frame.lcStyle0->GetLineWidth(), 1);
    for (const TfraLineChoice* row : Dashed(frame))
        EXPECT_FALSE(row->GetEnabled());
}

TEST_F(LineFrameTest, MissingTypeGivesTheMainWindowsPen)
{
    TfraLine frame(mPath);
    frame.LoadLines();
    // Type numbers run from 1 to 5. These lie just outside, further out and below zero, and each
    // gets the main window's pen.
    for (int n : {0, 6, 7, -1})
        EXPECT_EQ(frame.GetTypePen(n), mMainWindow.pen) << n;
    // Without a main window there is no pen to borrow, and the answer is a default-constructed
    // one.
    settings::mainWindow = nullptr;
    EXPECT_EQ(frame.GetTypePen(7), tk::Pen{});
    EXPECT_EQ(frame.FindLineType(7), nullptr);
}

TEST(LineChoiceTest, RowsOfOneParentActAsOneRadioGroup)
{
    // The parent is declared before its rows so that the rows are destroyed first and leave its
    // child list; Qt would otherwise delete these stack objects through the parent.
    QWidget group;
    TfraLineChoice a(QStringLiteral("a"), QStringLiteral("A"), &group);
    TfraLineChoice b(QStringLiteral("b"), QStringLiteral("B"), &group);
    std::vector<TfraLineChoice*> clicked;
    for (TfraLineChoice* row : {&a, &b})
        row->OnClick = [&](TfraLineChoice* sender) { clicked.push_back(sender); };

    // Checking a row from code raises OnClick just as a mouse click does, which is why a appears
    // in the list below.
    a.SetChecked(true);
    b.rb->click();
    EXPECT_FALSE(a.GetChecked());
    EXPECT_TRUE(b.GetChecked());
    b.rb->click(); // a click on the checked row keeps it checked and is no new click
    EXPECT_TRUE(b.GetChecked());
    b.SetChecked(false);
    EXPECT_FALSE(b.GetChecked());
    // One entry each: neither the repeated click on b nor unchecking it from code raised OnClick.
    EXPECT_EQ(clicked, (std::vector<TfraLineChoice*>{&a, &b}));
}

TEST(LineChoiceTest, SampleIsABlackFramedWhiteBoxWithALineInTheOwnPen)
{
    TfraLineChoice row(QStringLiteral("row"), QStringLiteral("1"), nullptr);
    EXPECT_EQ(row.GetPen(), tk::Pen{});
    // SetPen stores the pen without drawing, so the image is still blank until DrawSample runs.
    row.SetPen(tk::Pen{tk::clRed, tk::psSolid, 3});
    EXPECT_EQ(SamplePixel(row, {0, 0}), tk::clWhite); // an empty image until drawn
    EXPECT_EQ(SamplePixel(row, kOnSampleLine), tk::clWhite);
    row.DrawSample();
    EXPECT_EQ(SamplePixel(row, {0, 0}), tk::clBlack);
    // The corner opposite to (0, 0), which makes the framed box 49 x 17 pixels.
    EXPECT_EQ(SamplePixel(row, {48, 16}), tk::clBlack);
    EXPECT_EQ(SamplePixel(row, kBesideSampleLine), tk::clWhite);
    EXPECT_EQ(SamplePixel(row, kOnSampleLine), tk::clRed);
    // Unlike SetPen above, this shows in the sample at once, without another call of DrawSample.
    row.SetLineColour(tk::clBlue);
    EXPECT_EQ(SamplePixel(row, kOnSampleLine), tk::clBlue);
}

} // namespace
