// File > Export, chosen in the menu with the mouse: the page as PNG, vector PDF or SVG.
#include "ViewerFixture.h"
#include "toolkit/FileIO.h"
#include <QFile>
#include <QMenuBar>
#include <QProcess>
#include <QTest>
#include <QXmlStreamReader>
#include <functional>

namespace {

using support::Concat;
using support::HeaderRecord;
using viewertest::ViewerTest;

// Exports a one-text sheet by clicking through the File menu and checks the written file, the
// dialog's settings and the refusal of other endings. StartOnSheet opens the sheet, and
// ChooseExportInTheMenu makes the clicks. The save dialog is answered from mDialogs.saveAnswers,
// which must be filled before the clicks; left empty, it counts as cancelled. The label is
// searched for in the PDF and SVG output, which shows that text stays text there.
const QString kLabel = QStringLiteral("HELLO");

// The texts of the SVG file's text elements; empty when the file is not well-formed XML.
QStringList SvgTexts(const QString& path)
{
    QFile file(path);
    // A missing file gives an empty list, so the caller's search for the label fails.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QStringList texts;
    // Child elements are included because the text may sit in nested elements, which
    // readElementText treats as an error by default.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    // An error anywhere in the file discards the texts already found, so a damaged file cannot
    // pass.
    return xml.hasError() ? QStringList() : texts;
}

// Needs the pdftotext program on the search path; "-" sends its text to standard output. If it
// cannot be started, the result is empty and the check for the label fails.
QByteArray PdfText(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    pdftotext.waitForFinished();
    return pdftotext.readAllStandardOutput();
}

class Export : public ViewerTest {
protected:
    void StartOnSheet()
    {
        Start({Drawing(QStringLiteral("sheet1.s01"),
                       Concat({HeaderRecord(0), support::AnnotateRecord(200, 300, 2, kLabel.toStdString())}))});
    }

    // Opens File in the menu bar and clicks Export, as the user does.
    void ChooseExportInTheMenu()
    {
        QMenuBar* bar = Window().menuBar();
        // actionGeometry gives the item's rectangle in the bar's own coordinates, which is what
        // mouseClick expects for that widget.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(Window().miFile->menuAction()).center());
        // A failed ASSERT leaves only this helper, not the test that called it. The tests
        // therefore check the dialogs or errors themselves afterwards.
        ASSERT_TRUE(Window().miFile->isVisible()) << "the File menu is open";
        QTest::mouseClick(Window().miFile, Qt::LeftButton, {},
                          Window().miFile->actionGeometry(Window().miFileExport).center());
        viewertest::Flush();
    }
};

struct ExportCase {
    const char* name;
    const char* file;
    // Gets the written file and the canvas on show; only the PNG case compares the two.
    std::function<void(const QString& path, const tk::Canvas& shown)> check;
};

void PrintTo(const ExportCase& c, std::ostream* out) { *out << c.name; }

// Export already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in that base a second time.
class ExportKind : public Export, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(ExportKind, WritesTheChosenFileThroughTheMenu)
{
    StartOnSheet();
    const QString path = mDir.Path(QString::fromLatin1(GetParam().file));
    // Queued before the menu is clicked, because the dialog takes its answer during that click.
    mDialogs.saveAnswers = {path};
    ChooseExportInTheMenu();
    ASSERT_EQ(mDialogs.dialogsShown.size(), 1u);
    EXPECT_TRUE(mDialogs.errors.isEmpty()) << mDialogs.errors.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(tk::FileExists(path));
    GetParam().check(path, Window().Image1->canvas());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ExportKind,
    ::testing::Values(
        ExportCase{"PngIsTheShownCanvas", "out.png",
                   [](const QString& path, const tk::Canvas& shown) {
                       // QImage's comparison also looks at the pixel format, and a loaded PNG may
                       // have another one than the canvas. Hence the conversion first.
                       EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), shown.Image());
                   }},
        ExportCase{"PdfHoldsTheTextsAsText", "out.pdf",
                   [](const QString& path, const tk::Canvas&) {
                       EXPECT_TRUE(tk::ReadWholeFile(path).startsWith("%PDF"));
                       EXPECT_TRUE(PdfText(path).contains(kLabel.toLatin1()));
                   }},
        ExportCase{"SvgHoldsTheTextsAsTextElements", "out.svg",
                   [](const QString& path, const tk::Canvas&) { EXPECT_TRUE(SvgTexts(path).contains(kLabel)); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Export, ComesAfterTheDesignedFileItemsAndProposesTheDrawingsName)
{
    StartOnSheet();
    const QList<QAction*> items = Window().miFile->actions();
    // The checks below index back to size - 3, so fewer than three items must stop the test here.
    ASSERT_GE(items.size(), 3);
    EXPECT_EQ(items.last(), Window().miFileExport);
    EXPECT_TRUE(items[items.size() - 2]->isSeparator());
    EXPECT_EQ(items[items.size() - 3], Window().miFileExit);

    // No answer is queued, so the dialog is cancelled, but the options it was shown with are still
    // recorded.
    ChooseExportInTheMenu();
    ASSERT_EQ(mDialogs.dialogsShown.size(), 1u);
    const tk::FileDialogOptions& shown = mDialogs.dialogsShown.front();
    EXPECT_EQ(shown.title, QStringLiteral("Export"));
    EXPECT_EQ(shown.filter, QStringLiteral("PNG picture (*.png);;PDF document (*.pdf);;SVG drawing (*.svg)"));
    // The proposed name is that of sheet1.s01 without its ending; png is the default ending,
    // matching the first filter.
    EXPECT_EQ(shown.fileName, QStringLiteral("sheet1"));
    EXPECT_EQ(shown.defaultExt, QStringLiteral("png"));
    EXPECT_EQ(shown.initialDir, tk::ExtractFilePath(Window().CurrentFile));
    EXPECT_TRUE(mDialogs.errors.isEmpty()) << "cancelled: nothing written, nothing said";
}

TEST_F(Export, AnotherEndingIsRefusedAndWritesNothing)
{
    StartOnSheet();
    // The dialog itself hands over this path, so the ending is refused only after the choice, with
    // one error that names the three endings allowed.
    const QString path = mDir.Path(QStringLiteral("out.jpg"));
    mDialogs.saveAnswers = {path};
    ChooseExportInTheMenu();
    ASSERT_EQ(mDialogs.errors.size(), 1);
    EXPECT_TRUE(mDialogs.errors.first().contains(QStringLiteral(".png, .pdf or .svg"))) << mDialogs.errors.first().toStdString();
    EXPECT_FALSE(tk::FileExists(path));
}

} // namespace
