#pragma once
#include "core/ByteCursor.h"
#include "core/NorvexObject.h"
#include "toolkit/Colour.h"
#include <QSize>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace records {

constexpr std::size_t kPageSizeCount = 12;
// Width and height in canvas units of each page index (page code + 1).
extern const std::array<QSize, kPageSizeCount> PageSizes;
// The names of page indexes 0 to 10, in index order: "Page_0", "A4", ..., "E".
const QStringList& PageNames();

// The main window's own colour, which every header read restores as the page colour.
constexpr tk::Colour kWindowColour = tk::clWhite;
// The page colour inside the frame; the View > Background command sets it.
inline tk::Colour BackgroundColour = tk::clWhite;

// The current page: (0, 0) until a header is read or a page is chosen by name.
QSize PageSize();
// The current page rectangle, (0, 0, width, height) of PageSize().
core::Rect PageRect();
// PageSizes[index]; nothing for an index outside the table. Changes no state.
std::optional<QSize> GetPageSize(int index);
// Makes the named page (letter case ignored) the current one; an unknown name changes nothing.
// Gives the current page size.
QSize SetPageByName(const QString& name);

// The viewer's preview window, which every header read replaces: called with the page size in
// force after the read. Empty (the default) when there is no preview, as in the batch command.
void SetPreviewReplacement(std::function<void(QSize pageSize)> replace);

// How a header is read: the viewer keeps a page state; the symbol inserter keeps none and
// outlines each header's own page rectangle.
enum class HeaderMode { Viewer, Standalone };

// The page header (record 0x00): its page code chooses the page size; it draws the page frame.
class Header : public core::NorvexObject {
public:
    static constexpr std::size_t kRecordSize = 16;

    // In Viewer mode, sets the page state from the page code (a code outside -1 to 10 keeps
    // the current page) and replaces the preview.
    explicit Header(core::ByteCursor& cursor, HeaderMode mode = HeaderMode::Viewer);

    void Draw(tk::Canvas& canvas) override;
    // Viewer: PageRect(). Standalone: the rectangle of its own page code (none when outside).
    bool Extent(core::Rect& rect) const override;

    int PageCode() const;
    // The page code plus one: the index into PageSizes.
    int PageIndex() const;

private:
    std::optional<core::Rect> OwnPageRect() const;
    core::Rect FrameRect() const;

    std::array<std::uint8_t, kRecordSize> mBytes;
    HeaderMode mMode;
};

} // namespace records
