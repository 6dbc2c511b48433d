/*
 * Checks five settings windows against one INI file: the values they start with, what saving
 * writes, what loading restores and when the main window is asked to repaint. A test may seed the
 * file first, then constructs windows on mPath, changes controls directly or through their
 * handlers, and compares getters with the stored text. A font edited in one window shows in the
 * others without a save, while a saved line pen reaches another window when that window loads.
 * Repaint counts come from the fixture's main window and font choices from its scripted dialogs.
 */
#include "SettingsFixture.h"
#include "settings/AnnotateWin.h"
#include "settings/BitmapWin.h"
#include "settings/DocBoxWin.h"
#include "settings/JunctionWin.h"
#include "settings/LineChoiceRow.h"
#include "settings/LineDataWin.h"
#include "settings/ColourFrame.h"
#include "settings/FontFrame.h"
#include "settings/LineFrame.h"
#include "settings/RadioButton.h"
#include "settings/UpDown.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <memory>

namespace {

using namespace settings;
using settingstest::SettingsTest;

tk::Font ArialNarrow(int points, tk::Colour colour = tk::clWindowText)
{
    return tk::Font{QStringLiteral("Arial Narrow"), points, colour, false, false};
}

// The viewer's five settings windows, created in its start-up order.
struct AllWindows {
    explicit AllWindows(const QString& path)
        : lineData(path), junction(path), docBox(path), annotate(path), bitmap(path)
    {
    }
    // Members are built in declaration order, whatever the initialiser list says, so reordering
    // these lines changes the start-up order. Destruction runs in reverse.
    TfrmLineData lineData;
    TfrmJunction junction;
    TfrmDocBox docBox;
    TfrmAnnotate annotate;
    TfrmBitmap bitmap;
};

class SettingsWindowsTest : public SettingsTest {};

TEST_F(SettingsWindowsTest, FreshStartWithoutSettingsFileGivesEveryDefault)
{
    AllWindows windows(mPath);
    EXPECT_EQ(windows.junction.GetDiameter(), 3);
    EXPECT_EQ(windows.junction.efDiameter->text(), "3");
    EXPECT_EQ(windows.junction.GetJunctionColour(), tk::clBtnFace);
    for (int r = 0; r < TfraColour::kRows; ++r)
        for (int c = 0; c < TfraColour::kColumns; ++c)
            EXPECT_EQ(windows.junction.fraColour1->GetCellColour(c, r), tk::clBlack);
    // Pen n defaults to width n, so a mixed-up index shows as a wrong width.
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(windows.lineData.GetLinePen(n), (tk::Pen{tk::clBlack, tk::psSolid, n}));
        EXPECT_EQ(windows.docBox.GetTypePen(n), (tk::Pen{tk::clBlack, tk::psSolid, n}));
    }
    // Point sizes for indexes 0 to 4, which the file stores as Size 1 to Size 5. Index 0 alone is
    // blue; the others take the window text colour.
    const int points[] = {6, 8, 10, 16, 19};
    for (int i = 0; i < 5; ++i) {
        const tk::Font expected = ArialNarrow(points[i], i == 0 ? tk::clBlue : tk::clWindowText);
        tk::Font font;
        windows.annotate.ApplyFont(font, i);
        EXPECT_EQ(font, expected) << i;
        windows.docBox.ApplyFont(font, i);
        EXPECT_EQ(font, expected) << i;
    }
    // Index 3 is the fourth size, so DesigFont gives 16 points.
    EXPECT_EQ(windows.bitmap.fraFontDesig->ItemIndex(), 3);
    EXPECT_EQ(windows.bitmap.fraFontValue->ItemIndex(), 3);
    EXPECT_EQ(windows.bitmap.DesigFont(), ArialNarrow(16));
    for (QCheckBox* box : {windows.lineData.cbVisible, windows.junction.cbVisible, windows.docBox.cbVisible,
                           windows.annotate.cbVisible, windows.bitmap.cbMaster, windows.bitmap.cbDesig,
                           windows.bitmap.cbValue, windows.bitmap.cbPinNum, windows.bitmap.cbPinStr})
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_FALSE(tk::FileExists(mPath)); // starting writes nothing
}

