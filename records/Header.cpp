/*
 * Reads a page header record and draws the page border: a coloured strip with zone ticks and
 * labels around the inner area. The size is looked up in PageSizes by the record's page code. With
 * a PageState attached, the constructor writes that size into it and drawing reads it back from
 * there, so a later SetPageByName changes the frame; without one, the record's own code decides.
 */
#include "Header.h"
#include "FixedRecord.h"
#include "core/Bytes.h"
#include "toolkit/Painter.h"

namespace records {
namespace {

constexpr tk::Colour kFrameColour = 0x00F0CAA6; // light sky blue: outline, ticks and labels
constexpr tk::Colour kStripColour = tk::clBlue;  // the border strip
constexpr int kLabelFontSize = 10;
constexpr int kStripWidth = 20;       // width of the border strip and length of its ticks
constexpr int kZoneShift = 3;         // a zone is one eighth of the page, a tick every two
constexpr int kZoneCount = 4;         // zones numbered 1-4 across, lettered A-D down
constexpr int kTopLabelY = 2;         // numbers along the top edge
constexpr int kBottomLabelInset = 18; // numbers along the bottom edge, from the bottom
constexpr int kLeftLabelX = 6;        // letters along the left edge
constexpr int kRightLabelInset = 15;  // letters along the right edge, from the right
constexpr char kFirstZoneLetter = 'A';
constexpr std::size_t kPageCodeOffset = 1; // the signed page code behind the type byte

core::Rect RectOf(QSize size) { return core::Rect{0, 0, size.width(), size.height()}; }

void Line(tk::Painter& canvas, int x1, int y1, int x2, int y2)
{
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

} // namespace

// Indexed by page code + 1 and also by position in PageNames, so reordering either table changes
// which size is selected.
const std::array<QSize, kPageSizeCount> PageSizes = {{
    {800, 600}, {1110, 720}, {1550, 1110}, {2230, 1570}, {3150, 2230}, {4460, 3150},
    {800, 600}, {950, 750}, {1500, 950}, {2000, 1500}, {3200, 2000}, {4500, 3200},
}};

const QStringList& PageNames()
{
    static const QStringList names = QStringLiteral("Page_0, A4, A3, A2, A1, A0, Page_6, B, C, D, E")
                                         .split(QStringLiteral(", "));
    return names;
}

core::Rect PageState::Rect() const { return RectOf(size); }

// Matching ignores case: "a3" is found at position 2 and sets 1550 x 1110. An unknown name leaves
// the size as it was, and the current size is returned either way.
QSize PageState::SetPageByName(const QString& name)
{
    const QStringList& names = PageNames();
    for (qsizetype position = 0; position < names.size(); ++position) {
        if (names[position].compare(name, Qt::CaseInsensitive) == 0) {
            size = PageSizes[static_cast<std::size_t>(position)];
            break;
        }
    }
    return size;
}

std::optional<QSize> GetPageSize(int index)
{
    if (index < 0 || index >= static_cast<int>(PageSizes.size()))
        return std::nullopt;
    return PageSizes[static_cast<std::size_t>(index)];
}

// A short record throws in TakeFixed before the page state is touched. The page may be null;
// otherwise it has to outlive this object, which reads it in Draw and Extent.
Header::Header(core::ByteCursor& cursor, PageState* page) : mBytes(TakeFixed<kRecordSize>(cursor)), mPage(page)
{
    if (!mPage)
        return;
    // An index outside the table keeps the previous size, and the preview is still replaced, using
    // that size.
    if (const auto size = GetPageSize(PageIndex()))
        mPage->size = *size;
    if (mPage->replacePreview)
        mPage->replacePreview(mPage->size);
}

int Header::PageCode() const { return core::ReadS8(&mBytes[kPageCodeOffset]); }

// Code -1 gives index 0 and code 10 gives 11, the last entry of PageSizes.
int Header::PageIndex() const { return PageCode() + 1; }

std::optional<core::Rect> Header::OwnPageRect() const
{
    if (const auto size = GetPageSize(PageIndex()))
        return RectOf(*size);
    return std::nullopt;
}

core::Rect Header::FrameRect() const
{
    return mPage ? mPage->Rect() : OwnPageRect().value_or(core::Rect{});
}

// The rectangle is overwritten even when the result is false, which happens only without a page
// state and with a code that has no size.
bool Header::Extent(core::Rect& rect) const
{
    if (mPage) {
        rect = mPage->Rect();
        return true;
    }
    const auto own = OwnPageRect();
    rect = own.value_or(core::Rect{});
    return own.has_value();
}

void Header::Draw(tk::Painter& canvas)
{
    core::Rect r = FrameRect();
    if (r.Width() <= 0 || r.Height() <= 0)
        return; // no page yet

    canvas.brush.style = tk::BrushStyle::Clear;
    canvas.pen.colour = kFrameColour;
    canvas.font.colour = kFrameColour;
    canvas.font.size = kLabelFontSize;
    canvas.font.name = QStringLiteral("Lucinda Console");

    // This solid fill covers the whole page, so ticks and labels must come after it; the inner
    // rectangle, drawn last, leaves only the strip visible.
    canvas.brush.colour = kStripColour;
    canvas.brush.style = tk::BrushStyle::Solid;
    canvas.Rectangle(r.left, r.top, r.right, r.bottom);

    // On a page 1110 wide dx is 138: ticks stand at 276, 552, 828 and 1104, and each label starts
    // one dx before its tick, at the middle of the zone.
    const int dx = (r.right - r.left) >> kZoneShift;
    for (int i = 1; i <= kZoneCount; ++i) {
        const int x = 2 * i * dx;
        const QString label = QString::number(i);
        Line(canvas, x, r.top, x, r.top + kStripWidth);
        canvas.TextOut(x - dx, kTopLabelY, label);
        Line(canvas, x, r.bottom - kStripWidth, x, r.bottom);
        canvas.TextOut(x - dx, r.bottom - kBottomLabelInset, label);
    }

    const int dy = (r.bottom - r.top) >> kZoneShift;
    for (int i = 1; i <= kZoneCount; ++i) {
        const int y = 2 * i * dy;
        const QString label = QChar(kFirstZoneLetter + i - 1);
        Line(canvas, r.left, y, r.left + kStripWidth, y);
        canvas.TextOut(kLeftLabelX, y - dy, label);
        Line(canvas, r.right - kStripWidth, y, r.right, y);
        canvas.TextOut(r.right - kRightLabelInset, y - dy, label);
    }

    // The inset equals the tick length, so the fill ends where the ticks do.
    r = core::Rect{r.left + kStripWidth, r.top + kStripWidth, r.right - kStripWidth, r.bottom - kStripWidth};
    canvas.brush.colour = mPage ? mPage->background : kWindowColour;
    canvas.brush.style = tk::BrushStyle::Solid;
    canvas.Rectangle(r.left, r.top, r.right, r.bottom);
}

} // namespace records
