/*
 * Derives a drawing's nets from where its items touch. ConnectionsOf collects the components, and
 * Geometry then numbers the segments, junctions and pins and indexes the points where they end or
 * sit. UnionFind merges items that meet at those points, and equal labels merge wires that lie
 * apart. After the last join, the items are grouped by their root, and the groups yield the nodes,
 * the net names and the warnings. These steps share Geometry's item numbers, so the numbering and
 * the order of the steps must be kept.
 */
#include "Connectivity.h"
#include "NaturalOrder.h"
#include "core/ObjectList.h"
#include "records/Annotate.h"
#include "records/Bitmap.h"
#include "records/Junction.h"
#include "records/LineData.h"
#include "toolkit/Cp1252.h"
#include <QPoint>
#include <algorithm>
#include <map>
#include <numeric>
#include <optional>

namespace s01 {

namespace {

const std::string kUnnamedNetPrefix = "Net-(";

struct Segment {
    QPoint a, b;
};

struct PinItem {
    std::string reference, number;
    QPoint at;
};

// `segment` is an index into Geometry's segments and, as these are numbered first, also the item
// number.
struct Label {
    std::string name;
    std::size_t segment;
};

// Items are numbered segments first, then junctions, then pins.
class UnionFind {
public:
    explicit UnionFind(std::size_t size) : mParent(size) { std::iota(mParent.begin(), mParent.end(), 0); }
    std::size_t Root(std::size_t item)
    {
        // Each step hooks the item to its grandparent, which shortens later walks: with 3 under 2
        // under 1, item 3 ends up directly under 1.
        while (mParent[item] != item)
            item = mParent[item] = mParent[mParent[item]];
        return item;
    }
    // Joining two items of one group sets a root to itself and changes nothing. A join can replace
    // a root, so a root read earlier may be out of date.
    void Join(std::size_t a, std::size_t b) { mParent[Root(a)] = Root(b); }

private:
    std::vector<std::size_t> mParent;
};

bool LiesOn(QPoint p, const Segment& s)
{
    // Zero means that p is on the line through a and b; the range tests then keep it between them.
    // For (0, 0) to (10, 0), the point (5, 0) lies on it, (12, 0) gives zero but is out of range,
    // and (5, 1) gives 10. The products are taken in 64 bits because they can exceed an int.
    const qint64 cross = qint64(s.b.x() - s.a.x()) * (p.y() - s.a.y()) - qint64(s.b.y() - s.a.y()) * (p.x() - s.a.x());
    return cross == 0 && p.x() >= std::min(s.a.x(), s.b.x()) && p.x() <= std::max(s.a.x(), s.b.x()) &&
           p.y() >= std::min(s.a.y(), s.b.y()) && p.y() <= std::max(s.a.y(), s.b.y());
}

QString At(QPoint p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()); }

QString Text(const std::string& bytes) { return tk::FromCp1252(bytes); }

bool NodeLess(const NetNode& a, const NetNode& b)
{
    if (a.reference != b.reference)
        return NaturalLess(a.reference, b.reference);
    return NaturalLess(a.pin, b.pin);
}

// The drawing's items and the points where they can meet.
class Geometry {
public:
    Geometry(const core::ObjectList& objects, const std::vector<Component>& components, QStringList& warnings)
    {
        for (const auto& object : objects) {
            if (const auto* line = dynamic_cast<const records::LineData*>(object.get()))
                mSegments.push_back(Segment{QPoint(line->X1(), line->Y1()), QPoint(line->X2(), line->Y2())});
            else if (const auto* junction = dynamic_cast<const records::Junction*>(object.get()))
                mJunctions.emplace_back(junction->X(), junction->Y());
        }
        for (const Component& component : components) {
            for (const records::Bitmap* unit : component.units) {
                for (const records::PinTip& tip : unit->PinTips()) {
                    if (tip.number.empty()) {
                        warnings << QStringLiteral("a pin of %1 at %2 has no number and is left out")
                                        .arg(SymbolPlace(*unit), At(tip.at));
                        continue;
                    }
                    mPins.push_back(PinItem{component.reference, tip.number, tip.at});
                }
            }
        }
        // The three lists must be full before the points are indexed, since JunctionItem and
        // PinItemIndex add the sizes of the lists before theirs. With 3 segments and 2 junctions,
        // junction 1 is item 4 and pin 0 is item 5.
        for (std::size_t s = 0; s < mSegments.size(); ++s) {
            mPoints[Key(mSegments[s].a)].push_back(s);
            mPoints[Key(mSegments[s].b)].push_back(s);
        }
        for (std::size_t j = 0; j < mJunctions.size(); ++j)
            mPoints[Key(mJunctions[j])].push_back(JunctionItem(j));
        for (std::size_t p = 0; p < mPins.size(); ++p)
            mPoints[Key(mPins[p].at)].push_back(PinItemIndex(p));
    }

