#include "Annotate.h"
#include "DrawSettings.h"
#include "FixedRecord.h"
#include "toolkit/Cp1252.h"
#include <span>

namespace records {

namespace {
constexpr std::size_t kSizeIndexOffset = 5;
constexpr std::size_t kLengthOffset = 8;
// Characters in the first block; the text goes on after the second block's first byte.
constexpr int kFirstBlockChars = 7;
constexpr std::size_t kSecondBlockStart = core::kBlockSize;
// Stands in for the second block's first byte while it is inside the text, so that a zero
// there does not end the text before it is removed.
constexpr std::uint8_t kBlockJoint = '|';
// The text stands this many units right of the anchor.
constexpr int kTextIndent = 10;
} // namespace

Annotate::Annotate(core::ByteCursor& cursor) : mBytes(TakeFixed<kRecordSize>(cursor))
{
    ExtractText();
}

int Annotate::X() const { return core::ReadU16(&mBytes[kXOffset]); }
int Annotate::Y() const { return core::ReadU16(&mBytes[kYOffset]); }
int Annotate::SizeIndex() const { return core::ReadU8(&mBytes[kSizeIndexOffset]); }

void Annotate::ExtractText()
{
    // A length above what the record holds (or a negative one) would reach past the record.
    int length = core::ReadS8(&mBytes[kLengthOffset]);
    if (length < 0 || length > kMaxTextLength)
        length = kMaxTextLength;
    // A text longer than the first block also spans the second block's first byte.
    const int storedLength = length > kFirstBlockChars ? length + 1 : length;

    auto run = mBytes;
    run[kLengthOffset] = static_cast<std::uint8_t>(storedLength);
    run[kSecondBlockStart] = kBlockJoint;
    mText.AssignRaw(std::span<const std::uint8_t>(run).subspan(kLengthOffset, storedLength + 1));
    mText.DeleteChars(kFirstBlockChars + 1, 1);
}

void Annotate::Draw(tk::Painter& canvas)
{
    if (frmAnnotate != nullptr) {
        if (!frmAnnotate->IsVisible())
            return;
        frmAnnotate->ApplyFont(canvas.font, SizeIndex());
    }
    canvas.brush.colour = canvas.font.colour == tk::clBlack ? tk::clWhite : tk::clBlack;
    canvas.brush.style = tk::BrushStyle::Clear;

    const QString text = tk::FromCp1252(mText.ToText());
    const int height = canvas.TextHeight(text);
    canvas.TextOut(X() + kTextIndent, Y() - height, text);
}

} // namespace records