TEST_F(SettingsWindowsTest, WindowsAreReachedThroughTheApplicationPointersWhileTheyLive)
{
    {
        AllWindows windows(mPath);
        EXPECT_EQ(records::frmLineData, &windows.lineData);
        EXPECT_EQ(records::frmJunction, &windows.junction);
        EXPECT_EQ(records::frmDocBox, &windows.docBox);
        EXPECT_EQ(records::frmAnnotate, &windows.annotate);
        EXPECT_EQ(records::frmBitmap, &windows.bitmap);
    }
    // Leaving the scope destroys the windows, and each pointer must be null afterwards so that no
    // caller reaches a dead window.
    EXPECT_EQ(records::frmLineData, nullptr);
    EXPECT_EQ(records::frmJunction, nullptr);
    EXPECT_EQ(records::frmDocBox, nullptr);
    EXPECT_EQ(records::frmAnnotate, nullptr);
    EXPECT_EQ(records::frmBitmap, nullptr);
}

TEST_F(SettingsWindowsTest, JunctionSaveWritesTheWholeColourTableDiameterAndDecimalColour)
{
    WriteIni("[Main]\r\nFile=/tmp/a.s01\r\n\r\n[Colours]\r\nColour[1][2]=0x00FF0000\r\n");
    {
        TfrmJunction junction(mPath);
        junction.efDiameter->setText(QStringLiteral("6"));
        // CellRect takes column, then row: this is the centre of column 1, row 2, the cell the
        // file sets to blue. The click handler gets no coordinates, so the mouse-down must come
        // first to select the cell.
        const QPoint cell = junction.fraColour1->dgColours->CellRect(1, 2).center();
        junction.fraColour1->dgColoursMouseDown(cell.x(), cell.y());
        junction.fraColour1->dgColoursClick();
        EXPECT_EQ(junction.GetJunctionColour(), tk::clBlue);
        junction.btnSave->click();
    }
    const QString text = QString::fromLatin1(IniText());
    // Text already in the file keeps its place and wording. The new colour lines follow the
    // existing one, and the junction section comes last.
    EXPECT_TRUE(text.startsWith("[Main]\r\nFile=/tmp/a.s01\r\n\r\n[Colours]\r\nColour[1][2]=0x00FF0000\r\n"));
    // The colour is the chosen blue in decimal: 0x00FF0000 is 255 x 65536 = 16711680.
    EXPECT_TRUE(text.endsWith("[Junction Data]\r\nDiameter=6\r\nColour=16711680\r\n"));
    // In multiline mode $ matches just before the line feed, so the pattern has to name the
    // carriage return itself.
    const QRegularExpression cellLine(QStringLiteral("^Colour\\[(\\d)\\]\\[(\\d)\\]=0x[0-9A-F]{8}\r$"),
                                      QRegularExpression::MultilineOption);
    EXPECT_EQ(text.count(cellLine), TfraColour::kColumns * TfraColour::kRows);
    // A cell that the file did not mention is written too, with its black default.
    EXPECT_EQ(Value("Colours", "Colour[6][4]"), "0x00000000");

    TfrmJunction reloaded(mPath);
    EXPECT_EQ(reloaded.GetDiameter(), 6);
    EXPECT_EQ(reloaded.GetJunctionColour(), tk::clBlue);
    // The junction section holds no cell position, yet the reloaded table selects column 1, row 2,
    // the cell whose colour equals the stored one.
    EXPECT_EQ(reloaded.fraColour1->dgColours->Col(), 1);
    EXPECT_EQ(reloaded.fraColour1->dgColours->Row(), 2);
}

TEST_F(SettingsWindowsTest, JunctionColourIsASignedDecimalThatSurvivesARestart)
{
    {
        TfrmJunction junction(mPath);
        junction.btnSaveClick();
    }
    // clBtnFace is 0xFF00000F. Read as a signed 32-bit number that is -16777216 + 15 = -16777201,
    // so the reader must accept a negative value to get the same colour back.
    EXPECT_EQ(Value("Junction Data", "Colour"), "-16777201");
    EXPECT_EQ(Value("Junction Data", "Diameter"), "3");
    TfrmJunction reloaded(mPath);
    EXPECT_EQ(reloaded.GetJunctionColour(), tk::clBtnFace);
}

