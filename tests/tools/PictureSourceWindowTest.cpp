// picturesource's window driven through its handlers with scripted dialogs.
#include "ToolsFixture.h"
#include "tests/support/BmpFiles.h"
#include "apps/picturesource/LibraryEntry.h"
#include "apps/picturesource/PictureSourceWindow.h"
#include "toolkit/ImageWidget.h"
#include "toolkit/LabeledEdit.h"
#include "toolkit/Picture.h"
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace picturesource;

// Runs the form through its buttons and edits with queued dialog answers, then checks the working
// picture, the image shown and the library file. Import and Library each queue one answer and
// click, and the handler has finished when they return. Library needs a name in the edit first: a
// disabled button ignores click, and the queued answer would wait for a later dialog. File content
// is compared with LibraryEntry's output for the same picture, so the entry's own format is mostly
// left to that function's tests.
class PictureSourceWindow : public ToolsFixture {
protected:
    tk::ScriptedDialogService mDialogs;
    tk::ServiceOverride mOverride{mDialogs};
    picturesource::TForm1 mForm;

    void Import(const QString& path)
    {
        mDialogs.openAnswers.push_back(path);
        mForm.btnImport->click();
    }
    void Library(const QString& path)
    {
        mDialogs.saveAnswers.push_back(path);
        mForm.btnLibrary->click();
    }
};

TEST_F(PictureSourceWindow, StartsAsDesigned)
{
    EXPECT_EQ(mForm.windowTitle(), "picturesource");
    EXPECT_EQ(mForm.size(), QSize(364, 235));
    EXPECT_EQ(mForm.btnImport->geometry(), QRect(16, 32, 75, 25));
    EXPECT_EQ(mForm.btnLibrary->geometry(), QRect(96, 32, 75, 25));
    // The name edit is still empty, and it is the name that enables this button.
    EXPECT_FALSE(mForm.btnLibrary->isEnabled());
    EXPECT_EQ(mForm.gbImage->geometry(), QRect(176, 8, 172, 184));
    EXPECT_EQ(mForm.Image1->geometry(), QRect(8, 24, 156, 152));
    EXPECT_EQ(mForm.leName->pos(), QPoint(16, 88));
    EXPECT_EQ(mForm.leName->width(), 145);
    EXPECT_EQ(mForm.leName->EditLabel()->text(), "Name");
    EXPECT_EQ(mForm.lePackage->pos(), QPoint(16, 152));
    EXPECT_EQ(mForm.lePackage->EditLabel()->text(), "Package");
    EXPECT_TRUE(mForm.WorkingPicture().isNull());
}

TEST_F(PictureSourceWindow, LabelsStandThreePixelsAboveTheirEdits)
{
    // A child widget reports itself visible only once its window is shown.
    mForm.show();
    for (const tk::TLabeledEdit* edit : {mForm.leName, mForm.lePackage}) {
        const QLabel* label = edit->EditLabel();
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->x(), edit->x());
        // QRect's bottom is the last row inside the rectangle, so 1 leads to the first row below
        // it and 3 is the gap.
        EXPECT_EQ(label->geometry().bottom() + 1 + 3, edit->y());
    }
}

TEST_F(PictureSourceWindow, ImageGroupGrowsWithTheWindow)
{
    mForm.show(); // a hidden window gets its resize events only when shown
    mForm.resize(464, 335);
    // The window grew by 100 each way from 364 x 235. The group takes all of it, 172 to 272 and
    // 184 to 284, and the image inside grows by the same amount while both keep their top left
    // corners.
    EXPECT_EQ(mForm.gbImage->geometry(), QRect(176, 8, 272, 284));
    EXPECT_EQ(mForm.Image1->geometry(), QRect(8, 24, 256, 252));
}

TEST_F(PictureSourceWindow, NameEditAloneEnablesLibrary)
{
    mForm.leName->setText("U1");
    EXPECT_TRUE(mForm.btnLibrary->isEnabled()); // no import needed
    mForm.leName->clear();
    EXPECT_FALSE(mForm.btnLibrary->isEnabled());
}

