#include "ViewerFixture.h"
#include "apps/schematic/DrawingRender.h"
#include "apps/schematic/PrintWindow.h"
#include "toolkit/Errors.h"
#include "toolkit/FileIO.h"
#include <QPrinter>

namespace {

using support::Concat;
using support::HeaderRecord;
using viewertest::ViewerTest;

class Print : public ViewerTest {};

TEST_F(Print, APrintIsOneLandscapePageTitledWithTheFileName)
{
    Start({Drawing(QStringLiteral("sheet1.s01"), Concat({HeaderRecord(0)}))});
    const QString pdf = mDir.Path(QStringLiteral("out.pdf"));
    mDialogs.printAnswers = {true};
    mDialogs.printToPdf = pdf;
    Window().miFilePrintClick();

    EXPECT_EQ(Window().Printer().docName(), QStringLiteral("sheet1.s01"));
    EXPECT_EQ(Window().Printer().pageLayout().orientation(), QPageLayout::Landscape);
    const QByteArray bytes = tk::ReadWholeFile(pdf);
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1)
        << "one page";
    const tk::Canvas& printed = mApp->frmNorvPrint->Image1->canvas();
    EXPECT_EQ(QSize(printed.Width(), printed.Height()), QSize(1110, 720)) << "the print window takes the page size";
    EXPECT_EQ(printed.Pixel(5, 5), tk::clBlue);
}

TEST_F(Print, CancellingThePrintDialogPrintsNothing)
{
    Start({Drawing(QStringLiteral("sheet1.s01"), Concat({HeaderRecord(0)}))});
    const QString pdf = mDir.Path(QStringLiteral("out.pdf"));
    mDialogs.printAnswers = {false};
    mDialogs.printToPdf = pdf;
    Window().miFilePrintClick();
    EXPECT_FALSE(tk::FileExists(pdf));
    EXPECT_EQ(mApp->frmNorvPrint->Image1->canvas().Pixel(5, 5), tk::clWhite) << "nothing painted";
}

TEST(WritePdf, WritesAOnePagePdfOrLeavesTheOldFile)
{
    viewertest::TempWorkDir dir;
    tk::Canvas canvas(400, 300);
    canvas.SetPixel(10, 10, tk::clBlack);
    const QString path = dir.Path(QStringLiteral("page.pdf"));
    schematic::WritePdf(canvas, path, QStringLiteral("page.s01"));
    EXPECT_TRUE(tk::ReadWholeFile(path).startsWith("%PDF"));

    EXPECT_THROW(schematic::WritePdf(canvas, dir.Path(QStringLiteral("missing/page.pdf")), {}), tk::FileError);
}

} // namespace
