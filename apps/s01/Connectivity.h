#pragma once
#include "Components.h"
#include <QStringList>
#include <string>
#include <vector>

namespace core { class ObjectList; }

namespace s01 {

// One pin on a net: the part's reference and the pin's number (Windows-1252 bytes).
struct NetNode {
    std::string reference, pin;
    bool operator==(const NetNode&) const = default;
};

// The pins that the drawing's wires join, under the net's name.
struct Net {
    std::string name;
    std::vector<NetNode> nodes; // natural order of reference, then pin
};

// The parts and nets of a drawing, found from its geometry alone.
struct Netlist {
    std::vector<Component> components; // natural order of references
    std::vector<Net> nets;             // natural order of names; only nets with a pin
};

// Pixels below a label's anchor within which a line segment takes the label's name.
constexpr int kLabelReach = 8;

// Joins the drawing's items by their points:
// - the points are the ends of line segments, the tips of the drawn pins of each symbol's
//   shown unit (the last pixel of the pin line) and the centres of junction dots;
// - items that share a point join; a point that lies on a line segment joins that segment (a T,
//   or a pin tip on a wire); two segments that merely cross join only where a junction dot sits;
// - an annotation names the segment found straight below its anchor, nearest first, from 0 to
//   kLabelReach pixels down (the first in file order when several lie at that distance); every
//   segment so named joins the others of the same name, and a net takes its label's name;
// - a net without a label is named "Net-(REF-PIN)" after its first pin; pins are named by their
//   numbers, and the units of one reference form one part.
// Adds a warning for a pin tip that no other item reaches, a segment end that meets nothing on a
// net without a label, a net with labels of two names, and a drawn pin without a number.
Netlist ConnectionsOf(const core::ObjectList& objects, QStringList& warnings);

} // namespace s01
