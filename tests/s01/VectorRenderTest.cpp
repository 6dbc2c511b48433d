// s01 render to SVG and to a vector PDF: the raster canvas's drawing as vector elements with
// real text, at the places the raster canvas paints.
#include "S01Fixture.h"
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTransform>
#include <QXmlStreamReader>
#include <optional>

using support::Bytes;
using support::Concat;

namespace {

// Renders a small sheet to SVG and vector PDF through the s01 process and checks where lines,
// texts and pictures land. SetUp saves the sheet, Render produces an output file from it, and the
// tests read that file back with ReadSvg, with Qt's SVG renderer or with the command line tools
// xmllint, pdftotext and pdfimages, which must be installed. Positions are compared in page
// pixels, partly against values worked out from the records and partly against the PNG render of
// the same sheet.
constexpr std::int8_t kPage0 = -1; // 800 x 600
constexpr QSize kPage(800, 600);
constexpr QPoint kLabel(300, 400);      // the annotation's anchor; its text starts 10 to the right
constexpr int kLabelIndent = 10;
constexpr int kLineHeightBound = 25;    // a line of the small fonts is less high than this
const QString kWire = QStringLiteral("100.5,100.5 400.5,100.5"); // the wire (100,100)-(400,100) through pixel centres

// A page with wires, a junction, an annotation, a doc box and a symbol with a left and a bottom pin.
Bytes SmallSheet()
{
    support::BitmapFields symbol;
    symbol.designation = "U7";
    symbol.value = "74HC14";
    symbol.posX = 500;
    symbol.posY = 200;
    symbol.desigX = 500;
    symbol.desigY = 170;
    symbol.valueX = 500;
    symbol.valueY = 240;
    symbol.units = {support::UnitFields{1, 3, 2}};
    symbol.pictureArea = support::PictureBytes(31, 21, {"###############################", "#", "#", "#"});
    // The fifth value picks the side: 0 puts pin 1 on the left, 1 puts pin 9 at the bottom. The
    // bottom pin gives the sheet a turned text.
    symbol.pins = {support::PinFields{1, 0, "1", "A", 0, 1}, support::PinFields{1, 0, "9", "B", 1, 1}};
    return Concat({support::HeaderRecord(kPage0), support::LineRecord(100, 100, 400, 100, 2),
                   support::LineRecord(100, 100, 100, 300, 1), support::JunctionRecord(100, 100),
                   support::AnnotateRecord(kLabel.x(), kLabel.y(), 2, "HELLO"),
                   support::DocBoxRecord(100, 450, 300, 520, "NOTE ONE\r\n"), support::BitmapRecord(symbol)});
}

// One element of an SVG file with its attributes, and for texts the content and where the
// start of the base line lands on the page.
struct SvgElement {
    QString name;
    QXmlStreamAttributes attributes;
    // Filled for text elements, like `at`; for other elements both keep their empty defaults.
    QString text;
    QPointF at;
    // The combined matrices of the enclosing groups, without a transform given on the element
    // itself.
    QTransform transform;
};

// Walks the file once and keeps a stack of group transforms, so that each element gets the
// transform in force where it stands. Groups themselves are not returned. `error` is written on
// failure and otherwise left alone, so pass an empty string and check it; after an XML error the
// elements read so far are still returned.
std::vector<SvgElement> ReadSvg(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return {};
    }
    std::vector<SvgElement> elements;
    // The identity at the bottom stands for the page itself, so back() is valid outside any group.
    std::vector<QTransform> groups{QTransform()};
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g")) {
            groups.pop_back();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        // The attributes are copied now because readElementText below moves the reader on.
        SvgElement element{xml.name().toString(), xml.attributes(), {}, {}, groups.back()};
        if (element.name == QLatin1String("g")) {
            // A group without a matrix(...) transform takes over that of its parent.
            static const QRegularExpression matrix(QStringLiteral("matrix\\(([^)]*)\\)"));
            const auto match = matrix.match(element.attributes.value(QLatin1String("transform")).toString());
            QTransform transform = groups.back();
            if (match.hasMatch()) {
                // Six numbers separated by commas are expected; the indexing below relies on that.
                const QStringList m = match.captured(1).split(QLatin1Char(','));
                // Qt applies the left factor first, so the group's own matrix comes before that of
                // its parents. With a shift by 10 inside a scaling by 2, x = 1 becomes 11 and then
                // 22; the other order would give 12.
                transform = QTransform(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble(),
                                       m[4].toDouble(), m[5].toDouble()) * groups.back();
            }
            // Pushed for groups without a matrix too, since every closing tag of a group pops one
            // entry.
            groups.push_back(transform);
            continue;
        }
        if (element.name == QLatin1String("text")) {
            // A missing x or y reads as 0, which is also its default in SVG.
            element.at = element.transform.map(QPointF(element.attributes.value(QLatin1String("x")).toDouble(),
                                                       element.attributes.value(QLatin1String("y")).toDouble()));
            // This also consumes the closing tag of the text, and the option joins the content of
            // nested elements instead of raising an error.
            element.text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
        elements.push_back(element);
    }
    if (xml.hasError())
        error = xml.errorString();
    return elements;
}

