// DrawSymbol must give, pixel for pixel, what the plain working-copy way gives: copy the
// image in colours, lay the text images on it with white transparent, then put the copy on
// the canvas with its paper transparent.
#include "records/SymbolCompositor.h"
#include "toolkit/Canvas.h"
#include <gtest/gtest.h>

namespace {

using records::SymbolImage;
using records::TextStamp;

// A small deterministic generator, so that every run draws the same pictures.
class Sequence {
public:
    unsigned Next(unsigned limit)
    {
        mState = mState * 1103515245u + 12345u;
        return (mState >> 16) % limit;
    }

private:
    unsigned mState = 7;
};

SymbolImage RandomInk(int width, int height, Sequence& sequence)
{
    SymbolImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (sequence.Next(3) == 0)
                image.SetInk(x, y);
    return image;
}

// Text-like stamps in white, the paper colour, red and green.
std::shared_ptr<const records::TextPicture> RandomStamp(int width, int height, Sequence& sequence)
{
    const QRgb colours[] = {tk::ToQRgb(tk::clWhite), tk::ToQRgb(records::kBitmapPaper), tk::ToQRgb(tk::clRed),
                            tk::ToQRgb(0x0000FF00)};
    QImage stamp(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            stamp.setPixel(x, y, colours[sequence.Next(4)]);
    return std::make_shared<const records::TextPicture>(stamp);
}

tk::Canvas Background(int width, int height)
{
    tk::Canvas canvas(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            canvas.SetPixel(x, y, static_cast<tk::Colour>((x * 7) | ((y * 5) << 8) | 0x400000));
    return canvas;
}

tk::Canvas WorkingCopyReference(const tk::Canvas& background, QPoint origin, const SymbolImage& image,
                                const std::vector<TextStamp>& stamps)
{
    tk::Canvas copy;
    copy.Image() = image.ToQImage();
    for (const TextStamp& stamp : stamps) {
        tk::Canvas text;
        text.Image() = stamp.picture->image;
        copy.Draw(stamp.at.x(), stamp.at.y(), text, tk::clWhite);
    }
    tk::Canvas result = background;
    result.Draw(origin.x(), origin.y(), copy, records::kBitmapPaper);
    return result;
}

struct PlacementCase {
    const char* name;
    QPoint origin;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << "compositor origin " << c.name; }

class CompositorMatchesWorkingCopy : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(CompositorMatchesWorkingCopy, PixelForPixel)
{
    Sequence sequence;
    // Wider than two words of 64 pixels, so that rows span several words.
    const SymbolImage image = RandomInk(150, 90, sequence);
    std::vector<TextStamp> stamps = {
        {QPoint(10, 10), RandomStamp(30, 12, sequence)},
        {QPoint(25, 15), RandomStamp(20, 20, sequence)},   // over the first
        {QPoint(-5, 80), RandomStamp(40, 15, sequence)},   // partly outside the image
        {QPoint(140, 40), RandomStamp(12, 40, sequence)},  // across the right edge
        {QPoint(60, 30), RandomStamp(70, 9, sequence)},    // across a word boundary
    };
    const tk::Canvas background = Background(200, 160);
    const tk::Canvas expected = WorkingCopyReference(background, GetParam().origin, image, stamps);

    tk::Canvas drawn = background;
    records::DrawSymbol(drawn, GetParam().origin, image, stamps);
    for (int y = 0; y < drawn.Height(); ++y)
        for (int x = 0; x < drawn.Width(); ++x)
            ASSERT_EQ(drawn.Pixel(x, y), expected.Pixel(x, y)) << "at " << x << "," << y;

    tk::Canvas inkOnly = background;
    records::DrawSymbol(inkOnly, GetParam().origin, image, {});
    const tk::Canvas inkExpected = WorkingCopyReference(background, GetParam().origin, image, {});
    for (int y = 0; y < inkOnly.Height(); ++y)
        for (int x = 0; x < inkOnly.Width(); ++x)
            ASSERT_EQ(inkOnly.Pixel(x, y), inkExpected.Pixel(x, y)) << "at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Origins, CompositorMatchesWorkingCopy,
                         ::testing::Values(PlacementCase{"Inside", QPoint(20, 30)},
                                           PlacementCase{"OffTheTopLeft", QPoint(-70, -20)},
                                           PlacementCase{"OffTheBottomRight", QPoint(120, 100)},
                                           PlacementCase{"WhollyOutside", QPoint(300, 10)}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
