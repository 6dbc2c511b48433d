/*
 * Draws one straight segment, decoding its end points and line type from the raw record bytes on
 * each call and taking the pen for that type from the settings object.
 */
#include "LineData.h"
#include "DrawSettings.h"
#include "FixedRecord.h"

namespace records {

namespace {
constexpr std::size_t kLineTypeOffset = 9;
} // namespace

int LineData::X1() const { return core::ReadU16(&mBytes[kX1Offset]); }
int LineData::Y1() const { return core::ReadU16(&mBytes[kY1Offset]); }
int LineData::X2() const { return core::ReadU16(&mBytes[kX2Offset]); }
int LineData::Y2() const { return core::ReadU16(&mBytes[kY2Offset]); }
int LineData::LineType() const { return core::ReadU8(&mBytes[kLineTypeOffset]); }

void LineData::Draw(tk::Painter& canvas)
{
    // Without the settings object there is no pen to ask for, so nothing is drawn.
    if (frmLineData == nullptr)
        return;
    canvas.pen = frmLineData->GetLinePen(LineType());
    canvas.MoveTo(X1(), Y1());
    canvas.LineTo(X2(), Y2());
}

} // namespace records