// Gives the first element in file order whose whole content equals `text`. The result is a copy,
// so it may be taken from a temporary vector.
std::optional<SvgElement> TextElement(const std::vector<SvgElement>& elements, const QString& text)
{
    for (const SvgElement& e : elements)
        if (e.name == QLatin1String("text") && e.text == text)
            return e;
    return std::nullopt;
}

// Painted pixels of `a` without a painted pixel of `b` within `reach`, as "x,y" texts.
QStringList UnmatchedInk(const QImage& a, const QImage& b, int reach)
{
    // Anything but pure white counts as ink, so faint antialiased edges do too. The bounds are
    // tested first because the search below also asks for pixels beyond the border.
    auto isInk = [](const QImage& image, int x, int y) {
        return image.valid(x, y) && (image.pixel(x, y) & RGB_MASK) != 0xFFFFFFu;
    };
    QStringList unmatched;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!isInk(a, x, y))
                continue;
            bool found = false;
            // Searches a square around the pixel, 5 x 5 for a reach of 2, and stops at the first
            // ink found.
            for (int dy = -reach; dy <= reach && !found; ++dy)
                for (int dx = -reach; dx <= reach && !found; ++dx)
                    found = isInk(b, x + dx, y + dy);
            if (!found)
                unmatched << QStringLiteral("%1,%2").arg(x).arg(y);
        }
    // This covers one direction: ink in `b` that `a` lacks goes unnoticed unless the caller also
    // asks with the images swapped.
    return unmatched;
}

// A word of `pdftotext -bbox` and its box in points.
struct Word {
    QString text;
    QRectF box;
};

