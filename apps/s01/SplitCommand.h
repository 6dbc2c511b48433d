#pragma once
#include "Command.h"

namespace s01 {

// `s01 split DRAWING...`: the drawings to split, in order.
struct SplitJob {
    QStringList drawings;
};

SplitJob SplitJobFrom(const ParsedArguments& arguments);
// Splits each drawing with the viewer's load in export mode. A drawing that is missing, holds
// an unknown record or cannot be split does not stop the others; the status is then
// kExitJobFailed.
int RunSplit(const SplitJob& job);
Command SplitCommand();

} // namespace s01
