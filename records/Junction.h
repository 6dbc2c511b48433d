#pragma once
#include "core/Bytes.h"
#include "core/ByteCursor.h"
#include "core/NorvexObject.h"
#include "FixedRecord.h"
#include <array>
#include <cstdint>

namespace records {

// A junction dot (record 0x20), filled in the size and colour of the Junction settings.
class Junction : public core::NorvexObject {
public:
    static constexpr std::size_t kRecordSize = core::kBlockSize;

    explicit Junction(core::ByteCursor& cursor) : mBytes(TakeFixed<kRecordSize>(cursor)) {}
    void Draw(tk::Painter& canvas) override;

    int X() const;
    int Y() const;

private:
    std::array<std::uint8_t, kRecordSize> mBytes;
};

} // namespace records
