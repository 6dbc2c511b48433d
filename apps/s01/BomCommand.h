#pragma once
#include "Command.h"

namespace s01 {

// `s01 bom DRAWING [-o FILE] [--format csv|json]`.
struct BomJob {
    QString drawing;
    QString output; // empty: standard output
    QString format; // "csv" or "json"
};

BomJob BomJobFrom(const ParsedArguments& arguments);
// The bill of materials of the drawing's bitmap symbols.
int RunBom(const BomJob& job);
Command BomCommand();

} // namespace s01