TEST_F(PictureSourceWindow, ImportedPictureIsAppendedUnderTheTypedNames)
{
    const QImage picture = Picture(25, 11, {{{2, 3}, qRgb(0, 0, 0)}});
    Import(SavePicture("body.bmp", picture));
    ASSERT_TRUE(mDialogs.errors.isEmpty()) << mDialogs.errors.join('\n').toStdString();
    EXPECT_EQ(mForm.WorkingPicture().size(), QSize(25, 11));
    // The image widget must show the new picture as well, not just the stored copy.
    EXPECT_EQ(mForm.Image1->canvas().Pixel(2, 3), tk::clBlack);

    // The name is typed as Unicode, but the library is expected to hold the single byte E9 for the
    // accented letter, where UTF-8 would take two.
    mForm.leName->setText(QString::fromUtf8("R\u00e9sistance"));
    mForm.lePackage->setText("0805");
    const QString library = Path("parts.lib");
    Library(library);
    // No second import: the working picture is still there after the first entry was written, and
    // the new entry goes behind it.
    mForm.leName->setText("SECOND");
    Library(library);

    ASSERT_TRUE(mDialogs.errors.isEmpty()) << mDialogs.errors.join('\n').toStdString();
    EXPECT_EQ(ReadBack(library),
              LibraryEntry(picture, "R\xE9sistance", "0805") + LibraryEntry(picture, "SECOND", "0805"));
}

TEST_F(PictureSourceWindow, LibraryBeforeAnyImportWritesAnEntryWithoutRows)
{
    // The package is left empty and no picture is loaded, so the entry has '' as its second line
    // and no rows.
    mForm.leName->setText("EMPTY");
    Library(Path("parts.lib"));
    EXPECT_EQ(ReadBack(Path("parts.lib")), "'EMPTY'\r\n''\r\n0 0 1\r\nPARTS\r\n1 0 0\r\n\r\nBITMAP\r\n\r\n");
}

TEST_F(PictureSourceWindow, CancelledDialogsChangeNothing)
{
    // Without a name the second click would open no dialog, and the count of two below could not
    // be reached.
    mForm.leName->setText("N");
    mForm.btnImport->click();
    mForm.btnLibrary->click();
    EXPECT_TRUE(mForm.WorkingPicture().isNull());
    // Both dialogs did open and, with no answers queued, both counted as cancelled.
    ASSERT_EQ(mDialogs.dialogsShown.size(), 2u);
    EXPECT_EQ(mDialogs.dialogsShown[0].filter, tk::PictureFilter());
    EXPECT_TRUE(mDialogs.dialogsShown[1].filter.isEmpty());
    EXPECT_TRUE(QDir(mDir.path()).isEmpty()); // no library written
}

TEST_F(PictureSourceWindow, FileThatIsNotAPictureShowsAnErrorAndKeepsThePicture)
{
    Import(SavePicture("body.bmp", Picture(11, 11)));
    support::WriteFile(Path("notes.bmp"), {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'});
    Import(Path("notes.bmp"));
    ASSERT_EQ(mDialogs.errors.size(), 1);
    EXPECT_TRUE(mDialogs.errors[0].contains("notes.bmp"));
    // Still the size of the first picture: a failed import must not clear or replace it.
    EXPECT_EQ(mForm.WorkingPicture().size(), QSize(11, 11));
}

TEST_F(PictureSourceWindow, BitmapCutShortIsNotAPictureAndKeepsThePicture)
{
    Import(SavePicture("body.bmp", Picture(11, 11)));
    const QByteArray whole = support::OneBitBmp(13, 5).bytes;
    // One byte less leaves the fifth and last stored row incomplete, hence "4 of 5 rows" in the
    // message.
    const QString cut = SaveBytes("cut.bmp", whole.chopped(1));
    Import(cut);
    ASSERT_EQ(mDialogs.errors.size(), 1);
    EXPECT_EQ(mDialogs.errors[0], "\"" + cut + "\" is not a picture: the file ends inside its pixel rows, after 4 of 5 rows");
    EXPECT_EQ(mForm.WorkingPicture().size(), QSize(11, 11));
}
