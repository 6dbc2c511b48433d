#include "FuzzTargets.h"
#include "SmallCanvas.h"
#include "apps/recorddump/PreviewPainter.h"
#include "apps/recorddump/RecordWalk.h"
#include "toolkit/StringList.h"

namespace fuzz {

namespace {
constexpr std::size_t kHeadItems = 15; // the items of a Bitmap head's line
// Every head after the first adds the item that names the head before it.
constexpr std::size_t kLaterHeadItems = kHeadItems + 1;
} // namespace

void WalkRecordDump(Input input)
{
    const recorddump::Listing listing = recorddump::WalkDrawing(input);
    Check(!listing.csvLines.empty(), "the listing has no header line");
    for (std::size_t i = 1; i < listing.csvLines.size(); ++i)
        Check(tk::SplitCommaText(listing.csvLines[i]).size() == (i == 1 ? kHeadItems : kLaterHeadItems),
              "a CSV line does not read back as its items");
    recorddump::CsvBytes(listing);
    recorddump::RenderPreview(listing.figures, QSize(kSmallCanvasWidth, kSmallCanvasHeight));
}

} // namespace fuzz
