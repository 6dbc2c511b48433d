/*
 * Draws a symbol on a canvas, as far as the settings behind frmBitmap allow. Designation and value
 * are written to the canvas at once, while pin numbers and names are first collected as TextStamp
 * entries, placed by the side each pin shows on. DrawSymbol then receives the symbol image and the
 * stamps together. Draw and DrawOnce share this path and differ only in how the image is obtained.
 */
#include "Bitmap.h"
#include "records/DrawSettings.h"
#include "records/PinText.h"
#include "records/SymbolCompositor.h"
#include "toolkit/Painter.h"
#include "toolkit/Cp1252.h"

namespace records {

namespace bl = bitmap_layout;

namespace {

constexpr int kTextGap = 2;            // distance of pin texts from their reference point
constexpr int kFirstStyleWithoutNames = 5; // PinStyle from which pin names are not drawn

bool IsTurnedText(int displayedSide) { return displayedSide == sideBottom || displayedSide == sideTop; }

// A pin number: outside the body beside the pin line, beyond a bubble.
void AddPinNumber(std::vector<TextStamp>& stamps, const SymbolGeometry& geometry, const BitmapPin& pin,
                  const tk::Font& font)
{
    const std::optional<std::string_view> number = pin.NumberChars();
    if (pin.IsHidden() || !number)
        return;
    // DisplayedSide decides where the text goes, while PinBase takes the side as stored in the
    // record; the two must not be swapped.
    const int side = geometry.DisplayedSide(pin.Side());
    QPoint p = geometry.PinBase(pin.Side(), pin.Position());
    if (pin.HasBubble())
        p = MoveOutward(p, side, kBubbleLength);
    p = MoveOutward(p, side, kTextGap);
    PinLabel label = MakePinLabel(PinLabelKind::Number, *number, font, IsTurnedText(side));
    const int w = label.picture->image.width(), h = label.picture->image.height();
    QPoint at;
    // The position is the picture's top-left corner, so left-side texts go back by their width:
    // with the pin base at x = 100 and no bubble, p.x is 98 and a label 14 pixels wide starts at
    // 84.
    switch (side) {
    case sideLeft: at = QPoint(p.x() - w, p.y()); break;
    case sideRight: at = p; break;
    case sideBottom: at = QPoint(p.x() - w - kTextGap, p.y() + kTextGap); break;
    default: at = QPoint(p.x() - w - kTextGap, p.y() - h + kTextGap); break;
    }
    stamps.push_back(TextStamp{at, std::move(label.picture), std::move(label.text), font, IsTurnedText(side)});
}

// A pin name: inside the body, clear of a clock wedge, centred on the pin.
void AddPinName(std::vector<TextStamp>& stamps, const SymbolGeometry& geometry, const BitmapPin& pin,
                const tk::Font& font)
{
    const std::optional<std::string_view> name = pin.NameChars();
    if (pin.IsHidden() || !name)
        return;
    const int side = geometry.DisplayedSide(pin.Side());
    PinLabel label = MakePinLabel(PinLabelKind::Name, *name, font, IsTurnedText(side));
    QPoint q = geometry.PinBase(pin.Side(), pin.Position());
    // Negative distances move inward, so the name starts 2 pixels beyond the wedge.
    if (pin.HasClock())
        q = MoveOutward(q, side, -kWedgeDepth);
    q = MoveOutward(q, side, -kTextGap);
    const int w = label.picture->image.width(), h = label.picture->image.height();
    QPoint at;
    // Half the height or width centres the name: a label 12 pixels high at q.y = 150 starts at y =
    // 144.
    switch (side) {
    case sideLeft: at = QPoint(q.x(), q.y() - h / 2); break;
    case sideRight: at = QPoint(q.x() - w, q.y() - h / 2); break;
    case sideBottom: at = QPoint(q.x() - w / 2, q.y() - h); break;
    default: at = QPoint(q.x() - w / 2, q.y()); break;
    }
    stamps.push_back(TextStamp{at, std::move(label.picture), std::move(label.text), font, IsTurnedText(side)});
}

} // namespace

// The offset given is that of the x field; y is read from the two bytes after it, so 35 gives x at
// 35 and y at 37. The canvas keeps the font and clear brush set here.
void Bitmap::DrawLabel(tk::Painter& canvas, const tk::Font& font, const std::string& text, std::size_t anchorOffset) const
{
    canvas.font = font;
    canvas.brush.style = tk::BrushStyle::Clear;
    canvas.TextOut(Field16(anchorOffset), Field16(anchorOffset + sizeof(std::uint16_t)), tk::FromCp1252(text));
}

void Bitmap::Draw(tk::Painter& canvas) { DrawKeepingImage(canvas, true); }

void Bitmap::DrawOnce(tk::Painter& canvas) { DrawKeepingImage(canvas, false); }

void Bitmap::DrawKeepingImage(tk::Painter& canvas, bool keepImage)
{
    const BitmapQuery* settings = frmBitmap;
    if (settings == nullptr || !settings->MasterVisible())
        return;
    // Designation and value go straight onto the page, under the symbol.
    if (settings->DesigVisible() && !TextField(bl::kDesignation).IsEmpty())
        DrawLabel(canvas, settings->DesigFont(), DesignationText(), bl::kDesigX);
    if (settings->ValueVisible() && !TextField(bl::kValue).IsEmpty())
        DrawLabel(canvas, settings->ValueFont(), ValueText(), bl::kValueX);

    std::vector<TextStamp> stamps;
    if (settings->PinNumVisible()) {
        const tk::Font font = settings->PinNumFont();
        for (const BitmapPin& pin : mPins)
            if (pin.Unit() == mCurrentUnit)
                AddPinNumber(stamps, mGeometry, pin, font);
    }
    // Style 5 and above suppresses names even when the setting is on; symbols from
    // BuildFromPicture carry style 3 and pass.
    if (settings->PinStrVisible() && Field8(bl::kPinStyle) < kFirstStyleWithoutNames) {
        const tk::Font font = settings->PinStrFont();
        for (const BitmapPin& pin : mPins)
            AddPinName(stamps, mGeometry, pin, font);
    }
    // An image already held in mImage is reused even by DrawOnce; BuildImage is called here only
    // when there is none and keepImage is false.
    if (keepImage || mImage)
        DrawSymbol(canvas, mGeometry.Origin(), Image(), stamps);
    else
        DrawSymbol(canvas, mGeometry.Origin(), BuildImage(), stamps);
}

} // namespace records
