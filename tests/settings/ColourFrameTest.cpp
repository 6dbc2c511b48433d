/*
 * Exercises the colour frame: a grid of swatches read from the Colours section, plus one currently
 * selected colour. A press on the grid moves the selection, a click then takes the selected cell's
 * colour, and a double click opens the colour dialog to change the cell itself. Most tests call
 * these handlers directly and in that order; one sends real mouse events instead. The swatch table
 * is shared by all living frames, so a test sees new file contents only if no frame from before is
 * still alive.
 */
#include "SettingsFixture.h"
#include "settings/ColourFrame.h"
#include <QTest>
#include <memory>

namespace {

using settings::TfraColour;
using settingstest::SettingsTest;

class ColourFrameTest : public SettingsTest {
protected:
    // Presses the mouse on a cell, as the grid reports it in its client coordinates.
    static void PressCell(TfraColour& frame, int col, int row)
    {
        const QPoint centre = frame.dgColours->CellRect(col, row).center();
        // This only moves the grid's selection. A test that wants the colour picked must call
        // dgColoursClick afterwards.
        frame.dgColoursMouseDown(centre.x(), centre.y());
    }
    static QPoint Selection(const TfraColour& frame) { return {frame.dgColours->Col(), frame.dgColours->Row()}; }
};

TEST_F(ColourFrameTest, WithoutSettingsFileEverySwatchIsBlackAndBlackSelectsTheFirstCell)
{
    TfraColour frame(mPath);
    for (int r = 0; r < TfraColour::kRows; ++r)
        for (int c = 0; c < TfraColour::kColumns; ++c)
            EXPECT_EQ(frame.GetCellColour(c, r), tk::clBlack) << c << "," << r;
    EXPECT_EQ(frame.GetColour(), tk::clBtnFace);

    // Moves the selection away from the first cell, so that its return to (0, 0) below is really
    // the work of SetColour.
    PressCell(frame, 4, 3);
    int selects = 0;
    frame.OnSelect = [&](TfraColour* sender) {
        EXPECT_EQ(sender, &frame);
        ++selects;
    };
    frame.SetColour(tk::clBlack);
    EXPECT_EQ(Selection(frame), QPoint(0, 0));
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(frame.GetColour(), tk::clBlack);
}

TEST_F(ColourFrameTest, KeysNameTheColumnFirstAndValuesAreHexOrDecimal)
{
    WriteIni("[Colours]\r\nColour[3][1]=0x00FF0000\r\ncolour[1][3]=0x0000ff00\r\nColour[6][4]=255\r\n"
             "Colour[0][2]=red\r\n");
    TfraColour frame(mPath);
    // Colour[3][1] is column 3, row 1, and Colour[1][3] below is the mirrored cell; the two differ
    // in colour so that swapped indexes would fail. The decimal 255 equals 0x000000FF, and the
    // unreadable "red" gives black.
    EXPECT_EQ(frame.GetCellColour(3, 1), 0x00FF0000u);
    EXPECT_EQ(frame.GetCellColour(1, 3), 0x0000FF00u);
    EXPECT_EQ(frame.GetCellColour(6, 4), 0x000000FFu);
    EXPECT_EQ(frame.GetCellColour(0, 2), tk::clBlack);
}

TEST_F(ColourFrameTest, SetColourTakesTheFirstMatchRowByRowThenColumnByColumn)
{
    struct Case {
        const char* cells;
        // Column first, then row, like the keys: {4, 0} is column 4 in row 0.
        QPoint expected;
    } cases[] = {
        {"Colour[4][0]=0xFF\r\nColour[2][1]=0xFF\r\n", {4, 0}},  // smaller row wins over smaller column
        {"Colour[5][2]=0xFF\r\nColour[3][2]=0xFF\r\n", {3, 2}},  // same row: smaller column
        {"Colour[6][4]=0xFF\r\n", {6, 4}},                       // last cell
    };
    for (const Case& c : cases) {
        WriteIni(QByteArray("[Colours]\r\n") + c.cells);
        TfraColour frame(mPath);
        frame.SetColour(tk::clRed);
        EXPECT_EQ(Selection(frame), c.expected) << c.cells;
    }
}

TEST_F(ColourFrameTest, SetColourOfAColourInNoCellKeepsTheSelectionAndRaisesNoSelect)
{
    TfraColour frame(mPath);
    PressCell(frame, 2, 3);
    int selects = 0;
    frame.OnSelect = [&](TfraColour*) { ++selects; };
    // Every swatch is black here, so this colour matches no cell. It still becomes the frame's
    // colour.
    frame.SetColour(0x00123456);
    EXPECT_EQ(frame.GetColour(), 0x00123456u);
    EXPECT_EQ(Selection(frame), QPoint(2, 3));
    EXPECT_EQ(selects, 0);
    // Colours hold blue in the high byte and red in the low one, so 0x00123456 becomes red 0x56,
    // green 0x34 and blue 0x12, the reverse of QColor's argument order.
    EXPECT_EQ(frame.palette().color(QPalette::Window), QColor(0x56, 0x34, 0x12));
}

TEST_F(ColourFrameTest, ClickPicksThePressedCellsColour)
{
    WriteIni("[Colours]\r\nColour[4][2]=0x00336699\r\n");
    TfraColour frame(mPath);
    int selects = 0;
    frame.OnSelect = [&](TfraColour*) { ++selects; };
    PressCell(frame, 4, 2);
    frame.dgColoursClick();
    EXPECT_EQ(frame.GetColour(), 0x00336699u);
    EXPECT_EQ(selects, 1);

    // A press beside the cells changes nothing.
    frame.dgColoursMouseDown(-1, 5);
    // QRect::bottom() is the last pixel row inside the cell, so two more lies below the grid's
    // last row.
    const int belowLastRow = frame.dgColours->CellRect(0, TfraColour::kRows - 1).bottom() + 2;
    frame.dgColoursMouseDown(5, belowLastRow);
    EXPECT_EQ(Selection(frame), QPoint(4, 2));
}

TEST_F(ColourFrameTest, DoubleClickWritesOnlyItsCellAndKeepsTheSelectedColour)
{
    WriteIni("[Main]\r\nFile=/home/a.s01\r\n; kept\r\n");
    TfraColour frame(mPath);
    PressCell(frame, 3, 1);
    frame.dgColoursClick();
    mDialogs.colourAnswers.push_back(tk::clBlue);
    frame.dgColoursDblClick();

    // Only the edited cell is written, in upper-case hex and in a new section at the end. The
    // other section and its comment line survive unchanged.
    EXPECT_EQ(IniText(), QByteArray("[Main]\r\nFile=/home/a.s01\r\n; kept\r\n[Colours]\r\nColour[3][1]=0x00FF0000\r\n"));
    EXPECT_EQ(frame.GetCellColour(3, 1), tk::clBlue);
    // The click picked black before the edit; recolouring the swatch does not change what was
    // picked.
    EXPECT_EQ(frame.GetColour(), tk::clBlack);
}

TEST_F(ColourFrameTest, DoubleClickThatKeepsTheColourOrIsCancelledWritesNothing)
{
    WriteIni("[Colours]\r\nColour[2][2]=0x000000FF\r\n");
    const QByteArray before = IniText();
    TfraColour frame(mPath);
    PressCell(frame, 2, 2);
    // The first dialog is accepted with the colour the cell already has, the second is cancelled.
    // Neither counts as a change.
    mDialogs.colourAnswers = {tk::clRed, std::nullopt};
    frame.dgColoursDblClick();
    EXPECT_EQ(frame.ColorDialog1.Color, tk::clRed); // opened preset to the cell's colour
    frame.dgColoursDblClick();
    EXPECT_EQ(mDialogs.colourPresets, (std::vector<tk::Colour>{tk::clRed, tk::clRed}));
    EXPECT_EQ(IniText(), before);
    EXPECT_EQ(frame.GetCellColour(2, 2), tk::clRed);
}

// The mouse on the grid itself: its points lie two pixels (the sunken border) off the cells'
// client coordinates, so the last pixel of a cell still picks that cell.
TEST_F(ColourFrameTest, MouseClickPicksACellAndDoubleClickEditsItFromItsOwnColour)
{
    WriteIni("[Colours]\r\nColour[4][2]=0x00336699\r\nColour[1][3]=0x00123456\r\n");
    TfraColour frame(mPath);
    frame.show();
    // The window must be on screen before mouse events are sent; if it never appears the test
    // stops here.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    const QPoint border(settings::ColourGrid::kBorderWidth, settings::ColourGrid::kBorderWidth);
    const auto lastPixelOf = [&](int col, int row) { return frame.dgColours->CellRect(col, row).bottomRight() + border; };
    int selects = 0;
    frame.OnSelect = [&](TfraColour*) { ++selects; };

    QTest::mouseClick(frame.dgColours, Qt::LeftButton, {}, lastPixelOf(4, 2));
    EXPECT_EQ(Selection(frame), QPoint(4, 2));
    EXPECT_EQ(frame.GetColour(), 0x00336699u);
    EXPECT_EQ(selects, 1);

    // A double click: the click that begins it, then the double click on the same cell.
    mDialogs.colourAnswers.push_back(tk::clBlue);
    QTest::mouseClick(frame.dgColours, Qt::LeftButton, {}, lastPixelOf(1, 3));
    QTest::mouseDClick(frame.dgColours, Qt::LeftButton, {}, lastPixelOf(1, 3));
    // The preset proves that the double click hit cell (1, 3) and not the one picked earlier.
    EXPECT_EQ(mDialogs.colourPresets, std::vector<tk::Colour>{0x00123456}) << "the dialog opens with the cell's colour";
    EXPECT_EQ(frame.GetCellColour(1, 3), tk::clBlue);
    EXPECT_EQ(frame.GetColour(), 0x00123456u) << "the double click keeps the colour its first click picked";
    EXPECT_EQ(Value("Colours", "Colour[1][3]"), "0x00FF0000");
}

TEST_F(ColourFrameTest, TableIsLoadedByTheFirstFrameAndReleasedWithTheLast)
{
    WriteIni("[Colours]\r\nColour[0][0]=0x000000FF\r\n");
    auto first = std::make_unique<TfraColour>(mPath);
    WriteIni("[Colours]\r\nColour[0][0]=0x00FF0000\r\n");
    auto second = std::make_unique<TfraColour>(mPath);
    // The file already says blue, but the table was read when the first frame was created, so the
    // second frame still sees red.
    EXPECT_EQ(second->GetCellColour(0, 0), tk::clRed);

    // An edit in one frame is the other's too.
    PressCell(*first, 5, 0);
    mDialogs.colourAnswers.push_back(0x00ABCDEF);
    // The edit goes to the shared table and to the file. The second frame shows the table half,
    // the third frame below the file half.
    first->dgColoursDblClick();
    EXPECT_EQ(second->GetCellColour(5, 0), 0x00ABCDEFu);

    // Both frames have to go before the next one is created: while either lives, the table stays
    // loaded and the blue in the file would not be seen.
    first.reset();
    second.reset();
    TfraColour third(mPath);
    EXPECT_EQ(third.GetCellColour(0, 0), tk::clBlue);
    EXPECT_EQ(third.GetCellColour(5, 0), 0x00ABCDEFu);
}

} // namespace