TEST_F(SettingsWindowsTest, JunctionDiameterStaysWithinTheUpDownsRange)
{
    // Numbers outside 0 to 100 are pulled to the nearer end, a 0x prefix is read as hexadecimal,
    // and text that is no number falls back to the default of 3.
    struct Case {
        const char* stored;
        int expected;
    } cases[] = {{"500", 100}, {"-3", 0}, {"0x0A", 10}, {"big", 3}};
    for (const Case& c : cases) {
        WriteIni(QByteArray("[Junction Data]\r\nDiameter=") + c.stored + "\r\n");
        TfrmJunction junction(mPath);
        EXPECT_EQ(junction.GetDiameter(), c.expected) << c.stored;
    }
}

TEST_F(SettingsWindowsTest, JunctionDiameterChangeRepaintsAtOnceButASwatchPickDoesNot)
{
    TfrmJunction junction(mPath);
    // Counting from here keeps repaints requested during construction out of the comparison.
    const int before = mMainWindow.repaints;
    junction.efDiameter->setText(QStringLiteral("6"));
    EXPECT_EQ(junction.GetDiameter(), 6);
    EXPECT_EQ(mMainWindow.repaints, before + 1);
    // Without a mouse-down the click takes the cell already selected, which is black in a table of
    // defaults. The colour changes, but the repaint count stays where the diameter edit left it.
    junction.fraColour1->dgColoursClick();
    EXPECT_EQ(junction.GetJunctionColour(), tk::clBlack);
    EXPECT_EQ(mMainWindow.repaints, before + 1);
}

TEST_F(SettingsWindowsTest, JunctionLoadDiscardsUnsavedChangesAndRepaints)
{
    // Red sits in the low byte, so the decimal 255 equals the table's 0x000000FF. Column 0, row 1
    // is therefore the cell that loading should select.
    WriteIni("[Junction Data]\r\nDiameter=5\r\nColour=255\r\n[Colours]\r\nColour[0][1]=0x000000FF\r\n");
    TfrmJunction junction(mPath);
    EXPECT_EQ(junction.GetJunctionColour(), tk::clRed);
    junction.efDiameter->setText(QStringLiteral("9"));
    junction.fraColour1->SetColour(tk::clBlue);
    // Taken after both edits so that their repaints do not count. The load has to raise the
    // number, but by how much is left open.
    const int before = mMainWindow.repaints;
    junction.btnLoadClick();
    EXPECT_EQ(junction.GetDiameter(), 5);
    EXPECT_EQ(junction.GetJunctionColour(), tk::clRed);
    EXPECT_EQ(junction.fraColour1->dgColours->Row(), 1);
    EXPECT_GT(mMainWindow.repaints, before);
}

TEST_F(SettingsWindowsTest, LineDataSaveAndLoadGoThroughTheSharedLinesKeys)
{
    TfrmLineData lineData(mPath);
    TfrmDocBox docBox(mPath);
    // The type button selects which pen is edited and the style button then changes it, so pen 2
    // has to be chosen first.
    lineData.fraLine1->lcType2->SetChecked(true);
    lineData.fraLine1->lcStyle5->SetChecked(true);
    EXPECT_EQ(lineData.GetLinePen(2).style, tk::psClear);
    lineData.btnSave->click();
    // The fields are colour, style and width: black, 5 for psClear, and pen 2's default width of
    // 2.
    EXPECT_EQ(Value("Lines", "Type 2"), "0x00000000,5,2");

    EXPECT_EQ(docBox.GetTypePen(2).style, tk::psSolid); // shown only after its own Load
    docBox.btnReloadClick();
    EXPECT_EQ(docBox.GetTypePen(2).style, tk::psClear);

    // This edit is not saved, so the load below must drop it and bring psClear back from the file.
    lineData.fraLine1->lcStyle0->SetChecked(true);
    EXPECT_EQ(lineData.GetLinePen(2).style, tk::psSolid);
    lineData.btnLoadClick();
    EXPECT_EQ(lineData.GetLinePen(2).style, tk::psClear);
}

