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

// The page of one viewer, render job or test: its size, the colour inside its frame and the
// preview every header read replaces. Its owner hands it to StandardReaders and keeps it
// for as long as the headers read with it.
struct PageState {
    QSize size;                          // (0, 0) until a header is read or a page is chosen by name
    tk::Colour background = kWindowColour; // the View > Background command sets it
    // Called with the page size in force after each header read; empty when there is no
    // preview, as in the batch command.
    std::function<void(QSize pageSize)> replacePreview;

    // (0, 0, width, height) of the current page.
    core::Rect Rect() const;
    // Makes the named page (letter case ignored) the current one; an unknown name changes
    // nothing. Gives the current page size.
    QSize SetPageByName(const QString& name);
};

// PageSizes[index]; nothing for an index outside the table.
std::optional<QSize> GetPageSize(int index);

// The page header (record 0x00): its page code chooses the page size; it draws the page frame.
class Header : public core::NorvexObject {
public:
    static constexpr std::size_t kRecordSize = 16;

    // With the viewer's page state, sets it from the page code (a code outside -1 to 10 keeps
    // the current page), replaces the preview and frames that page; without one (the symbol
    // inserter) it keeps no page state and outlines its own page.
    Header(core::ByteCursor& cursor, PageState* page);

    void Draw(tk::Painter& canvas) override;
    // With a page state: its page. Without: the rectangle of its own page code (none when outside).
    bool Extent(core::Rect& rect) const override;

    int PageCode() const;
    // The page code plus one: the index into PageSizes.
    int PageIndex() const;

private:
    std::optional<core::Rect> OwnPageRect() const;
    core::Rect FrameRect() const;

    std::array<std::uint8_t, kRecordSize> mBytes;
    PageState* mPage; // borrowed from the viewer; null for the symbol inserter
};

} // namespace records
