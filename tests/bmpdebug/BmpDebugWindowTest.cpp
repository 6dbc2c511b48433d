/*
 * Drives the symbol inspector as a user would and checks its fields, the table of remarks it
 * gathers and its library export. Inspect blocks in a modal loop until the window closes, so a
 * test queues its clicks with WhenShown before calling it. Closing by btnOk or btnClose adds a
 * line to CsvLines behind the heading, and the table reaches the disk only when the window is
 * destroyed. Export needs no modal loop, only LoadSymbol and the answers of a scripted dialog
 * service.
 */
#include "tests/support/SymbolFixtures.h"
#include "tests/support/TempWorkDir.h"
#include "bmpdebug/SymbolReport.h"
#include "bmpdebug/BmpDebugWindow.h"
#include "toolkit/FileIO.h"
#include "toolkit/Services.h"
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using bmpdebug::TfrmBmpDebug;
using viewertest::BodyWithInkAt;
using viewertest::ReadSymbol;
using viewertest::TempWorkDir;

const std::string kHeading = "Name,Value,Package,Strange,\"H Flip\",\"V Flip\",Angle,Rows,Columns,Comments";

// Runs `step` once the inspector's modal loop has started.
void WhenShown(std::function<void()> step) { QTimer::singleShot(0, std::move(step)); }

std::string FileText(const QString& path)
{
    const QByteArray bytes = tk::ReadWholeFile(path);
    return bytes.toStdString();
}

class InspectorWindow : public ::testing::Test {
protected:
    TempWorkDir mDir;
    tk::ScriptedDialogService mDialogs;
    // Declared after mDialogs, to which it refers; members are destroyed in reverse order, so the
    // override goes before the service.
    tk::ServiceOverride mOverride{mDialogs};
    // Parent of the windows under test and source of the table's file name. The windows are locals
    // of the test bodies and so are gone before their parent.
    QWidget mMainForm;
};

TEST_F(InspectorWindow, InspectShowsTheSymbolWithValueAndPackagePaired)
{
    support::BitmapFields fields = BodyWithInkAt(0, 0);
    fields.designation = "U5";
    fields.value = "7400";
    fields.package = "DIP14";
    fields.orientation = 0x07; // angle 3 with horizontal flip
    fields.pictureArea = support::PictureBytes(31, 21, {"#"}, 9);
    const auto symbol = ReadSymbol(fields);
    TfrmBmpDebug window(&mMainForm);

    // This must be queued before Inspect and must close the window, or Inspect would not return.
    // The checks are EXPECT because a failing ASSERT would leave the lambda before the click.
    WhenShown([&] {
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(window.isModal());
        EXPECT_EQ(window.leDesig->text(), QStringLiteral("U5"));
        // The Value box shows the record's package and the Package box its value; the CSV line
        // keeps the same order.
        EXPECT_EQ(window.leValue->text(), QStringLiteral("DIP14"));
        EXPECT_EQ(window.lePackage->text(), QStringLiteral("7400"));
        EXPECT_EQ(window.leStrange->text(), QStringLiteral("9"));
        EXPECT_TRUE(window.cbHflip->isChecked());
        EXPECT_FALSE(window.cbVflip->isChecked());
        EXPECT_TRUE(window.rgAngleItems[3]->isChecked());
        EXPECT_EQ(window.Image1->canvas().Width(), symbol->Image().Width());
        EXPECT_EQ(window.Image1->canvas().Pixel(0, 0), records::kBitmapPaper);
        window.btnOk->click();
    });
    window.Inspect(*symbol);

    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(window.CsvLines().size(), 2u);
    // Orientation 0x07 gives X under H Flip, nothing under V Flip and angle 3. The 31 x 21 body
    // reads 21,31 here because it is turned; at angle 0 it reads 31,21.
    EXPECT_EQ(window.CsvLines()[1], "U5,DIP14,7400,9,X,,3,21,31,OK");
}

TEST_F(InspectorWindow, NextRecordsTheCommentAndOkRecordsOk)
{
    const auto symbol = ReadSymbol(BodyWithInkAt(0, 0));
    TfrmBmpDebug window(&mMainForm);

    WhenShown([&] {
        window.leComment->setText(QStringLiteral("looks fine"));
        window.btnClose->click();
    });
    window.Inspect(*symbol);
    WhenShown([&] {
        EXPECT_EQ(window.leComment->text(), QStringLiteral("looks fine")) << "the comment stays";
        window.leDesig->setText(QStringLiteral("edited")); // changes to the data are not recorded
        window.btnOk->click();
    });
    window.Inspect(*symbol);

    // btnClose writes the comment in quotes, while btnOk writes a bare OK although the comment box
    // still holds text. Lines gather over several Inspect calls of one window.
    EXPECT_EQ(window.CsvLines(), (std::vector<std::string>{kHeading, "U1,PKG,VAL,0,,,0,31,21,\"looks fine\"",
                                                           "U1,PKG,VAL,0,,,0,31,21,OK"}));
}

