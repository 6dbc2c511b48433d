#pragma once
#include "core/Bytes.h"
#include "core/ByteCursor.h"
#include "core/NorvexObject.h"
#include "FixedRecord.h"
#include <array>
#include <cstdint>

namespace records {

// A straight line segment (record 0x10), drawn with the pen of its line type.
class LineData : public core::NorvexObject {
public:
    static constexpr std::size_t kRecordSize = core::kBlockSize;

    explicit LineData(core::ByteCursor& cursor) : mBytes(TakeFixed<kRecordSize>(cursor)) {}
    void Draw(tk::Painter& canvas) override;

    int X1() const;
    int Y1() const;
    int X2() const;
    int Y2() const;
    int LineType() const;

private:
    std::array<std::uint8_t, kRecordSize> mBytes;
};

} // namespace records
