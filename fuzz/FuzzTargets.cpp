/*
 * Keeps the one table that pairs target names with their functions and finds an entry by exact,
 * case-sensitive name.
 */
#include "FuzzTargets.h"
#include <algorithm>
#include <array>

namespace fuzz {

namespace {
constexpr std::array kTargets{
    Target{"loader", LoadDrawing},
    Target{"bitmap", ReadBitmap},
    Target{"recorddump", WalkRecordDump},
    Target{"symbolinsert", WalkSymbolImage},
    Target{"settings_file", ReadSettingsFile},
    Target{"comma_text", SplitCommaText},
    Target{"record_texts", ExtractRecordTexts},
    Target{"picture", BuildFromPicture},
};
} // namespace

std::span<const Target> Targets() { return kTargets; }

const Target& TargetNamed(std::string_view name)
{
    const auto found = std::find_if(kTargets.begin(), kTargets.end(), [&](const Target& t) { return t.name == name; });
    if (found == kTargets.end())
        throw std::invalid_argument("no fuzz target called " + std::string(name));
    // The entry lives in a constexpr table at namespace scope, so the reference stays valid and a
    // caller may keep it in a static.
    return *found;
}

} // namespace fuzz
