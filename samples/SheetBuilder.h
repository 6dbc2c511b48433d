#pragma once
#include "recordbuilder/RecordBuilder.h"
#include <QPoint>
#include <initializer_list>
#include <string>
#include <vector>

namespace samples {

// The page point where a wire meets a pin of a placed symbol: the pin line's last pixel.
QPoint PinEnd(const support::BitmapFields& symbol, const support::PinFields& pin);

// Collects the records of a drawing in the order they are added.
class SheetBuilder {
public:
    void Header(std::int8_t pageCode);
    // Consecutive line segments through the points, all of one line type.
    void Wire(std::initializer_list<QPoint> points, std::uint8_t lineType);
    void Junction(QPoint at);
    void Label(QPoint anchor, std::uint8_t sizeIndex, const std::string& text);
    void TestPoint(QPoint at, std::uint8_t radius);
    void Box(QPoint corner1, QPoint corner2, const std::string& text);
    void Symbol(const support::BitmapFields& symbol);

    const support::Bytes& Bytes() const { return mBytes; }

private:
    void Add(const support::Bytes& record);

    support::Bytes mBytes;
};

} // namespace samples
