/*
 * Turns page points and texts into record bytes and joins them in one growing buffer, in call
 * order. Coordinates given as points are checked before their record is built, and Add appends
 * complete records, so a bad coordinate leaves no partial record behind. PinEnd works apart from
 * the buffer: it computes where a wire should end on a placed symbol.
 */
#include "SheetBuilder.h"
#include "BodyPicture.h"
#include "records/SymbolGeometry.h"

#include <stdexcept>

namespace samples {
namespace {

std::uint16_t Coordinate(int value)
{
    // 0 and 65535 pass; -1 or 65536 throws instead of wrapping round to another place on the page.
    if (value < 0 || value > 0xFFFF)
        throw std::out_of_range("a page coordinate must fit 16 bits");
    return static_cast<std::uint16_t>(value);
}

} // namespace

QPoint PinEnd(const support::BitmapFields& symbol, const support::PinFields& pin)
{
    // Unit numbers count from 1. Number 0, or one past the last unit, makes at() throw.
    const support::UnitFields& unit = symbol.units.at(static_cast<std::size_t>(symbol.currentUnit - 1));
    const records::SymbolGeometry geometry(kPixelsPerUnit * unit.widthUnits + 1, kPixelsPerUnit * unit.heightUnits + 1,
                                           records::EffectiveOrientation(symbol.orientation), symbol.posX,
                                           symbol.posY);
    const QPoint base = geometry.PinBase(pin.side, pin.position);
    const int lastPixel = records::PinLength(symbol.pinStyle) - 1; // a line leaves out its end point
    // A pin's side is stored for the unturned body, so the outward direction must come from the
    // side it is displayed on.
    return geometry.Origin() + records::MoveOutward(base, geometry.DisplayedSide(pin.side), lastPixel);
}

void SheetBuilder::Add(const support::Bytes& record) { mBytes.insert(mBytes.end(), record.begin(), record.end()); }

void SheetBuilder::Header(std::int8_t pageCode) { Add(support::HeaderRecord(pageCode)); }

void SheetBuilder::Wire(std::initializer_list<QPoint> points, std::uint8_t lineType)
{
    // Each pair of neighbours makes one record: three points give two segments, a single point
    // gives none. If a later point is out of range, the segments already added stay.
    for (auto from = points.begin(), to = from + 1; to < points.end(); ++from, ++to)
        Add(support::LineRecord(Coordinate(from->x()), Coordinate(from->y()), Coordinate(to->x()),
                                Coordinate(to->y()), lineType));
}

void SheetBuilder::Junction(QPoint at) { Add(support::JunctionRecord(Coordinate(at.x()), Coordinate(at.y()))); }

void SheetBuilder::Label(QPoint anchor, std::uint8_t sizeIndex, const std::string& text)
{
    Add(support::AnnotateRecord(Coordinate(anchor.x()), Coordinate(anchor.y()), sizeIndex, text));
}

void SheetBuilder::TestPoint(QPoint at, std::uint8_t radius)
{
    Add(support::Mod0x60Record(Coordinate(at.x()), Coordinate(at.y()), radius));
}

void SheetBuilder::Box(QPoint corner1, QPoint corner2, const std::string& text)
{
    Add(support::DocBoxRecord(Coordinate(corner1.x()), Coordinate(corner1.y()), Coordinate(corner2.x()),
                              Coordinate(corner2.y()), text));
}

void SheetBuilder::Symbol(const support::BitmapFields& symbol) { Add(support::BitmapRecord(symbol)); }

} // namespace samples
