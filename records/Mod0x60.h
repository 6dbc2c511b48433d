#pragma once
#include "core/Bytes.h"
#include "core/ByteCursor.h"
#include "core/NorvexObject.h"
#include "FixedRecord.h"
#include <array>
#include <cstdint>

namespace records {

// A record of type 0x60: a point with a radius, drawn as a purple dot under a purple cross.
class Mod0x60 : public core::NorvexObject {
public:
    static constexpr std::size_t kRecordSize = core::kBlockSize;

    explicit Mod0x60(core::ByteCursor& cursor) : mBytes(TakeFixed<kRecordSize>(cursor)) {}
    void Draw(tk::Painter& canvas) override;

    int X() const;
    int Y() const;
    int Radius() const;

private:
    std::array<std::uint8_t, kRecordSize> mBytes;
};

} // namespace records