// The pattern fixes the order of the attributes, and the word's text is taken as it stands, with
// XML entities left undecoded.
std::vector<Word> Words(const QString& listing)
{
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<Word> words;
    for (auto it = word.globalMatch(listing); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                               QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

// The same text can occur more than once: "1" is both a zone number at the page's edge and a pin
// number. The smallest top coordinate selects the one at the edge; on a tie the earlier word
// stays.
std::optional<Word> TopmostWord(const std::vector<Word>& words, const QString& text)
{
    std::optional<Word> topmost;
    for (const Word& w : words)
        if (w.text == text && (!topmost || w.box.top() < topmost->box.top()))
            topmost = w;
    return topmost;
}

class VectorRender : public S01Test {
protected:
    // The name contains &, < and >, which must be escaped where it appears in XML.
    void SetUp() override { mDrawing = SaveDrawing(QStringLiteral("R&D <sheet>.s01"), SmallSheet()); }

    // Returns the path even when the run failed, because a fatal ASSERT cannot be used in a
    // function that returns a value; the failure is still recorded here.
    QString Render(const QString& name, const QStringList& extra = {})
    {
        const QString out = Path(name);
        const Outcome outcome = Run(QStringList{QStringLiteral("render"), mDrawing, QStringLiteral("-o"), out} + extra);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
        return out;
    }

    // Runs a helper program found through the search path, in the test's own environment. A
    // program that is not installed or hangs leaves exitCode at -1, so callers see it when they
    // check for 0.
    static Outcome Tool(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        Outcome outcome;
        if (process.waitForFinished(kProcessTimeoutMs) && process.exitStatus() == QProcess::NormalExit)
            outcome.exitCode = process.exitCode();
        outcome.out = process.readAllStandardOutput();
        outcome.err = process.readAllStandardError();
        return outcome;
    }

    QString mDrawing;
};

TEST_F(VectorRender, SvgIsValidXmlWithLinesAndTextsWhereTheRasterCanvasPutsThem)
{
    const QString svg = Render(QStringLiteral("sheet.svg"));
    const Outcome lint = Tool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), svg});
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();

    QString error;
    const std::vector<SvgElement> elements = ReadSvg(svg, error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QStringList texts, title;
    int images = 0, wires = 0;
    for (const SvgElement& e : elements) {
        // Other elements add an empty string, so a label can be found only if it is the content of
        // a text element.
        texts << (e.name == QLatin1String("text") ? e.text : QString());
        images += e.name == QLatin1String("image");
        // The points are page coordinates only when no group moves them, hence the identity check.
        wires += e.name == QLatin1String("polyline") && e.transform.isIdentity() &&
                 e.attributes.value(QLatin1String("points")).trimmed() == kWire;
    }
    // SmallSheet has no text that is just "4" or "D"; those two come from what the renderer draws
    // around the page.
    for (const char* text : {"HELLO", "U7", "74HC14", "NOTE ONE", "1", "9", "A", "B", "4", "D"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text << " in " << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(wires, 1);
    EXPECT_EQ(images, 1) << "one picture per symbol body";

    const auto hello = TextElement(elements, QStringLiteral("HELLO"));
    ASSERT_TRUE(hello);
    // The anchor is at 300 and the indent is 10, so the text must start at exactly 310.
    EXPECT_DOUBLE_EQ(hello->at.x(), kLabel.x() + kLabelIndent);
    EXPECT_LT(hello->at.y(), kLabel.y()) << "the text stands on the anchor";
    // With the check above, the base line must lie between 375 and 400, both excluded: above the
    // anchor by less than one line.
    EXPECT_GT(hello->at.y(), kLabel.y() - kLineHeightBound);
    EXPECT_TRUE(hello->transform.isAffine() && hello->transform.m12() == 0);
    // A bottom pin's number reads from bottom to top.
    const auto turned = TextElement(elements, QStringLiteral("9"));
    ASSERT_TRUE(turned);
    // These two values make a quarter turn: the writing direction (1, 0) becomes (0, -1), which
    // points up because y grows downwards on the page.
    EXPECT_EQ(turned->transform.m12(), -1);
    EXPECT_EQ(turned->transform.m21(), 1);
}

TEST_F(VectorRender, SvgHoldsTheSymbolBodyAsAOneBitPictureAndTheFileNameAsTitle)
{
    const QString svg = Render(QStringLiteral("sheet.svg"));
    QString error;
    const std::vector<SvgElement> elements = ReadSvg(svg, error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A second pass is needed because ReadSvg collects the content of text elements but not of the
    // title.
    QXmlStreamReader xml(&file);
    QString title;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("title"))
            title = xml.readElementText();
    // The reader has undone the escaping, so the plain file name is expected here.
    EXPECT_EQ(title, QStringLiteral("R&D <sheet>.s01"));

    for (const SvgElement& e : elements) {
        if (e.name != QLatin1String("image"))
            continue;
        const QString href = e.attributes.value(QLatin1String("xlink:href")).toString();
        const QString prefix = QStringLiteral("data:image/png;base64,");
        ASSERT_TRUE(href.startsWith(prefix)) << href.left(40).toStdString();
        const QByteArray png = QByteArray::fromBase64(href.mid(prefix.size()).toLatin1());
        // Eight signature bytes, the chunk's length and type (4 + 4), then width and height (4 +
        // 4) put the bit depth at offset 24.
        constexpr int kBitDepthOffset = 24; // in the PNG header chunk
        // Fatal, because the next line indexes into the data.
        ASSERT_GT(png.size(), kBitDepthOffset);
        EXPECT_EQ(png[kBitDepthOffset], 1) << "bits per pixel";
        const QImage picture = QImage::fromData(png);
        EXPECT_TRUE(picture.hasAlphaChannel()) << "the paper lets the page show through";
    }
}

TEST_F(VectorRender, AControlCharacterInATextBecomesABoxAndTheSvgStaysValid)
{
    const QString drawing = SaveDrawing(QStringLiteral("control.s01"),
                                        Concat({support::HeaderRecord(kPage0), support::AnnotateRecord(150, 350, 1, "X\x01Y")}));
    const QString svg = Path(QStringLiteral("control.svg"));
    const Outcome outcome = Run({QStringLiteral("render"), drawing, QStringLiteral("-o"), svg});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    const Outcome lint = Tool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), svg});
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    QString error;
    // ReadSvg fills `error` here, so the check for an empty error has to come after this line.
    EXPECT_TRUE(TextElement(ReadSvg(svg, error), QStringLiteral("X\u25A1Y")));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
}

