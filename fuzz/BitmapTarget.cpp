#include "FuzzTargets.h"
#include "PlainSettings.h"
#include "SmallCanvas.h"
#include "records/Bitmap.h"
#include "bmpdebug/SymbolReport.h"
#include "toolkit/StringList.h"

namespace fuzz {

namespace {
// The library text of a larger body takes the same path, only row by row for longer: leaving
// it out keeps the fuzzer fast.
constexpr int kLargestListedBody = 201;
} // namespace

void ReadBitmap(Input input)
{
    const PlainSettingsInstalled settings;
    core::ByteCursor cursor(input);
    std::unique_ptr<records::Bitmap> symbol;
    try {
        symbol = std::make_unique<records::Bitmap>(cursor);
    } catch (const core::TruncatedRecord&) {
        return;
    }

    core::Rect extent;
    Check(symbol->Extent(extent), "a symbol has no extent");
    std::vector<std::string> pins;
    symbol->ListPins(pins);

    // The inspector's CSV line reads back as its items, whatever the texts hold.
    std::vector<std::string> items = bmpdebug::SymbolItems(*symbol);
    items.emplace_back(bmpdebug::kOkEnding);
    Check(tk::SplitCommaText(bmpdebug::SymbolLine(*symbol, bmpdebug::kOkEnding)) == items,
          "the inspector's CSV line does not read back as its items");
    const core::Rect body = bmpdebug::SymbolBox(*symbol);
    if (body.Width() <= kLargestListedBody && body.Height() <= kLargestListedBody)
        bmpdebug::LibraryText(*symbol);

    tk::Canvas canvas = SmallCanvas();
    symbol->Draw(canvas);
}

} // namespace fuzz
