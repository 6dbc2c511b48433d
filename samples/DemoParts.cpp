/*
 * Builds the demo drawing's parts as plain data and turns a part plus a page position into the
 * fields of a bitmap record. A part with a picture draws its body first, hands it to
 * OnePicturePart for the unit list and picture area, then adds pins and texts; Regulator skips the
 * picture. Body pixels and pin positions must agree: one unit of size is 10 pixels, so position 2
 * on the left side lies at y = 20. Place copies the part, so one part can be placed many times.
 */
#include "DemoParts.h"
#include "BodyPicture.h"

namespace samples {
namespace {

using support::PinFields;
using support::UnitFields;
using namespace pinflag;

constexpr std::uint8_t kSharedPicture = 1; // every unit of these parts shows picture 1
constexpr std::uint8_t kNoPicture = 0;
constexpr char kActiveLowBit = static_cast<char>(0x80);

// Power pins that every unit carries but that no drawing shows.
void AddHiddenSupply(std::vector<PinFields>& pins, const std::string& vccNumber, const std::string& gndNumber)
{
    // The type sits in bits 4-7 and the flags below it, so OR joins them: 0x04 | 0x50 gives 0x54.
    pins.push_back({1, kHidden | kPower, vccNumber, "VCC", side::kTop, 1});
    pins.push_back({1, kHidden | kPower, gndNumber, "GND", side::kBottom, 1});
}

// The picture area holds a single picture, so each unit refers to number 1. The body must have
// been made with the same width and height as are passed here, or the pins would not meet the
// picture's edges.
Part OnePicturePart(const BodyPicture& body, std::uint8_t widthUnits, std::uint8_t heightUnits, std::uint8_t units)
{
    Part part;
    part.units.assign(units, UnitFields{kSharedPicture, widthUnits, heightUnits});
    part.pictureArea = support::PictureArea({body.Bytes()});
    return part;
}

} // namespace

// Works on a copy and sets bit 7 of each byte: "Q" (0x51) becomes 0xD1. A byte already marked does
// not change, and an empty name stays empty.
std::string ActiveLow(const std::string& name)
{
    std::string marked = name;
    for (char& c : marked)
        c = static_cast<char>(c | kActiveLowBit);
    return marked;
}

Part DualFlipFlop()
{
    BodyPicture body(5, 6);
    body.Frame(0, 0, 50, 60);
    Part part = OnePicturePart(body, 5, 6, 2);
    struct Numbers {
        const char *clk, *d, *q, *nq, *pr, *clr;
    };
    // One row per unit, in the field order of Numbers, so Q is pin 5 in the first unit and pin 9
    // in the second. Unit numbers start at 1.
    const Numbers units[] = {{"3", "2", "5", "6", "4", "1"}, {"11", "12", "9", "8", "10", "13"}};
    std::uint8_t unit = 1;
    for (const Numbers& n : units) {
        part.pins.push_back({unit, kIn | kClock, n.clk, "CLK", side::kLeft, 2});
        part.pins.push_back({unit, kIn, n.d, "D", side::kLeft, 4});
        part.pins.push_back({unit, kOut, n.q, "Q", side::kRight, 2});
        part.pins.push_back({unit, kOut | kBubble, n.nq, ActiveLow("Q"), side::kRight, 4});
        part.pins.push_back({unit, kIn | kBubble, n.pr, ActiveLow("PR"), side::kTop, 3});
        part.pins.push_back({unit, kIn | kBubble, n.clr, ActiveLow("CLR"), side::kBottom, 3});
        ++unit;
    }
    AddHiddenSupply(part.pins, "14", "7");
    part.value = "74HC74";
    part.package = "SOIC14";
    return part;
}

Part QuadNand()
{
    BodyPicture body(4, 4);
    body.Line(8, 2, 8, 38);
    body.Line(8, 2, 20, 2);
    body.Line(8, 38, 20, 38);
    // Half circle round (20, 20) with radius 18: it joins (20, 2) to (20, 38), where the two
    // horizontal lines end, and reaches x = 38.
    body.Arc(20, 20, 18, -90, 90);
    body.Line(0, 10, 8, 10);
    body.Line(0, 30, 8, 30);
    Part part = OnePicturePart(body, 4, 4, 4);
    const char* numbers[][3] = {{"1", "2", "3"}, {"4", "5", "6"}, {"9", "10", "8"}, {"12", "13", "11"}};
    std::uint8_t unit = 1;
    for (const auto& n : numbers) {
        part.pins.push_back({unit, kIn, n[0], "", side::kLeft, 1});
        part.pins.push_back({unit, kIn, n[1], "", side::kLeft, 3});
        part.pins.push_back({unit, kOut | kBubble, n[2], "", side::kRight, 2});
        ++unit;
    }
    AddHiddenSupply(part.pins, "14", "7");
    part.value = "74HC00";
    part.package = "SOIC14";
    return part;
}

Part SingleInverter()
{
    BodyPicture body(3, 2);
    body.Line(4, 1, 4, 19);
    body.Line(4, 1, 28, 10);
    body.Line(4, 19, 28, 10);
    body.Line(0, 10, 4, 10);
    // the Schmitt trigger's hysteresis mark
    body.Line(9, 12, 13, 12);
    body.Line(11, 8, 15, 8);
    // The upper bar sits two pixels right of the lower one; this upright starts at the upper bar's
    // left end, the next one at the lower bar's right end.
    body.Line(11, 8, 11, 12);
    body.Line(13, 8, 13, 12);
    Part part = OnePicturePart(body, 3, 2, 1);
    part.pins = {{1, kIn, "2", "", side::kLeft, 1}, {1, kOut | kBubble, "4", "", side::kRight, 1}};
    AddHiddenSupply(part.pins, "5", "3");
    part.value = "74HC1G14";
    part.package = "SOT23-5";
    return part;
}

Part Resistor(const std::string& value)
{
    BodyPicture body(2, 4);
    // Both leads run along x = 10, which is position 1 on the top and bottom sides, and reach the
    // body's edges at y = 0 and 40, so the pins continue them.
    body.Line(10, 0, 10, 8);
    body.Frame(6, 8, 14, 32);
    body.Line(10, 32, 10, 40);
    Part part = OnePicturePart(body, 2, 4, 1);
    part.pins = {{1, kPassive, "1", "", side::kTop, 1}, {1, kPassive, "2", "", side::kBottom, 1}};
    part.value = value;
    part.package = "0805";
    return part;
}

Part Capacitor(const std::string& value)
{
    BodyPicture body(2, 2);
    body.Line(10, 0, 10, 8);
    // Each plate is two lines thick, rows 8-9 and 12-13, which leaves rows 10 and 11 blank as the
    // gap.
    body.Line(3, 8, 17, 8);
    body.Line(3, 9, 17, 9);
    body.Line(3, 12, 17, 12);
    body.Line(3, 13, 17, 13);
    body.Line(10, 13, 10, 20);
    Part part = OnePicturePart(body, 2, 2, 1);
    part.pins = {{1, kPassive, "1", "", side::kTop, 1}, {1, kPassive, "2", "", side::kBottom, 1}};
    part.value = value;
    part.package = "0603";
    return part;
}

Part Led()
{
    BodyPicture body(2, 2);
    body.Line(0, 10, 5, 10);
    body.Line(5, 3, 5, 17);
    body.Line(5, 3, 14, 10);
    body.Line(5, 17, 14, 10);
    body.Line(14, 3, 14, 17);
    body.Line(14, 10, 20, 10);
    // light leaving the diode
    body.Line(10, 3, 13, 0);
    body.Line(13, 4, 16, 1);
    Part part = OnePicturePart(body, 2, 2, 1);
    part.pins = {{1, kPassive, "A", "", side::kLeft, 1}, {1, kPassive, "K", "", side::kRight, 1}};
    part.value = "LED red";
    part.package = "0805";
    return part;
}

Part PinHeader5()
{
    constexpr int kPins = 5;
    BodyPicture body(4, 6);
    body.Frame(0, 0, 40, 60);
    Part part = OnePicturePart(body, 4, 6, 1);
    const std::string names[kPins] = {"VIN", ActiveLow("RST"), "CLK", "Q1", "GND"};
    // Pins count from 1 but the names from 0. Pin p sits at y = 10 * p, so pin 5 at 50 still lies
    // inside the 60-pixel frame.
    for (int p = 1; p <= kPins; ++p)
        part.pins.push_back({1, kPassive, std::to_string(p), names[p - 1], side::kLeft, static_cast<std::uint8_t>(p)});
    part.value = "HDR 1x5";
    part.package = "PIN254";
    return part;
}

Part Regulator()
{
    Part part;
    // Even without a picture the unit needs its size, since the pins are placed on the edges of
    // this 5 by 4 outline. The picture area stays empty, which is what Place tests for.
    part.units = {UnitFields{kNoPicture, 5, 4}};
    part.pins = {{1, kPower, "1", "IN", side::kLeft, 1},
                 {1, kPower, "3", "OUT", side::kRight, 1},
                 {1, kPower, "2", "GND", side::kBottom, 2}};
    part.value = "7805";
    part.package = "TO220";
    return part;
}

support::BitmapFields Place(const Part& part, const Placement& placement)
{
    // Fields not set below, such as the pin style that PinEnd reads, keep the defaults of
    // BitmapFields.
    support::BitmapFields fields;
    fields.designation = placement.designation;
    fields.value = part.value;
    fields.package = part.package;
    fields.posX = static_cast<std::uint16_t>(placement.anchor.x());
    fields.posY = static_cast<std::uint16_t>(placement.anchor.y());
    fields.orientation = placement.orientation;
    fields.desigX = static_cast<std::uint16_t>(placement.designationAt.x());
    fields.desigY = static_cast<std::uint16_t>(placement.designationAt.y());
    fields.valueX = static_cast<std::uint16_t>(placement.valueAt.x());
    fields.valueY = static_cast<std::uint16_t>(placement.valueAt.y());
    fields.currentUnit = placement.unit;
    fields.units = part.units;
    fields.pins = part.pins;
    fields.pictureArea = part.pictureArea;
    if (part.pictureArea.empty()) {
        fields.bytesPerRow = 0; // outline only: no picture area at all
        fields.rows = 0;
    }
    return fields;
}

} // namespace samples