TEST_F(VectorRender, SvgDrawnByQtLiesWithinTwoPixelsOfTheRasterRender)
{
    const QImage raster(Render(QStringLiteral("sheet.png")));
    QSvgRenderer renderer(Render(QStringLiteral("sheet.svg")));
    ASSERT_TRUE(renderer.isValid());
    // One SVG unit equals one page pixel, which lets coordinates be compared with the raster
    // canvas directly.
    EXPECT_EQ(renderer.viewBox(), QRect(QPoint(0, 0), kPage));
    QImage vector(raster.size(), QImage::Format_RGB32);
    // A new QImage has undefined content, and white is what UnmatchedInk takes as unpainted.
    vector.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&vector);
        renderer.render(&painter, QRectF(QPointF(0, 0), kPage));
    }
    // Frame, wires, dot, symbol and texts: each painted pixel of either has one of the other near it.
    EXPECT_EQ(UnmatchedInk(raster, vector, 2).join(QLatin1Char(' ')).toStdString(), "") << "raster ink without vector ink";
    EXPECT_EQ(UnmatchedInk(vector, raster, 2).join(QLatin1Char(' ')).toStdString(), "") << "vector ink without raster ink";
}

TEST_F(VectorRender, VectorPdfHoldsEveryTextWhereThePageScaledToFitPutsIt)
{
    const QString pdf = Render(QStringLiteral("sheet.pdf"), {QStringLiteral("--vector")});
    const Outcome text = Tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    for (const char* word : {"HELLO", "U7", "74HC14", "NOTE", "ONE"})
        EXPECT_TRUE(text.out.contains(word)) << word << " in " << text.out.toStdString();

    // Word boxes in points from the page's top-left corner.
    const Outcome boxes = Tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    ASSERT_EQ(boxes.exitCode, 0);
    const QString listing = QString::fromUtf8(boxes.out);
    const auto pageMatch = QRegularExpression(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\"")).match(listing);
    ASSERT_TRUE(pageMatch.hasMatch()) << listing.toStdString();
    const QSizeF sheet(pageMatch.captured(1).toDouble(), pageMatch.captured(2).toDouble());
    EXPECT_GT(sheet.width(), sheet.height()) << "landscape";
    const std::vector<Word> words = Words(listing);
    // The zone numbers 1 and 2 along the top edge stand at page pixels (100, 2) and (300, 2).
    const auto one = TopmostWord(words, QStringLiteral("1"));
    const auto two = TopmostWord(words, QStringLiteral("2"));
    const auto hello = TopmostWord(words, QStringLiteral("HELLO"));
    ASSERT_TRUE(one && two && hello) << listing.toStdString();
    // The two zone numbers are 300 - 100 = 200 page pixels apart, which gives the points per page
    // pixel.
    const double scale = (two->box.left() - one->box.left()) / 200;
    // The smaller ratio decides. On a sheet of 842 x 595 points, for example, the width allows
    // 1.05 and the height 0.99, so 0.99 applies.
    EXPECT_NEAR(scale, std::min(sheet.width() / kPage.width(), sheet.height() / kPage.height()), 0.05) << "fits the page";
    // The annotation starts 10 pixels right of its anchor and its text ends on the anchor's row.
    EXPECT_NEAR((hello->box.left() - one->box.left()) / scale, kLabel.x() + kLabelIndent - 100, 1.0);
    // From the zone number's top at 2 to the anchor's row at 400 makes 398 page pixels; the wider
    // tolerance allows for the height of the font's box.
    EXPECT_NEAR((hello->box.bottom() - one->box.top()) / scale, kLabel.y() - 2, 3.0);
}

