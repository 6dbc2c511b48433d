#pragma once
#include "Command.h"
#include <functional>

namespace s01 {

// What a command writes per drawing, for running it on several drawings.
struct BatchOutput {
    // Options that name one file and so go only with one drawing and no --out-dir.
    QStringList singleFileOptions;
    // The ending of the file each drawing gets in --out-dir ("" when the command takes no
    // --out-dir), from the command line.
    std::function<QString(const ParsedArguments&)> suffix;
    // True when a drawing's output has no place of its own without -o (standard output, or a
    // file -o must name): several drawings then need --out-dir.
    bool severalNeedOutDir = false;
    // Throws UsageError for options the command refuses, before any drawing is started.
    std::function<void(const ParsedArguments&)> check;
};

// `single` taking several drawings: DRAWING becomes DRAWING..., with -j N and, when the command
// writes a file per drawing, --out-dir DIR. One drawing without --out-dir runs as before; more
// run in parallel processes (RunBatch), each writing DIR/NAME with the drawing's base name.
Command Batched(Command single, BatchOutput output);

} // namespace s01