TEST_F(SettingsWindowsTest, DocBoxSaveWritesFontsAndLines)
{
    {
        TfrmDocBox docBox(mPath);
        docBox.btnSaveClick();
    }
    // Saving into an absent file writes both sections in full, defaults included. Blue is
    // 0x00ff0000 and the window text colour 0xff000008. Font colours use lower-case hexadecimal,
    // unlike the colour table's upper case, and the comparison is exact to the byte.
    EXPECT_EQ(IniText(), QByteArray("[Font]\r\n"
                                    "Size 1=\"Arial Narrow\",6,0x00ff0000\r\n"
                                    "Size 2=\"Arial Narrow\",8,0xff000008\r\n"
                                    "Size 3=\"Arial Narrow\",10,0xff000008\r\n"
                                    "Size 4=\"Arial Narrow\",16,0xff000008\r\n"
                                    "Size 5=\"Arial Narrow\",19,0xff000008\r\n"
                                    "[Lines]\r\n"
                                    "Type 1=0x00000000,0,1\r\nType 2=0x00000000,0,2\r\nType 3=0x00000000,0,3\r\n"
                                    "Type 4=0x00000000,0,4\r\nType 5=0x00000000,0,5\r\n"));
}

TEST_F(SettingsWindowsTest, ApplyFontLeavesTheFontForAMissingSize)
{
    TfrmDocBox docBox(mPath);
    TfrmAnnotate annotate(mPath);
    // Differs from the default fonts in every field, so even a partial overwrite would show.
    const tk::Font original{QStringLiteral("Keep"), 33, tk::clRed, true, true};
    // Valid indexes are 0 to 4. The value 5 lies just past the end, and 255 and -1 lie well
    // outside; for all three the caller's font must come back untouched.
    for (int index : {5, 255, -1}) {
        tk::Font font = original;
        docBox.ApplyFont(font, index);
        EXPECT_EQ(font, original) << index;
        annotate.ApplyFont(font, index);
        EXPECT_EQ(font, original) << index;
    }
}

TEST_F(SettingsWindowsTest, AnnotateVisibleBoxHidesAnnotationsAndRepaints)
{
    TfrmAnnotate annotate(mPath);
    EXPECT_TRUE(annotate.IsVisible());
    annotate.cbVisible->click();
    EXPECT_FALSE(annotate.IsVisible());
    // An exact count, not a difference: building the window and asking IsVisible must not request
    // a repaint either.
    EXPECT_EQ(mMainWindow.repaints, 1);
    annotate.cbVisible->click();
    EXPECT_TRUE(annotate.IsVisible());
    EXPECT_EQ(mMainWindow.repaints, 2);
}

TEST_F(SettingsWindowsTest, FontEditedInOneWindowShowsInAllUntilAWindowLoads)
{
    WriteIni("[Font]\r\nSize 3=\"Arial Narrow\",10,0xff000008\r\n");
    AllWindows windows(mPath);
    const tk::Font chosen{QStringLiteral("Courier New"), 13, tk::clRed, true, false};
    // The answer has to be queued before the double-click, because the handler asks for a font
    // while it runs.
    mDialogs.fontAnswers.push_back(chosen);
    windows.annotate.fraFont1->rbDblClick(windows.annotate.fraFont1->rb2);
    for (TfraFont* frame : {windows.docBox.fraFont1, windows.bitmap.fraFontDesig, windows.bitmap.fraFontValue})
        EXPECT_EQ(frame->rb2->TkFont(), chosen) << frame->objectName().toStdString();
    // Sharing happens between the live windows only; the file keeps its old value until something
    // is saved.
    EXPECT_EQ(Value("Font", "Size 3"), "\"Arial Narrow\",10,0xff000008");

    // Loading affects this window alone: annotate returns to the file's 10 points, while docBox
    // still holds the unsaved Courier New. Button rb2, index 2 and the key Size 3 all mean the
    // same font.
    windows.annotate.btnLoadClick();
    tk::Font font;
    windows.annotate.ApplyFont(font, 2);
    EXPECT_EQ(font, ArialNarrow(10));
    windows.docBox.ApplyFont(font, 2);
    EXPECT_EQ(font, chosen);
}

TEST_F(SettingsWindowsTest, CloseHidesTheWindowAndKeepsItsValues)
{
    TfrmJunction junction(mPath);
    junction.show();
    junction.efDiameter->setText(QStringLiteral("7"));
    // Both ways of closing, the button and the window's own close, only hide the window. The
    // object lives on, so the unsaved 7 is still there afterwards.
    junction.btnQuit->click();
    EXPECT_FALSE(junction.isVisible());
    junction.show();
    junction.close();
    EXPECT_FALSE(junction.isVisible());
    EXPECT_EQ(junction.GetDiameter(), 7);
}

} // namespace
