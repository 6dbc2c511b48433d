#pragma once
#include "toolkit/Canvas.h"

// What the drawing records ask of their settings windows. Each settings window implements one
// of these; records reach it through the application's pointers below, which stay null until
// the window exists (and then nothing that needs the window is drawn).
namespace records {

class LineDataQuery {
public:
    virtual ~LineDataQuery() = default;
    // The pen of line type n (the main window's current pen when there is no such type).
    virtual tk::Pen GetLinePen(int lineType) const = 0;
};

class JunctionQuery {
public:
    virtual ~JunctionQuery() = default;
    virtual int GetDiameter() const = 0;
    virtual tk::Colour GetJunctionColour() const = 0;
};

class DocBoxQuery {
public:
    virtual ~DocBoxQuery() = default;
    virtual tk::Pen GetTypePen(int lineType) const = 0;
    // font becomes the font of size button n; unchanged when there is no such button.
    virtual void ApplyFont(tk::Font& font, int sizeIndex) const = 0;
};

class AnnotateQuery {
public:
    virtual ~AnnotateQuery() = default;
    virtual bool IsVisible() const = 0;
    virtual void ApplyFont(tk::Font& font, int sizeIndex) const = 0;
};

class BitmapQuery {
public:
    virtual ~BitmapQuery() = default;
    virtual bool MasterVisible() const = 0;   // cbMaster
    virtual bool DesigVisible() const = 0;    // cbDesig
    virtual bool ValueVisible() const = 0;    // cbValue
    virtual bool PinNumVisible() const = 0;   // cbPinNum
    virtual bool PinStrVisible() const = 0;   // cbPinStr
    virtual tk::Font DesigFont() const = 0;   // fraFontDesig's current font
    virtual tk::Font ValueFont() const = 0;   // fraFontValue's current font
    virtual tk::Font PinNumFont() const = 0;  // dlgPinNum's font
    virtual tk::Font PinStrFont() const = 0;  // dlgPinStr's font
};

// The application's pointers to its settings windows.
inline LineDataQuery* frmLineData = nullptr;
inline JunctionQuery* frmJunction = nullptr;
inline DocBoxQuery* frmDocBox = nullptr;
inline AnnotateQuery* frmAnnotate = nullptr;
inline BitmapQuery* frmBitmap = nullptr;

} // namespace records
