#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tk { class Painter; }

namespace core {

// A rectangle in canvas coordinates; right and bottom are one past the last pixel.
struct Rect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Rect&) const = default;
    std::int32_t Width() const { return right - left; }
    std::int32_t Height() const { return bottom - top; }
};

// The base of every drawing object: draw, extent and kind test, destroyed through the base.
class NorvexObject {
public:
    virtual ~NorvexObject() = default;
    virtual void Draw(tk::Painter&) {}
    // Draws as Draw does, for a paint that is not repeated (a render to a file): nothing built
    // only to speed up later paints is kept.
    virtual void DrawOnce(tk::Painter& canvas) { Draw(canvas); }
    // Gives the object's rectangle and whether it is meaningful.
    virtual bool Extent(Rect& rect) const
    {
        rect = Rect{};
        return false;
    }
    virtual bool IsKind(std::string_view) const { return false; }
    // The memory the object holds beyond its record (a symbol's image), which a load counts
    // against its limit.
    virtual std::size_t HeldBytes() const { return 0; }

protected:
    NorvexObject() = default;
    NorvexObject(const NorvexObject&) = delete;
    NorvexObject& operator=(const NorvexObject&) = delete;
};

} // namespace core
