#pragma once
#include "recordbuilder/RecordBuilder.h"
#include <string_view>
#include <vector>

// The first inputs of every fuzz target, made with the record builder so that the fuzzer starts
// from well-formed records of every kind and mutates from there.
namespace fuzz {

// The seeds of the target called `target`; none for an unknown name.
std::vector<support::Bytes> SeedsFor(std::string_view target);

} // namespace fuzz
