/*
 * Feeds byte images, joined from built records, to WalkImage and checks the objects it appends to
 * the list and the cut-short report it returns. Bitmap records and headers become objects, while
 * the other record kinds are passed over by their length. One table holds whole records to pass
 * over, the other holds incomplete last records that must stop the walk. Both tables drive
 * parameterized tests, and the first is also used to build one long drawing.
 */
#include "Fixtures.h"
#include "apps/symbolinsert/ImageWalk.h"
#include "records/Bitmap.h"
#include <gtest/gtest.h>

using support::Bytes;
using support::Concat;
using fixtures::FirstBytes;
using symbolinsert::WalkImage;

namespace {

// The designations of the Bitmap objects, in list order.
std::vector<std::string> Designations(const core::ObjectList& objects)
{
    std::vector<std::string> names;
    for (const auto& object : objects) {
        // The kind check makes the downcast below valid, since the list also holds header objects,
        // which are not Bitmaps.
        if (object->IsKind("Bitmap"))
            names.push_back(static_cast<const records::Bitmap&>(*object).DesignationText());
    }
    return names;
}

struct PassedOverCase {
    // Becomes the suffix of the test's name, so it must be unique in its table and made of
    // characters that GoogleTest accepts there.
    const char* name;
    Bytes record;
};

// A record of each kind that the walk passes over; the doc box text and the annotation's second
// block begin with 'p' (0x70, the Bitmap type code), so a wrong length would start a Bitmap there.
const std::vector<PassedOverCase> kPassedOver = {
    {"LineData", support::LineRecord(10, 20, 300, 20, 1)},
    {"Junction", support::JunctionRecord(300, 20)},
    {"Annotate", support::AnnotateRecord(50, 60, 2, "Supply and", std::nullopt, 0x70)},
    {"DocBox", support::DocBoxRecord(500, 400, 700, 500, std::string(40, 'p'))},
    {"DocBoxEmpty", support::DocBoxRecord(500, 400, 700, 500, "")},
    {"Mod0x60", support::Mod0x60Record(40, 40, 3)},
    {"Unsupported0x40", support::Record0x40()},
    {"UnknownType", [] {
         // Sixteen zero bytes whose first byte, the type code, is then set to 0x90.
         Bytes unknown(16, 0);
         unknown[0] = 0x90;
         return unknown;
     }()},
};

void PrintTo(const PassedOverCase& c, std::ostream* os) { *os << c.name; }

class PassedOverTest : public ::testing::TestWithParam<PassedOverCase> {};

TEST_P(PassedOverTest, BitmapsOnBothSidesAreRead)
{
    // The second symbol is found only if the walk steps over the record between by exactly its
    // length.
    const Bytes image = Concat({fixtures::Symbol("U1", 100, 100), GetParam().record, fixtures::Symbol("U2", 300, 200)});
    core::ObjectList objects;
    EXPECT_FALSE(WalkImage(image, objects).has_value());
    EXPECT_EQ(Designations(objects), (std::vector<std::string>{"U1", "U2"}));
    // Stops the test here on a wrong count, so that objects[1] below exists.
    ASSERT_EQ(objects.Count(), 2u);
    core::Rect second;
    objects[1].Extent(second);
    // The position plus the 31 x 21 picture: 300 + 31 = 331 and 200 + 21 = 221.
    EXPECT_EQ(second, (core::Rect{300, 200, 331, 221}));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PassedOverTest, ::testing::ValuesIn(kPassedOver),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ImageWalkTest, DrawingWithEveryKindBetweenItsBitmapsYieldsEveryBitmapAndHeaderInOrder)
{
    Bytes image = support::HeaderRecord(0);
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < kPassedOver.size(); ++i) {
        const std::string name = "U" + std::to_string(i + 1);
        // Puts a symbol before each record, so a wrong step over record i loses or garbles the
        // name of symbol i + 2.
        image = Concat({image, fixtures::Symbol(name, 100, 100), kPassedOver[i].record});
        expected.push_back(name);
    }
    core::ObjectList objects;
    EXPECT_FALSE(WalkImage(image, objects).has_value());
    EXPECT_EQ(Designations(objects), expected);
    // One more than the symbols, for the header that stands first in the list.
    ASSERT_EQ(objects.Count(), expected.size() + 1);
    EXPECT_FALSE(objects[0].IsKind("Bitmap"));
}

TEST(ImageWalkTest, HeaderOutlinesThePageOfItsOwnPageCode)
{
    // Two headers in one image show that each object keeps the page size of its own record and not
    // that of the last one read.
    const Bytes image = Concat({support::HeaderRecord(0), support::HeaderRecord(5)});
    core::ObjectList objects;
    WalkImage(image, objects);
    ASSERT_EQ(objects.Count(), 2u);
    core::Rect first, second;
    EXPECT_TRUE(objects[0].Extent(first));
    EXPECT_TRUE(objects[1].Extent(second));
    EXPECT_EQ(first, (core::Rect{0, 0, 1110, 720}));
    EXPECT_EQ(second, (core::Rect{0, 0, 800, 600}));
}

struct CutShortCase {
    const char* name;
    Bytes tail;
    // The type code that the walk must report for the incomplete record.
    std::uint8_t type;
};

// The tails are cut with FirstBytes, except the DocBox built with a 3 as its last argument, which
// is passed on uncut.
const std::vector<CutShortCase> kCutShort = {
    {"HeaderHalf", FirstBytes(support::HeaderRecord(0), 8), 0x00},
    {"LineDataOneByte", FirstBytes(support::LineRecord(1, 2, 3, 4, 1), 1), 0x10},
    {"AnnotateFirstBlockOnly", FirstBytes(support::AnnotateRecord(5, 5, 0, "Text"), 16), 0x30},
    {"DocBoxAnnouncingMoreBlocks", support::DocBoxRecord(0, 0, 10, 10, "one block", 3), 0x50},
    {"DocBoxHeadCut", FirstBytes(support::DocBoxRecord(0, 0, 10, 10, "x"), 10), 0x50},
    {"BitmapFixedPartCut", FirstBytes(fixtures::Symbol("U9", 1, 1), 40), 0x70},
    {"BitmapPictureCut", FirstBytes(fixtures::Symbol("U9", 1, 1), 100), 0x70},
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const CutShortCase& c, std::ostream* os) { *os << c.name; }

class CutShortTest : public ::testing::TestWithParam<CutShortCase> {};

TEST_P(CutShortTest, WalkStopsBeforeTheRecordAndKeepsWhatCameBefore)
{
    const Bytes first = fixtures::Symbol("U1", 100, 100);
    const Bytes image = Concat({first, GetParam().tail});
    core::ObjectList objects;
    const auto cutShort = WalkImage(image, objects);
    // An ASSERT, because the lines below dereference the optional.
    ASSERT_TRUE(cutShort.has_value());
    // The offset is where the incomplete record starts, not where the bytes ran out, so everything
    // before it is whole records.
    EXPECT_EQ(cutShort->offset, first.size());
    EXPECT_EQ(cutShort->type, GetParam().type);
    EXPECT_EQ(Designations(objects), std::vector<std::string>{"U1"});
    EXPECT_EQ(objects.Count(), 1u);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, CutShortTest, ::testing::ValuesIn(kCutShort),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ImageWalkTest, EmptyImageGivesNoObjects)
{
    core::ObjectList objects;
    EXPECT_FALSE(WalkImage({}, objects).has_value());
    EXPECT_TRUE(objects.Empty());
}

} // namespace
