#pragma once
#include "core/ByteCursor.h"
#include "core/NorvexObject.h"
#include "records/BitmapLayout.h"
#include "records/BitmapPin.h"
#include "records/SymbolGeometry.h"
#include "records/SymbolPainter.h"
#include "toolkit/Font.h"
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace records {

// Where a drawn pin ends on the page (the last pixel of its line), with its pin number.
struct PinTip {
    std::string number; // Windows-1252 bytes
    QPoint at;
};

// A bitmap symbol (record 0x70): one unit of a part with its picture, pins, texts, position
// and orientation, decoded into its symbol image the first time the image is asked for.
//
// Records that break the format's limits are read by clamping each field into its range: a
// CurrentUnit of 0 or above UnitCount shows the nearest unit (a record without descriptors
// shows a 1 x 1 body without picture), picture bytes beyond the picture area are background,
// over-long texts are cut to their field, a side above 3 is Top and a type code above 6 is
// "Passive". The reader never reads outside its record.
class Bitmap final : public core::NorvexObject {
public:
    // Reads one record at the cursor and moves the cursor past it; throws
    // core::TruncatedRecord when the buffer ends inside the record.
    explicit Bitmap(core::ByteCursor& cursor);
    // Moves the cursor past one record as the constructor would, making no symbol image.
    static void SkipRecord(core::ByteCursor& cursor);

    // A one-unit symbol without pins at (100, 100) made from a picture file (BMP or any
    // format Qt reads). Null when no file exists at `path`; throws tk::PictureError when the
    // file is no picture or is larger than a body can be, tk::FileError when it cannot be read.
    static std::unique_ptr<Bitmap> BuildFromPicture(const QString& path);
    // Appends the record bytes of a built symbol to `stream`. Only symbols made by
    // BuildFromPicture keep their record; for others this throws std::logic_error.
    void WriteTo(std::vector<std::uint8_t>& stream) const;

    void Draw(tk::Painter& canvas) override;
    // Draws with an image built for this draw alone when none is kept, and keeps the picture
    // area instead: a one-time render never holds every symbol's image at once.
    void DrawOnce(tk::Painter& canvas) override;
    bool Extent(core::Rect& rect) const override;
    bool IsKind(std::string_view name) const override { return name == "Bitmap"; }
    // What the symbol image takes once it is built, counted when the record is read.
    std::size_t HeldBytes() const override;

    // Texts as Windows-1252 bytes.
    std::string DesignationText() const; // with ":A", ":B", ... when the part has several units
    std::string ValueText() const;
    std::string PackageText() const;
    // The Designation field alone, without a unit letter: the reference of the whole part.
    std::string ReferenceText() const;
    // The tips of the shown unit's pins that are drawn (not hidden), in pin order.
    std::vector<PinTip> PinTips() const;
    int Angle() const { return mGeometry.Turn().angle; }
    bool IsHFlipped() const { return mGeometry.Turn().hFlip; }
    bool IsVFlipped() const { return mGeometry.Turn().vFlip; }
    std::uint8_t LeadByte() const { return mLeadByte; } // 0 for a unit without picture
    // The symbol image, built when it is first asked for (to draw it, mostly): a drawing whose
    // symbols are only listed or split never holds their images.
    const SymbolImage& Image() const;
    // The size of the symbol image, known without building it.
    int ImageWidth() const { return mGeometry.ImageWidth(); }
    int ImageHeight() const { return mGeometry.ImageHeight(); }
    static constexpr int Margin() { return kMargin; }
    // Appends one line per pin, in pin order, in the form of BitmapPin::ListingLine.
    void ListPins(std::vector<std::string>& list) const;

private:
    using FixedPart = std::array<std::uint8_t, bitmap_layout::kFixedPartSize>;
    struct UnitDescriptor {
        std::uint8_t pictureNumber = 0, widthUnits = 0, heightUnits = 0;
    };

    static std::vector<UnitDescriptor> ReadUnits(core::ByteCursor& cursor, std::size_t unitCount);
    static std::vector<BitmapPin> ReadPins(core::ByteCursor& cursor, std::size_t pinCount);
    std::uint16_t Field16(std::size_t offset) const;
    std::uint8_t Field8(std::size_t offset) const { return mFixed[offset]; }
    core::Asciil TextField(std::size_t offset) const;
    UnitDescriptor ShownUnit() const;
    SymbolGeometry MakeGeometry() const;
    SymbolImage BuildImage() const;
    void DrawKeepingImage(tk::Painter& canvas, bool keepImage);
    static std::vector<std::uint8_t> ReadPictureArea(core::ByteCursor& cursor, std::uint16_t bytesPerRow, std::uint16_t rows);
    std::uint8_t ReadLeadByte() const;
    void DrawLabel(tk::Painter& canvas, const tk::Font& font, const std::string& text, std::size_t anchorOffset) const;

    // Declared in reading order: each is read from the cursor after the ones above it.
    FixedPart mFixed;
    std::vector<UnitDescriptor> mUnits;
    int mCurrentUnit; // 1-based, inside 1..UnitCount
    std::vector<BitmapPin> mPins;
    SymbolGeometry mGeometry;
    mutable std::vector<std::uint8_t> mPictureArea; // until the image is built
    std::uint8_t mLeadByte;
    mutable std::optional<SymbolImage> mImage; // built by Image()
    std::vector<std::uint8_t> mBuiltRecord; // the record of a built symbol, empty when read
};

} // namespace records
