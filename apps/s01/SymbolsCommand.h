#pragma once
#include "Command.h"
#include <optional>

namespace s01 {

// `s01 symbols DRAWING [-o CSV] [--comment TEXT]`.
struct SymbolsJob {
    QString drawing;
    QString csv;                     // empty: standard output
    std::optional<QString> comment;  // set: every inspection ends with Next and this comment
};

SymbolsJob SymbolsJobFrom(const ParsedArguments& arguments);
// The inspector's CSV table of every bitmap symbol of the drawing, in file order.
int RunSymbols(const SymbolsJob& job);
Command SymbolsCommand();

} // namespace s01
