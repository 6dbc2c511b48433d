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

// Walks past a record of `size` bytes; the split keeps no object of it.
template <std::size_t size>
core::NorvexObject* SkipFixed(core::ByteCursor& cursor, core::ObjectList&)
{
    cursor.Skip(size);
    return nullptr;
}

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
    const auto readViewerHeader = [&page](core::ByteCursor& cursor, core::ObjectList& objects) -> core::NorvexObject* {
        Header& header = objects.Emplace<Header>(cursor, &page);
        page.background = kWindowColour;
        return &header;
    };
    namespace type = core::RecordType;
    const std::vector<SplitFile> everySplitFile(core::kSplitFileOrder.begin(), core::kSplitFileOrder.end());
    return {
        {type::Header, {readViewerHeader, everySplitFile, HeaderPageIndex}},
        {type::LineData, {Read<LineData>, {SplitFile::Line}, {}}},
        {type::Junction, {Read<Junction>, {SplitFile::Junction}, {}}},
        {type::Annotate, {Read<Annotate>, {SplitFile::Annotate}, {}}},
        {type::DocBox, {Read<DocBox>, {SplitFile::DocBox}, {}}},
        {type::Mod0x60, {Read<Mod0x60>, {}, {}}},
        {type::Bitmap, {Read<Bitmap>, {SplitFile::Bitmap}, {}}},
    };
}

core::ReaderTable SplitReaders(PageState& page)
{
    namespace type = core::RecordType;
    core::ReaderTable readers = StandardReaders(page);
    readers.at(type::LineData).read = SkipFixed<LineData::kRecordSize>;
    readers.at(type::Junction).read = SkipFixed<Junction::kRecordSize>;
    readers.at(type::Annotate).read = SkipFixed<Annotate::kRecordSize>;
    readers.at(type::DocBox).read = SkipVariable<DocBox::SkipRecord>;
    readers.at(type::Mod0x60).read = SkipFixed<Mod0x60::kRecordSize>;
    readers.at(type::Bitmap).read = SkipVariable<Bitmap::SkipRecord>;
    return readers;
}

std::unique_ptr<core::NorvexObject> ReadStandaloneHeader(core::ByteCursor& cursor)
{
    return std::make_unique<Header>(cursor, nullptr);
}

} // namespace records
