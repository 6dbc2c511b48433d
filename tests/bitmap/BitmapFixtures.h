#pragma once
#include "core/ByteCursor.h"
#include "records/Bitmap.h"
#include "records/DrawSettings.h"
#include "recordbuilder/RecordBuilder.h"
#include <QPoint>
#include <memory>
#include <set>
#include <utility>

// Shared fixtures of the bitmap tests: reading a record from bytes, the set of ink pixels of a
// symbol image, and settings handed to Draw.
namespace bitmaptest {

// Reads one Bitmap record from the start of `bytes`; `consumed` gets the cursor's offset after it.
inline std::unique_ptr<records::Bitmap> ReadBitmap(const support::Bytes& bytes, std::size_t* consumed = nullptr)
{
    core::ByteCursor cursor(bytes);
    auto bitmap = std::make_unique<records::Bitmap>(cursor);
    if (consumed)
        *consumed = cursor.Offset();
    return bitmap;
}

// A 3 x 2 unit body (31 x 21 pixels) with an empty picture, so that only pin marks are ink.
inline support::BitmapFields EmptyBody()
{
    support::BitmapFields fields;
    fields.pictureArea = support::PictureBytes(31, 21, {});
    return fields;
}

using PixelSet = std::set<std::pair<int, int>>;

inline PixelSet InkPixels(const records::SymbolImage& image)
{
    PixelSet ink;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.IsInk(x, y))
                ink.insert({x, y});
    return ink;
}

// What Draw asks of the Bitmap settings window, as plain fields.
struct FakeBitmapSettings : records::BitmapQuery {
    bool master = true, desig = true, value = true, pinNum = true, pinStr = true;
    tk::Font desigFont, valueFont, pinNumFont, pinStrFont;

    bool MasterVisible() const override { return master; }
    bool DesigVisible() const override { return desig; }
    bool ValueVisible() const override { return value; }
    bool PinNumVisible() const override { return pinNum; }
    bool PinStrVisible() const override { return pinStr; }
    tk::Font DesigFont() const override { return desigFont; }
    tk::Font ValueFont() const override { return valueFont; }
    tk::Font PinNumFont() const override { return pinNumFont; }
    tk::Font PinStrFont() const override { return pinStrFont; }
};

// Points the application's Bitmap settings pointer at `settings` for one scope.
class SettingsInstalled {
public:
    explicit SettingsInstalled(records::BitmapQuery* settings) { records::frmBitmap = settings; }
    ~SettingsInstalled() { records::frmBitmap = nullptr; }
    SettingsInstalled(const SettingsInstalled&) = delete;
    SettingsInstalled& operator=(const SettingsInstalled&) = delete;
};

} // namespace bitmaptest
