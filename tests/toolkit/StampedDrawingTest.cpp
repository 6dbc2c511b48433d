// Wide lines and texts, which the canvas stamps from masks of figures of the same shape drawn
// before, stay pixel for pixel what Qt draws directly, wherever they stand and however often
// they come.
#include "toolkit/Canvas.h"
#include "toolkit/InkMask.h"
#include <QFontMetrics>
#include <QPainter>
#include <gtest/gtest.h>
#include <random>

namespace {

constexpr tk::Colour kInk = 0x00336699;

// A white picture of `size` as the canvas starts, painted by `paint` with Qt's aliased painter.
QImage DrawnByQt(QSize size, const std::function<void(QPainter&)>& paint)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    paint(painter);
    return image;
}

// The first pixel where the two pictures differ, for the failure message; empty when none.
std::string FirstDifference(const QImage& canvas, const QImage& reference)
{
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x)
            if ((canvas.pixel(x, y) & RGB_MASK) != (reference.pixel(x, y) & RGB_MASK))
                return std::to_string(x) + "," + std::to_string(y);
    return {};
}

struct WideLine {
    QPoint from;
    QPoint to;
    int width;
};

// Seeded lines of a few shapes, each put down many times across `page`, partly off its edges.
std::vector<WideLine> ScatteredLines(QSize page, unsigned seed)
{
    std::mt19937 random(seed);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::vector<WideLine> shapes;
    for (int i = 0; i < 40; ++i) {
        const int kind = i % 4; // horizontal, vertical, diagonal, a point
        const QPoint delta = kind == 0 ? QPoint(between(-300, 300), 0)
                             : kind == 1 ? QPoint(0, between(-300, 300))
                             : kind == 2 ? QPoint(between(-300, 300), between(-300, 300))
                                         : QPoint(0, 0);
        shapes.push_back(WideLine{QPoint(), delta, between(2, 10)});
    }
    std::vector<WideLine> lines;
    for (int i = 0; i < 600; ++i) {
        const WideLine& shape = shapes[static_cast<std::size_t>(between(0, int(shapes.size()) - 1))];
        const QPoint from(between(-20, page.width() + 20), between(-20, page.height() + 20));
        lines.push_back(WideLine{from, from + shape.to, shape.width});
    }
    return lines;
}

class StampedWideLines : public testing::TestWithParam<QSize> {};

