/*
 * Builds the tables that say how each listed record type is read. Fixed-size types get a run
 * reader that cuts a block of records into equal pieces, while the header and the variable-size
 * types are read one at a time from a cursor. SplitReaders starts from the standard table and
 * swaps out whatever would make objects, except for the header.
 */
#include "Readers.h"
#include "Annotate.h"
#include "Bitmap.h"
#include "DocBox.h"
#include "Header.h"
#include "Junction.h"
#include "LineData.h"
#include "Mod0x60.h"

namespace records {
namespace {

using core::SplitFile;

template <class Record>
core::NorvexObject* Read(core::ByteCursor& cursor, core::ObjectList& objects)
{
    return &objects.Emplace<Record>(cursor);
}

// The length must be a whole multiple of the record size, or the last subspan would reach past the
// end; an empty run adds nothing.
template <class Record>
void ReadRun(std::span<const std::uint8_t> records, core::ObjectList& objects)
{
    for (std::size_t at = 0; at < records.size(); at += Record::kRecordSize) {
        core::ByteCursor cursor(records.subspan(at, Record::kRecordSize));
        objects.Emplace<Record>(cursor);
    }
}

// The handler of a type whose records are all one size.
template <class Record>
core::RecordHandler FixedSize(std::vector<core::SplitFile> splitFiles)
{
    return {{}, std::move(splitFiles), {}, Record::kRecordSize, ReadRun<Record>};
}

// The cursor must still move past the record, or the next one would be read from the wrong place;
// null says that no object was made.
template <void (*skip)(core::ByteCursor&)>
core::NorvexObject* SkipVariable(core::ByteCursor& cursor, core::ObjectList&)
{
    skip(cursor);
    return nullptr;
}

int HeaderPageIndex(const core::NorvexObject& object) { return static_cast<const Header&>(object).PageIndex(); }

} // namespace

core::ReaderTable StandardReaders(PageState& page)
{
    // The lambda holds page by reference, so page must outlive every copy of the table.
    const auto readViewerHeader = [&page](core::ByteCursor& cursor, core::ObjectList& objects) -> core::NorvexObject* {
        Header& header = objects.Emplace<Header>(cursor, &page);
        page.background = kWindowColour;
        return &header;
    };
    namespace type = core::RecordType;
    const std::vector<SplitFile> everySplitFile(core::kSplitFileOrder.begin(), core::kSplitFileOrder.end());
    return {
        {type::Header, {readViewerHeader, everySplitFile, HeaderPageIndex}},
        {type::LineData, FixedSize<LineData>({SplitFile::Line})},
        {type::Junction, FixedSize<Junction>({SplitFile::Junction})},
        {type::Annotate, FixedSize<Annotate>({SplitFile::Annotate})},
        {type::DocBox, {Read<DocBox>, {SplitFile::DocBox}, {}}},
        {type::Mod0x60, FixedSize<Mod0x60>({})},
        {type::Bitmap, {Read<Bitmap>, {SplitFile::Bitmap}, {}}},
    };
}

core::ReaderTable SplitReaders(PageState& page)
{
    namespace type = core::RecordType;
    core::ReaderTable readers = StandardReaders(page);
    for (auto& entry : readers)
        entry.second.readRun = nullptr; // runs of fixed-size records are walked past
    // These types give no record size in the table, so their own SkipRecord has to find the end.
    readers.at(type::DocBox).read = SkipVariable<DocBox::SkipRecord>;
    readers.at(type::Bitmap).read = SkipVariable<Bitmap::SkipRecord>;
    return readers;
}

std::unique_ptr<core::NorvexObject> ReadStandaloneHeader(core::ByteCursor& cursor)
{
    return std::make_unique<Header>(cursor, nullptr);
}

} // namespace records