    std::size_t ItemCount() const { return mSegments.size() + mJunctions.size() + mPins.size(); }
    std::size_t JunctionItem(std::size_t j) const { return mSegments.size() + j; }
    std::size_t PinItemIndex(std::size_t p) const { return mSegments.size() + mJunctions.size() + p; }
    const std::vector<Segment>& Segments() const { return mSegments; }
    const std::vector<PinItem>& Pins() const { return mPins; }

    // Items at each point, and segments through it.
    void JoinAtPoints(UnionFind& joined) const
    {
        // Wires (0, 5) to (10, 5) and (5, 0) to (5, 10) cross at (5, 5) but stay apart, as nothing
        // ends or sits there. A junction at (5, 5) puts that point in the index, and LiesOn then
        // joins both. A wire that ends on the middle of another needs no junction.
        for (const auto& [key, items] : mPoints) {
            for (std::size_t item : items)
                joined.Join(item, items.front());
            for (std::size_t s = 0; s < mSegments.size(); ++s)
                if (LiesOn(Point(key), mSegments[s]))
                    joined.Join(s, items.front());
        }
    }

    // True when a point of segment `s` meets another item.
    bool Meets(std::size_t s, QPoint p) const
    {
        // `p` must be an end of segment `s`: its entry then exists, where at() would otherwise
        // throw, and holds `s` itself, so a second item is needed for a meeting.
        if (mPoints.at(Key(p)).size() > 1)
            return true;
        for (std::size_t other = 0; other < mSegments.size(); ++other)
            if (other != s && LiesOn(p, mSegments[other]))
                return true;
        return false;
    }

    // The segment an annotation anchored at `anchor` names, if any.
    std::optional<std::size_t> LabelledSegment(QPoint anchor) const
    {
        // Distance counts before file order: the anchor's own row is tried first, then rows of
        // growing y, and within a row the first segment in the list wins.
        for (int down = 0; down <= kLabelReach; ++down)
            for (std::size_t s = 0; s < mSegments.size(); ++s)
                if (LiesOn(anchor + QPoint(0, down), mSegments[s]))
                    return s;
        return std::nullopt;
    }

private:
    using PointKey = std::pair<int, int>;
    // A pair stands in for QPoint as the map key because QPoint has no ordering.
    static PointKey Key(QPoint p) { return {p.x(), p.y()}; }
    static QPoint Point(const PointKey& key) { return QPoint(key.first, key.second); }

    std::vector<Segment> mSegments;
    std::vector<QPoint> mJunctions;
    std::vector<PinItem> mPins;
    std::map<PointKey, std::vector<std::size_t>> mPoints;
};

std::vector<Label> FindLabels(const core::ObjectList& objects, const Geometry& geometry)
{
    std::vector<Label> labels;
    for (const auto& object : objects) {
        const auto* note = dynamic_cast<const records::Annotate*>(object.get());
        // Empty notes, and notes that reach no segment, give neither a label nor a warning.
        if (note == nullptr || note->Text().IsEmpty())
            continue;
        if (const auto segment = geometry.LabelledSegment(QPoint(note->X(), note->Y())))
            labels.push_back(Label{note->Text().ToText(), *segment});
    }
    return labels;
}

// What one group of joined items holds.
struct Group {
    std::vector<std::string> names; // distinct, in file order of their labels
    std::vector<NetNode> nodes;
    std::size_t items = 0;
};

} // namespace

