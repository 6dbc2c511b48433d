#pragma once
#include "core/Asciil.h"
#include "core/Bytes.h"
#include "core/ByteCursor.h"
#include "core/NorvexObject.h"
#include <array>
#include <cstdint>

namespace records {

// A short text placed on the page (record 0x30), drawn in one of the shared font sizes.
class Annotate : public core::NorvexObject {
public:
    static constexpr std::size_t kRecordSize = 2 * core::kBlockSize;
    // The most characters the two blocks hold (7 in the first, 15 in the second).
    static constexpr int kMaxTextLength = 22;

    explicit Annotate(core::ByteCursor& cursor);
    void Draw(tk::Painter& canvas) override;

    int X() const;
    int Y() const;
    int SizeIndex() const;
    const core::Asciil& Text() const { return mText; }

private:
    void ExtractText();

    std::array<std::uint8_t, kRecordSize> mBytes;
    core::Asciil mText;
};

} // namespace records
