/*
 * Draws small sample pictures with QPainter and saves them as BMP or PNG files. Each picture
 * function passes its strokes to Drawn, which supplies a white image and a painter with a black
 * pen; WriteDemoPictures saves the results one after another. The directory must already exist,
 * because saving an image does not create it, and the text in the logo needs a running
 * QGuiApplication.
 */
#include "DemoPictures.h"
#include "toolkit/Errors.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace samples {
namespace {

const QColor kInk = Qt::black;
const QColor kPaper = Qt::white;

// A picture drawn with a one-pixel black pen, no smoothing, on white.
QImage Drawn(int width, int height, const std::function<void(QPainter&)>& draw)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(Qt::NoBrush);
    draw(painter);
    return image;
}

QImage OpAmp()
{
    // 61 x 51: inputs at y = 10 and 40 on the left, output at y = 25 on the right
    return Drawn(61, 51, [](QPainter& p) {
        p.drawPolygon(QPolygon({{10, 2}, {10, 48}, {52, 25}}));
        p.drawLine(0, 10, 10, 10);
        p.drawLine(0, 40, 10, 40);
        p.drawLine(52, 25, 60, 25);
        p.drawLine(14, 10, 20, 10); // minus
        p.drawLine(14, 40, 20, 40); // plus
        p.drawLine(17, 37, 17, 43);
    });
}

QImage ResistorAcross()
{
    return Drawn(41, 11, [](QPainter& p) {
        p.drawLine(0, 5, 8, 5);
        // With a one-pixel pen the outline reaches one pixel further than the given size: x = 8 to
        // 32 and y = 1 to 9, so both leads meet it.
        p.drawRect(8, 1, 24, 8);
        p.drawLine(32, 5, 40, 5);
    });
}

QImage AndGate()
{
    return Drawn(41, 41, [](QPainter& p) {
        QPainterPath body;
        body.moveTo(8, 2);
        body.lineTo(20, 2);
        // The circle's box spans 2 to 38 both ways, so its centre is (20, 20). The arc starts at
        // the top (90 degrees), and -180 takes it clockwise to (20, 38).
        body.arcTo(2, 2, 36, 36, 90, -180);
        body.lineTo(8, 38);
        body.closeSubpath();
        p.drawPath(body);
        p.drawLine(0, 10, 8, 10);
        p.drawLine(0, 30, 8, 30);
        p.drawLine(38, 20, 40, 20);
    });
}

QImage Logo()
{
    return Drawn(121, 41, [](QPainter& p) {
        p.drawRect(2, 2, 116, 36); // inside the edge: the top-left pixel stays paper
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(26);
        font.setBold(true);
        // The Antialiasing hint in Drawn does not govern text, so smoothing is turned off in the
        // font to avoid grey letter edges.
        font.setStyleStrategy(QFont::NoAntialias);
        p.setFont(font);
        p.drawText(QRect(0, 0, 121, 41), Qt::AlignCenter, QStringLiteral("S01"));
    });
}

// A colourful picture: the packer and the library tool turn every colour but the top-left
// pixel's into ink.
QImage Badge()
{
    return Drawn(64, 48, [](QPainter& p) {
        // Without a pen the shapes are fill only. The disc begins at x = 12 and y = 4, which
        // leaves the top-left pixel white.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x20, 0x60, 0xC0));
        p.drawEllipse(QPoint(32, 24), 20, 20);
        p.setBrush(QColor(0xF0, 0xC0, 0x20));
        p.drawRect(26, 6, 12, 36);
        p.setBrush(QColor(0xC0, 0x30, 0x30));
        p.drawRect(14, 18, 36, 12);
    });
}

void Save(const QImage& image, const QString& path, const char* format)
{
    if (!image.save(path, format))
        throw tk::FileError(QStringLiteral("Cannot create file \"%1\".").arg(path));
}

} // namespace

void WriteDemoPictures(const QString& directory)
{
    const QDir dir(directory);
    // A failed save throws, so the pictures after it are not written while earlier files stay.
    Save(OpAmp(), dir.filePath(QStringLiteral("opamp.bmp")), "BMP");
    Save(ResistorAcross(), dir.filePath(QStringLiteral("resistor.bmp")), "BMP");
    Save(AndGate(), dir.filePath(QStringLiteral("and-gate.bmp")), "BMP");
    Save(Logo(), dir.filePath(QStringLiteral("logo.png")), "PNG");
    Save(Badge(), dir.filePath(QStringLiteral("badge.png")), "PNG");
}

} // namespace samples
