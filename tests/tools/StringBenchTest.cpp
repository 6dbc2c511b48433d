// stringbench: the stored bytes of an Asciil text in hexadecimal.
#include "apps/stringbench/StoredBytes.h"
#include "apps/stringbench/StringBenchWindow.h"
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace stringbench;

// Checks how a stored text is shown as two-digit hexadecimal bytes, length byte first, and that
// the window's button puts such a listing into Edit2. In the first test 0xFF must not come out
// sign-extended, and 0x0A must keep its leading zero.
TEST(StoredBytes, ShowsTheLengthByteThenTheCharacters)
{
    struct Case {
        std::string text;
        QString hex;
    };
    for (const Case& c : {Case{"", "00"}, Case{"A", "01 41"}, Case{"a b", "03 61 20 62"}, Case{"\xFF\x0A", "02 FF 0A"}}) {
        core::Asciil text;
        text.AssignText(c.text);
        EXPECT_EQ(StoredBytesHex(text), c.hex) << c.text;
    }
}

TEST(StoredBytes, DefaultTextIsUnassigned)
{
    // 0C is the length byte and counts the twelve bytes behind it, so an unassigned text differs
    // from an empty one, which shows "00".
    EXPECT_EQ(StoredBytesHex(core::Asciil()), "0C 3C 75 6E 61 73 73 69 67 6E 65 64 3E");
}

TEST(StringBenchWindow, StartsAsDesigned)
{
    stringbench::TForm1 form;
    EXPECT_EQ(form.windowTitle(), "Form1");
    EXPECT_EQ(form.size(), QSize(702, 320));
    EXPECT_EQ(form.Button1->geometry(), QRect(32, 48, 75, 25));
    EXPECT_EQ(form.Edit1->pos(), QPoint(176, 48));
    EXPECT_EQ(form.Edit1->width(), 121);
    EXPECT_EQ(form.Edit2->pos(), QPoint(384, 48));
    EXPECT_EQ(form.Edit2->width(), 217);
    EXPECT_EQ(form.Edit2->text(), "Edit2");
}

TEST(StringBenchWindow, EveryPressShowsHelloStoredBytes)
{
    stringbench::TForm1 form;
    // Repeated presses must replace the text in Edit2, not add to it, and must leave Edit1 alone.
    for (int press = 1; press <= 3; ++press) {
        form.Button1->click();
        EXPECT_EQ(form.Edit2->text(), "05 48 65 6C 6C 6F") << "press " << press;
        EXPECT_EQ(form.Edit1->text(), "Edit1") << "press " << press;
    }
}
