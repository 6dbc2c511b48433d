#pragma once
#include "Command.h"

namespace s01 {

// `s01 dump DRAWING [-o CSV] [--preview PNG]`.
struct DumpJob {
    QString drawing;
    QString csv;      // empty: beside the drawing, with ".csv"
    QString preview;  // empty: no preview picture
};

DumpJob DumpJobFrom(const ParsedArguments& arguments);
// recorddump's walk of the drawing: its CSV listing, and its rough preview when asked for.
int RunDump(const DumpJob& job);
Command DumpCommand();

} // namespace s01
