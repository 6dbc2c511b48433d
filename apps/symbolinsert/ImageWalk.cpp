#include "ImageWalk.h"
#include "core/ByteCursor.h"
#include "core/RecordTypes.h"
#include "records/Annotate.h"
#include "records/Bitmap.h"
#include "records/DocBox.h"
#include "records/Readers.h"

namespace symbolinsert {
namespace {

// Reads the record at the cursor: the object of a Header or Bitmap, nothing for the records
// that are only passed over. Throws core::TruncatedRecord when the record is cut short.
std::unique_ptr<core::NorvexObject> ReadRecord(core::ByteCursor& cursor)
{
    switch (cursor.Peek()) {
    case core::RecordType::Header:
        return records::ReadStandaloneHeader(cursor);
    case core::RecordType::Bitmap:
        return std::make_unique<records::Bitmap>(cursor);
    case core::RecordType::Annotate:
        cursor.Skip(records::Annotate::kRecordSize);
        return nullptr;
    case core::RecordType::DocBox:
    {
        // The doc box reader moves past the head and the text blocks that the head announces.
        [[maybe_unused]] const records::DocBox passedOver(cursor);
        return nullptr;
    }
    default:
        cursor.Skip(core::kBlockSize);
        return nullptr;
    }
}

} // namespace

std::optional<CutShortRecord> WalkImage(std::span<const std::uint8_t> image, core::ObjectList& objects)
{
    core::ByteCursor cursor(image);
    while (!cursor.AtEnd()) {
        const std::size_t start = cursor.Offset();
        try {
            if (auto object = ReadRecord(cursor))
                objects.Append(std::move(object));
        } catch (const core::TruncatedRecord&) {
            return CutShortRecord{start, image[start]};
        }
    }
    return std::nullopt;
}

} // namespace symbolinsert
