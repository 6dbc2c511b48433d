/*
 * Gathers the commands that the included headers supply into one table, which the command lookup
 * and the general help read.
 */
#include "BomCommand.h"
#include "Command.h"
#include "DumpCommand.h"
#include "ExportSymbolCommand.h"
#include "InsertCommand.h"
#include "LibraryEntryCommand.h"
#include "NetlistCommand.h"
#include "PackCommand.h"
#include "RenderCommand.h"
#include "SplitCommand.h"
#include "SymbolsCommand.h"

namespace s01 {

const std::vector<Command>& Commands()
{
    // Built once, on the first call, and never changed, so pointers to its entries, such as
    // FindCommand's result, stay valid.
    static const std::vector<Command> commands{SplitCommand(), RenderCommand(), DumpCommand(), SymbolsCommand(),
                                               BomCommand(), NetlistCommand(), ExportSymbolCommand(), InsertCommand(),
                                               PackCommand(), LibraryEntryCommand()};
    return commands;
}

} // namespace s01