TEST_P(StampedWideLines, AreWhatQtDrawsEverywhereOnTheCanvas)
{
    const QSize page = GetParam();
    const std::vector<WideLine> lines = ScatteredLines(page, 14);
    tk::Canvas canvas(page.width(), page.height());
    for (const WideLine& line : lines) {
        canvas.pen = tk::Pen{kInk, tk::psSolid, line.width};
        canvas.MoveTo(line.from.x(), line.from.y());
        canvas.LineTo(line.to.x(), line.to.y());
    }
    const QImage reference = DrawnByQt(page, [&](QPainter& painter) {
        for (const WideLine& line : lines) {
            painter.setPen(QPen(QColor(tk::ToQRgb(kInk)), line.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawLine(line.from, line.to);
        }
    });
    EXPECT_EQ(FirstDifference(canvas.Image(), reference), "");
}

// A strip as wide as an A0 page and one as tall, so that the shapes land at every coordinate
// a drawing uses.
INSTANTIATE_TEST_SUITE_P(Pages, StampedWideLines, testing::Values(QSize(4460, 360), QSize(360, 3150)));

struct PlacedText {
    QPoint at;
    QString text;
    tk::Font font;
};

// Seeded texts in a few faces and sizes, each written many times across `page`, partly off its
// edges and at negative coordinates.
std::vector<PlacedText> ScatteredTexts(QSize page, unsigned seed)
{
    const tk::Font fonts[] = {{QStringLiteral("Small Fonts"), 6, kInk, false, false},
                              {QStringLiteral("MS Sans Serif"), 8, kInk, true, false},
                              {QStringLiteral("Arial"), 10, kInk, false, true},
                              {QStringLiteral("Courier New"), 14, kInk, true, true}};
    const QString texts[] = {QStringLiteral("NET12_DATA_BUS"), QStringLiteral("U7"), QStringLiteral("Wy/fj|_"),
                             QStringLiteral(" "), QString::fromUtf8("\xc3\x84\xc3\xb6\xc3\x9f"),
                             QStringLiteral("74HC4051 REV A")};
    std::mt19937 random(seed);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::vector<PlacedText> placed;
    for (int i = 0; i < 300; ++i)
        placed.push_back(PlacedText{QPoint(between(-60, page.width() + 10), between(-20, page.height() + 5)),
                                    texts[between(0, int(std::size(texts)) - 1)], fonts[between(0, int(std::size(fonts)) - 1)]});
    return placed;
}

TEST(StampedTexts, AreWhatQtDrawsEverywhereOnTheCanvas)
{
    const QSize page(900, 240);
    const std::vector<PlacedText> texts = ScatteredTexts(page, 14);
    tk::Canvas canvas(page.width(), page.height());
    canvas.brush.style = tk::BrushStyle::Clear;
    for (const PlacedText& placed : texts) {
        canvas.font = placed.font;
        canvas.TextOut(placed.at.x(), placed.at.y(), placed.text);
    }
    const QImage reference = DrawnByQt(page, [&](QPainter& painter) {
        painter.setPen(QColor(tk::ToQRgb(kInk)));
        for (const PlacedText& placed : texts) {
            const QFont font = placed.font.ToQFont();
            painter.setFont(font);
            painter.drawText(placed.at.x(), placed.at.y() + QFontMetrics(font).ascent(), placed.text);
        }
    });
    EXPECT_EQ(FirstDifference(canvas.Image(), reference), "");
}

// The recipe of a figure that is one black rectangle `fill` on a scratch of `size` around `anchor`.
auto FilledRectangle(QSize size, QPoint anchor, QRect fill)
{
    return [=] {
        return tk::InkMaskCache::Recipe{size, anchor, tk::InkShape::Solid,
                                        [fill](QPainter& painter) { painter.fillRect(fill, Qt::black); }};
    };
}

// A figure is drawn by its caller the first time, stamped from its mask from the second time
// on, and drawn by its caller again once the cache has forgotten it.
TEST(InkMaskCache, KeepsAFigureFromItsSecondSightUntilForgotten)
{
    tk::InkMaskCache& cache = tk::InkMaskCache::Instance();
    cache.Forget();
    const auto recipe = FilledRectangle(QSize(16, 16), QPoint(2, 2), QRect(5, 6, 3, 2));
    const std::string key = "test figure";
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRgb red = qRgb(255, 0, 0);

    EXPECT_FALSE(cache.Stamp(key, recipe, image, QPoint(10, 10), red));
    ASSERT_TRUE(cache.Stamp(key, recipe, image, QPoint(10, 10), red));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool inked = x >= 13 && x < 16 && y >= 14 && y < 16;
            EXPECT_EQ(image.pixel(x, y) & 0xFFFFFFu, (inked ? red : qRgb(255, 255, 255)) & 0xFFFFFFu) << x << "," << y;
        }

    cache.Forget();
    EXPECT_FALSE(cache.Stamp(key, recipe, image, QPoint(10, 10), red));
}

// Many figures drawn once each in one paint are all remembered: every one is stamped from its
// mask the second time, none is lost to another figure noted in its place.
TEST(InkMaskCache, EveryFigureOfALargePaintIsStampedOnItsSecondSight)
{
    tk::InkMaskCache& cache = tk::InkMaskCache::Instance();
    cache.Forget();
    const auto recipe = FilledRectangle(QSize(4, 4), QPoint(1, 1), QRect(1, 1, 1, 1));
    QImage image(8, 8, QImage::Format_RGB32);
    constexpr int kFigures = 20000;
    const auto key = [](int figure) { return "figure " + std::to_string(figure); };
    for (int figure = 0; figure < kFigures; ++figure)
        ASSERT_FALSE(cache.Stamp(key(figure), recipe, image, QPoint(2, 2), 0));
    int stamped = 0;
    for (int figure = 0; figure < kFigures; ++figure)
        stamped += cache.Stamp(key(figure), recipe, image, QPoint(2, 2), 0) ? 1 : 0;
    EXPECT_EQ(stamped, kFigures);
    cache.Forget();
}

// A drawing with more figures than a single paint keeps masks for: from its third paint on, a
// repaint stamps its figures, though their masks take more than a single paint may keep and
// they are more than a single paint notes. A figure whose note met a full bucket waits longer;
// that is rare. Paints of a small drawing after it let its masks go.
TEST(InkMaskCache, RepaintsOfALargeDrawingStampItsFigures)
{
    tk::InkMaskCache& cache = tk::InkMaskCache::Instance();
    cache.Forget();
    // Each figure's mask takes about 200 bytes with its key: 80 MB in all.
    constexpr int kFigures = 400000;
    const auto recipe = FilledRectangle(QSize(3, 12), QPoint(1, 1), QRect(1, 1, 1, 10));
    const std::string padding(60, '.');
    const auto key = [&padding](int figure) { return padding + std::to_string(figure); };
    QImage image(16, 16, QImage::Format_RGB32);
    const auto paint = [&](int figures) {
        cache.BeginPaint();
        int stamped = 0;
        for (int figure = 0; figure < figures; ++figure)
            stamped += cache.Stamp(key(figure), recipe, image, QPoint(2, 2), 0) ? 1 : 0;
        return stamped;
    };
    EXPECT_EQ(paint(kFigures), 0);
    paint(kFigures);
    EXPECT_GE(paint(kFigures), kFigures - kFigures / 100);
    constexpr std::size_t kSinglePaintBytes = std::size_t{64} << 20;
    EXPECT_GT(cache.Bytes(), kSinglePaintBytes);

    constexpr int kFewFigures = 10;
    for (int small = 0; small < 3; ++small)
        EXPECT_EQ(paint(kFewFigures), kFewFigures);
    EXPECT_LT(cache.Bytes(), kSinglePaintBytes);
    cache.Forget();
}

// Repaints ask for masks in the order the paint before asked; a repaint in another order, with
// figures left out or asked twice, still stamps each figure from its own mask.
TEST(InkMaskCache, RepaintsInAnotherOrderStampEachFiguresOwnMask)
{
    tk::InkMaskCache& cache = tk::InkMaskCache::Instance();
    cache.Forget();
    constexpr int kFigures = 6;
    const QSize page(kFigures * 10, 10);
    const auto key = [](int figure) { return "ordered figure " + std::to_string(figure); };
    // Figure f is a rectangle f + 1 pixels wide and 2 high, put down in column 10 f.
    const auto recipe = [](int figure) { return FilledRectangle(QSize(12, 6), QPoint(1, 1), QRect(2, 2, figure + 1, 2)); };
    const auto paint = [&](const std::vector<int>& order) {
        cache.BeginPaint();
        QImage image(page, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int figure : order)
            cache.Stamp(key(figure), recipe(figure), image, QPoint(10 * figure, 0), qRgb(0, 0, 0));
        return image;
    };
    const std::vector<int> inOrder = {0, 1, 2, 3, 4, 5};
    paint(inOrder); // noted
    paint(inOrder); // masks made
    const QImage expected = DrawnByQt(page, [&](QPainter& painter) {
        for (int figure = 0; figure < kFigures; ++figure)
            painter.fillRect(QRect(10 * figure + 1, 1, figure + 1, 2), Qt::black);
    });
    for (const std::vector<int>& order : {inOrder, std::vector<int>{5, 4, 3, 2, 1, 0}, std::vector<int>{2, 0, 0, 5, 1, 4, 3, 3},
                                          std::vector<int>{3, 4, 5, 0, 1, 2}, inOrder})
        EXPECT_EQ(FirstDifference(paint(order), expected), "");
    cache.Forget();
}

} // namespace
