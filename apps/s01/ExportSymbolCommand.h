#pragma once
#include "Command.h"

namespace s01 {

// `s01 export-symbol DRAWING N -o FILE`.
struct ExportSymbolJob {
    QString drawing;
    int number = 0; // 1-based, in file order; out of range makes a failed job
    QString output;
};

// Throws UsageError when N is not a whole number.
ExportSymbolJob ExportSymbolJobFrom(const ParsedArguments& arguments);
// The inspector's Export of the N-th bitmap symbol, replacing FILE without a question; an N
// outside 1 to the number of symbols is a failed job that names that number and writes nothing.
int RunExportSymbol(const ExportSymbolJob& job);
Command ExportSymbolCommand();

} // namespace s01
