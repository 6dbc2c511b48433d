/*
 * Tests the font frame, which offers five sizes as radio buttons, each carrying its own font.
 * Setting the section name loads the fonts, SaveFonts writes them back, and a double click edits
 * one through the font dialog. Such an edit is copied to the other living frames, which
 * settings::FontFrames lists, but reaches the file only through SaveFonts. A selected size can
 * come from SetItemIndex or from a click, and the tests keep the two apart because only the former
 * changes ItemIndex.
 */
#include "SettingsFixture.h"
#include "settings/FontFrame.h"
#include "settings/RadioButton.h"
#include "toolkit/FormFont.h"
#include <QGroupBox>
#include <QTest>
#include <array>
#include <memory>

namespace {

using settings::RadioButton;
using settings::TfraFont;
using settingstest::SettingsTest;

const QString kFontSection = QStringLiteral("Font");

// Index i is the button whose key and caption are "Size i+1", so the order here must follow the
// numbering in the file.
std::array<RadioButton*, TfraFont::kSizeCount> Buttons(const TfraFont& frame)
{
    return {frame.rb0, frame.rb1, frame.rb2, frame.rb3, frame.rb4};
}

tk::Font MakeFont(const char* name, int size, tk::Colour colour, bool bold = false, bool italic = false)
{
    return tk::Font{QString::fromLatin1(name), size, colour, bold, italic};
}

class FontFrameTest : public SettingsTest {};

TEST_F(FontFrameTest, WithoutSettingsFileSizesAreArialNarrowSixToNineteenPoints)
{
    TfraFont frame(mPath);
    frame.SetSectionName(kFontSection);
    const int points[] = {6, 8, 10, 16, 19};
    for (int i = 0; i < TfraFont::kSizeCount; ++i) {
        const RadioButton* button = Buttons(frame)[i];
        EXPECT_EQ(button->text(), QStringLiteral("Size %1").arg(i + 1));
        // The first size alone defaults to blue; the other four use the window text colour.
        EXPECT_EQ(button->TkFont(), MakeFont("Arial Narrow", points[i], i == 0 ? tk::clBlue : tk::clWindowText)) << i;
    }
    // Loading fonts selects nothing: the index is -1, there is no current button, and Font()
    // answers with the form's font.
    EXPECT_EQ(frame.ItemIndex(), -1);
    EXPECT_EQ(frame.CurrentButton(), nullptr);
    EXPECT_EQ(frame.Font(), tk::DesignFormFont());
}

TEST_F(FontFrameTest, StoredValuesGiveNameSizeColourAndStyle)
{
    WriteIni("[Font]\r\n"
             "Size 1=\r\n"
             "Size 2=Arial,9,0x000000ff,Bold\r\n"
             "Size 3=\"Times New Roman\",11\r\n"
             "Size 4=Courier,abc,0x00ff0000,italic,BOLD\r\n"
             "Size 5=Mono,12,0xzz,Italic,Underline\r\n");
    TfraFont frame(mPath);
    frame.SetSectionName(kFontSection);
    // Damage is handled item by item. Size 4 has "abc" for its size and keeps the default 16, yet
    // its colour and both styles, written in mixed case, are still taken. The unknown word
    // Underline in Size 5 is ignored.
    const tk::Font expected[] = {
        MakeFont("Arial Narrow", 6, tk::clBlue),                     // empty value: each step's default
        MakeFont("Arial", 9, tk::clRed, true),
        MakeFont("Times New Roman", 11, tk::clWindowText),           // no "0x": colour as it was
        MakeFont("Courier", 16, tk::clBlue, true, true),             // size not a number: the default
        MakeFont("Mono", 12, tk::clBlack, false, true),              // unreadable colour: 0
    };
    for (int i = 0; i < TfraFont::kSizeCount; ++i)
        EXPECT_EQ(Buttons(frame)[i]->TkFont(), expected[i]) << i;
}

TEST_F(FontFrameTest, SaveWritesCommaTextAndLoadGivesEveryFontBack)
{
    WriteIni("[Main]\r\nFile=x.s01\r\n");
    TfraFont frame(mPath);
    frame.SetSectionName(kFontSection);
    // The names cover the quoting rules: a space or a comma calls for quotes, as in "A,B", while
    // Arial stays bare. The colours include a system colour, which is written as 0xff000008.
    const tk::Font fonts[] = {MakeFont("Liberation Sans", 7, tk::clRed, true, true), MakeFont("Arial", 9, 0x00010203),
                              MakeFont("Courier New", 12, tk::clWindowText, false, true),
                              MakeFont("Small Fonts", 6, tk::clBlue, true), MakeFont("A,B", 30, tk::clBlack)};
    for (int i = 0; i < TfraFont::kSizeCount; ++i)
        Buttons(frame)[i]->SetTkFont(fonts[i]);
    frame.SaveFonts();

    EXPECT_EQ(IniText(), QByteArray("[Main]\r\nFile=x.s01\r\n[Font]\r\n"
                                    "Size 1=\"Liberation Sans\",7,0x000000ff,Bold,Italic\r\n"
                                    "Size 2=Arial,9,0x00010203\r\n"
                                    "Size 3=\"Courier New\",12,0xff000008,Italic\r\n"
                                    "Size 4=\"Small Fonts\",6,0x00ff0000,Bold\r\n"
                                    "Size 5=\"A,B\",30,0x00000000\r\n"));
    // A separate frame starts from the defaults, so equal fonts can only have come through the
    // file.
    TfraFont reloaded(mPath);
    reloaded.SetSectionName(kFontSection);
    for (int i = 0; i < TfraFont::kSizeCount; ++i)
        EXPECT_EQ(Buttons(reloaded)[i]->TkFont(), fonts[i]) << i;
}

TEST_F(FontFrameTest, SetItemIndexSelectsASizeLikeAClick)
{
    TfraFont frame(mPath);
    frame.SetSectionName(kFontSection);
    std::vector<TfraFont*> selects;
    frame.OnSelect = [&](TfraFont* sender) { selects.push_back(sender); };

    // The index is already -1, so nothing is selected and OnSelect stays silent.
    frame.SetItemIndex(-1);
    EXPECT_EQ(frame.ItemIndex(), -1);
    EXPECT_TRUE(selects.empty());

    frame.SetItemIndex(3);
    EXPECT_EQ(frame.ItemIndex(), 3);
    EXPECT_EQ(frame.CurrentButton(), frame.rb3);
    EXPECT_TRUE(frame.rb3->isChecked());
    EXPECT_EQ(frame.Font(), frame.rb3->TkFont());
    EXPECT_EQ(selects, std::vector<TfraFont*>{&frame});

    frame.SetItemIndex(3); // already checked: no new click
    EXPECT_EQ(selects.size(), 1u);
}

TEST_F(FontFrameTest, SetItemIndexOutsideTheSizesChecksNothing)
{
    TfraFont frame(mPath);
    frame.SetSectionName(kFontSection);
    frame.SetItemIndex(7);
    // The index is kept even though it has no button, so ItemIndex and CurrentButton can disagree.
    EXPECT_EQ(frame.ItemIndex(), 7);
    EXPECT_EQ(frame.CurrentButton(), nullptr);
    for (const RadioButton* button : Buttons(frame))
        EXPECT_FALSE(button->isChecked());
    EXPECT_EQ(frame.Font(), tk::DesignFormFont());
}

TEST_F(FontFrameTest, ClickSelectsTheSizeButItemIndexStays)
{
    TfraFont frame(mPath);
    frame.SetSectionName(kFontSection);
    int selects = 0;
    frame.OnSelect = [&](TfraFont*) { ++selects; };
    frame.rb2->click();
    EXPECT_EQ(frame.CurrentButton(), frame.rb2);
    EXPECT_EQ(frame.Font(), MakeFont("Arial Narrow", 10, tk::clWindowText));
    // A click moves the current button and the font, but the index still holds its starting value.
    // Code that needs the clicked size must ask CurrentButton.
    EXPECT_EQ(frame.ItemIndex(), -1);
    EXPECT_EQ(selects, 1);
}

TEST_F(FontFrameTest, DoubleClickCopiesTheNewFontIntoEveryOtherFrameWithoutWriting)
{
    // Held by pointer so that it can be destroyed before the others and be seen leaving the frame
    // list.
    auto first = std::make_unique<TfraFont>(mPath);
    TfraFont second(mPath);
    TfraFont third(mPath);
    for (TfraFont* frame : {first.get(), &second, &third})
        frame->SetSectionName(kFontSection);
    // The list keeps the order of creation.
    EXPECT_EQ(settings::FontFrames(), (std::vector<TfraFont*>{first.get(), &second, &third}));
    // Selects the very size that is edited in the first frame below, so that any effect of the
    // edit on this frame's selected font would show.
    second.SetItemIndex(2);
    const tk::Font secondsOwnFont = second.Font();

    int selects = 0;
    first->OnSelect = [&](TfraFont*) { ++selects; };
    const tk::Font chosen = MakeFont("Courier New", 14, tk::clRed, true);
    mDialogs.fontAnswers.push_back(chosen);
    first->rbDblClick(first->rb2);
    EXPECT_EQ(mDialogs.fontPresets, std::vector<tk::Font>{MakeFont("Arial Narrow", 10, tk::clWindowText)})
        << "the dialog opens with the size's current font";

    for (TfraFont* frame : {first.get(), &second, &third}) {
        EXPECT_EQ(frame->rb2->TkFont(), chosen);
        // The neighbouring size keeps its default, so only the edited size was copied and not the
        // whole set.
        EXPECT_EQ(frame->rb1->TkFont(), MakeFont("Arial Narrow", 8, tk::clWindowText));
    }
    EXPECT_EQ(first->CurrentButton(), first->rb2);
    EXPECT_EQ(second.Font(), secondsOwnFont); // each frame keeps its own selected font
    EXPECT_EQ(selects, 1);
    // Selecting a size in the second frame caused no repaint; the single one counted here belongs
    // to the edit.
    EXPECT_EQ(mMainWindow.repaints, 1);
    // The copies live in memory only, and no SaveFonts was called.
    EXPECT_TRUE(IniText().isEmpty());

    first.reset();
    EXPECT_EQ(settings::FontFrames(), (std::vector<TfraFont*>{&second, &third}));
}

TEST_F(FontFrameTest, MouseDoubleClickOnASizeEditsItsFont)
{
    TfraFont frame(mPath);
    frame.SetSectionName(kFontSection);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    const tk::Font chosen = MakeFont("Courier New", 12, tk::clBlue);
    mDialogs.fontAnswers.push_back(chosen);

    // The centre of the button's own rectangle, in the button's coordinates as QTest expects them.
    const QPoint onButton = frame.rb3->rect().center();
    QTest::mouseClick(frame.rb3, Qt::LeftButton, {}, onButton);
    QTest::mouseDClick(frame.rb3, Qt::LeftButton, {}, onButton);
    EXPECT_EQ(mDialogs.fontPresets, std::vector<tk::Font>{MakeFont("Arial Narrow", 16, tk::clWindowText)});
    EXPECT_EQ(frame.rb3->TkFont(), chosen);
    EXPECT_EQ(frame.CurrentButton(), frame.rb3);
    // The first click only selects the size. Click and double click together give one repaint,
    // that of the edit.
    EXPECT_EQ(mMainWindow.repaints, 1);
}

TEST_F(FontFrameTest, CancelledDoubleClickChangesNothing)
{
    TfraFont first(mPath);
    TfraFont second(mPath);
    first.SetSectionName(kFontSection);
    second.SetSectionName(kFontSection);
    int selects = 0;
    first.OnSelect = [&](TfraFont*) { ++selects; };
    // No answer is queued, so the dialog is cancelled. Both frames must keep the default of 19
    // points, and neither OnSelect nor a repaint may follow.
    first.rbDblClick(first.rb4);
    EXPECT_EQ(first.rb4->TkFont(), MakeFont("Arial Narrow", 19, tk::clWindowText));
    EXPECT_EQ(second.rb4->TkFont(), MakeFont("Arial Narrow", 19, tk::clWindowText));
    EXPECT_EQ(selects, 0);
    EXPECT_EQ(mMainWindow.repaints, 0);
    EXPECT_TRUE(IniText().isEmpty());
}

} // namespace
