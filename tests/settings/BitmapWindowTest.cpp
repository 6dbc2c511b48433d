/*
 * Drives the bitmap settings window against a settings file and checks which fonts and visibility
 * flags it ends up with. Each test optionally writes the file, constructs the window on mPath and
 * then clicks buttons or calls their handlers. Font dialogs are answered from a queue in mDialogs
 * that must be filled before the click; with nothing queued the dialog counts as cancelled. The
 * two pin fonts are stored as soon as they are chosen, while the designation and value sizes go
 * through the Save and Load buttons.
 */
#include "SettingsFixture.h"
#include "settings/BitmapWin.h"
#include "settings/FontFrame.h"
#include "settings/RadioButton.h"
#include "toolkit/FormFont.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

using settings::TfrmBitmap;
using settingstest::SettingsTest;

const tk::Font kDesignPinStrFont{QStringLiteral("MS Sans Serif"), 8, tk::clWindowText, false, false};
const tk::Font kDesignPinNumFont{QStringLiteral("Small Fonts"), 6, tk::clWindowText, false, false};

class BitmapWindowTest : public SettingsTest {};

TEST_F(BitmapWindowTest, FreshStartShowsEverythingInTheDesignedFonts)
{
    TfrmBitmap bitmap(mPath);
    for (bool visible : {bitmap.MasterVisible(), bitmap.DesigVisible(), bitmap.ValueVisible(), bitmap.PinNumVisible(),
                         bitmap.PinStrVisible()})
        EXPECT_TRUE(visible);
    EXPECT_EQ(bitmap.PinStrFont(), kDesignPinStrFont);
    EXPECT_EQ(bitmap.PinNumFont(), kDesignPinNumFont);
    // With no stored index both frames start on rb3, the fourth of the five sizes.
    EXPECT_EQ(bitmap.DesigFont(), bitmap.fraFontDesig->rb3->TkFont());
    EXPECT_EQ(bitmap.ValueFont(), bitmap.fraFontValue->rb3->TkFont());
    EXPECT_EQ(bitmap.fraFontDesig->gbFont->title(), "Designation");
    EXPECT_EQ(bitmap.fraFontValue->gbFont->title(), "Value");
    EXPECT_EQ(bitmap.lbPinNum->font().family(), kDesignPinNumFont.ToQFont().family());
}

TEST_F(BitmapWindowTest, ChosenPinFontIsWrittenAtOnceAndComesBackAfterARestart)
{
    WriteIni("[Bitmap]\r\nDesig Font=1\r\n");
    const tk::Font chosen{QStringLiteral("Courier New"), 7, tk::clRed, true, true};
    {
        TfrmBitmap bitmap(mPath);
        // Counted after construction, because creating the window already causes repaints of its
        // own.
        const int before = mMainWindow.repaints;
        mDialogs.fontAnswers.push_back(chosen);
        bitmap.btnNumFon->click();
        EXPECT_EQ(mDialogs.fontPresets, std::vector<tk::Font>{kDesignPinNumFont}) << "opened with its current font";
        EXPECT_EQ(bitmap.PinNumFont(), chosen);
        EXPECT_TRUE(bitmap.lbPinNum->font().bold());
        EXPECT_TRUE(bitmap.lbPinNum->font().italic());
        EXPECT_EQ(mMainWindow.repaints, before + 1);
    }
    // The new key is added behind the existing one, which stays untouched. Red is the low byte of
    // a colour, so clRed is written as 0x000000ff, and the name is quoted because it contains a
    // space.
    EXPECT_EQ(IniText(), QByteArray("[Bitmap]\r\nDesig Font=1\r\nPin Number=\"Courier New\",7,0x000000ff,Bold,Italic\r\n"));
    // The first window was destroyed at the end of the block, so this one can know the font only
    // from the file.
    TfrmBitmap restarted(mPath);
    EXPECT_EQ(restarted.PinNumFont(), chosen);
    EXPECT_EQ(restarted.PinStrFont(), kDesignPinStrFont);
    // No answer is left in the queue, so this dialog is cancelled; it still records the font it
    // was opened with.
    restarted.btnNumFonClick();
    EXPECT_EQ(mDialogs.fontPresets.back(), chosen) << "the stored font, colour included, is the dialog's font";
}

TEST_F(BitmapWindowTest, PinNameFontAtDesignValuesIsWrittenWithTheSystemColour)
{
    TfrmBitmap bitmap(mPath);
    mDialogs.fontAnswers.push_back(kDesignPinStrFont);
    bitmap.btnStrFonClick();
    // A system colour keeps its 0xff high byte in the file instead of being turned into a plain
    // colour. A font that is neither bold nor italic gets no style items.
    EXPECT_EQ(Value("Bitmap", "Pin String"), "\"MS Sans Serif\",8,0xff000008");
}

TEST_F(BitmapWindowTest, CancelledFontDialogWritesNothingAndKeepsTheSample)
{
    TfrmBitmap bitmap(mPath);
    const QFont sampleBefore = bitmap.lbPinStr->font();
    bitmap.btnStrFonClick();
    bitmap.btnNumFonClick();
    EXPECT_FALSE(tk::FileExists(mPath));
    EXPECT_EQ(bitmap.lbPinStr->font(), sampleBefore);
    EXPECT_EQ(bitmap.PinStrFont(), kDesignPinStrFont);
    EXPECT_EQ(mMainWindow.repaints, 2); // the two size selections at creation
}