TEST_F(InspectorWindow, ClosingAnyOtherWayAddsNoLine)
{
    const auto symbol = ReadSymbol(BodyWithInkAt(0, 0));
    TfrmBmpDebug window(&mMainForm);

    // QDialog also calls reject when Escape is pressed, so this stands for leaving without a
    // verdict.
    WhenShown([&] { window.reject(); });
    window.Inspect(*symbol);

    EXPECT_EQ(window.CsvLines(), std::vector<std::string>{kHeading});
}

TEST_F(InspectorWindow, TableIsWrittenAtTheEndNamedAfterTheMainCaption)
{
    struct Case {
        QString caption;
        QString fileName;
        bool inspect;
    };
    // An extension in the caption is replaced, as sheet1.s01 gives sheet1.csv; without one, .csv
    // is added.
    for (const Case& c : {Case{QStringLiteral("Form1"), QStringLiteral("Form1.csv"), false},
                          Case{QStringLiteral("sheet1.s01"), QStringLiteral("sheet1.csv"), true}}) {
        const auto symbol = ReadSymbol(BodyWithInkAt(0, 0));
        // The window is built under the caption Form1, so finding sheet1.csv in the second case
        // proves that the caption is read late.
        mMainForm.setWindowTitle(QStringLiteral("Form1"));
        {
            TfrmBmpDebug window(&mMainForm);
            mMainForm.setWindowTitle(c.caption); // the caption when the program ends counts
            if (c.inspect) {
                WhenShown([&] { window.btnOk->click(); });
                window.Inspect(*symbol);
            }
            EXPECT_FALSE(tk::FileExists(mDir.Path(c.fileName))) << "nothing is written before the end";
        }
        // Even without an inspection the heading is written, and the last line also ends in CR LF.
        const std::string expected = c.inspect ? kHeading + "\r\nU1,PKG,VAL,0,,,0,31,21,OK\r\n" : kHeading + "\r\n";
        EXPECT_EQ(FileText(mDir.Path(c.fileName)), expected) << c.caption.toStdString();
    }
}

TEST_F(InspectorWindow, ExportWritesTheLibraryTextAndAsksBeforeOverwriting)
{
    support::BitmapFields fields = BodyWithInkAt(0, 0);
    const auto symbol = ReadSymbol(fields);
    const QString target = mDir.Path(QStringLiteral("part.lib"));
    // The expected text comes from LibraryText itself, so this test covers when and where it is
    // written, not its format.
    const std::string libraryText = bmpdebug::LibraryText(*symbol);
    TfrmBmpDebug window(&mMainForm);
    window.LoadSymbol(*symbol);

    mDialogs.saveAnswers = {target};
    window.btnExportClick();
    EXPECT_EQ(FileText(target), libraryText);
    EXPECT_TRUE(mDialogs.questions.isEmpty()) << "a new file needs no question";

    tk::WriteFileAtomically(target, "keep me");
    mDialogs.saveAnswers = {target};
    mDialogs.yesNoAnswers = {false};
    window.btnExportClick();
    EXPECT_EQ(mDialogs.questions, QStringList{QStringLiteral("Overwrite existing file '%1' ?").arg(target)});
    EXPECT_EQ(FileText(target), "keep me") << "No leaves the file untouched";

    mDialogs.saveAnswers = {target};
    mDialogs.yesNoAnswers = {true};
    window.btnExportClick();
    EXPECT_EQ(FileText(target), libraryText);

    mDialogs.saveAnswers = {std::nullopt};
    window.btnExportClick();
    EXPECT_EQ(mDialogs.questions.size(), 2) << "cancelling the dialog asks nothing";
    EXPECT_EQ(window.CsvLines().size(), 1u) << "exporting records no line";
    EXPECT_TRUE(mDialogs.dialogsShown.back().filter.isEmpty());
    EXPECT_TRUE(mDialogs.dialogsShown.back().defaultExt.isEmpty());
}

TEST_F(InspectorWindow, ExportToAPlaceThatCannotBeWrittenShowsTheFileError)
{
    const auto symbol = ReadSymbol(BodyWithInkAt(0, 0));
    TfrmBmpDebug window(&mMainForm);
    window.LoadSymbol(*symbol);

    mDialogs.saveAnswers = {mDir.Path(QStringLiteral("no-such-dir/part.lib"))};
    // Clicking goes through the button's signal, where the test above calls the handler directly.
    // The missing directory makes the write fail, which must end in one reported error.
    window.btnExport->click();

    EXPECT_EQ(mDialogs.errors.size(), 1);
    EXPECT_FALSE(tk::FileExists(mDir.Path(QStringLiteral("no-such-dir/part.lib"))));
}

} // namespace