Netlist ConnectionsOf(const core::ObjectList& objects, QStringList& warnings)
{
    Netlist netlist;
    std::vector<const records::Bitmap*> symbols;
    for (const auto& object : objects)
        if (object->IsKind("Bitmap"))
            symbols.push_back(static_cast<const records::Bitmap*>(object.get()));
    // Geometry reads its pins from these units, so they are collected first. The units point into
    // `objects`, which must outlive them.
    netlist.components = CollectComponents(symbols, warnings);

    const Geometry geometry(objects, netlist.components, warnings);
    UnionFind joined(geometry.ItemCount());
    geometry.JoinAtPoints(joined);
    const std::vector<Label> labels = FindLabels(objects, geometry);
    // Equal names join wires that do not touch: with VCC on segments 0 and 7, the map keeps 0, and
    // 7 is joined to it.
    std::map<std::string, std::size_t> segmentOfName;
    for (const Label& label : labels) {
        const auto [first, isNew] = segmentOfName.emplace(label.name, label.segment);
        if (!isNew)
            joined.Join(label.segment, first->second);
    }

    // No join follows, so the roots are final and can serve as keys. Every item is counted here,
    // so the lookups below find an existing group.
    std::map<std::size_t, Group> groups;
    for (std::size_t item = 0; item < geometry.ItemCount(); ++item)
        ++groups[joined.Root(item)].items;
    for (const Label& label : labels) {
        std::vector<std::string>& names = groups[joined.Root(label.segment)].names;
        if (std::find(names.begin(), names.end(), label.name) == names.end())
            names.push_back(label.name);
    }
    const std::vector<PinItem>& pins = geometry.Pins();
    for (std::size_t p = 0; p < pins.size(); ++p) {
        Group& group = groups[joined.Root(geometry.PinItemIndex(p))];
        const NetNode node{pins[p].reference, pins[p].number};
        // Units of one part can carry the same pin number; within a group they become one node.
        if (std::find(group.nodes.begin(), group.nodes.end(), node) == group.nodes.end())
            group.nodes.push_back(node);
        // A count of 1 is the pin alone. Its group still becomes a net, of one node.
        if (group.items == 1) {
            warnings << QStringLiteral("pin %1-%2 at %3: no wire reaches its tip")
                            .arg(Text(node.reference), Text(node.pin), At(pins[p].at));
        }
    }
    const std::vector<Segment>& segments = geometry.Segments();
    for (std::size_t s = 0; s < segments.size(); ++s) {
        if (!groups[joined.Root(s)].names.empty())
            continue;
        for (const QPoint end : {segments[s].a, segments[s].b})
            if (!geometry.Meets(s, end))
                warnings << QStringLiteral("the wire end at %1 reaches nothing").arg(At(end));
    }

    for (auto& [root, group] : groups) {
        // Wires and junctions that reach no pin make no net.
        if (group.nodes.empty())
            continue;
        // Sorted before naming, since a net without a label is called after its first node: R10-1
        // and R2-2 give Net-(R2-2).
        std::sort(group.nodes.begin(), group.nodes.end(), NodeLess);
        // A braced list is evaluated from left to right, so the name is read before the nodes are
        // moved out; `group.nodes` must not be used afterwards.
        Net net{group.names.empty() ? kUnnamedNetPrefix + group.nodes.front().reference + '-' +
                                          group.nodes.front().pin + ')'
                                    : group.names.front(),
                std::move(group.nodes)};
        if (group.names.size() > 1) {
            QStringList names;
            for (const std::string& name : group.names)
                names << QLatin1Char('\'') + Text(name) + QLatin1Char('\'');
            warnings << QStringLiteral("one net is labelled %1; it is named '%2'")
                            .arg(names.join(QStringLiteral(" and ")), Text(net.name));
        }
        netlist.nets.push_back(std::move(net));
    }
    std::sort(netlist.nets.begin(), netlist.nets.end(),
              [](const Net& a, const Net& b) { return NaturalLess(a.name, b.name); });
    return netlist;
}

} // namespace s01