TEST_F(VectorRender, VectorPdfEmbedsNoPictureButTheSymbolBody)
{
    const QString pdf = Render(QStringLiteral("sheet.pdf"), {QStringLiteral("--vector")});
    const Outcome list = Tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    ASSERT_EQ(list.exitCode, 0) << list.err.toStdString();
    // Two header lines, then the body's colours (stored losslessly) and its one-bit mask.
    QList<QByteArray> rows = list.out.trimmed().split('\n').mid(2);
    // Fatal, because the rows are indexed below. Pictures of texts or of the page would add rows.
    ASSERT_EQ(rows.size(), 2) << list.out.toStdString();
    const QRegularExpression spaces(QStringLiteral("\\s+"));
    const QStringList colours = QString::fromLatin1(rows[0]).simplified().split(spaces);
    const QStringList mask = QString::fromLatin1(rows[1]).simplified().split(spaces);
    // Columns count from 0 in the pdfimages table: 2 is the type, 7 the bits per component and 8
    // the encoding.
    EXPECT_EQ(colours[2], QStringLiteral("image"));
    EXPECT_NE(colours[8], QStringLiteral("jpeg"));
    EXPECT_EQ(mask[2], QStringLiteral("mask"));
    EXPECT_EQ(mask[7], QStringLiteral("1")) << "bits per component";
}

TEST_F(VectorRender, AFailedRenderLeavesAnExistingSvgAsItWas)
{
    Bytes unknown(16, 0);
    unknown[0] = 0xA0;
    // The header is valid, so the failure comes from the record after it and not from an
    // unreadable file.
    const QString broken = SaveDrawing(QStringLiteral("broken.s01"), Concat({support::HeaderRecord(kPage0), unknown}));
    const QString svg = Path(QStringLiteral("kept.svg"));
    support::WriteFile(svg, Bytes{'o', 'l', 'd'});
    const Outcome outcome = Run({QStringLiteral("render"), broken, QStringLiteral("-o"), svg});
    EXPECT_EQ(outcome.exitCode, 1);
    // The old content must survive, so the output file may not be emptied before the drawing has
    // loaded.
    EXPECT_EQ(support::ReadFile(svg), (Bytes{'o', 'l', 'd'}));

    // The parent directory does not exist, and with -o the command must report that instead of
    // creating it.
    const QString nowhere = Path(QStringLiteral("no-such-dir/sheet.svg"));
    const Outcome unwritable = Run({QStringLiteral("render"), mDrawing, QStringLiteral("-o"), nowhere});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_TRUE(unwritable.err.contains("Cannot create file")) << unwritable.err.toStdString();
    EXPECT_FALSE(QFile::exists(nowhere));
}

TEST_F(VectorRender, SeveralDrawingsBecomeOneSvgEachInTheOutputDirectory)
{
    const QString second = SaveDrawing(QStringLiteral("second.s01"), SmallSheet());
    // The test does not create this directory, so the command has to.
    const QString dir = Path(QStringLiteral("out"));
    const Outcome outcome = Run({QStringLiteral("render"), mDrawing, second, QStringLiteral("--out-dir"), dir,
                                 QStringLiteral("--format"), QStringLiteral("svg")});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    // Each output takes its drawing's name with the extension replaced, special characters
    // included.
    for (const char* name : {"R&D <sheet>.svg", "second.svg"}) {
        const QString svg = dir + QLatin1Char('/') + QString::fromLatin1(name);
        QString error;
        EXPECT_FALSE(ReadSvg(svg, error).empty()) << name;
        EXPECT_TRUE(error.isEmpty()) << name << ": " << error.toStdString();
    }
}

} // namespace
