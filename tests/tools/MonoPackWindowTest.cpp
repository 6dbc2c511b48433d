// monopack's window driven through Button1 with scripted dialogs.
#include "ToolsFixture.h"
#include "tests/support/BmpFiles.h"
#include "apps/monopack/PackPicture.h"
#include "apps/monopack/MonoPackWindow.h"
#include "toolkit/Picture.h"
#include <QDir>
#include <QPushButton>

using namespace monopack;

// Drives the form from outside: a test queues file names as dialog answers, clicks Button1 and
// then looks at the dialogs shown, the errors and the files written. The click runs the whole
// handler before it returns, so answers must be queued first. A dialog without a queued answer
// counts as cancelled. The members are declared in the order they depend on each other, so the
// form goes first on destruction, then the override, and the dialog service it refers to last.
class MonoPackWindow : public ToolsFixture {
protected:
    tk::ScriptedDialogService mDialogs;
    tk::ServiceOverride mOverride{mDialogs};
    monopack::TForm1 mForm;
};

TEST_F(MonoPackWindow, StartsAsDesigned)
{
    EXPECT_EQ(mForm.windowTitle(), "Form1");
    EXPECT_EQ(mForm.size(), QSize(123, 119));
    EXPECT_EQ(mForm.Button1->text(), "Button1");
    EXPECT_EQ(mForm.Button1->geometry(), QRect(8, 8, 75, 25));
}

TEST_F(MonoPackWindow, PacksTheChosenPictureIntoTheChosenFile)
{
    const QImage picture = Picture(11, 1, {{{3, 0}, qRgb(0, 0, 0)}});
    mDialogs.openAnswers.push_back(SavePicture("row.bmp", picture));
    mDialogs.saveAnswers.push_back(Path("row.bin"));
    mForm.Button1->click();
    ASSERT_TRUE(mDialogs.errors.isEmpty()) << mDialogs.errors.join('\n').toStdString();
    // A zero byte leads the file, then 11 pixels take two bytes. Pixel 3 is 0x80 >> 3, or 0x10.
    // The explicit length is needed because the data holds zero bytes.
    EXPECT_EQ(ReadBack(Path("row.bin")), QByteArray("\x00\x10\x00", 3));
}

TEST_F(MonoPackWindow, ReplacesAnExistingFileWhole)
{
    // Far longer than the two bytes that a 1 x 1 picture packs to, so a tail left from the old
    // file would be seen.
    support::WriteFile(Path("row.bin"), support::Bytes(100, 0xAA));
    mDialogs.openAnswers.push_back(SavePicture("dot.bmp", Picture(1, 1)));
    mDialogs.saveAnswers.push_back(Path("row.bin"));
    mForm.Button1->click();
    EXPECT_EQ(ReadBack(Path("row.bin")), QByteArray(2, '\0'));
}

TEST_F(MonoPackWindow, CancelledSaveWritesNothing)
{
    mDialogs.openAnswers.push_back(SavePicture("row.bmp", Picture(11, 1)));
    mForm.Button1->click();
    ASSERT_EQ(mDialogs.dialogsShown.size(), 2u); // the picture was loaded and packed
    EXPECT_EQ(mDialogs.dialogsShown[0].filter, tk::PictureFilter());
    EXPECT_TRUE(mDialogs.dialogsShown[1].filter.isEmpty());
    EXPECT_TRUE(mDialogs.dialogsShown[1].defaultExt.isEmpty());
    // The source picture is still the one file in the directory.
    EXPECT_EQ(QDir(mDir.path()).entryList(QDir::Files), QStringList{"row.bmp"});
}

TEST_F(MonoPackWindow, CancelledOpenAsksForNoFile)
{
    mForm.Button1->click();
    EXPECT_EQ(mDialogs.dialogsShown.size(), 1u);
}

TEST_F(MonoPackWindow, FileThatIsNotAPictureShowsAnErrorAndWritesNothing)
{
    support::WriteFile(Path("text.bmp"), {'h', 'e', 'l', 'l', 'o'});
    mDialogs.openAnswers.push_back(Path("text.bmp"));
    // The answer is ready on purpose: had the handler gone on to save, out.bin would exist and a
    // second dialog would be recorded.
    mDialogs.saveAnswers.push_back(Path("out.bin"));
    mForm.Button1->click();
    ASSERT_EQ(mDialogs.errors.size(), 1);
    EXPECT_TRUE(mDialogs.errors[0].contains("text.bmp"));
    EXPECT_FALSE(QFile::exists(Path("out.bin")));
    EXPECT_EQ(mDialogs.dialogsShown.size(), 1u); // no save dialog
}

TEST_F(MonoPackWindow, BitmapCutShortIsNotAPictureAndWritesNothing)
{
    const support::BmpFile whole = support::OneBitBmp(13, 5);
    // A one-bit bitmap has a colour table of four-byte entries after its header, so three bytes
    // past the header end inside the first entry.
    const QString cut = SaveBytes("cut.bmp", whole.bytes.left(whole.infoHeaderEnd + 3));
    mDialogs.openAnswers.push_back(cut);
    mDialogs.saveAnswers.push_back(Path("out.bin"));
    mForm.Button1->click();
    ASSERT_EQ(mDialogs.errors.size(), 1);
    EXPECT_EQ(mDialogs.errors[0], "\"" + cut + "\" is not a picture: the file ends inside its colour table");
    EXPECT_FALSE(QFile::exists(Path("out.bin")));
}
