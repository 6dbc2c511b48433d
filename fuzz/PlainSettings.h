#pragma once
#include "records/DrawSettings.h"

// Plain answers to every drawing query, so that the fuzz targets reach all drawing code
// without a settings window: everything visible, line type n drawn n pixels wide.
namespace fuzz {

class PlainSettings final : public records::LineDataQuery,
                            public records::JunctionQuery,
                            public records::DocBoxQuery,
                            public records::AnnotateQuery,
                            public records::BitmapQuery {
public:
    tk::Pen GetLinePen(int lineType) const override;
    int GetDiameter() const override;
    tk::Colour GetJunctionColour() const override;
    tk::Pen GetTypePen(int lineType) const override;
    void ApplyFont(tk::Font& font, int sizeIndex) const override;
    bool IsVisible() const override { return true; }
    bool MasterVisible() const override { return true; }
    bool DesigVisible() const override { return true; }
    bool ValueVisible() const override { return true; }
    bool PinNumVisible() const override { return true; }
    bool PinStrVisible() const override { return true; }
    tk::Font DesigFont() const override;
    tk::Font ValueFont() const override;
    tk::Font PinNumFont() const override;
    tk::Font PinStrFont() const override;
};

// Points every settings pointer of the application at one PlainSettings for its lifetime.
class PlainSettingsInstalled {
public:
    PlainSettingsInstalled();
    ~PlainSettingsInstalled();
    PlainSettingsInstalled(const PlainSettingsInstalled&) = delete;
    PlainSettingsInstalled& operator=(const PlainSettingsInstalled&) = delete;

private:
    PlainSettings mSettings;
};

} // namespace fuzz
