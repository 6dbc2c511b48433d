/*
 * Decodes a bitmap symbol record into its shown unit, pins, texts and geometry, and builds its
 * image on demand. The constructor reads the parts in the order they are stored, taking their
 * counts and sizes from the fixed part, while SkipRecord passes over the same parts without
 * decoding them. The texts stay in the fixed part and are read from it at each call. The picture
 * area is kept only until Image() has built the symbol image, after which that image is the one
 * source for drawing.
 */
#include "Bitmap.h"
#include "records/FixedRecord.h"
#include <algorithm>

namespace records {

namespace bl = bitmap_layout;

namespace {
constexpr char kUnitSuffixSeparator = ':';
constexpr char kFirstUnitLetter = 'A';
} // namespace

// Each initializer relies on those before it: the geometry needs the units and the current unit,
// and the lead byte needs the picture area. The clamp turns unit 5 of 2 into 2, and any unit of a
// record with no units into 1.
Bitmap::Bitmap(core::ByteCursor& cursor)
    : mFixed(TakeFixed<bl::kFixedPartSize>(cursor)),
      mUnits(ReadUnits(cursor, Field8(bl::kUnitCount))),
      mCurrentUnit(std::clamp<int>(Field8(bl::kCurrentUnit), 1, std::max<int>(Field8(bl::kUnitCount), 1))),
      mPins(ReadPins(cursor, Field8(bl::kPinCount))),
      mGeometry(MakeGeometry()),
      mPictureArea(ReadPictureArea(cursor, Field16(bl::kBytesPerRow), Field16(bl::kRows))),
      mLeadByte(ReadLeadByte())
{
}

void Bitmap::SkipRecord(core::ByteCursor& cursor)
{
    // This must move the cursor exactly as far as the constructor does, so a change to the layout
    // has to be made in both.
    const auto fixed = cursor.Take(bl::kFixedPartSize);
    cursor.Skip(bl::UnitBlockCount(fixed[bl::kUnitCount]) * core::kBlockSize);
    cursor.Skip(fixed[bl::kPinCount] * bl::kPinBlockSize);
    const std::uint64_t areaSize =
        bl::PictureAreaSize(core::ReadU16(&fixed[bl::kBytesPerRow]), core::ReadU16(&fixed[bl::kRows]));
    if (areaSize > cursor.Remaining())
        throw core::TruncatedRecord();
    cursor.Skip(static_cast<std::size_t>(areaSize));
}

std::vector<Bitmap::UnitDescriptor> Bitmap::ReadUnits(core::ByteCursor& cursor, std::size_t unitCount)
{
    std::vector<UnitDescriptor> units;
    for (std::size_t block = 0; block < bl::UnitBlockCount(unitCount); ++block) {
        const auto bytes = TakeFixed<core::kBlockSize>(cursor);
        // The block is taken whole even if fewer units remain than it has slots; the slots left
        // over are ignored.
        for (std::size_t slot = 0; slot < bl::kUnitsPerBlock && units.size() < unitCount; ++slot) {
            const std::size_t at = slot * bl::kUnitDescriptorSize;
            units.push_back(UnitDescriptor{bytes[at + bl::kUnitPictureNumber], bytes[at + bl::kUnitWidthUnits],
                                           bytes[at + bl::kUnitHeightUnits]});
        }
    }
    return units;
}

std::vector<BitmapPin> Bitmap::ReadPins(core::ByteCursor& cursor, std::size_t pinCount)
{
    std::vector<BitmapPin> pins;
    pins.reserve(pinCount);
    for (std::size_t i = 0; i < pinCount; ++i)
        pins.emplace_back(cursor.Take(bl::kPinBlockSize).first<bl::kPinBlockSize>());
    return pins;
}

std::uint16_t Bitmap::Field16(std::size_t offset) const { return core::ReadU16(mFixed.data() + offset); }

core::Asciil Bitmap::TextField(std::size_t offset) const
{
    return ReadTextField(std::span(mFixed).subspan(offset, bl::kTextFieldSize));
}

// The current unit counts from 1 and was clamped to the unit count, so the index stays inside the
// list.
Bitmap::UnitDescriptor Bitmap::ShownUnit() const
{
    // A record without descriptors shows an all-zero one: a 1 x 1 body without picture.
    return mUnits.empty() ? UnitDescriptor{} : mUnits[static_cast<std::size_t>(mCurrentUnit - 1)];
}

SymbolGeometry Bitmap::MakeGeometry() const
{
    // This runs while the object is still being constructed, so it may use only the fixed part,
    // the units and the current unit.
    const UnitDescriptor unit = ShownUnit();
    return SymbolGeometry(bl::BodyPixels(unit.widthUnits), bl::BodyPixels(unit.heightUnits),
                          EffectiveOrientation(Field8(bl::kOrientation)), Field16(bl::kPosX), Field16(bl::kPosY));
}

std::vector<std::uint8_t> Bitmap::ReadPictureArea(core::ByteCursor& cursor, std::uint16_t bytesPerRow, std::uint16_t rows)
{
    const std::uint64_t areaSize = bl::PictureAreaSize(bytesPerRow, rows);
    // Compared before anything is taken or copied, so a huge declared size throws instead of
    // causing a huge allocation.
    if (areaSize > cursor.Remaining())
        throw core::TruncatedRecord();
    const auto area = cursor.Take(static_cast<std::size_t>(areaSize));
    return std::vector<std::uint8_t>(area.begin(), area.end());
}

std::uint8_t Bitmap::ReadLeadByte() const
{
    // Read once during construction because Image() later empties the picture area.
    const std::span<const std::uint8_t> picture = PictureOf(ShownUnit().pictureNumber, mPictureArea);
    return picture.empty() ? 0 : picture.front();
}

std::size_t Bitmap::HeldBytes() const
{
    return SymbolImage::ByteSizeOf(mGeometry.ImageWidth(), mGeometry.ImageHeight());
}

SymbolImage Bitmap::BuildImage() const
{
    // This needs the picture area, so it must not be called again once Image() has released it.
    return PaintSymbol(mGeometry, ShownUnit().pictureNumber, mPictureArea, mPins, Field8(bl::kPinStyle));
}

const SymbolImage& Bitmap::Image() const
{
    if (!mImage) {
        mImage = BuildImage();
        // Swapping with an empty vector gives the memory back, whereas clear() would keep the
        // capacity.
        std::vector<std::uint8_t>().swap(mPictureArea); // the image holds all that is drawn of it
    }
    return *mImage;
}

bool Bitmap::Extent(core::Rect& rect) const
{
    rect = mGeometry.Extent();
    return true;
}

std::string Bitmap::DesignationText() const
{
    std::string text = TextField(bl::kDesignation).ToText();
    // Unit 2 of a "U1" with several units reads "U1:B", since 'A' + 2 - 1 is 'B'; a single unit
    // gets no suffix.
    if (Field8(bl::kUnitCount) > 1) {
        text += kUnitSuffixSeparator;
        text += static_cast<char>(kFirstUnitLetter + mCurrentUnit - 1);
    }
    return text;
}

std::string Bitmap::ValueText() const { return TextField(bl::kValue).ToText(); }

std::string Bitmap::PackageText() const { return TextField(bl::kPackage).ToText(); }

std::string Bitmap::ReferenceText() const { return TextField(bl::kDesignation).ToText(); }

std::vector<PinTip> Bitmap::PinTips() const
{
    // A line leaves out its end point, so the last pixel drawn is one short of the pin length.
    const int lastPixel = PinLength(Field8(bl::kPinStyle)) - 1;
    std::vector<PinTip> tips;
    for (const BitmapPin& pin : mPins) {
        if (pin.IsHidden() || pin.Unit() != mCurrentUnit)
            continue;
        const QPoint base = mGeometry.PinBase(pin.Side(), pin.Position());
        // The base is found from the stored side, but the pin runs outward on the side where it
        // shows after turning and flipping. Adding the origin turns the image point into a page
        // point.
        const QPoint tip = MoveOutward(base, mGeometry.DisplayedSide(pin.Side()), lastPixel);
        tips.push_back(PinTip{pin.Number().ToText(), mGeometry.Origin() + tip});
    }
    return tips;
}

void Bitmap::ListPins(std::vector<std::string>& list) const
{
    // Unlike PinTips, this includes hidden pins and those of the other units.
    for (const BitmapPin& pin : mPins)
        list.push_back(pin.ListingLine());
}

} // namespace records
