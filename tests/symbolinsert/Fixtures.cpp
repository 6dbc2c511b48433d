/*
 * Builds symbol records and picture files for the symbol inserter tests, and cuts or reads raw
 * record bytes for their checks.
 */
#include "Fixtures.h"
#include <QImage>
#include <algorithm>

namespace fixtures {

support::Bytes Symbol(const std::string& designation, std::uint16_t x, std::uint16_t y, const std::string& value,
                      const std::string& package)
{
    support::BitmapFields fields;
    fields.designation = designation;
    fields.value = value;
    fields.package = package;
    fields.posX = x;
    fields.posY = y;
    fields.pictureArea = support::PictureBytes(31, 21, {"#", " #", "  #"});
    return support::BitmapRecord(fields);
}

QString WritePicture(const QString& path, int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Starts at (1, 1) and stops with the shorter side, so a 61 x 41 picture has its last black
    // pixel at (40, 40).
    for (int i = 1; i < std::min(width, height); ++i)
        picture.setPixel(i, i, qRgb(0, 0, 0));
    picture.save(path, "BMP");
    return path;
}

support::Bytes FirstBytes(const support::Bytes& record, std::size_t count)
{
    // Needs count <= record.size(); the iterator range is not checked.
    return support::Bytes(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(count));
}

std::uint16_t U16At(const support::Bytes& bytes, std::size_t offset)
{
    // Low byte first; at() throws if either byte lies past the end.
    return static_cast<std::uint16_t>(bytes.at(offset) | (bytes.at(offset + 1) << 8));
}

} // namespace fixtures
