/*
 * Runs the same four checks on each record reader. A table pairs a complete record with a function
 * that builds the object from a cursor, and the parameterized suite takes the rows one at a time.
 * The checks cover how far the cursor moves, a record that ends early, the answers for extent and
 * kind, and drawing once the source bytes are gone. A new row gets all four without further code.
 */
#include "CanvasProbe.h"
#include "FakeSettings.h"
#include "records/Annotate.h"
#include "records/DocBox.h"
#include "records/Junction.h"
#include "records/LineData.h"
#include "records/Mod0x60.h"
#include <gtest/gtest.h>
#include <functional>

namespace {

using Reader = std::function<std::unique_ptr<core::NorvexObject>(core::ByteCursor&)>;

template <class T>
Reader ReaderOf()
{
    return [](core::ByteCursor& cursor) { return std::make_unique<T>(cursor); };
}

struct RecordCase {
    const char* name;
    support::Bytes record;
    Reader read;
};

void PrintTo(const RecordCase& c, std::ostream* os) { *os << "record " << c.name; }

const std::vector<RecordCase>& Records()
{
    static const std::vector<RecordCase> cases = {
        {"LineData", support::LineRecord(10, 20, 30, 40, 3), ReaderOf<records::LineData>()},
        {"Junction", support::JunctionRecord(50, 60), ReaderOf<records::Junction>()},
        {"Mod0x60", support::Mod0x60Record(70, 80, 5), ReaderOf<records::Mod0x60>()},
        {"Annotate", support::AnnotateRecord(90, 100, 2, "ABCDEFGHIJ"), ReaderOf<records::Annotate>()},
        {"DocBox", support::DocBoxRecord(5, 6, 7, 8, std::string(40, 'x')), ReaderOf<records::DocBox>()},
    };
    return cases;
}

class RecordReader : public testing::TestWithParam<RecordCase> {};

TEST_P(RecordReader, StopsRightAfterItsRecordEvenWhenMoreFollows)
{
    const RecordCase& c = GetParam();
    // With two copies back to back, a reader that takes one byte too many or too few misses the
    // boundary at c.record.size(), and the second read would start in the wrong place.
    const support::Bytes twice = support::Concat({c.record, c.record});
    core::ByteCursor cursor(twice);
    c.read(cursor);
    EXPECT_EQ(cursor.Offset(), c.record.size());
    c.read(cursor);
    EXPECT_TRUE(cursor.AtEnd());
}

TEST_P(RecordReader, RecordCutShortThrowsInsteadOfReadingPastTheBuffer)
{
    const RecordCase& c = GetParam();
    // Dropping a single byte is the smallest cut, so the length check must hold up to the last
    // byte of the record.
    const support::Bytes cut(c.record.begin(), c.record.end() - 1);
    core::ByteCursor cursor(cut);
    EXPECT_THROW(c.read(cursor), core::TruncatedRecord);
}

TEST_P(RecordReader, KeepsTheBaseExtentAndKind)
{
    const RecordCase& c = GetParam();
    core::ByteCursor cursor(c.record);
    const auto object = c.read(cursor);

    // Starts out non-empty, so the comparison with an empty Rect proves that Extent clears it even
    // while returning false.
    core::Rect rect{1, 2, 3, 4};
    EXPECT_FALSE(object->Extent(rect));
    EXPECT_EQ(rect, core::Rect{});
    EXPECT_FALSE(object->IsKind("Bitmap"));
    EXPECT_FALSE(object->IsKind(c.name));
}

// The object copies its record: the buffer may go away after reading.
TEST_P(RecordReader, KeepsNoReferenceIntoTheBuffer)
{
    fakes::LineData lineData;
    fakes::Junction junction;
    fakes::DocBox docBox;
    fakes::Annotate annotate;
    fakes::Installed<records::LineDataQuery> a(records::frmLineData, lineData);
    fakes::Installed<records::JunctionQuery> b(records::frmJunction, junction);
    fakes::Installed<records::DocBoxQuery> d(records::frmDocBox, docBox);
    fakes::Installed<records::AnnotateQuery> e(records::frmAnnotate, annotate);
    const RecordCase& c = GetParam();

    auto buffer = std::make_unique<support::Bytes>(c.record);
    core::ByteCursor cursor(*buffer);
    const auto object = c.read(cursor);
    tk::Canvas before(probe::kCanvasWidth, probe::kCanvasHeight);
    object->Draw(before);

    // Freed memory may still hold the old bytes, so they are overwritten first; a pointer kept
    // into the buffer would otherwise still draw the right picture.
    std::fill(buffer->begin(), buffer->end(), std::uint8_t{0xEE});
    buffer.reset();
    tk::Canvas after(probe::kCanvasWidth, probe::kCanvasHeight);
    object->Draw(after);
    // Two blank canvases would also match, so the second drawing must have left ink.
    EXPECT_FALSE(probe::InkBox(after).isNull());
    EXPECT_TRUE(probe::SameImage(before, after));
}

INSTANTIATE_TEST_SUITE_P(AllRecords, RecordReader, testing::ValuesIn(Records()),
                         [](const testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

} // namespace
