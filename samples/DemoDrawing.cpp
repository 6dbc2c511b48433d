/*
 * Builds the demo sheet, a divide-by-four clock circuit with an LED, and returns it as bytes. The
 * sections run in turn on one shared SheetBuilder; each places its own symbols, asks for the page
 * points of their pins and strings wires between those points. Nothing else passes between
 * sections: they are linked by the two rail heights and by repeated label texts such as RST and
 * Q1. Wire ends taken from pins follow a symbol that is moved, while headings and notes stay at
 * fixed page positions.
 */
#include "DemoDrawing.h"
#include "DemoParts.h"
#include "SheetBuilder.h"

namespace samples {
namespace {

constexpr std::int8_t kA4Landscape = 0; // page code of the 1110 x 720 page

// Line types as this drawing uses them.
constexpr std::uint8_t kSignal = 1;
constexpr std::uint8_t kPower = 2;
constexpr std::uint8_t kClock = 3;
constexpr std::uint8_t kLedCurrent = 4;
constexpr std::uint8_t kSupplyIn = 5;

// Annotation sizes, "Size 1" to "Size 5".
constexpr std::uint8_t kNetLabel = 0;
constexpr std::uint8_t kRailLabel = 1;
constexpr std::uint8_t kNote = 2;
constexpr std::uint8_t kHeading = 3;
constexpr std::uint8_t kTitle = 4;

// A tap joins a rail by pairing a pin's x with one of these heights, so a rail can be moved here
// without touching the taps.
constexpr int kVccY = 60;  // the +5V rail across the top
constexpr int kGndY = 560; // the ground rail across the bottom

QPoint End(const support::BitmapFields& symbol, std::size_t pin) { return PinEnd(symbol, symbol.pins.at(pin)); }

// Pin indexes of the parts, in the order DemoParts lists them.
namespace ff { // per unit u (0 or 1): 6 u + ...
constexpr std::size_t kClk = 0, kD = 1, kQ = 2, kNotQ = 3, kPreset = 4, kClear = 5, kPerUnit = 6;
} // namespace ff
namespace nand { // per unit u (0-3): 3 u + ...
constexpr std::size_t kInA = 0, kInB = 1, kOut = 2, kPerUnit = 3;
} // namespace nand
// On an unturned R2 or C1 the first pin is the upper one; on the LED it is the anode.
constexpr std::size_t kTwoPinFirst = 0, kTwoPinSecond = 1;

// Brings in the supply and the outside signals, and draws the +5V rail that the later sections tap
// without seeing this one's symbols.
void PowerSection(SheetBuilder& sheet)
{
    const auto j1 = Place(PinHeader5(), {"J1", 1, {80, 180}, orientation::kMirror, {40, 164}, {40, 246}});
    const auto u4 = Place(Regulator(), {"U4", 1, {120, 70}, 0, {120, 52}, {146, 52}});
    const auto r2 = Place(Resistor("10k"), {"R2", 1, {200, 90}, 0, {216, 100}, {216, 122}});
    sheet.Symbol(j1);
    sheet.Symbol(u4);
    sheet.Symbol(r2);

    const QPoint vin = End(j1, 0), reset = End(j1, 1), clockIn = End(j1, 2), q1Out = End(j1, 3), ground = End(j1, 4);
    const QPoint regIn = End(u4, 0), regOut = End(u4, 1), regGnd = End(u4, 2);
    // Each leg changes only x or only y, which keeps the wire square: 10 pixels right, along y to
    // the regulator's height, then across to its input.
    sheet.Wire({vin, {vin.x() + 10, vin.y()}, {vin.x() + 10, regIn.y()}, regIn}, kSupplyIn);
    sheet.Label({vin.x() + 10, regIn.y() + 40}, kNetLabel, "VIN");
    // The rail and its riser are one wire. The rail starts 10 pixels right of the regulator's
    // output and ends at x = 1040, so a tap has to fall between the two.
    sheet.Wire({regOut, {regOut.x() + 10, regOut.y()}, {regOut.x() + 10, kVccY}, {1040, kVccY}}, kPower);
    sheet.Label({regOut.x() + 20, kVccY - 4}, kRailLabel, "+5V");
    sheet.Wire({regGnd, {regGnd.x(), regGnd.y() + 10}}, kPower);
    sheet.Label({regGnd.x(), regGnd.y() + 8}, kNetLabel, "GND");

    // the reset line, pulled up by R2
    const QPoint pullUpTop = End(r2, kTwoPinFirst), pullUpBottom = End(r2, kTwoPinSecond);
    sheet.Wire({pullUpTop, {pullUpTop.x(), kVccY}}, kPower);
    sheet.Junction({pullUpTop.x(), kVccY});
    // The corner takes its x from R2 and its y from the connector, so both legs stay straight if
    // either symbol moves.
    sheet.Wire({reset, {pullUpBottom.x(), reset.y()}, pullUpBottom}, kSignal);
    // DividerSection puts the same text at the clear pins instead of running a wire there, so the
    // texts must be changed together.
    sheet.Label({reset.x() + 50, reset.y() - 3}, kNetLabel, "RST");

    // The far end is counted from J1's pin, not read from another symbol, so these offsets need
    // adjusting by hand when the symbols move relative to each other.
    sheet.Wire({clockIn, {clockIn.x() + 130, clockIn.y()}, {clockIn.x() + 130, clockIn.y() + 10},
                {clockIn.x() + 140, clockIn.y() + 10}},
               kSignal);
    sheet.Wire({q1Out, {q1Out.x() + 20, q1Out.y()}}, kSignal);
    sheet.Label({q1Out.x() + 20, q1Out.y()}, kNetLabel, "Q1"); // at the stub's end, which it names
    sheet.Wire({ground, {ground.x() + 20, ground.y()}}, kPower);
    sheet.Label({ground.x() + 20, ground.y()}, kNetLabel, "GND");
}

// Draws the signal path from the inverter through both flip-flops and the NAND gate to the LED.
void DividerSection(SheetBuilder& sheet)
{
    const auto u3 = Place(SingleInverter(), {"U3", 1, {240, 230}, orientation::kHalfTurn | orientation::kMirror,
                                             {238, 236}, {238, 258}});
    sheet.Symbol(u3);
    const Part flipFlops = DualFlipFlop();
    const auto u1a = Place(flipFlops, {"U1", 1, {340, 200}, 0, {394, 172}, {394, 194}});
    const auto u1b = Place(flipFlops, {"U1", 2, {540, 200}, 0, {594, 172}, {594, 194}});
    sheet.Symbol(u1a);
    sheet.Symbol(u1b);

    const QPoint clockOut = End(u3, 1);
    const QPoint clockA = End(u1a, ff::kClk);
    // With only two points this wire is level just as long as both pins share a y, so U3 and U1
    // have to move up or down together.
    sheet.Wire({clockOut, clockA}, kClock);
    sheet.TestPoint({clockOut.x() + 20, clockOut.y()}, 3);
    sheet.Label({clockOut.x() + 14, clockOut.y() - 8}, kNetLabel, "TP1");

    // each stage divides by two: /Q fed back to D, Q clocks the next stage
    const support::BitmapFields* stages[] = {&u1a, &u1b};
    for (const support::BitmapFields* stage : stages) {
        const QPoint notQ = End(*stage, ff::kNotQ), d = End(*stage, ff::kD);
        // The feedback path goes 10 pixels right of /Q, 70 down, back to 10 pixels left of D, then
        // to D's height and in.
        sheet.Wire({notQ, {notQ.x() + 10, notQ.y()}, {notQ.x() + 10, notQ.y() + 70}, {d.x() - 10, notQ.y() + 70},
                    {d.x() - 10, d.y()}, d},
                   kSignal);
        const QPoint preset = End(*stage, ff::kPreset), clear = End(*stage, ff::kClear);
        sheet.Wire({preset, {preset.x(), kVccY}}, kPower);
        // The rail runs on past this point, so a junction marks the join.
        sheet.Junction({preset.x(), kVccY});
        sheet.Wire({clear, {clear.x(), clear.y() + 10}}, kSignal);
        sheet.Label({clear.x(), clear.y() + 8}, kNetLabel, "RST");
    }
    const QPoint q0 = End(u1a, ff::kQ), clockB = End(u1b, ff::kClk);
    sheet.Wire({q0, clockB}, kSignal);
    sheet.Label({q0.x() + 50, q0.y() - 2}, kNetLabel, "Q0");

    // the LED goes dark while Q0 and Q1 are both high (count 3 of 4)
    const auto u2a = Place(QuadNand(), {"U2", 1, {720, 200}, 0, {722, 178}, {722, 244}});
    sheet.Symbol(u2a);
    const QPoint q1 = End(u1b, ff::kQ), inA = End(u2a, nand::kInA), inB = End(u2a, nand::kInB);
    // The tap must lie on the Q0 wire, so its 70 pixels may not exceed the distance from Q0 to the
    // second stage's clock pin.
    const QPoint tap = {q0.x() + 70, q0.y()};
    sheet.Junction(tap);
    // This riser stands 20 pixels left of the gate input and the Q0 riser 30, so that the two nets
    // do not share a column when the inputs have the same x.
    sheet.Wire({q1, {inA.x() - 20, q1.y()}, {inA.x() - 20, inA.y()}, inA}, kSignal);
    sheet.Label({q1.x() + 50, q1.y() - 2}, kNetLabel, "Q1");
    // The height 350 is repeated by the test point that sits on this leg, 100 pixels right of the
    // tap; change them together.
    sheet.Wire({tap, {tap.x(), 350}, {inB.x() - 30, 350}, {inB.x() - 30, inB.y()}, inB}, kSignal);
    sheet.TestPoint({tap.x() + 100, 350}, 4);
    sheet.Label({tap.x() + 94, 340}, kNetLabel, "TP2"); // clear of the wire: the net is Q0

    const auto r1 = Place(Resistor("330R"), {"R1", 1, {790, 230}, orientation::kQuarterAnticlockwise, {796, 188},
                                             {796, 234}});
    const auto d1 = Place(Led(), {"D1", 1, {850, 250}, orientation::kQuarterClockwise | orientation::kMirror,
                                  {878, 248}, {878, 270}});
    sheet.Symbol(r1);
    sheet.Symbol(d1);
    const QPoint drive = End(u2a, nand::kOut), r1In = End(r1, kTwoPinFirst), r1Out = End(r1, kTwoPinSecond);
    const QPoint anode = End(d1, kTwoPinFirst), cathode = End(d1, kTwoPinSecond);
    // The gate feeds the LED's anode through R1 and the cathode goes to ground, so a high output
    // lights it: counts 0, 1 and 2 give high, count 3 gives low.
    sheet.Wire({drive, r1In}, kLedCurrent);
    sheet.Wire({r1Out, {anode.x(), r1Out.y()}, anode}, kLedCurrent);
    sheet.Wire({cathode, {cathode.x(), kGndY}}, kLedCurrent);
    sheet.Junction({cathode.x(), kGndY});
    sheet.Label({720, 150}, kHeading, "LED driver");
}

// Places the three spare gates in three different turns and ties their inputs to the ground rail;
// their outputs get no wire. Unit n starts at pin index 3 * (n - 1), so the inputs are 3 and 4 for
// U2:B, 6 and 7 for U2:C, and 9 and 10 for U2:D.
void UnusedGates(SheetBuilder& sheet)
{
    const Part gates = QuadNand();
    const auto u2b = Place(gates, {"U2", 2, {320, 500}, orientation::kQuarterAnticlockwise, {366, 478}, {366, 500}});
    const auto u2c = Place(gates, {"U2", 3, {500, 500}, orientation::kHalfTurn, {460, 506}, {460, 528}});
    const auto u2d = Place(gates, {"U2", 4, {680, 460}, orientation::kQuarterClockwise, {596, 470}, {596, 492}});
    sheet.Symbol(u2b);
    sheet.Symbol(u2c);
    sheet.Symbol(u2d);

    // U2:B stands on its inputs, straight above the rail
    for (std::size_t pin : {nand::kPerUnit + nand::kInA, nand::kPerUnit + nand::kInB}) {
        const QPoint in = End(u2b, pin);
        sheet.Wire({in, {in.x(), kGndY}}, kSignal);
        sheet.Junction({in.x(), kGndY});
    }
    // U2:C faces left: both inputs on its right join one line down to the rail
    const QPoint c1 = End(u2c, 2 * nand::kPerUnit + nand::kInA), c2 = End(u2c, 2 * nand::kPerUnit + nand::kInB);
    const int cx = c1.x() + 10;
    // The second input carries the whole run to the rail and the first only joins it. This needs
    // c2 above c1, or the first input's stub would miss the column.
    sheet.Wire({c2, {cx, c2.y()}, {cx, kGndY}}, kSignal);
    sheet.Wire({c1, {cx, c1.y()}}, kSignal);
    sheet.Junction({cx, c1.y()});
    sheet.Junction({cx, kGndY});
    // U2:D hangs from its inputs: both go up, then over and down to the rail
    const QPoint d1 = End(u2d, 3 * nand::kPerUnit + nand::kInA), d2 = End(u2d, 3 * nand::kPerUnit + nand::kInB);
    const int topY = d1.y() - 10, downX = d1.x() + 30;
    // Here too the second input has the full path. The first one's riser meets the level leg only
    // while d1.x lies between d2.x and downX.
    sheet.Wire({d2, {d2.x(), topY}, {downX, topY}, {downX, kGndY}}, kSignal);
    sheet.Wire({d1, {d1.x(), topY}}, kSignal);
    sheet.Junction({d1.x(), topY});
    sheet.Junction({downX, kGndY});
    sheet.Label({300, 420}, kNote, "Unused gates tied low");
}

// Sets C1 across the two rails and draws the ground rail that the earlier sections already aimed
// at.
void SupplySection(SheetBuilder& sheet)
{
    const auto c1 = Place(Capacitor("100n"), {"C1", 1, {950, 300}, 0, {976, 300}, {976, 322}});
    sheet.Symbol(c1);
    const QPoint top = End(c1, kTwoPinFirst), bottom = End(c1, kTwoPinSecond);
    sheet.Wire({top, {top.x(), kVccY}}, kPower);
    sheet.Junction({top.x(), kVccY});
    sheet.Wire({bottom, {bottom.x(), kGndY}}, kPower);
    sheet.Junction({bottom.x(), kGndY});
    // A ground tap touches the rail only if its x is from 100 to 1040.
    sheet.Wire({{100, kGndY}, {1040, kGndY}}, kPower);
    sheet.Label({100, kGndY - 4}, kRailLabel, "GND");
}

void Texts(SheetBuilder& sheet)
{
    sheet.Label({40, 400}, kTitle, "Clock divider");
    sheet.Label({40, 440}, kHeading, "Sheet 1 of 1");
    sheet.Box({40, 590}, {280, 640},
              "NOTES:\r\n"
              "1. Unused gates of U2 tied to GND.\r\n"
              "2. Place C1 close to U1 and U2.\x8D\n"
              "3. J1 takes 7-12 V at VIN.\r\n");
    sheet.Box({820, 600}, {1070, 650},
              "S01 DEMO  -  CLOCK DIVIDER\r\n"
              "Ripple divider by 4, LED off at count 3\r\n"
              "Drawn with make-samples\r\n"
              "Page A4   Rev A   Sheet 1/1\r\n");
}

} // namespace

// Leaving out PowerSection or SupplySection would also remove a rail, and the taps of the other
// sections would end in empty space.
support::Bytes DemoDrawing()
{
    SheetBuilder sheet;
    sheet.Header(kA4Landscape);
    PowerSection(sheet);
    DividerSection(sheet);
    UnusedGates(sheet);
    SupplySection(sheet);
    Texts(sheet);
    return sheet.Bytes();
}

} // namespace samples
