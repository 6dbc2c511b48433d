#pragma once
#include "Command.h"

namespace s01 {

// `s01 netlist DRAWING [-o FILE] [--format kicad|json]`.
struct NetlistJob {
    QString drawing;
    QString output; // empty: standard output
    QString format; // "kicad" or "json"
};

NetlistJob NetlistJobFrom(const ParsedArguments& arguments);
// The parts and nets that the drawing's geometry shows; what looks unintended is warned about.
int RunNetlist(const NetlistJob& job);
Command NetlistCommand();

} // namespace s01
