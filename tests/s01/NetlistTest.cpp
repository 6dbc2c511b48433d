// s01 netlist: connections from the drawing's geometry, one small drawing per rule.
#include "S01Fixture.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using support::Bytes;
using support::Concat;

namespace {

// A probe: a one-unit part with one pin numbered 1 on the left of a 2 x 2 body, placed so that
// the pin's tip (10 pixels left of the body with short pins) lies at `tip`.
Bytes Probe(const std::string& reference, QPoint tip)
{
    support::BitmapFields part;
    part.designation = reference;
    // The 2 x 2 body spans 2 * 10 + 1 = 21 pixels each way, hence the 21 x 21 picture below.
    part.units = {support::UnitFields{1, 2, 2}};
    part.pictureArea = support::PictureBytes(21, 21, {"#"});
    part.pins = {support::PinFields{1, 0, "1", "", 0, 1}};
    // Works back from the tip to the body's top-left corner: a tip at (100, 100) puts the body at
    // (110, 90), since the pin leaves it ten pixels below its top. A tip with y below 10 would
    // wrap around in the unsigned cast.
    part.posX = static_cast<std::uint16_t>(tip.x() + 10);
    part.posY = static_cast<std::uint16_t>(tip.y() - 10);
    return support::BitmapRecord(part);
}

Bytes Wire(QPoint a, QPoint b)
{
    // Record coordinates are 16 bits wide, so points must lie in 0 to 65535; the cast would
    // silently wrap others.
    return support::LineRecord(static_cast<std::uint16_t>(a.x()), static_cast<std::uint16_t>(a.y()),
                               static_cast<std::uint16_t>(b.x()), static_cast<std::uint16_t>(b.y()), 1);
}

Bytes Dot(QPoint at) { return support::JunctionRecord(static_cast<std::uint16_t>(at.x()), static_cast<std::uint16_t>(at.y())); }

Bytes Label(QPoint anchor, const std::string& text)
{
    return support::AnnotateRecord(static_cast<std::uint16_t>(anchor.x()), static_cast<std::uint16_t>(anchor.y()), 0, text);
}

// A crossing of a horizontal and a vertical wire at (200, 100), with a probe at each end.
Bytes Crossing()
{
    // P1 and P3 sit on the horizontal wire, P2 and P4 on the vertical one. Neither wire ends at
    // the crossing, so without a junction dot nothing there joins them.
    return Concat({Wire({100, 100}, {300, 100}), Wire({200, 50}, {200, 150}), Probe("P1", {100, 100}),
                   Probe("P2", {200, 150}), Probe("P3", {300, 100}), Probe("P4", {200, 50})});
}

// Two units of U1, each with its own pin: pin 1 on unit A, pin 7 on unit B, both on the left.
Bytes TwoUnits(QPoint tipA, QPoint tipB)
{
    support::BitmapFields part;
    part.designation = "U1";
    part.value = "74HC00";
    part.package = "SOIC14";
    // Each of the two records describes both units and both pins; currentUnit, set in the loop,
    // tells which unit that record places on the sheet.
    part.units.assign(2, support::UnitFields{1, 2, 2});
    part.pictureArea = support::PictureBytes(21, 21, {"#"});
    // The first field of a pin is the unit it belongs to: pin 1 goes with unit 1, pin 7 with unit
    // 2.
    part.pins = {support::PinFields{1, 0, "1", "", 0, 1}, support::PinFields{2, 0, "7", "", 0, 1}};
    Bytes both;
    for (const auto& [unit, tip] : {std::pair<std::uint8_t, QPoint>{1, tipA}, {2, tipB}}) {
        part.currentUnit = unit;
        // The same offset from tip to body as in Probe, since the bodies and pin positions are
        // alike.
        part.posX = static_cast<std::uint16_t>(tip.x() + 10);
        part.posY = static_cast<std::uint16_t>(tip.y() - 10);
        both = Concat({both, support::BitmapRecord(part)});
    }
    return both;
}

struct NetCase {
    // Becomes part of the GoogleTest test name, so it must be unique among the cases and hold
    // nothing but letters, digits and underscores.
    const char* name;
    Bytes drawing;
    const char* nets; // "NAME: REF-PIN REF-PIN" per net, one per line
};

// GoogleTest finds this overload by argument lookup and prints the case's name in a failure;
// without it the struct would be shown as raw bytes.
void PrintTo(const NetCase& netCase, std::ostream* out) { *out << netCase.name; }

std::vector<NetCase> NetCases()
{
    // A net without a label takes the name of its first pin in natural order, so R9 comes before
    // R10, which a plain text sort would reverse. The two label cases sit on either side of the
    // limit: from y = 92 down to the wire at y = 100 is 8 pixels and names the net, from y = 91 it
    // is 9 and does not. In the case of units, U1's two records share one reference, so both pins
    // appear under U1.
    return {
        {"SharedPointJoins", Concat({Wire({100, 100}, {200, 100}), Probe("P1", {100, 100}), Probe("P2", {200, 100})}),
         "Net-(P1-1): P1-1 P2-1\n"},
        {"WireEndingOnAnotherWireMakesAT",
         Concat({Wire({100, 100}, {300, 100}), Wire({200, 100}, {200, 200}), Probe("P1", {100, 100}),
                 Probe("P2", {200, 200}), Probe("P3", {300, 100})}),
         "Net-(P1-1): P1-1 P2-1 P3-1\n"},
        {"CrossingWithoutJunctionKeepsTwoNets", Crossing(),
         "Net-(P1-1): P1-1 P3-1\n"
         "Net-(P2-1): P2-1 P4-1\n"},
        {"CrossingWithJunctionJoins", Concat({Crossing(), Dot({200, 100})}), "Net-(P1-1): P1-1 P2-1 P3-1 P4-1\n"},
        {"PinTipOnAWireJoinsIt", Concat({Wire({100, 100}, {300, 100}), Probe("P1", {100, 100}), Probe("P2", {200, 100})}),
         "Net-(P1-1): P1-1 P2-1\n"},
        {"LabelJustAboveAWireNamesItsNet",
         Concat({Wire({100, 100}, {300, 100}), Label({150, 92}, "GND"), Probe("P1", {100, 100}), Probe("P2", {300, 100})}),
         "GND: P1-1 P2-1\n"},
        {"LabelTooFarAboveNamesNothing",
         Concat({Wire({100, 100}, {300, 100}), Label({150, 91}, "GND"), Probe("P1", {100, 100}), Probe("P2", {300, 100})}),
         "Net-(P1-1): P1-1 P2-1\n"},
        {"LabelsOfOneNameJoinTheirWires",
         Concat({Wire({100, 100}, {300, 100}), Wire({100, 300}, {300, 300}), Label({150, 100}, "+5V"),
                 Label({150, 296}, "+5V"), Probe("P1", {100, 100}), Probe("P2", {300, 300})}),
         "+5V: P1-1 P2-1\n"},
        {"UnitsOfOneReferenceAreOnePart",
         Concat({Wire({100, 100}, {100, 300}), TwoUnits({100, 100}, {100, 300}), Probe("P1", {300, 300}),
                 Wire({300, 300}, {300, 500}), Probe("P2", {300, 500})}),
         "Net-(P1-1): P1-1 P2-1\n"
         "Net-(U1-1): U1-1 U1-7\n"},
        {"NetsAreOrderedNaturally",
         Concat({Wire({100, 100}, {200, 100}), Probe("R10", {100, 100}), Probe("R9", {200, 100}),
                 Wire({100, 300}, {200, 300}), Probe("R2", {100, 300}), Probe("R1", {200, 300})}),
         "Net-(R1-1): R1-1 R2-1\n"
         "Net-(R9-1): R9-1 R10-1\n"},
    };
}

// The nets of a JSON netlist in the form of NetCase::nets.
QByteArray NetsText(const QByteArray& json)
{
    QByteArray text;
    // Output that is not valid JSON turns into an empty document and so into empty text, which
    // matches no case, because each one expects at least one net.
    for (const QJsonValue& net : QJsonDocument::fromJson(json).object().value(QStringLiteral("nets")).toArray()) {
        text += net[QStringLiteral("name")].toString().toUtf8() + ':';
        for (const QJsonValue& node : net[QStringLiteral("nodes")].toArray())
            text += ' ' + node[QStringLiteral("reference")].toString().toUtf8() + '-' +
                    node[QStringLiteral("pin")].toString().toUtf8();
        text += '\n';
    }
    return text;
}

// S01Test brings the fixture and WithParamInterface brings GetParam, which lets a parameterised
// test share the base of the plain ones.
class NetRules : public S01Test, public ::testing::WithParamInterface<NetCase> {};

TEST_P(NetRules, JoinPinsAsTheDrawingShows)
{
    const QString drawing = SaveDrawing(QStringLiteral("sheet.s01"), GetParam().drawing);
    // Without -o the netlist goes to standard output, where NetsText picks it up.
    const Outcome outcome = Run({QStringLiteral("netlist"), drawing, QStringLiteral("--format"), QStringLiteral("json")});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    // The error output is added to the failure text because warnings about unreached pins or wire
    // ends often explain a wrong net.
    EXPECT_EQ(NetsText(outcome.out), QByteArray(GetParam().nets)) << outcome.err.toStdString();
}

// Names each instance after its case instead of its index, for example
// Netlist/NetRules.JoinPinsAsTheDrawingShows/SharedPointJoins, so a single rule can be run by
// filter.
INSTANTIATE_TEST_SUITE_P(Netlist, NetRules, ::testing::ValuesIn(NetCases()),
                         [](const auto& info) { return std::string(info.param.name); });

class Netlist : public S01Test {};

TEST_F(Netlist, KicadFormatListsPartsOnceAndNetsWithTheirPins)
{
    // The wire runs from one unit's pin tip to the other's, so no end is loose and no warning is
    // due. The label's anchor lies on the wire itself, at distance 0, and its quotes exercise the
    // escaping.
    const QString drawing = SaveDrawing(
        QStringLiteral("sheet.s01"), Concat({Wire({100, 100}, {100, 300}), TwoUnits({100, 100}, {100, 300}),
                                             Label({100, 200}, "A \"quoted\" net")}));
    const QString net = Path(QStringLiteral("sheet.net"));
    // No --format is given: the KiCad form is the default.
    const Outcome outcome = Run({QStringLiteral("netlist"), drawing, QStringLiteral("-o"), net});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
    // U1 is listed as one component although two records place it, and its net has a node for each
    // unit's pin. The source is the bare file name without its directory, which keeps this text
    // independent of the temporary path.
    EXPECT_EQ(ReadBack(net), "(export (version \"E\")\n"
                             "  (design\n"
                             "    (source \"sheet.s01\")\n"
                             "    (tool \"s01 netlist\"))\n"
                             "  (components\n"
                             "    (comp (ref \"U1\")\n"
                             "      (value \"74HC00\")\n"
                             "      (footprint \"SOIC14\")))\n"
                             "  (nets\n"
                             "    (net (code \"1\") (name \"A \\\"quoted\\\" net\")\n"
                             "      (node (ref \"U1\") (pin \"1\"))\n"
                             "      (node (ref \"U1\") (pin \"7\")))))\n");
}

TEST_F(Netlist, WarnsAboutUnreachedPinTipsAndLooseWireEndsButSucceeds)
{
    // Three situations in one sheet: P1's wire has a free right end, P2 stands alone, and the wire
    // at y = 500 reaches no pin but carries a label 4 pixels above it.
    const QString drawing = SaveDrawing(QStringLiteral("sheet.s01"),
                                        Concat({Wire({100, 100}, {300, 100}), Probe("P1", {100, 100}),
                                                Probe("P2", {400, 400}), Wire({100, 500}, {300, 500}),
                                                Label({100, 496}, "GND")}));
    const Outcome outcome = Run({QStringLiteral("netlist"), drawing, QStringLiteral("--format"), QStringLiteral("json")});
    EXPECT_EQ(outcome.exitCode, 0);
    // The comparison is exact, so it also states that the labelled wire's two free ends raise no
    // warning.
    EXPECT_EQ(outcome.err, "warning: pin P2-1 at (400, 400): no wire reaches its tip\n"
                           "warning: the wire end at (300, 100) reaches nothing\n");
    // A pin that nothing reaches still forms a net of its own, while GND, which has no pin, is not
    // listed.
    EXPECT_EQ(NetsText(outcome.out), "Net-(P1-1): P1-1\nNet-(P2-1): P2-1\n");
}

TEST_F(Netlist, HelpDocumentsTheRules)
{
    const Outcome outcome = Run({QStringLiteral("netlist"), QStringLiteral("--help")});
    EXPECT_EQ(outcome.exitCode, 0);
    // The help text may wrap inside a phrase; simplified() turns line breaks and runs of blanks
    // into single spaces, so the phrases match wherever the lines break.
    for (const char* rule : {"junction dot", "straight down from 0 to 8 pixels", "Net-(REF-PIN)", "same text are one net"})
        EXPECT_TRUE(outcome.out.simplified().contains(rule)) << rule;
}

} // namespace
