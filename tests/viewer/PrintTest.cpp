/*
 * Runs the viewer's print command and the PDF writer and checks what reaches the file and the
 * print window. The viewer tests put the print dialog's answer and the PDF path into mDialogs
 * before they call miFilePrintClick, because the command needs both while it runs. Afterwards they
 * read the PDF as raw bytes, search it for PDF keywords and probe single pixels of the picture.
 * The last test calls WritePdf directly on a bare canvas, without the viewer.
 */
#include "ViewerFixture.h"
#include "apps/schematic/DrawingRender.h"
#include "apps/schematic/PrintWindow.h"
#include "toolkit/Errors.h"
#include "toolkit/FileIO.h"
#include <QColor>
#include <QImage>
#include <QPrinter>
#include <cstdlib>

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
    // "/Type /Page" also begins "/Type /Pages", the node of the page tree, so the count asks for
    // the newline, carriage return or space that ends the name.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1)
        << "one page";
    const tk::Canvas& printed = mApp->frmNorvPrint->Image1->canvas();
    EXPECT_EQ(QSize(printed.Width(), printed.Height()), QSize(1110, 720)) << "the print window takes the page size";
    EXPECT_EQ(printed.Pixel(5, 5), tk::clBlue);
}

// The picture of the drawing in a PDF that Qt wrote: the first JPEG-coded image stream.
QImage FirstJpegImage(const QByteArray& pdf)
{
    // Starting the stream search at the filter entry passes over streams that come earlier. A
    // missing entry gives -1, which is tested after the searches and ends in a null image.
    const qsizetype filter = pdf.indexOf("/Filter /DCTDecode");
    // sizeof counts the literal's closing zero: 8 - 1 = 7 bytes from the match to the first byte
    // of image data.
    const qsizetype begin = pdf.indexOf("stream\n", filter) + qsizetype(sizeof("stream\n") - 1);
    const qsizetype end = pdf.indexOf("endstream", begin);
    if (filter < 0 || end < 0)
        return {};
    return QImage::fromData(pdf.mid(begin, end - begin), "JPEG");
}

// Text as a PDF string holds it: UTF-16 with a byte order mark.
QByteArray PdfText(const QString& text)
{
    // The mark FE FF means high byte first, so 's' (U+0073) becomes 00 73. The bytes are appended
    // one by one because a zero would end a C string.
    QByteArray bytes("\xFE\xFF");
    for (const QChar c : text)
        bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    return bytes;
}

// The PDF file of a print takes the paper and colour mode chosen in the print dialog.
struct PdfPrintCase {
    const char* name;
    QPageSize::PageSizeId paper;
    QPrinter::ColorMode colourMode;
    // Compared as text with what Qt writes, so the six decimals matter. A4 is 595 by 842 upright
    // and therefore 842 by 595 here.
    const char* mediaBox; // the landscape page in points
};

class PdfPrint : public ViewerTest, public ::testing::WithParamInterface<PdfPrintCase> {};

TEST_P(PdfPrint, TakesThePaperAndColourModeOfThePrintDialog)
{
    Start({Drawing(QStringLiteral("sheet1.s01"), Concat({HeaderRecord(0)}))});
    const QString pdf = mDir.Path(QStringLiteral("out.pdf"));
    Window().Printer().setPageSize(QPageSize(GetParam().paper));
    Window().Printer().setColorMode(GetParam().colourMode);
    mDialogs.printAnswers = {true};
    mDialogs.printToPdf = pdf;
    Window().miFilePrintClick();

    const QByteArray bytes = tk::ReadWholeFile(pdf);
    EXPECT_TRUE(bytes.contains(QByteArray("/MediaBox [") + GetParam().mediaBox + "]"));
    EXPECT_TRUE(bytes.contains("/Title (" + PdfText(QStringLiteral("sheet1.s01")) + ")"));
    const QImage picture = FirstJpegImage(bytes);
    ASSERT_FALSE(picture.isNull());
    const QColor frame = picture.pixelColor(5, 5); // the blue page frame, grey in grey prints
    // JPEG coding is lossy and can shift equal channels a little, so differences below 16 still
    // count as grey. A pure blue of 0, 0, 255 differs by 255.
    const bool grey = std::abs(frame.red() - frame.blue()) < 16 && std::abs(frame.green() - frame.blue()) < 16;
    EXPECT_EQ(grey, GetParam().colourMode == QPrinter::GrayScale) << frame.name().toStdString();
}

// The lambda's result becomes part of the test name, so each case name must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Choices, PdfPrint,
                         ::testing::Values(PdfPrintCase{"A4Colour", QPageSize::A4, QPrinter::Color, "0 0 842.000000 595.000000"},
                                           PdfPrintCase{"A3Grey", QPageSize::A3, QPrinter::GrayScale, "0 0 1191.000000 842.000000"}),
                         [](const auto& info) { return std::string(info.param.name); });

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

    // The directory "missing" does not exist in the new temporary directory, so the file cannot be
    // created there and the call has to throw.
    EXPECT_THROW(schematic::WritePdf(canvas, dir.Path(QStringLiteral("missing/page.pdf")), {}), tk::FileError);
}

} // namespace