TEST_F(BitmapWindowTest, DamagedPinFontKeepsTheDesignFontAndTheWindowStarts)
{
    // In turn: no size, a size that is no number, a fractional size, an empty value, an empty size
    // between commas, and a quoted name alone. Each rejects the whole value, so not even the
    // readable name Arial is taken over.
    const char* damaged[] = {"Arial", "Arial,abc", "Arial,9.5", "", "Arial,,0x000000ff,Bold", "\"Arial\""};
    for (const char* value : damaged) {
        // Pin String is valid in every round, which shows that a damaged value does not spoil its
        // neighbour.
        WriteIni(QByteArray("[Bitmap]\r\nPin Number=") + value + "\r\nPin String=Arial,10,0x000000ff,Italic\r\n");
        TfrmBitmap bitmap(mPath);
        EXPECT_EQ(bitmap.PinNumFont(), kDesignPinNumFont) << value;
        EXPECT_EQ(bitmap.PinStrFont(), (tk::Font{QStringLiteral("Arial"), 10, tk::clRed, false, true})) << value;
    }
    EXPECT_TRUE(mDialogs.errors.isEmpty());
    EXPECT_TRUE(mDialogs.messages.isEmpty());
}

TEST_F(BitmapWindowTest, PinFontWithoutColourKeepsTheDesignColourAndTakesTheStyle)
{
    // Section, key and style word are in lower case to show that case does not matter. The third
    // item is not a colour, so it is read as a style and the colour stays at clWindowText.
    WriteIni("[bitmap]\r\npin string=Arial,12,bold\r\n");
    TfrmBitmap bitmap(mPath);
    EXPECT_EQ(bitmap.PinStrFont(), (tk::Font{QStringLiteral("Arial"), 12, tk::clWindowText, true, false}));
}

TEST_F(BitmapWindowTest, StoredSizeIndexesChooseTheDesignationAndValueSizes)
{
    WriteIni("[Bitmap]\r\nDesig Font=0\r\nValue Font=9\r\n");
    TfrmBitmap bitmap(mPath);
    EXPECT_EQ(bitmap.DesigFont(), bitmap.fraFontDesig->rb0->TkFont());
    EXPECT_TRUE(bitmap.fraFontDesig->rb0->isChecked());
    // Index 9 is kept as it was stored although only five sizes exist. No button matches it, so
    // the value font falls back to the form's font.
    EXPECT_EQ(bitmap.fraFontValue->ItemIndex(), 9);
    EXPECT_EQ(bitmap.fraFontValue->CurrentButton(), nullptr);
    EXPECT_EQ(bitmap.ValueFont(), tk::DesignFormFont());
}

TEST_F(BitmapWindowTest, SaveWritesOnlyTheSizeFontsAndLoadRereadsOnlyThem)
{
    WriteIni("[Bitmap]\r\nPin String=Arial,10\r\n");
    TfrmBitmap bitmap(mPath);
    const tk::Font edited{QStringLiteral("Arial"), 20, tk::clBlue, true, false};
    // Button rb4 belongs to key "Size 5": the keys count from 1, the buttons from 0.
    bitmap.fraFontValue->rb4->SetTkFont(edited);
    bitmap.btnSave->click();
    EXPECT_EQ(Value("Font", "Size 5"), "Arial,20,0x00ff0000,Bold");
    EXPECT_EQ(Value("Bitmap", "Pin String"), "Arial,10");
    EXPECT_FALSE(tk::IniFile(mPath).ValueExists("Bitmap", "Desig Font"));

    tk::IniFile(mPath).WriteString("Font", "Size 5", "Mono,11");
    tk::IniFile(mPath).WriteString("Bitmap", "Pin String", "Mono,30");
    bitmap.btnLoadClick();
    // Both frames read the same Font section, so one Load changes the fifth size in each of them.
    EXPECT_EQ(bitmap.fraFontDesig->rb4->TkFont().size, 11);
    EXPECT_EQ(bitmap.fraFontValue->rb4->TkFont().size, 11);
    // The file now says 30, but Load leaves the pin fonts alone and the 10 read at construction
    // remains.
    EXPECT_EQ(bitmap.PinStrFont().size, 10);
}

TEST_F(BitmapWindowTest, CheckBoxesSwitchWhatIsDrawnAndRepaint)
{
    TfrmBitmap bitmap(mPath);
    const int before = mMainWindow.repaints;
    for (QCheckBox* box : {bitmap.cbMaster, bitmap.cbDesig, bitmap.cbValue, bitmap.cbPinNum, bitmap.cbPinStr})
        box->click();
    for (bool visible : {bitmap.MasterVisible(), bitmap.DesigVisible(), bitmap.ValueVisible(), bitmap.PinNumVisible(),
                         bitmap.PinStrVisible()})
        EXPECT_FALSE(visible);
    EXPECT_EQ(mMainWindow.repaints, before + 5);
}

} // namespace
