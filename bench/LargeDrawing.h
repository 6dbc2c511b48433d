#pragma once
#include "recordbuilder/RecordBuilder.h"
#include <QString>
#include <cstdint>
#include <optional>

namespace bench {

// How many records of each type a generated drawing holds.
struct DrawingRecipe {
    int lines = 0;        // line segments of the five line types
    int junctions = 0;
    int annotations = 0;
    int docBoxes = 0;     // each with four text blocks
    int dots = 0;         // type 0x60 records
    int symbols = 0;      // 2-8 grid units, 4-16 pins, 1-4 units, every angle and flip
};

// The named drawings of the benchmarks: "big", "huge" (ten times big), "lines" (line
// segments only) and "ten-symbols" (the small reference of the hover figure).
std::optional<DrawingRecipe> RecipeNamed(const QString& name);
DrawingRecipe BigRecipe();

// A drawing on an A0 page made of `recipe`, the same bytes for the same seed.
support::Bytes MakeDrawing(const DrawingRecipe& recipe, std::uint64_t seed = 1);

} // namespace bench
