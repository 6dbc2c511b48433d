#pragma once
#include "recordbuilder/RecordBuilder.h"
#include <QPoint>
#include <cstdint>
#include <string>
#include <vector>

// The parts of the demo drawing: units, pins and body pictures as a symbol library holds them.
namespace samples {

namespace pinflag {
constexpr std::uint8_t kBubble = 0x01;
constexpr std::uint8_t kClock = 0x02;
constexpr std::uint8_t kHidden = 0x04;
// pin type codes, bits 4-7
constexpr std::uint8_t kIn = 0x00;
constexpr std::uint8_t kOut = 0x10;
constexpr std::uint8_t kPower = 0x50;
constexpr std::uint8_t kPassive = 0x60;
} // namespace pinflag

namespace side {
constexpr std::uint8_t kLeft = 0, kBottom = 1, kRight = 2, kTop = 3;
} // namespace side

namespace orientation {
constexpr std::uint8_t kQuarterAnticlockwise = 1, kHalfTurn = 2, kQuarterClockwise = 3;
constexpr std::uint8_t kMirror = 0x04; // left-right mirror after turning
} // namespace orientation

// A pin name with bit 7 set on every character: shown with a leading "/" (active low).
std::string ActiveLow(const std::string& name);

// A part: its units and pins, the picture area they share, and its value and package texts.
struct Part {
    std::vector<support::UnitFields> units;
    std::vector<support::PinFields> pins;
    support::Bytes pictureArea;
    std::string value;
    std::string package;
};

Part DualFlipFlop();          // two D flip-flops with preset and clear
Part QuadNand();              // four two-input NAND gates
Part SingleInverter();        // one Schmitt inverter
Part Resistor(const std::string& value);
Part Capacitor(const std::string& value);
Part Led();
Part PinHeader5();            // a five-pin connector
Part Regulator();             // a voltage regulator drawn as an outline (no picture)

// One unit of a part on the page.
struct Placement {
    std::string designation;
    std::uint8_t unit = 1;
    QPoint anchor;                   // page position of body pixel (0, 0)
    std::uint8_t orientation = 0;
    QPoint designationAt, valueAt;   // top-left corners of the two texts
};

support::BitmapFields Place(const Part& part, const Placement& placement);

} // namespace samples
