#pragma once
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

// The fuzz targets of the suite: one function per reader of outside bytes, run by libFuzzer in
// the fuzz build and over the kept inputs by the reliability tests.
namespace fuzz {

using Input = std::span<const std::uint8_t>;

// A promise of the code under test that an input broke (besides crashes, which the sanitizers
// catch). Uncaught under libFuzzer, so that the input is kept as a crash.
class PropertyViolation : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Throws PropertyViolation naming `what` when `holds` is false.
inline void Check(bool holds, const std::string& what)
{
    if (!holds)
        throw PropertyViolation(what);
}

// The drawing loader over the standard reader table, splitting into a scratch directory, then
// drawing every object on a small canvas.
void LoadDrawing(Input input);
// One Bitmap record: reading with its symbol image, Extent, ListPins, its texts, the
// inspector's CSV line and library text, and Draw on a small canvas.
void ReadBitmap(Input input);
// recorddump's block walk, its CSV bytes and its preview.
void WalkRecordDump(Input input);
// The symbol inserter's walk of a drawing image, with the hover texts of every symbol.
void WalkSymbolImage(Input input);
// The settings file: every read, then a write back that must keep the sections it does not touch.
void ReadSettingsFile(Input input);
// Comma text: reading any text, and writing then reading a list gives the list back.
void SplitCommaText(Input input);
// The text extraction of the Annotate and DocBox readers.
void ExtractRecordTexts(Input input);
// A picture file: loading it, packing it, its library entry, and a symbol built from it whose
// record reads back as the same symbol.
void BuildFromPicture(Input input);

// A target by name, as the fuzz build and the tests call it.
struct Target {
    std::string_view name;
    void (*run)(Input);
};

// Every target, in a fixed order.
std::span<const Target> Targets();
// The target called `name`; throws std::invalid_argument when there is none.
const Target& TargetNamed(std::string_view name);

} // namespace fuzz
