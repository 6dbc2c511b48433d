#pragma once
#include "Command.h"

namespace s01 {

// `s01 export-symbol DRAWING N -o FILE`.
struct ExportSymbolJob {
    QString drawing;
    int number = 0; // 1-based, in file order; at least 1
    QString output;
};

// Throws UsageError when N is not a whole number of at least 1.
ExportSymbolJob ExportSymbolJobFrom(const ParsedArguments& arguments);
// The inspector's Export of the N-th bitmap symbol, replacing FILE without a question.
int RunExportSymbol(const ExportSymbolJob& job);
Command ExportSymbolCommand();

} // namespace s01
